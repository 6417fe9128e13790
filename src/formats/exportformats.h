#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "font/choice.h"

namespace bitquill {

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
  kSmoothFont,
  kSmoothFontHeader,
  kU8g2Font,
  kU8x8Font,
  kMicroPython,
};

struct ExportJob;     // exportwriters.h
struct ExportOutput;  // exportdoor.h
template <class T>
class Result;
using ExportWriter = Result<ExportOutput> (*)(const ExportJob&);

// The writers of the rows below (exportwriters.cpp).
Result<ExportOutput> WriteDataText(const ExportJob& job);
Result<ExportOutput> WriteBinaryData(const ExportJob& job);
Result<ExportOutput> WriteCSourceFile(const ExportJob& job);
Result<ExportOutput> WriteBdfFile(const ExportJob& job);
Result<ExportOutput> WritePsfFile(const ExportJob& job);
Result<ExportOutput> WriteGfxFile(const ExportJob& job);
Result<ExportOutput> WriteLvglFile(const ExportJob& job);
Result<ExportOutput> WriteSmoothFile(const ExportJob& job);
Result<ExportOutput> WriteSmoothHeaderFile(const ExportJob& job);
Result<ExportOutput> WriteU8g2File(const ExportJob& job);
Result<ExportOutput> WriteU8x8File(const ExportJob& job);
Result<ExportOutput> WriteMicroPythonFile(const ExportJob& job);

// What each export format is, a row each: the one place its names, its file
// and the options it takes are told. The dialog's list, the command line's
// --format names, the save dialog's filter, the help text and the door all
// read the rows.
struct ExportFormatRow {
  ExportFormat format;
  std::string_view text;     // the dialog's list item
  std::string_view cliName;  // --format
  std::string_view cliAlias;
  std::string_view help;       // what the format is, for bitquill-cli help
  std::string_view filter;     // a file of its own: the save dialog's filter
  std::string_view extension;  // (empty: source text, shown or written as text)
  bool fontFile;               // a bitmap font: its layout is its own
  bool lvgl;                   // takes --bpp and --compress
  bool codePage;               // characters are Unicode code points, through a code page
  bool symbol;                 // its data is named with a C symbol
  bool label;                  // an assembler text that can start with a label
  bool everyPage;              // holds every page's characters (else one page's slots)
  bool mapping;                // takes --vmap and --reverse
  // The dialog disables the options the format does not take, and the save
  // dialog proposes the document's name (the earlier formats keep every
  // control enabled and propose no name, as they always have).
  bool strictDialog;
  ExportWriter write;
};

// clang-format off
inline constexpr std::array<ExportFormatRow, 16> kExportFormats = {{
    {ExportFormat::kPropellerHex, "Propeller Hex Text", "propeller-hex", {}, "Spin source text",
     {}, {},
     false, false, false, false, true, false, false, false, WriteDataText},
    {ExportFormat::kCText, "C Text", "c-text", {}, "C source text lines",
     {}, {},
     false, false, false, false, false, false, false, false, WriteDataText},
    {ExportFormat::kBinaryFile, "Binary File", "binary", {}, "a data file of the packed bytes",
     "Binary Data Files (*.dat)", "dat",
     false, false, false, false, false, false, false, false, WriteBinaryData},
    {ExportFormat::kAssembly8088, "8088 Assembly Text", "asm8088", {}, "8088 assembly source text",
     {}, {},
     false, false, false, false, true, false, false, false, WriteDataText},
    {ExportFormat::kPropellerBinary, "Propeller Binary Text", "propeller-binary", {},
     "Spin source text of %binary units",
     {}, {},
     false, false, false, false, true, false, false, false, WriteDataText},
    {ExportFormat::kBdfFont, "BDF Font", "bdf", {}, "a BDF bitmap font",
     "BDF Fonts (*.bdf)", "bdf",
     true, false, true, false, false, true, false, false, WriteBdfFile},
    {ExportFormat::kPsfFont, "PSF Font", "psf", {}, "a Linux console font (PSF 1 or 2)",
     "PSF Fonts (*.psf)", "psf",
     true, false, true, false, false, true, false, false, WritePsfFile},
    {ExportFormat::kGfxHeader, "Adafruit GFX Header", "gfx", {}, "an Adafruit GFX font header",
     "C Headers (*.h)", "h",
     true, false, false, true, false, false, false, false, WriteGfxFile},
    // "c" is the C file that compiles; its older name stays.
    {ExportFormat::kCSource, "C Source", "c", "c-source",
     "a C header of the binary file's bytes",
     "C Headers (*.h)", "h",
     false, false, false, true, false, false, false, false, WriteCSourceFile},
    {ExportFormat::kLvglC, "LVGL Font (C)", "lvgl", {}, "an LVGL font in C",
     "C Files (*.c)", "c",
     true, true, true, true, false, true, false, false, WriteLvglFile},
    {ExportFormat::kLvglBinary, "LVGL Binary Font", "lvgl-bin", {}, "an LVGL binary font",
     "LVGL Binary Fonts (*.bin)", "bin",
     true, true, true, false, false, true, false, false, WriteLvglFile},
    {ExportFormat::kSmoothFont, "TFT_eSPI Smooth Font", "vlw", {}, "a TFT_eSPI smooth font",
     "Smooth Fonts (*.vlw)", "vlw",
     true, false, true, false, false, true, false, true, WriteSmoothFile},
    {ExportFormat::kSmoothFontHeader, "TFT_eSPI Smooth Font (C)", "vlw-h", {},
     "a smooth font's bytes as a C array",
     "C Headers (*.h)", "h",
     true, false, true, true, false, true, false, true, WriteSmoothHeaderFile},
    {ExportFormat::kU8g2Font, "u8g2 Font (C)", "u8g2", {}, "a u8g2 font, the C array it draws from",
     "C Files (*.c)", "c",
     true, false, true, true, false, true, false, true, WriteU8g2File},
    {ExportFormat::kU8x8Font, "u8x8 Tile Font (C)", "u8x8", {}, "a u8x8 tile font (cells of 8 x 8 tiles)",
     "C Files (*.c)", "c",
     true, false, false, true, false, false, false, true, WriteU8x8File},
    {ExportFormat::kMicroPython, "MicroPython Font Module", "micropython", {},
     "a MicroPython font module (font_to_py's)",
     "Python Files (*.py)", "py",
     true, false, true, false, false, true, true, true, WriteMicroPythonFile},
}};
// clang-format on

constexpr bool EveryFormatHasItsRow() {
  for (std::size_t i = 0; i < kExportFormats.size(); ++i) {
    if (static_cast<std::size_t>(kExportFormats[i].format) != i) {
      return false;
    }
  }
  return true;
}
static_assert(EveryFormatHasItsRow(), "each export format has its row, in the enum's order");

// The dialog's list and the command line's names, from the rows.
inline constexpr Choices<ExportFormat, kExportFormats.size()> kFormatChoices = [] {
  Choices<ExportFormat, kExportFormats.size()> choices{};
  for (std::size_t i = 0; i < kExportFormats.size(); ++i) {
    choices[i] = {kExportFormats[i].format, kExportFormats[i].text, kExportFormats[i].cliName,
                  kExportFormats[i].cliAlias};
  }
  return choices;
}();

constexpr const ExportFormatRow& RowOf(ExportFormat format) {
  return kExportFormats[static_cast<std::size_t>(format)];
}

inline constexpr bool IsFontFileFormat(ExportFormat format) {
  return RowOf(format).fontFile;
}
inline constexpr bool IsLvglFormat(ExportFormat format) {
  return RowOf(format).lvgl;
}
inline constexpr bool UsesCodePage(ExportFormat format) {
  return RowOf(format).codePage;
}
inline constexpr bool UsesSymbol(ExportFormat format) {
  return RowOf(format).symbol;
}
inline constexpr bool UsesLabel(ExportFormat format) {
  return RowOf(format).label;
}

// The --format names of the rows that have `fact`, as "bdf, psf, lvgl"
// (with " and " before the last: "lvgl and lvgl-bin").
std::string FormatNamesWhere(bool ExportFormatRow::*fact, bool andLast = false);

}  // namespace bitquill
