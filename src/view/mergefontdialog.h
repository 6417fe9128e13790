#pragma once

#include <QString>
#include <QStringList>

#include "view/checkeddialog.h"

class QCheckBox;
class QComboBox;

namespace bitquill {

// "Merge Font": the font whose characters join this one's, one of the
// other open documents or a document file, and whether its glyphs replace
// those of the characters both fonts have.
class CMergeFontDialog : public CheckedDialog {
  Q_OBJECT

 public:
  // `openTitles`: the other open documents, in the list's order.
  explicit CMergeFontDialog(const QStringList& openTitles, QWidget* parent = nullptr);

  QComboBox* SourceList() const { return sources_; }
  QCheckBox* ReplaceBox() const { return replace_; }
  // The open document chosen (its index in `openTitles`), or -1: a file.
  int OpenDocument() const;
  bool Replace() const;

  QString Validate() override { return QString(); }

 private:
  QComboBox* sources_;
  QCheckBox* replace_;
  int openCount_;
};

}  // namespace bitquill
