#include "app/icons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The icons are linked from a static library: register them explicitly.
static void RegisterIconResources() {
  Q_INIT_RESOURCE(icons);
}

namespace bitquill {

QIcon ProgramIcon(const QString& name) {
  static const bool registered = (RegisterIconResources(), true);
  (void)registered;
  QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(name));
  QIcon icon;
  if (!renderer.isValid()) {
    return icon;
  }
  for (const int side : {16, 24, 32, 48, 64, 128}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

QIcon ApplicationIcon() {
  return ProgramIcon(QStringLiteral("bitquill"));
}

}  // namespace bitquill
