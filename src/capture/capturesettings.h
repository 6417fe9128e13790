#pragma once

#include <string>
#include <utility>
#include <vector>

#include "font/choice.h"
#include "font/codepage.h"

namespace bitquill {

// The quality list's items in the list's order; the command line takes the
// texts themselves.
enum class Quality { kAntialiased, kClearType, kDefault, kDraft, kNonAntialiased, kProof };
inline constexpr Choices<Quality, 6> kQualityChoices = {{
    {Quality::kAntialiased, "Antialiased", "Antialiased"},
    {Quality::kClearType, "ClearType", "ClearType"},
    {Quality::kDefault, "Default", "Default"},
    {Quality::kDraft, "Draft", "Draft"},
    {Quality::kNonAntialiased, "Non-Antialiased", "Non-Antialiased"},
    {Quality::kProof, "Proof", "Proof"},
}};

// The weight list's items in the list's order, valued by the weight they ask for.
inline constexpr Choices<int, 10> kWeightChoices = {{
    {0, "0 - Don't Care", "0 - Don't Care"},
    {100, "100 - Thin", "100 - Thin"},
    {200, "200 - Extra Light", "200 - Extra Light"},
    {300, "300 - Light", "300 - Light"},
    {400, "400 - Normal", "400 - Normal"},
    {500, "500 - Medium", "500 - Medium"},
    {600, "600 - Semi Bold", "600 - Semi Bold"},
    {700, "700 - Bold", "700 - Bold"},
    {800, "800 - Extra Bold", "800 - Extra Bold"},
    {900, "900 - Heavy", "900 - Heavy"},
}};

// The settings of one capture run.
struct CaptureSettings {
  std::u16string faceName;
  std::string
      fontFile;      // the command line's --font-file: drawn from it instead, without fontconfig
  int sizeMode = 0;  // 0: pixelHeight is the cell height; 1: pointSize gives the em
  int pixelHeight = 16;
  int pointSize = 12;
  // The command line's decimal point size (FreeSans 9 pt of Adafruit's
  // converter is 13.2 pt at 96 dpi); 0: pointSize. The dialog keeps whole points.
  double exactPointSize = 0;
  std::string quality;
  std::string weight;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  bool variableWidth = false;
  CodePageMode codePageMode = CodePageMode::kDefault;
  int codePage = 850;
  int rangeStart = 0;
  int rangeEnd = 255;
  // A list's characters in their slots (AssignSlots): drawn instead of the
  // range's codes through the code page, when not empty.
  std::vector<std::pair<int, char32_t>> listedSlots;
  bool changeSize = true;
  int outputHeight = 16;
  int outputWidth = 8;
  // Where each glyph's box is drawn in its cell: the top-left, unless the
  // cell was fitted to the face (then right of the largest left overhang).
  int originColumn = 0;
  int originRow = 0;
};

// The settings a view remembers between captures, at their first-time values;
// the effects, the code page number and the output size are not remembered.
CaptureSettings InitialLastCapture();

// Limits of the numbers the capture dialog accepts.
inline constexpr int kMinCodePage = 0;
inline constexpr int kMaxCodePage = 10000;

}  // namespace bitquill
