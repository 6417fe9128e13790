/*
 * Turns one ExportJob into an ExportOutput, with a separate function for each target format. A
 * function takes the font and settings from the job, hands them to a builder that makes text or
 * bytes, and wraps the result as file bytes; only the plain data text stays in `text`. The formats
 * that work from a glyph set collect the glyphs first, so a collection error ends the run before
 * anything is written. A builder's error is rebuilt from its message, because its Result holds
 * another type than the one returned here. Notes go onto the output after it has its content.
 */
#include "formats/exportwriters.h"

#include <cstdlib>

#include "font/metrics.h"
#include "font/textcodec.h"
#include "formats/common/cname.h"
#include "formats/exportdoor.h"
#include "formats/fontfiles/bdffont.h"
#include "formats/fontfiles/gfxfont.h"
#include "formats/fontfiles/lvglbinfont.h"
#include "formats/fontfiles/lvglcfont.h"
#include "formats/fontfiles/lvglglyphs.h"
#include "formats/fontfiles/micropythonfont.h"
#include "formats/fontfiles/psffont.h"
#include "formats/fontfiles/u8g2font.h"
#include "formats/fontfiles/u8x8font.h"
#include "formats/fontfiles/vlwfont.h"
#include "formats/tables/binaryexport.h"
#include "formats/tables/csource.h"
#include "formats/tables/exporttext.h"

namespace bitquill {
namespace {

// Sets the kind to kFile, which marks the output as file content instead of text. The vector comes
// by value so that a caller can move a large font in without a copy.
ExportOutput Bytes(std::vector<std::uint8_t> bytes) {
  ExportOutput output;
  output.kind = ExportOutput::Kind::kFile;
  output.bytes = std::move(bytes);
  return output;
}

// Copies the characters one for one, with no change of encoding or line ends, so what the builder
// wrote is what the file holds.
ExportOutput Ascii(const std::string& text) {
  return Bytes(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// A smooth font's bytes: its glyphs at 8 bits, the rows below the baseline
// its descent.
Result<std::vector<std::uint8_t>> SmoothFontBytes(const ExportJob& job) {
  // Collects at 8 bits per pixel whatever the job's bitsPerPixel says, since this format stores
  // grey levels.
  const Result<InkGlyphSet> set = CollectInkGlyphs(job.font, job.settings.startChar,
                                                   job.settings.endChar, job.settings.codePage, 8);
  if (!set) {
    return Error{set.message()};
  }
  // Descent is what remains of the cell under the baseline: a cell 16 rows high with its baseline
  // at 12 gives 4. The model keeps the name in UTF-16, so it is converted for the byte format.
  return WriteSmoothFont(set.value(), job.font.cellHeight - BaselineOf(job.font),
                         Utf16ToUtf8(job.font.fontName));
}

// The comment u8g2's converter starts its fonts with.
std::string U8g2Comment(const FontModel& font, std::size_t glyphs) {
  const std::string* copyright = FindProperty(font.properties, "COPYRIGHT");
  return "/*\n  Fontname: " + CommentText(font.fontName) +
         "\n  Copyright: " + (copyright != nullptr ? CommentText(Utf8ToUtf16(*copyright)) : "") +
         "\n  Glyphs: " + std::to_string(glyphs) + "/" + std::to_string(glyphs) +
         "\n  BBX Build Mode: 0\n*/\n";
}

}  // namespace

// Has no failure path, and leaves the output's kind at its default, unlike the writers that go
// through Bytes.
Result<ExportOutput> WriteDataText(const ExportJob& job) {
  ExportOutput output;
  output.text = BuildExportText(job.font, job.title, job.settings);
  return output;
}

Result<ExportOutput> WriteBinaryData(const ExportJob& job) {
  return Bytes(BuildBinaryExport(job.font, job.settings));
}

Result<ExportOutput> WriteCSourceFile(const ExportJob& job) {
  // WriteCSource fills this through the pointer, so the size note can be made only after that
  // call.
  std::size_t dataBytes = 0;
  ExportOutput output =
      Ascii(WriteCSource(job.font, job.settings, SymbolOf(job.font, job.settings), &dataBytes));
  AddNote(output, AvrArrayNote(dataBytes));
  return output;
}

Result<ExportOutput> WriteBdfFile(const ExportJob& job) {
  const Result<std::string> text =
      WriteBdf(job.font, job.settings.startChar, job.settings.endChar, job.settings.codePage);
  if (!text) {
    return Error{text.message()};
  }
  return Ascii(text.value());
}

Result<ExportOutput> WritePsfFile(const ExportJob& job) {
  // Not const, so that the bytes can be moved out below; a const Result would force a copy of the
  // whole font.
  Result<std::vector<std::uint8_t>> bytes =
      WritePsf(job.font, job.settings.startChar, job.settings.endChar, job.settings.codePage);
  if (!bytes) {
    return Error{bytes.message()};
  }
  ExportOutput output = Bytes(std::move(bytes.value()));
  // PSF has one width for all its glyphs, so a proportional font loses its own advances and the
  // user is told. A fixed-pitch font loses nothing here.
  if (job.font.variablePitch) {
    AddNote(output, kPsfDropsAdvances);
  }
  return output;
}

Result<ExportOutput> WriteGfxFile(const ExportJob& job) {
  // Filled by WriteGfxHeader and read for the note only after the error check.
  std::size_t bitmapBytes = 0;
  const Result<std::string> text =
      WriteGfxHeader(job.font, job.settings.startChar, job.settings.endChar,
                     SymbolOf(job.font, job.settings), &bitmapBytes);
  if (!text) {
    return Error{text.message()};
  }
  ExportOutput output = Ascii(text.value());
  AddNote(output, AvrArrayNote(bitmapBytes));
  return output;
}

Result<ExportOutput> WriteLvglFile(const ExportJob& job) {
  const ExportSettings& settings = job.settings;
  // One glyph set serves both the C and the binary form, so the two agree on the characters and
  // the depth.
  const Result<LvglGlyphSet> set = CollectLvglGlyphs(job.font, settings.startChar, settings.endChar,
                                                     settings.codePage, settings.bitsPerPixel);
  if (!set) {
    return Error{set.message()};
  }
  ExportOutput output;
  // Only kLvglC takes this branch; any other format value gives the binary font.
  if (settings.exportFormat == ExportFormat::kLvglC) {
    const Result<std::string> text = WriteLvglCFont(
        set.value(), settings.compress, SymbolOf(job.font, settings), job.font.fontName);
    if (!text) {
      return Error{text.message()};
    }
    output = Ascii(text.value());
  } else {
    Result<std::vector<std::uint8_t>> bytes = WriteLvglBinaryFont(set.value(), settings.compress);
    if (!bytes) {
      return Error{bytes.message()};
    }
    output = Bytes(std::move(bytes.value()));
  }
  // A list of just A and Z spans slots 65 to 90, and the 24 slots between are gaps the user asked
  // for, so a listed job gets no note about them. This has to follow the assignments to `output`
  // above, which would wipe out an earlier note.
  if (set->leftOut > 0 && !job.listed) {
    AddNote(output, LvglLeftOutMessage(set->leftOut));
  }
  // The glyph descriptions LVGL builds from a binary font hold bitmap offsets
  // in 20 bits unless it is built large; the C font says it with an #error.
  if (settings.exportFormat == ExportFormat::kLvglBinary && output.bytes.size() > (1u << 20)) {
    // The size tested is that of the whole file, tables included. Exactly 1,048,576 bytes gives no
    // note; one byte more does.
    AddNote(output, kLvglBinaryNeedsLarge);
  }
  return output;
}

Result<ExportOutput> WriteSmoothFile(const ExportJob& job) {
  Result<std::vector<std::uint8_t>> bytes = SmoothFontBytes(job);
  if (!bytes) {
    return Error{bytes.message()};
  }
  return Bytes(std::move(bytes.value()));
}

Result<ExportOutput> WriteSmoothHeaderFile(const ExportJob& job) {
  // The same bytes WriteSmoothFile saves, here turned into C source, so the two exports cannot
  // differ in their glyph data.
  const Result<std::vector<std::uint8_t>> bytes = SmoothFontBytes(job);
  if (!bytes) {
    return Error{bytes.message()};
  }
  return Ascii(WriteSmoothFontHeader(bytes.value(), SymbolOf(job.font, job.settings),
                                     FontNoticeComment(job.font.properties)));
}

Result<ExportOutput> WriteU8g2File(const ExportJob& job) {
  // u8g2 fonts are monochrome, so the depth is fixed at 1 and the bitsPerPixel setting has no
  // effect.
  const Result<InkGlyphSet> set = CollectInkGlyphs(job.font, job.settings.startChar,
                                                   job.settings.endChar, job.settings.codePage, 1);
  if (!set) {
    return Error{set.message()};
  }
  const Result<std::vector<std::uint8_t>> bytes = WriteU8g2Font(set.value());
  if (!bytes) {
    return Error{bytes.message()};
  }
  // The comment counts the glyphs actually collected, which can be fewer than the range's slots.
  return Ascii(WriteU8g2CArray(bytes.value(), SymbolOf(job.font, job.settings), "U8G2_FONT_SECTION",
                               U8g2Comment(job.font, set->glyphs.size())));
}

Result<ExportOutput> WriteU8x8File(const ExportJob& job) {
  const Result<std::vector<std::uint8_t>> bytes =
      WriteU8x8Font(job.font, job.settings.startChar, job.settings.endChar);
  if (!bytes) {
    return Error{bytes.message()};
  }
  // Both ends belong to the range, so 32 to 127 gives 96. Unlike the u8g2 export, this counts
  // slots and not collected glyphs.
  const int count = job.settings.endChar - job.settings.startChar + 1;
  return Ascii(WriteU8g2CArray(bytes.value(), SymbolOf(job.font, job.settings), "U8X8_FONT_SECTION",
                               U8g2Comment(job.font, count)));
}

Result<ExportOutput> WriteMicroPythonFile(const ExportJob& job) {
  const Result<InkGlyphSet> set = CollectInkGlyphs(job.font, job.settings.startChar,
                                                   job.settings.endChar, job.settings.codePage, 1);
  if (!set) {
    return Error{set.message()};
  }
  // A list of characters, or characters far apart, take the sparse index.
  const std::vector<InkGlyph>& glyphs = set->glyphs;
  // Compares the span of code points with the glyph count, relying on glyphs in ascending order.
  // Codes 32 to 126 span 94 with 95 glyphs, below 190, so they stay dense; 65 and 69 alone span 4
  // with 2 glyphs and go sparse. The empty test must come first, because front() and back() need
  // an element.
  const bool sparse =
      job.listed ||
      (!glyphs.empty() && glyphs.back().codePoint - glyphs.front().codePoint >= 2 * glyphs.size());
  // Stands in when the font names no default character. DEFAULT_CHAR is read as a decimal code
  // point, so "65533" gives U+FFFD.
  char32_t defaultChar = U'?';
  if (const std::string* value = FindProperty(job.font.properties, "DEFAULT_CHAR")) {
    defaultChar = static_cast<char32_t>(std::strtoul(value->c_str(), nullptr, 10));
  }
  const Result<std::string> text =
      WriteMicroPythonFont(set.value(), job.font.cellHeight, !job.font.variablePitch,
                           {job.settings.verticalMap, job.settings.reverseBits}, sparse,
                           defaultChar, CommentText(job.font.fontName));
  if (!text) {
    return Error{text.message()};
  }
  return Ascii(text.value());
}

}  // namespace bitquill
