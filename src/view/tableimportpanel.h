#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "formats/tables/tableimport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTimer;

namespace bitquill {

// The import window's mode for data tables, after the text readers' modes.
inline constexpr char kDataTableMode[] = "Data Table";

// The table layout fields of the import window, with a live preview of the
// first glyphs the table gives.
class CTableImportPanel : public QWidget {
  Q_OBJECT

 public:
  enum class Option {
    kHeader,
    kWidthTable,
    kOffsetTable,
    kWidthPrefix,
    kVariable,
    kLineUnits,
    kPadFirst
  };

  explicit CTableImportPanel(QWidget* parent = nullptr);

  // The export dialog's defaults, with the cell of the font imported into.
  void Reset(int cellWidth, int cellHeight);
  TableLayout Layout() const;
  // Reads the table as the import will: the loaded bytes for the binary
  // format, the text otherwise.
  Result<TableGlyphs> Read() const;

  // Where the table comes from: the window's text, and a binary file's bytes.
  void SetTextSource(std::function<std::u16string()> text);
  void SetData(std::vector<std::uint8_t> bytes);
  bool HasData() const { return hasData_; }

  QComboBox* FormatList() const { return format_; }
  QComboBox* ScanList() const { return scan_; }
  QComboBox* UnitList() const { return unit_; }
  QComboBox* BitsPerPixelList() const { return bpp_; }
  QSpinBox* WidthBox() const { return width_; }
  QSpinBox* HeightBox() const { return height_; }
  QSpinBox* FirstBox() const { return first_; }
  QLineEdit* CountEdit() const { return count_; }
  QSpinBox* SkipBox() const { return skip_; }
  QCheckBox* OptionBox(Option option) const { return options_.at(option); }
  QLabel* Preview() const { return preview_; }
  QLabel* Status() const { return status_; }

 public slots:
  // Reads the table again and redraws the preview (soon, once for a burst of changes).
  void ScheduleUpdate();
  void UpdatePreview();

 private:
  QComboBox* format_;
  QComboBox* scan_;
  QComboBox* unit_;
  QComboBox* bpp_;
  QSpinBox* width_;
  QSpinBox* height_;
  QSpinBox* first_;
  QLineEdit* count_;
  QSpinBox* skip_;
  std::map<Option, QCheckBox*> options_;
  QLabel* preview_;
  QLabel* status_;
  QTimer* update_;
  std::function<std::u16string()> text_;
  std::vector<std::uint8_t> data_;
  bool hasData_ = false;
};

}  // namespace bitquill
