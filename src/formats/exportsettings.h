#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace bitquill {

// The choices of the export dialog's lists, in the lists' order. The item
// texts below are part of the interface: the dialog shows them and scripts
// name them.
enum class PresetType { kHiResText, kXmlFile, kRomFont };
enum class ExportFormat { kPropellerHex, kCText, kBinaryFile, kAssembly8088, kPropellerBinary };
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

inline constexpr std::array<std::string_view, 3> kPresetTypeItems = {
    "Parallax Propeller HiRes Text", "XML Format Text File", "Parallax Propeller ROM Font"};
inline constexpr std::array<std::string_view, 5> kExportFormatItems = {
    "Propeller Hex Text", "C Text", "Binary File", "8088 Assembly Text", "Propeller Binary Text"};
inline constexpr std::array<std::string_view, 8> kScanDirectionItems = {
    "Start Top-Left, Scan Horizontal",     "Start Top-Left, Scan Vertical",
    "Start Top-Right, Scan Horizontal",    "Start Top-Right, Scan Vertical",
    "Start Bottom-Left, Scan Horizontal",  "Start Bottom-Left, Scan Vertical",
    "Start Bottom-Right, Scan Horizontal", "Start Bottom-Right, Scan Vertical"};
inline constexpr std::array<std::string_view, 3> kByteAlignmentItems = {"Byte", "2-Byte (word)",
                                                                        "4-Byte (long)"};
inline constexpr std::array<std::string_view, 1> kBitsPerPixelItems = {"1 (monochrome)"};

// The options of one export run.
struct ExportSettings {
  bool usePreset = true;
  PresetType presetType = PresetType::kHiResText;
  ExportFormat exportFormat = ExportFormat::kPropellerHex;
  ScanDirection scanDirection = ScanDirection::kTopLeftHorizontal;
  ByteAlignment byteAlignment = ByteAlignment::kByte;
  int bitsPerPixel = 1;  // carried, read by no exporter
  int startChar = 0;
  int endChar = 255;
  bool includeHeader = false;
  bool variableSize = false;
  bool includeOffsetTable = false;
  bool includeWidthPrefix = false;
  bool binaryText = false;  // carried, read by no exporter
  bool includeWidthTable = false;
};

// Bytes in one data unit: 1, 2 or 4.
int NBytesOut(ByteAlignment alignment);

// The list position of an item text, compared exactly and with case.
template <std::size_t N>
std::optional<std::size_t> ItemIndex(const std::array<std::string_view, N>& items,
                                     std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (items[i] == text) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace bitquill
