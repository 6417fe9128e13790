#pragma once

#include <QDialog>
#include <vector>

#include "app/recovery.h"

class QLabel;
class QTreeWidget;

namespace bitquill {

// "Recover Unsaved Work": the copies left by processes that ended without
// saving (name, original path, time, each with a check box, checked unless
// damaged; choosing a damaged one says why), with "Recover" and "Discard"
// acting on the checked ones.
class CRecoverDlg : public QDialog {
  Q_OBJECT

 public:
  enum class Choice { kNone, kRecover, kDiscard };

  CRecoverDlg(const std::vector<OrphanCopy>& copies, QWidget* parent = nullptr);

  QTreeWidget* List() const { return list_; }
  QLabel* Reason() const { return reason_; }
  Choice Chosen() const { return choice_; }
  // The indices of the checked copies.
  std::vector<std::size_t> Checked() const;
  // What the buttons do; tests press them too.
  void Recover();
  void Discard();

 private:
  QTreeWidget* list_;
  QLabel* reason_ = nullptr;
  Choice choice_ = Choice::kNone;
};

}  // namespace bitquill
