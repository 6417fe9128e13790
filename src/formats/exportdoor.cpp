#include "formats/exportdoor.h"

#include "formats/binaryexport.h"
#include "formats/exporttext.h"
#include "formats/hirestext.h"
#include "formats/romfont.h"
#include "formats/xmlfont.h"

namespace bitquill {
namespace {

ExportOutput Text(std::u16string text) {
  ExportOutput output;
  output.kind = ExportOutput::Kind::kText;
  output.text = std::move(text);
  return output;
}

ExportOutput DataFile(std::vector<std::uint8_t> bytes) {
  ExportOutput output;
  output.kind = ExportOutput::Kind::kDataFile;
  output.bytes = std::move(bytes);
  output.fileExtension = "dat";
  return output;
}

Result<ExportOutput> RunPreset(const FontModel& font, PresetType preset) {
  switch (preset) {
    case PresetType::kHiResText: {
      Result<std::u16string> text = ExportHiResText(font);
      if (!text) {
        return Error{text.message()};
      }
      return Text(std::move(text.value()));
    }
    case PresetType::kXmlFile:
      return Text(WriteXmlFont(font));
    case PresetType::kRomFont: {
      Result<std::vector<std::uint8_t>> bytes = ExportRomFont(font);
      if (!bytes) {
        return Error{bytes.message()};
      }
      return DataFile(std::move(bytes.value()));
    }
  }
  return Error{"Unknown preset."};
}

}  // namespace

Result<ExportOutput> RunExport(const FontModel& font, std::u16string_view title,
                               const ExportSettings& settings) {
  if (settings.usePreset) {
    return RunPreset(font, settings.presetType);
  }
  if (settings.exportFormat == ExportFormat::kBinaryFile) {
    return DataFile(BuildBinaryExport(font, settings));
  }
  return Text(BuildExportText(font, title, settings));
}

}  // namespace bitquill
