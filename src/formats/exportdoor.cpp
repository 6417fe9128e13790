#include "formats/exportdoor.h"

#include <algorithm>

#include "font/charmap.h"
#include "font/fontmerge.h"
#include "font/glyphcount.h"
#include "font/metrics.h"
#include "formats/common/cname.h"
#include "formats/exportwriters.h"
#include "formats/fontfiles/bitmapfont.h"
#include "formats/presets/hirestext.h"
#include "formats/presets/romfont.h"
#include "formats/presets/xmlfont.h"
#include "formats/tables/packglyph.h"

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
  output.kind = ExportOutput::Kind::kFile;
  output.bytes = std::move(bytes);
  output.fileFilter = RowOf(ExportFormat::kBinaryFile).filter;
  output.fileExtension = RowOf(ExportFormat::kBinaryFile).extension;
  return output;
}

// The characters a format writes: the range's slots, or for the Unicode
// font files the range's slots that have a character and every later
// page's characters.
int CharactersWritten(const FontModel& font, const ExportSettings& settings) {
  const int range = std::max(0, settings.endChar - settings.startChar + 1);
  if (!WritesEveryPage(settings)) {
    return range;
  }
  const Result<std::array<long long, kCharCount>> encodings =
      SlotEncodings(font, settings.startChar, settings.endChar, settings.codePage);
  int count = 0;
  if (encodings) {
    count += static_cast<int>(
        std::count_if(encodings->begin(), encodings->end(), [](long long c) { return c >= 0; }));
  }
  for (int page = 1; page < font.PageCount(); ++page) {
    const SlotCharacters& characters = font.Page(page).characters;
    count += static_cast<int>(std::count_if(characters.begin(), characters.end(),
                                            [](char32_t c) { return c != kNoCharacter; }));
  }
  return count;
}

// Runs the format's writer; a file gets its row's filter and extension.
Result<ExportOutput> RunWriter(const ExportJob& job) {
  const ExportFormatRow& row = RowOf(job.settings.exportFormat);
  Result<ExportOutput> output = row.write(job);
  if (output && output->kind == ExportOutput::Kind::kFile) {
    output->fileFilter = row.filter;
    output->fileExtension = row.extension;
  }
  if (output) {
    output->characters = CharactersWritten(job.font, job.settings);
  }
  return output;
}

// A font of the listed characters alone: the slots that hold them keep
// their glyphs and characters (through the code page, when one is given),
// the slots between them are blank and stand for no character. The
// characters the font does not hold are named in `missing`.
struct ListedFont {
  FontModel font;
  ExportSettings settings;
  std::vector<char32_t> missing;
};
Result<ListedFont> OnlyListed(const FontModel& font, const ExportSettings& settings) {
  ListedFont listed{font, settings, {}};
  if (settings.codePage) {
    const Result<SlotCharacters> page = SlotCharactersOf(*settings.codePage);
    if (!page) {
      return Error{page.message()};
    }
    listed.font.characters = page.value();
    listed.settings.codePage.reset();
  }
  listed.missing = KeepOnlyCharacters(listed.font, *settings.characters);
  const bool onFirstPage = std::any_of(listed.font.characters.begin(), listed.font.characters.end(),
                                       [](char32_t c) { return c != kNoCharacter; });
  if (listed.missing.size() == settings.characters->size() ||
      (!onFirstPage && !WritesEveryPage(settings))) {
    return Error{"None of the listed characters is in the font."};
  }
  listed.settings.startChar = listed.font.firstChar;
  listed.settings.endChar = listed.font.lastChar;
  listed.settings.characters.reset();
  return listed;
}

// A list first makes the font of its characters.
Result<ExportOutput> RunFontFile(const FontModel& font, std::u16string_view title,
                                 const ExportSettings& settings) {
  if (!settings.characters) {
    return RunWriter({font, title, settings});
  }
  const Result<ListedFont> listed = OnlyListed(font, settings);
  if (!listed) {
    return Error{listed.message()};
  }
  Result<ExportOutput> output = RunWriter({listed->font, title, listed->settings, true});
  if (output) {
    AddNote(output.value(), MissingCharactersText(listed->missing));
  }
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
      // The XML writer returns plain text rather than a Result, so there is no error to pass on.
      return Text(WriteXmlFont(font));
    case PresetType::kRomFont: {
      Result<std::vector<std::uint8_t>> bytes = ExportRomFont(font);
      if (!bytes) {
        return Error{bytes.message()};
      }
      return DataFile(std::move(bytes.value()));
    }
  }
  // Reached when the value matches no enumerator, for example after a cast from an integer.
  return Error{"Unknown preset."};
}

// The data formats keep a variable glyph's charWidth columns: ink right of
// them is not written.
std::string CutInkNote(const FontModel& font, const ExportSettings& settings) {
  if (!settings.variableSize) {
    return {};
  }
  std::vector<int> cut;
  for (int code = std::max(settings.startChar, 0); code <= std::min(settings.endChar, 255);
       ++code) {
    const InkBox ink = InkBoxOf(font, code);
    if (!ink.Empty() && ink.right >= ExportWidth(font, settings, code)) {
      cut.push_back(code);
    }
  }
  if (cut.empty()) {
    return {};
  }
  return GlyphsHave(static_cast<long long>(cut.size())) +
         " ink right of the width, which is not written:" + ListedCodes(cut);
}

}  // namespace

std::string SymbolOf(const FontModel& font, const ExportSettings& settings) {
  // A chosen symbol is returned as it is; CheckExportFields is where its form is tested. The
  // default is built from the font name and cell height.
  return settings.symbol.empty() ? DefaultSymbol(font.fontName, font.cellHeight) : settings.symbol;
}

bool WritesEveryPage(const ExportSettings& settings) {
  return !settings.usePreset && RowOf(settings.exportFormat).everyPage;
}

Result<ExportOutput> RunExport(const FontModel& font, std::u16string_view title,
                               const ExportSettings& settings) {
  // The byte formats write one page's slots: that page as a font of its own.
  if (settings.page != 1 && !WritesEveryPage(settings)) {
    if (settings.page < 1 || settings.page > font.PageCount()) {
      return Error{"The font has " + std::to_string(font.PageCount()) +
                   (font.PageCount() == 1 ? " page." : " pages.")};
    }
    ExportSettings onePage = settings;
    onePage.page = 1;
    return RunExport(PageAsFont(font, settings.page - 1), title, onePage);
  }
  if (settings.usePreset) {
    return RunPreset(font, settings.presetType);
  }
  if (IsFontFileFormat(settings.exportFormat)) {
    return RunFontFile(font, title, settings);
  }
  Result<ExportOutput> output = RunWriter({font, title, settings});
  if (output) {
    AddNote(output.value(), CutInkNote(font, settings));
  }
  return output;
}

}  // namespace bitquill
