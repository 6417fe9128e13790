#include "app/looks.h"

#include <QApplication>
#include <QPalette>
#include <QSettings>
#include <QStyleFactory>

namespace bitquill {
namespace {

constexpr char kLookKey[] = "Workspace/ApplicationLook";

QPalette Palette(const QColor& window, const QColor& button, const QColor& highlight,
                 const QColor& text) {
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::Button, button);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, window.lighter(105));
  palette.setColor(QPalette::Highlight, highlight);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Text, Qt::black);
  const QColor disabled = window.lightness() > 128 ? QColor(140, 140, 140) : QColor(160, 160, 160);
  for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    palette.setColor(QPalette::Disabled, role, disabled);
  }
  return palette;
}

}  // namespace

int ReadStoredLook(QSettings& settings) {
  return settings.value(kLookKey, kDefaultLook).toInt();
}

void StoreLook(QSettings& settings, int look) {
  settings.setValue(kLookKey, look);
  settings.sync();
}

void ApplyLook(int look) {
  QString style = QStringLiteral("Fusion");
  QPalette palette;
  switch (look) {
    case 205:  // plain
      style = QStringLiteral("Windows");
      palette =
          Palette(QColor(212, 208, 200), QColor(212, 208, 200), QColor(10, 36, 106), Qt::black);
      break;
    case 206:  // Office XP
      style = QStringLiteral("Windows");
      palette =
          Palette(QColor(246, 244, 236), QColor(219, 216, 209), QColor(49, 106, 197), Qt::black);
      break;
    case 207:  // Windows XP
      palette =
          Palette(QColor(236, 233, 216), QColor(236, 233, 216), QColor(49, 106, 197), Qt::black);
      break;
    case 208:  // Office 2003
      palette =
          Palette(QColor(196, 218, 250), QColor(221, 236, 254), QColor(251, 230, 148), Qt::black);
      break;
    case 209:  // Visual Studio 2005
      palette =
          Palette(QColor(238, 238, 229), QColor(252, 252, 249), QColor(193, 210, 238), Qt::black);
      break;
    case 210:  // Visual Studio 2008
      palette =
          Palette(QColor(233, 236, 250), QColor(244, 247, 252), QColor(255, 231, 162), Qt::black);
      break;
    case 216:  // Office 2007 black
      palette = Palette(QColor(83, 83, 83), QColor(110, 110, 110), QColor(255, 213, 77), Qt::white);
      break;
    case 217:  // Office 2007 silver
      palette =
          Palette(QColor(208, 212, 221), QColor(233, 235, 240), QColor(255, 213, 77), Qt::black);
      break;
    case 218:  // Office 2007 aqua
      palette =
          Palette(QColor(196, 215, 227), QColor(221, 233, 240), QColor(255, 213, 77), Qt::black);
      break;
    case 219:  // Windows 7
      palette =
          Palette(QColor(240, 240, 240), QColor(250, 250, 250), QColor(51, 153, 255), Qt::black);
      break;
    default:  // Office 2007 blue
      palette = Palette(QColor(191, 219, 255), QColor(227, 239, 255), QColor(255, 213, 77),
                        QColor(21, 66, 139));
      break;
  }
  if (QStyle* qtStyle = QStyleFactory::create(style)) {
    QApplication::setStyle(qtStyle);
  }
  QApplication::setPalette(palette);
}

}  // namespace bitquill
