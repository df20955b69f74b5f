// The open-documents event: an ordered list of items for the own application.
#pragma once

#include <QEvent>
#include <QObject>

#include "window/run_summary_view.h"
#include "batch/batch_run.h"

namespace namorex {

class OpenDocumentsEvent : public QEvent {
 public:
  explicit OpenDocumentsEvent(DocumentList items) : QEvent(EventType()), items_(std::move(items)) {}
  static QEvent::Type EventType() {
    static const int type = QEvent::registerEventType();
    return static_cast<QEvent::Type>(type);
  }
  const DocumentList& items() const { return items_; }

 private:
  DocumentList items_;
};

// Installed on the application object at start-up: hands every
// open-documents event to HandleOpenDocuments, without the items that cannot
// be read (the window names them at the end of the run).
class OpenDocumentsHandler : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == OpenDocumentsEvent::EventType()) {
      HandleOpenDocuments(SetAsideUnreadable(static_cast<OpenDocumentsEvent*>(event)->items()));
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace namorex
