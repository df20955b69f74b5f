// Loading the interface file's forms with QUiLoader.
#include "window/interface_file.h"

#include "window/busy_indicator.h"

#include <QDir>
#include <QFile>
#include <QUiLoader>
#include <cstdlib>

namespace namorex {

namespace {
// The forms name one class of their own, the run indicator.
class FormLoader : public QUiLoader {
 public:
  QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override {
    if (className == QLatin1String("BusyIndicator")) {
      auto* widget = new BusyIndicator(parent);
      widget->setObjectName(name);
      return widget;
    }
    return QUiLoader::createWidget(className, parent, name);
  }
};
}  // namespace

bool OpenInterfaceFile(QString* folder) {
  // The forms are compiled in; a test may point at another folder to show
  // what start-up does when they are missing.
  const char* override = getenv("NAMOREX_INTERFACE_DIR");
  *folder = override ? QString::fromLocal8Bit(override) : QStringLiteral(":/main");
  return QDir(*folder).exists();
}

QWidget* CreateFromInterfaceFile(const QString& folder, const QString& name, QWidget* parent) {
  QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".ui"));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  FormLoader loader;
  QWidget* widget = loader.load(&file, parent);
  if (widget && widget->objectName() != name) {
    delete widget;
    return nullptr;
  }
  return widget;
}

QWidget* FindControlById(QWidget* window, int id) {
  if (!window) return nullptr;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->property("controlSignature").toString() == QLatin1String("CNTL") &&
        w->property("controlID").toInt() == id)
      return w;
  }
  return nullptr;
}

uint32_t CommandOf(const QObject* object) {
  QByteArray code = object->property("command").toString().toLatin1();
  return FourCharCode(std::string_view(code.constData(), size_t(code.size())));
}

}  // namespace namorex
