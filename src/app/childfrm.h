#pragma once

#include <QMdiSubWindow>
#include <functional>

namespace bitquill {

class CBitquillView;

// The frame of one view window. Closing the last window of a document closes
// the document, which may ask to save it first.
class CChildFrame : public QMdiSubWindow {
  Q_OBJECT

 public:
  // `mayClose` is asked before the window closes; false keeps it open.
  CChildFrame(CBitquillView* view, std::function<bool(CChildFrame*)> mayClose);
  CBitquillView* View() const { return view_; }
  void UpdateTitle();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CBitquillView* view_;
  std::function<bool(CChildFrame*)> mayClose_;
};

}  // namespace bitquill
