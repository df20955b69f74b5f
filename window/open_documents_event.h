// The open-documents event: an ordered list of items for the own application.
#pragma once

#include <QEvent>
#include <QObject>

#include "window/run_summary_view.h"
#include "batch/batch_run.h"

namespace namorex {

class OpenDocumentsEvent : public QEvent {
 public:
  // kDropped: as the user gave them (a drop, Open, a launch): renamed at
  // once, or previewed first when the preference asks for it. kPreview: to
  // be previewed. kRun: run as `options` say (a preview's own runs).
  enum class Mode { kDropped, kPreview, kRun };
  explicit OpenDocumentsEvent(DocumentList items, Mode mode = Mode::kDropped, RunOptions options = {})
      : QEvent(EventType()), items_(std::move(items)), mode_(mode), options_(std::move(options)) {}
  static QEvent::Type EventType() {
    static const int type = QEvent::registerEventType();
    return static_cast<QEvent::Type>(type);
  }
  const DocumentList& items() const { return items_; }
  Mode mode() const { return mode_; }
  const RunOptions& options() const { return options_; }

 private:
  DocumentList items_;
  Mode mode_;
  RunOptions options_;
};

// Installed on the application object at start-up: hands every
// open-documents event to HandleOpenDocuments (or to the preview), without
// the items that cannot be read (the window names them at the end of the
// run).
class OpenDocumentsHandler : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace namorex
