#include "formats/exportdoor.h"

#include <algorithm>

#include "font/charmap.h"
#include "font/fontmerge.h"
#include "font/glyphcount.h"
#include "formats/bdffont.h"
#include "formats/binaryexport.h"
#include "formats/bitmapfont.h"
#include "formats/cname.h"
#include "formats/csource.h"
#include "formats/exporttext.h"
#include "formats/gfxfont.h"
#include "formats/hirestext.h"
#include "formats/lvglbinfont.h"
#include "formats/lvglcfont.h"
#include "formats/lvglglyphs.h"
#include "formats/packglyph.h"
#include "formats/psffont.h"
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

ExportOutput File(std::vector<std::uint8_t> bytes, std::string filter, std::string extension) {
  ExportOutput output;
  output.kind = ExportOutput::Kind::kFile;
  output.bytes = std::move(bytes);
  output.fileFilter = std::move(filter);
  output.fileExtension = std::move(extension);
  return output;
}

ExportOutput DataFile(std::vector<std::uint8_t> bytes) {
  return File(std::move(bytes), "Binary Data Files (*.dat)", "dat");
}

ExportOutput AsciiFile(const std::string& text, std::string filter, std::string extension) {
  return File(std::vector<std::uint8_t>(text.begin(), text.end()), std::move(filter),
              std::move(extension));
}

void AddNote(ExportOutput& output, const std::string& note) {
  if (!note.empty()) {
    output.note += (output.note.empty() ? "" : "\n") + note;
  }
}

// `listed`: the font holds the listed characters alone, the slots between
// them none: they are not counted as left out.
Result<ExportOutput> RunLvgl(const FontModel& font, const ExportSettings& settings, bool listed) {
  const Result<LvglGlyphSet> set = CollectLvglGlyphs(font, settings.startChar, settings.endChar,
                                                     settings.codePage, settings.bitsPerPixel);
  if (!set) {
    return Error{set.message()};
  }
  ExportOutput output;
  if (settings.exportFormat == ExportFormat::kLvglC) {
    const Result<std::string> text =
        WriteLvglCFont(set.value(), settings.compress, SymbolOf(font, settings), font.fontName);
    if (!text) {
      return Error{text.message()};
    }
    output = AsciiFile(text.value(), "C Files (*.c)", "c");
  } else {
    Result<std::vector<std::uint8_t>> bytes = WriteLvglBinaryFont(set.value(), settings.compress);
    if (!bytes) {
      return Error{bytes.message()};
    }
    output = File(std::move(bytes.value()), "LVGL Binary Fonts (*.bin)", "bin");
  }
  if (set->leftOut > 0 && !listed) {
    AddNote(output, LvglLeftOutMessage(set->leftOut));
  }
  // The glyph descriptions LVGL builds from a binary font hold bitmap offsets
  // in 20 bits unless it is built large; the C font says it with an #error.
  if (settings.exportFormat == ExportFormat::kLvglBinary && output.bytes.size() > (1u << 20)) {
    AddNote(output, kLvglBinaryNeedsLarge);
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

Result<ExportOutput> RunFontFile(const FontModel& font, const ExportSettings& settings,
                                 bool listed = false);

// A list first makes the font of its characters.
Result<ExportOutput> RunListedFontFile(const FontModel& font, const ExportSettings& settings) {
  const Result<ListedFont> listed = OnlyListed(font, settings);
  if (!listed) {
    return Error{listed.message()};
  }
  Result<ExportOutput> output = RunFontFile(listed->font, listed->settings, true);
  if (output) {
    AddNote(output.value(), MissingCharactersText(listed->missing));
  }
  return output;
}

Result<ExportOutput> RunFontFile(const FontModel& font, const ExportSettings& settings,
                                 bool listed) {
  if (settings.characters) {
    return RunListedFontFile(font, settings);
  }
  switch (settings.exportFormat) {
    case ExportFormat::kBdfFont: {
      const Result<std::string> text =
          WriteBdf(font, settings.startChar, settings.endChar, settings.codePage);
      if (!text) {
        return Error{text.message()};
      }
      return AsciiFile(text.value(), "BDF Fonts (*.bdf)", "bdf");
    }
    case ExportFormat::kPsfFont: {
      Result<std::vector<std::uint8_t>> bytes =
          WritePsf(font, settings.startChar, settings.endChar, settings.codePage);
      if (!bytes) {
        return Error{bytes.message()};
      }
      ExportOutput output = File(std::move(bytes.value()), "PSF Fonts (*.psf)", "psf");
      if (font.variablePitch) {
        AddNote(output, kPsfDropsAdvances);
      }
      return output;
    }
    case ExportFormat::kGfxHeader: {
      std::size_t bitmapBytes = 0;
      const Result<std::string> text = WriteGfxHeader(font, settings.startChar, settings.endChar,
                                                      SymbolOf(font, settings), &bitmapBytes);
      if (!text) {
        return Error{text.message()};
      }
      ExportOutput output = AsciiFile(text.value(), "C Headers (*.h)", "h");
      AddNote(output, AvrArrayNote(bitmapBytes));
      return output;
    }
    case ExportFormat::kLvglC:
    case ExportFormat::kLvglBinary:
      return RunLvgl(font, settings, listed);
    default:
      return Error{"Not a font file format."};
  }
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
  return settings.symbol.empty() ? DefaultSymbol(font.fontName, font.cellHeight) : settings.symbol;
}

bool WritesEveryPage(const ExportSettings& settings) {
  return !settings.usePreset && FactsOf(settings.exportFormat).everyPage;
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
    return RunFontFile(font, settings);
  }
  ExportOutput output;
  if (settings.exportFormat == ExportFormat::kBinaryFile) {
    output = DataFile(BuildBinaryExport(font, settings));
  } else if (settings.exportFormat == ExportFormat::kCSource) {
    std::size_t dataBytes = 0;
    output = AsciiFile(WriteCSource(font, settings, SymbolOf(font, settings), &dataBytes),
                       "C Headers (*.h)", "h");
    AddNote(output, AvrArrayNote(dataBytes));
  } else {
    output = Text(BuildExportText(font, title, settings));
  }
  AddNote(output, CutInkNote(font, settings));
  return output;
}

}  // namespace bitquill
