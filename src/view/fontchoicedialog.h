#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace bitquill {

// Asked when a file holds several fonts: "The file holds 3 fonts. Which
// one?", with their names.
class CFontChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CFontChoiceDialog(const QStringList& names, QWidget* parent = nullptr);

  QListWidget* List() const { return list_; }
  QString Chosen() const;

 private:
  QListWidget* list_;
};

}  // namespace bitquill
