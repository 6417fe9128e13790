#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace bitquill {

// The quality list's items in the list's order, with the smoothing each asks for.
inline constexpr std::array<std::string_view, 6> kQualityItems = {
    "Antialiased", "ClearType", "Default", "Draft", "Non-Antialiased", "Proof"};

// The weight list's items in the list's order; the number before " - " is the weight.
inline constexpr std::array<std::string_view, 10> kWeightItems = {
    "0 - Don't Care", "100 - Thin",      "200 - Extra Light", "300 - Light",      "400 - Normal",
    "500 - Medium",   "600 - Semi Bold", "700 - Bold",        "800 - Extra Bold", "900 - Heavy"};

enum class CodePageMode { kDefault = 0, kParallax = 1, kSpecific = 2 };

// The settings of one capture run.
struct CaptureSettings {
  std::u16string faceName;
  int sizeMode = 0;  // 0: pixelHeight is the cell height; 1: pointSize gives the em
  int pixelHeight = 16;
  int pointSize = 12;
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
  bool changeSize = true;
  int outputHeight = 16;
  int outputWidth = 8;
};

// The settings a view remembers between captures, at their first-time values;
// the effects, the code page number and the output size are not remembered.
CaptureSettings InitialLastCapture();

// Limits of the numbers the capture dialog accepts.
inline constexpr int kMinCodePage = 0;
inline constexpr int kMaxCodePage = 10000;

// The weight an item asks for (0..900), or nothing for an unknown item.
std::optional<int> WeightOfItem(std::string_view item);

}  // namespace bitquill
