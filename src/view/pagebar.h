#pragma once

#include <QWidget>

class QComboBox;
class QToolButton;

namespace bitquill {

class CBitquillView;
struct FontChanges;

// The bar above a sheet: the page it shows ("Page 3 of 12 ·
// U+0400..U+04FF") in a list of the pages, the previous and next page, and
// the page commands: Add Page (blank, or for a Unicode block), Remove Page
// and Move Characters, each an edit of the document.
class CPageBar : public QWidget {
  Q_OBJECT

 public:
  explicit CPageBar(CBitquillView* view, QWidget* parent = nullptr);

  QComboBox* PageList() const { return pages_; }
  QToolButton* PreviousButton() const { return previous_; }
  QToolButton* NextButton() const { return next_; }

  void AddBlankPage();
  void AddBlockPage();
  // Removes the shown page; one with ink asks first.
  void RemoveShownPage();
  void MoveCharacters();

 private:
  // The list follows the document's pages and the shown one.
  void Refresh();
  void OnDocumentChanged(const FontChanges& changes);

  CBitquillView* view_;
  QComboBox* pages_;
  QToolButton* previous_;
  QToolButton* next_;
  QToolButton* remove_;
};

}  // namespace bitquill
