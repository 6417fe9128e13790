#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "font/choice.h"
#include "font/codepage.h"

namespace bitquill {

// The choices of the export dialog's lists, in the lists' order. The item
// texts are part of the interface: the dialog shows them, and the command
// line takes the names beside them.
enum class PresetType { kHiResText, kXmlFile, kRomFont };
enum class ExportFormat {
  kPropellerHex,
  kCText,
  kBinaryFile,
  kAssembly8088,
  kPropellerBinary,
  kBdfFont,
  kPsfFont,
  kGfxHeader,
  kCSource,
  kLvglC,
  kLvglBinary,
};
enum class ScanDirection {
  kTopLeftHorizontal,
  kTopLeftVertical,
  kTopRightHorizontal,
  kTopRightVertical,
  kBottomLeftHorizontal,
  kBottomLeftVertical,
  kBottomRightHorizontal,
  kBottomRightVertical,
};
enum class ByteAlignment { kByte, kWord, kLong };

inline constexpr Choices<PresetType, 3> kPresetChoices = {{
    {PresetType::kHiResText, "Parallax Propeller HiRes Text", "hires"},
    {PresetType::kXmlFile, "XML Format Text File", "xml"},
    {PresetType::kRomFont, "Parallax Propeller ROM Font", "rom"},
}};
inline constexpr Choices<ExportFormat, 11> kFormatChoices = {{
    {ExportFormat::kPropellerHex, "Propeller Hex Text", "propeller-hex"},
    {ExportFormat::kCText, "C Text", "c-text"},
    {ExportFormat::kBinaryFile, "Binary File", "binary"},
    {ExportFormat::kAssembly8088, "8088 Assembly Text", "asm8088"},
    {ExportFormat::kPropellerBinary, "Propeller Binary Text", "propeller-binary"},
    {ExportFormat::kBdfFont, "BDF Font", "bdf"},
    {ExportFormat::kPsfFont, "PSF Font", "psf"},
    {ExportFormat::kGfxHeader, "Adafruit GFX Header", "gfx"},
    // "c" is the C file that compiles; its older name stays.
    {ExportFormat::kCSource, "C Source", "c", "c-source"},
    {ExportFormat::kLvglC, "LVGL Font (C)", "lvgl"},
    {ExportFormat::kLvglBinary, "LVGL Binary Font", "lvgl-bin"},
}};

// What each export format is, a row each: the one place its kinds are told.
struct ExportFormatFacts {
  ExportFormat format;
  bool fontFile;   // a bitmap font written as a file of its own
  bool lvgl;       // an LVGL font: glyphs at a depth, optionally compressed
  bool codePage;   // characters are Unicode code points, through a code page
  bool symbol;     // its data is named with a C symbol
  bool label;      // an assembler text that can start with a label
  bool everyPage;  // holds every page's characters (else one page's slots)
};
// clang-format off
inline constexpr std::array<ExportFormatFacts, 11> kExportFormatFacts = {{
    //                               font   lvgl   cpage  symbol label  pages
    {ExportFormat::kPropellerHex,    false, false, false, false, true,  false},
    {ExportFormat::kCText,           false, false, false, false, false, false},
    {ExportFormat::kBinaryFile,      false, false, false, false, false, false},
    {ExportFormat::kAssembly8088,    false, false, false, false, true,  false},
    {ExportFormat::kPropellerBinary, false, false, false, false, true,  false},
    {ExportFormat::kBdfFont,         true,  false, true,  false, false, true},
    {ExportFormat::kPsfFont,         true,  false, true,  false, false, true},
    {ExportFormat::kGfxHeader,       true,  false, false, true,  false, false},
    {ExportFormat::kCSource,         false, false, false, true,  false, false},
    {ExportFormat::kLvglC,           true,  true,  true,  true,  false, true},
    {ExportFormat::kLvglBinary,      true,  true,  true,  false, false, true},
}};
// clang-format on
constexpr bool EveryFormatHasItsRow() {
  for (std::size_t i = 0; i < kExportFormatFacts.size(); ++i) {
    if (static_cast<std::size_t>(kExportFormatFacts[i].format) != i ||
        kFormatChoices[i].value != kExportFormatFacts[i].format) {
      return false;
    }
  }
  return kExportFormatFacts.size() == kFormatChoices.size();
}
static_assert(EveryFormatHasItsRow(), "each export format has its row, in the list's order");

constexpr const ExportFormatFacts& FactsOf(ExportFormat format) {
  for (const ExportFormatFacts& facts : kExportFormatFacts) {
    if (facts.format == format) {
      return facts;
    }
  }
  return kExportFormatFacts[0];
}

inline constexpr bool IsFontFileFormat(ExportFormat format) {
  return FactsOf(format).fontFile;
}
inline constexpr bool IsLvglFormat(ExportFormat format) {
  return FactsOf(format).lvgl;
}
inline constexpr bool UsesCodePage(ExportFormat format) {
  return FactsOf(format).codePage;
}
inline constexpr bool UsesSymbol(ExportFormat format) {
  return FactsOf(format).symbol;
}
inline constexpr bool UsesLabel(ExportFormat format) {
  return FactsOf(format).label;
}
inline constexpr Choices<ScanDirection, 8> kScanChoices = {{
    {ScanDirection::kTopLeftHorizontal, "Start Top-Left, Scan Horizontal", "tl-h"},
    {ScanDirection::kTopLeftVertical, "Start Top-Left, Scan Vertical", "tl-v"},
    {ScanDirection::kTopRightHorizontal, "Start Top-Right, Scan Horizontal", "tr-h"},
    {ScanDirection::kTopRightVertical, "Start Top-Right, Scan Vertical", "tr-v"},
    {ScanDirection::kBottomLeftHorizontal, "Start Bottom-Left, Scan Horizontal", "bl-h"},
    {ScanDirection::kBottomLeftVertical, "Start Bottom-Left, Scan Vertical", "bl-v"},
    {ScanDirection::kBottomRightHorizontal, "Start Bottom-Right, Scan Horizontal", "br-h"},
    {ScanDirection::kBottomRightVertical, "Start Bottom-Right, Scan Vertical", "br-v"},
}};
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
  // C Source, GFX and the LVGL C font: the data's C name (empty: the font's default symbol).
  std::string symbol;
  // Propeller and assembly texts: a label naming the first byte (empty: none).
  std::string label;
};

// Bytes in one data unit: 1, 2 or 4.
int NBytesOut(ByteAlignment alignment);

}  // namespace bitquill
