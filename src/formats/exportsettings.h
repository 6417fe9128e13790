#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "font/choice.h"
#include "font/codepage.h"
#include "formats/exportformats.h"

namespace bitquill {

// The choices of the export dialog's lists, in the lists' order. The item
// texts are part of the interface: the dialog shows them, and the command
// line takes the names beside them.
enum class PresetType { kHiResText, kXmlFile, kRomFont };
enum class ScanDirection {
  kTopLeftHorizontal,
  kTopLeftVertical,
  kTopRightHorizontal,
  kTopRightVertical,
  kBottomLeftHorizontal,
  kBottomLeftVertical,
  kBottomRightHorizontal,
  kBottomRightVertical,
  // Page-addressed displays: 8-row pages from the top, a byte per column.
  kColumnPagesTopBit0,
  kColumnPagesTopBit7,
};
enum class ByteAlignment { kByte, kWord, kLong };

inline constexpr Choices<PresetType, 3> kPresetChoices = {{
    {PresetType::kHiResText, "Parallax Propeller HiRes Text", "hires"},
    {PresetType::kXmlFile, "XML Format Text File", "xml"},
    {PresetType::kRomFont, "Parallax Propeller ROM Font", "rom"},
}};
inline constexpr Choices<ScanDirection, 10> kScanChoices = {{
    {ScanDirection::kTopLeftHorizontal, "Start Top-Left, Scan Horizontal", "tl-h"},
    {ScanDirection::kTopLeftVertical, "Start Top-Left, Scan Vertical", "tl-v"},
    {ScanDirection::kTopRightHorizontal, "Start Top-Right, Scan Horizontal", "tr-h"},
    {ScanDirection::kTopRightVertical, "Start Top-Right, Scan Vertical", "tr-v"},
    {ScanDirection::kBottomLeftHorizontal, "Start Bottom-Left, Scan Horizontal", "bl-h"},
    {ScanDirection::kBottomLeftVertical, "Start Bottom-Left, Scan Vertical", "bl-v"},
    {ScanDirection::kBottomRightHorizontal, "Start Bottom-Right, Scan Horizontal", "br-h"},
    {ScanDirection::kBottomRightVertical, "Start Bottom-Right, Scan Vertical", "br-v"},
    {ScanDirection::kColumnPagesTopBit0, "Column Bytes, 8-Row Pages (Top = Bit 0)", "col-pages"},
    {ScanDirection::kColumnPagesTopBit7, "Column Bytes, 8-Row Pages (Top = Bit 7)",
     "col-pages-msb"},
}};

// The scans of page-addressed displays (SSD1306, SH1106, ST7565, PCD8544,
// KS0108): each 8-row page from the top, in it a byte per column from the
// left, the last page's missing rows zero bits.
inline constexpr bool IsPageScan(ScanDirection scan) {
  return scan == ScanDirection::kColumnPagesTopBit0 || scan == ScanDirection::kColumnPagesTopBit7;
}
inline constexpr Choices<ByteAlignment, 3> kUnitChoices = {{
    {ByteAlignment::kByte, "Byte", "1"},
    {ByteAlignment::kWord, "2-Byte (word)", "2"},
    {ByteAlignment::kLong, "4-Byte (long)", "4"},
}};
inline constexpr Choices<int, 4> kBitsPerPixelChoices = {{
    {1, "1 (monochrome)", "1"},
    {2, "2 (4 levels)", "2"},
    {4, "4 (16 levels)", "4"},
    {8, "8 (256 levels)", "8"},
}};

// The options of one export run.
struct ExportSettings {
  bool usePreset = true;
  PresetType presetType = PresetType::kHiResText;
  ExportFormat exportFormat = ExportFormat::kPropellerHex;
  ScanDirection scanDirection = ScanDirection::kTopLeftHorizontal;
  ByteAlignment byteAlignment = ByteAlignment::kByte;
  int bitsPerPixel = 1;  // the data formats' depth: 1, 2, 4 or 8
  int startChar = 0;
  int endChar = 255;
  // The page of 256 slots the byte formats write (1: the first).
  int page = 1;
  bool includeHeader = false;
  bool variableSize = false;
  bool includeOffsetTable = false;
  bool includeWidthPrefix = false;
  bool binaryText = false;  // carried, read by no exporter
  bool includeWidthTable = false;
  // Every scan line starts a new unit; a run's fill bits go before its pixels.
  bool lineUnits = false;
  bool padFirst = false;
  // BDF, PSF and LVGL: the code page of the characters written (none: slot numbers).
  std::optional<FontCodePage> codePage;
  // The font file formats: only the slots holding these characters are
  // written (the range then spans them); nothing: the range's slots.
  std::optional<std::vector<char32_t>> characters;
  // LVGL fonts: glyph bitmaps run-length coded.
  bool compress = false;
  // MicroPython modules: columns of vertical bytes (else rows), bits reversed.
  bool verticalMap = false;
  bool reverseBits = false;
  // C Source, GFX and the LVGL C font: the data's C name (empty: the font's default symbol).
  std::string symbol;
  // Propeller and assembly texts: a label naming the first byte (empty: none).
  std::string label;
};

// Bytes in one data unit: 1, 2 or 4.
int NBytesOut(ByteAlignment alignment);

}  // namespace bitquill
