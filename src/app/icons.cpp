#include "app/icons.h"

// The icons are linked from a static library: register them explicitly.
static void RegisterIconResources() {
  Q_INIT_RESOURCE(icons);
}

namespace bitquill {

QIcon ProgramIcon(const QString& name) {
  static const bool registered = (RegisterIconResources(), true);
  (void)registered;
  // Qt's SVG icon engine draws the SVG at whatever size a button or menu asks for.
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

QIcon ApplicationIcon() {
  return ProgramIcon(QStringLiteral("bitquill"));
}

}  // namespace bitquill
