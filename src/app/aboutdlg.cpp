/*
 * Builds the whole dialog in its constructor: a grid with the icon and version text in the first
 * row and OK across both columns below, which closes the box through accept().
 */
#include "app/aboutdlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <algorithm>

#include "app/icons.h"

namespace bitquill {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About Bitquill"));
  auto* layout = new QGridLayout(this);
  // Created without a parent; adding it to the dialog's layout makes the dialog its owner, as for
  // the widgets below.
  auto* icon = new QLabel;
  icon->setPixmap(ApplicationIcon().pixmap(32, 32));
  layout->addWidget(icon, 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("Bitquill, Version 0.5")), 0, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons, 1, 0, 1, 2);
  // 204 x 62 dialog units, and never so narrow that the caption is cut.
  setMinimumSize(std::max(306, fontMetrics().horizontalAdvance(windowTitle()) + 160), 101);
}

}  // namespace bitquill
