/*
 * Wraps a view and its page bar in an MDI sub-window. The document's signals keep the caption and
 * modified mark current, and a close request must pass the mayClose callback first.
 */
#include "app/childfrm.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "view/bitquillview.h"
#include "view/pagebar.h"

namespace bitquill {

CChildFrame::CChildFrame(CBitquillView* view, std::function<bool(CChildFrame*)> mayClose)
    : view_(view), mayClose_(std::move(mayClose)) {
  // The page bar above the sheet.
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(new CPageBar(view, content));
  layout->addWidget(view, 1);
  setWidget(content);
  setFocusProxy(view);
  setAttribute(Qt::WA_DeleteOnClose);
  UpdateTitle();
  connect(view->Document(), &DocumentObject::titleChanged, this, &CChildFrame::UpdateTitle);
  connect(view->Document(), &DocumentObject::modifiedChanged, this,
          [this](bool modified) { setWindowModified(modified); });
}

void CChildFrame::UpdateTitle() {
  // Qt replaces the [*] placeholder with the modified mark, so setWindowModified needs it in the
  // title.
  setWindowTitle(view_->Document()->Title() + QStringLiteral("[*]"));
  setWindowModified(view_->Document()->IsModified());
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  // An empty callback lets the close through. An accepted close also deletes the frame, because
  // WA_DeleteOnClose is set.
  if (mayClose_ && !mayClose_(this)) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
}

}  // namespace bitquill
