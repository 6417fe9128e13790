/*
 * Writes one set of export choices to the settings and reads it back. Both directions use the same
 * group and key names, so a key changed in one function has to change in the other. Enumerated
 * choices are stored as names, not numbers, and looked up in the same tables on loading, while
 * flags, numbers and the label are stored as they are. Loading gives a result only if the preset
 * flag and the four main choices can all be read.
 */
#include "view/lastexport.h"

#include <QSettings>
#include <string>

namespace bitquill {
namespace {

// The view carries its own length and need not end in a zero byte, so the size goes along with the
// pointer.
template <class T, std::size_t N>
QString NameOf(const Choices<T, N>& choices, T value) {
  const std::string_view name = CliNameOf(choices, value);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Looks the stored text up among the choice names. A missing key or an unknown name returns false
// and leaves `value` as the caller had it, so a default set beforehand survives.
template <class T, std::size_t N>
bool Read(QSettings& settings, const char* key, const Choices<T, N>& choices, T& value) {
  const std::optional<T> found =
      ValueOfCliName(choices, settings.value(QString::fromLatin1(key)).toString().toStdString());
  if (found) {
    value = *found;
  }
  return found.has_value();
}

}  // namespace

void StoreLastExport(QSettings& settings, const ExportSettings& export_) {
  settings.beginGroup(QStringLiteral("LastExport"));
  settings.setValue(QStringLiteral("UsePreset"), export_.usePreset);
  settings.setValue(QStringLiteral("Preset"), NameOf(kPresetChoices, export_.presetType));
  settings.setValue(QStringLiteral("Format"), NameOf(kFormatChoices, export_.exportFormat));
  settings.setValue(QStringLiteral("Scan"), NameOf(kScanChoices, export_.scanDirection));
  settings.setValue(QStringLiteral("Unit"), NameOf(kUnitChoices, export_.byteAlignment));
  settings.setValue(QStringLiteral("BitsPerPixel"),
                    NameOf(kBitsPerPixelChoices, export_.bitsPerPixel));
  settings.setValue(QStringLiteral("Start"), export_.startChar);
  settings.setValue(QStringLiteral("End"), export_.endChar);
  settings.setValue(QStringLiteral("Header"), export_.includeHeader);
  settings.setValue(QStringLiteral("OffsetTable"), export_.includeOffsetTable);
  settings.setValue(QStringLiteral("Variable"), export_.variableSize);
  settings.setValue(QStringLiteral("WidthPrefix"), export_.includeWidthPrefix);
  settings.setValue(QStringLiteral("WidthTable"), export_.includeWidthTable);
  settings.setValue(QStringLiteral("LineUnits"), export_.lineUnits);
  settings.setValue(QStringLiteral("PadFirst"), export_.padFirst);
  settings.setValue(QStringLiteral("Label"), QString::fromStdString(export_.label));
  settings.setValue(QStringLiteral("Compress"), export_.compress);
  settings.setValue(QStringLiteral("VerticalMap"), export_.verticalMap);
  settings.setValue(QStringLiteral("ReverseBits"), export_.reverseBits);
  // BDF and PSF: the code page of the characters, empty for slot numbers.
  settings.setValue(
      QStringLiteral("CodePage"),
      export_.codePage ? QString::fromStdString(FontCodePageName(*export_.codePage)) : QString());
  settings.endGroup();
  // Writes the values out now instead of leaving it to a later moment chosen by QSettings.
  settings.sync();
}

std::optional<ExportSettings> LoadLastExport(QSettings& settings) {
  ExportSettings last;
  settings.beginGroup(QStringLiteral("LastExport"));
  // The chain stops at the first key that fails, leaving the later fields at their defaults; that
  // does no harm, as an incomplete set is dropped at the end.
  const bool complete = settings.contains(QStringLiteral("UsePreset")) &&
                        Read(settings, "Preset", kPresetChoices, last.presetType) &&
                        Read(settings, "Format", kFormatChoices, last.exportFormat) &&
                        Read(settings, "Scan", kScanChoices, last.scanDirection) &&
                        Read(settings, "Unit", kUnitChoices, last.byteAlignment);
  // Settings kept before the depth was a choice have none: one bit.
  Read(settings, "BitsPerPixel", kBitsPerPixelChoices, last.bitsPerPixel);
  last.usePreset = settings.value(QStringLiteral("UsePreset")).toBool();
  // An absent Start or End reads as -1, which keeps it apart from a stored slot 0. The flags below
  // have no such mark: an absent one reads as false.
  last.startChar = settings.value(QStringLiteral("Start"), -1).toInt();
  last.endChar = settings.value(QStringLiteral("End"), -1).toInt();
  last.includeHeader = settings.value(QStringLiteral("Header")).toBool();
  last.includeOffsetTable = settings.value(QStringLiteral("OffsetTable")).toBool();
  last.variableSize = settings.value(QStringLiteral("Variable")).toBool();
  last.includeWidthPrefix = settings.value(QStringLiteral("WidthPrefix")).toBool();
  last.includeWidthTable = settings.value(QStringLiteral("WidthTable")).toBool();
  last.lineUnits = settings.value(QStringLiteral("LineUnits")).toBool();
  last.padFirst = settings.value(QStringLiteral("PadFirst")).toBool();
  last.label = settings.value(QStringLiteral("Label")).toString().toStdString();
  last.compress = settings.value(QStringLiteral("Compress")).toBool();
  last.verticalMap = settings.value(QStringLiteral("VerticalMap")).toBool();
  last.reverseBits = settings.value(QStringLiteral("ReverseBits")).toBool();
  last.codePage =
      ParseFontCodePage(settings.value(QStringLiteral("CodePage")).toString().toStdString());
  // The group is closed before the early return, or the caller's settings object would stay inside
  // "LastExport" and resolve its next keys there.
  settings.endGroup();
  if (!complete) {
    return std::nullopt;
  }
  return last;
}

}  // namespace bitquill
