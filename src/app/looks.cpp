#include "app/looks.h"

#include <QApplication>
#include <QPalette>
#include <QPixmapCache>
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
  // Menus are drawn on the base colour, their marks and arrows in the
  // button text's: a dark look needs a dark base so neither disappears.
  const bool dark = window.lightness() < 128;
  const QColor base = dark ? window.darker(140) : QColor(Qt::white);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, dark ? base.lighter(115) : window.lighter(105));
  palette.setColor(QPalette::Highlight, highlight);
  palette.setColor(QPalette::HighlightedText, highlight.lightness() > 150 ? Qt::black : Qt::white);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Text, dark ? Qt::white : Qt::black);
  palette.setColor(QPalette::BrightText, dark ? Qt::white : Qt::black);
  const QColor disabled = dark ? QColor(160, 160, 160) : QColor(140, 140, 140);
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
  // The rendering of each look: its widget style and the colours of its
  // window, buttons, highlight and text.
  struct Rendering {
    int look;
    const char* style;
    QRgb window;
    QRgb button;
    QRgb highlight;
    QRgb text;
  };
  static constexpr Rendering kRenderings[] = {
      {205, "Windows", 0xD4D0C8, 0xD4D0C8, 0x0A246A, 0x000000},  // plain
      {206, "Windows", 0xF6F4EC, 0xDBD8D1, 0x316AC5, 0x000000},  // Office XP
      {207, "Fusion", 0xECE9D8, 0xECE9D8, 0x316AC5, 0x000000},   // Windows XP
      {208, "Fusion", 0xC4DAFA, 0xDDECFE, 0xFBE694, 0x000000},   // Office 2003
      {209, "Fusion", 0xEEEEE5, 0xFCFCF9, 0xC1D2EE, 0x000000},   // Visual Studio 2005
      {210, "Fusion", 0xE9ECFA, 0xF4F7FC, 0xFFE7A2, 0x000000},   // Visual Studio 2008
      {215, "Fusion", 0xBFDBFF, 0xE3EFFF, 0xFFD54D, 0x15428B},   // Office 2007 blue
      {216, "Fusion", 0x535353, 0x6E6E6E, 0xFFD54D, 0xFFFFFF},   // Office 2007 black
      {217, "Fusion", 0xD0D4DD, 0xE9EBF0, 0xFFD54D, 0x000000},   // Office 2007 silver
      {218, "Fusion", 0xC4D7E3, 0xDDE9F0, 0xFFD54D, 0x000000},   // Office 2007 aqua
      {219, "Fusion", 0xF0F0F0, 0xFAFAFA, 0x3399FF, 0x000000},   // Windows 7
  };
  // Numbers without a look of their own take Office 2007 blue.
  const Rendering* chosen = &kRenderings[6];
  for (const Rendering& rendering : kRenderings) {
    if (rendering.look == look) {
      chosen = &rendering;
    }
  }
  if (QStyle* qtStyle = QStyleFactory::create(QString::fromLatin1(chosen->style))) {
    QApplication::setStyle(qtStyle);
  }
  QApplication::setPalette(Palette(QColor::fromRgb(chosen->window), QColor::fromRgb(chosen->button),
                                   QColor::fromRgb(chosen->highlight),
                                   QColor::fromRgb(chosen->text)));
  // With an application palette every new widget resolves a palette of its
  // own, and the styles cache their drawings by palette: each opening of the
  // capture dialog added 136 KB of pixmaps up to the cache's 10 MB. 1 MB holds
  // what the window and one dialog draw.
  QPixmapCache::setCacheLimit(1024);
}

}  // namespace bitquill
