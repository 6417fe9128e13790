#pragma once

#include <QDockWidget>
#include <QPointer>
#include <vector>

class QLabel;
class QStackedWidget;

namespace bitquill {

class CBitquillView;
class CPropCharEdit;

// "Glyph": the selected glyph of the active sheet, edited in place with the
// character editor's tools. Each pixel shows on the sheet as it is painted;
// each stroke, drag or command is one step of the document (Undo, recovery).
// Another slot selected, another page, or the glyph changed from outside
// (Undo, the sheet's commands) shows the glyph as the font has it.
class CGlyphPanel : public QDockWidget {
  Q_OBJECT

 public:
  explicit CGlyphPanel(QWidget* parent = nullptr);
  ~CGlyphPanel() override;

  // The sheet whose selection the panel edits; none shows a hint.
  void SetView(CBitquillView* view);
  CPropCharEdit* Editor() const { return editor_; }
  // Shows the glyph again as the font and the view have it (another look
  // of the sheet, such as its guides).
  void Refresh();
  // The slot shown, -1 for none.
  int ShownCode() const { return code_; }

 private:
  // Shows the view's current slot as the font has it now.
  void Reload();
  // The work image and baseline, where they differ from the font, as an edit.
  void Commit();
  void FollowDocument();
  // The view's destruction has begun.
  void ViewClosed();

  QPointer<CBitquillView> view_;
  QStackedWidget* stack_ = nullptr;
  QLabel* hint_ = nullptr;
  CPropCharEdit* editor_ = nullptr;
  QWidget* editorPage_ = nullptr;
  int code_ = -1;
  int page_ = 0;
  bool grouping_ = false;
  std::vector<QMetaObject::Connection> connections_;
};

}  // namespace bitquill
