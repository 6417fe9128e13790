#include "capture/rasteriser.h"

#include <algorithm>
#include <cmath>

#include "capture/fontrenderer.h"
#include "font/codepage.h"
#include "font/glyphcount.h"
#include "font/metrics.h"
#include "font/textcodec.h"

namespace bitquill {
namespace {

// Several qualities share one way of drawing, so the choice is reduced to three. A text that is
// not in the list gives nullopt, which OpenDrawing reports as an error.
std::optional<Smoothing> SmoothingOfQuality(std::string_view text) {
  const std::optional<Quality> quality = ValueOfText(kQualityChoices, text);
  if (!quality) {
    return std::nullopt;
  }
  switch (*quality) {
    case Quality::kNonAntialiased:
    case Quality::kDraft:
      return Smoothing::kMono;
    case Quality::kAntialiased:
    case Quality::kDefault:
    case Quality::kProof:
      return Smoothing::kGrey;
    case Quality::kClearType:
      return Smoothing::kSubpixel;
  }
  return std::nullopt;
}

// No glyph holds anything but the background.
bool IsBlankFont(const FontModel& font) {
  for (const GlyphImage& glyph : font.glyphs) {
    const Color* pixels = glyph.Bits();
    const std::size_t count = static_cast<std::size_t>(glyph.Width()) * glyph.Height();
    if (std::any_of(pixels, pixels + count, [&font](Color pixel) {
          return (pixel & kColorMask) != (font.backColor & kColorMask);
        })) {
      return false;
    }
  }
  return true;
}

}  // namespace

int EmPixels(double pointSize, int dpi) {
  return static_cast<int>(std::lround(static_cast<double>(pointSize) * dpi / 72.0));
}

namespace {

// The slots a capture draws, by index: page * 256 + code (page 0 the first).
struct Drawing {
  std::unique_ptr<FontRenderer> renderer;
  std::vector<std::u16string> texts;  // by index
  std::vector<char32_t> characters;   // the character each index is drawn as
  std::vector<int> slots;             // the indices drawn, ascending
};

std::u16string Utf16Of(char32_t c) {
  std::u16string text;
  AppendUtf16(text, c);
  return text;
}

// A face's style ("Bold Italic") as a font file's weight and slant.
struct FaceStyle {
  std::string weight;
  std::string slant;
};
FaceStyle StyleOf(std::string_view style) {
  FaceStyle parts{"", "R"};
  std::size_t at = 0;
  while (at < style.size()) {
    const std::size_t end = std::min(style.find(' ', at), style.size());
    const std::string_view word = style.substr(at, end - at);
    if (word == "Italic") {
      parts.slant = "I";
    } else if (word == "Oblique") {
      parts.slant = "O";
    } else if (!word.empty() && word != "Regular" && word != "Book" && word != "Normal") {
      parts.weight += (parts.weight.empty() ? "" : " ") + std::string(word);
    }
    at = end + 1;
  }
  if (parts.weight.empty()) {
    parts.weight = "Medium";
  }
  return parts;
}

// A list's characters are Unicode's; a Windows code page is its charset;
// the others have none a font file names.
Charset CharsetOfCapture(const CaptureSettings& settings) {
  if (!settings.listedSlots.empty()) {
    return {"ISO10646", "1"};
  }
  const int page = settings.codePageMode == CodePageMode::kDefault    ? LocaleAnsiCodePage()
                   : settings.codePageMode == CodePageMode::kSpecific ? settings.codePage
                                                                      : 0;
  if (page >= 1250 && page <= 1258) {
    return {"MICROSOFT", "CP" + std::to_string(page)};
  }
  return {};
}

FontCodePage CodePageOf(const CaptureSettings& settings) {
  switch (settings.codePageMode) {
    case CodePageMode::kDefault:
      return FontCodePage{FontCodePage::Kind::kDefault, 0};
    case CodePageMode::kParallax:
      return FontCodePage{FontCodePage::Kind::kParallax, 0};
    case CodePageMode::kSpecific:
      break;
  }
  return FontCodePage{FontCodePage::Kind::kSpecific, settings.codePage};
}

// Control characters (C0, DEL, C1, which a code page's undefined bytes also
// become) have no glyph of their own: a face or its fallbacks would draw a
// box or a control picture. Their codes stay blank and are not measured.
bool IsControlText(std::u16string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
  });
}

// The face and the code texts a capture draws with; the settings' lists and
// code page are checked first.
Result<Drawing> OpenDrawing(const CaptureSettings& settings, int dpi) {
  const std::optional<Smoothing> smoothing = SmoothingOfQuality(settings.quality);
  if (!smoothing) {
    return Error{"Choose a quality from the list."};
  }
  const std::optional<int> weight = ValueOfText(kWeightChoices, std::string_view(settings.weight));
  if (!weight) {
    return Error{"Choose a weight from the list."};
  }
  Result<CodeTexts> texts = BuildCodeTexts(settings.codePageMode, settings.codePage);
  if (!texts) {
    return Error{texts.message()};
  }
  Result<SlotCharacters> characters = SlotCharactersOf(CodePageOf(settings));
  if (!characters) {
    return Error{characters.message()};
  }
  std::vector<int> slots;
  std::vector<std::u16string> drawn(texts.value().begin(), texts.value().end());
  std::vector<char32_t> drawnAs(characters.value().begin(), characters.value().end());
  if (settings.listedSlots.empty()) {
    for (int code = settings.rangeStart; code <= settings.rangeEnd; ++code) {
      slots.push_back(code);
      if (drawnAs[code] == kNoCharacter) {
        drawn[code].clear();  // a byte the page leaves undefined draws nothing
      }
    }
  } else {
    // A list draws its characters, each in its slot (of any page), and nothing else.
    const int pages = settings.listedSlots.back().first / kCharCount + 1;
    drawn.assign(static_cast<std::size_t>(pages) * kCharCount, std::u16string());
    drawnAs.assign(drawn.size(), kNoCharacter);
    for (const auto& [slot, character] : settings.listedSlots) {
      drawn[slot] = Utf16Of(character);
      drawnAs[slot] = character;
      slots.push_back(slot);
    }
  }
  FontRequest request;
  request.faceName = settings.faceName;
  request.fontFile = settings.fontFile;
  request.cellHeight = settings.sizeMode == 0;
  request.pixels =
      settings.sizeMode == 0
          ? settings.pixelHeight
          : EmPixels(settings.exactPointSize > 0 ? settings.exactPointSize : settings.pointSize,
                     dpi);
  request.weight = *weight;
  request.italic = settings.italic;
  request.underline = settings.underline;
  request.strikeOut = settings.strikeOut;
  request.smoothing = *smoothing;
  Result<std::unique_ptr<FontRenderer>> renderer = FontRenderer::Create(request);
  if (!renderer) {
    return Error{renderer.message()};
  }
  for (std::u16string& text : drawn) {
    if (IsControlText(text)) {
      text.clear();
    }
  }
  return Drawing{std::move(renderer.value()), std::move(drawn), std::move(drawnAs),
                 std::move(slots)};
}

// Each glyph drawn once away from any cell, with a margin all round that no
// ink reaches: its ink's pixels and where they lie from the drawing's
// top-left (the pen's column, the face's top row), and its advance.
struct DrawnGlyph {
  GlyphImage ink;
  int left = 0;
  int top = 0;
  int advance = 0;
};

// The drawing says where its ink went: taken that way rather than by
// scanning the scratch image, a 64 px capture of 95 glyphs with a fitted
// cell is 2.1 x as fast (9.5 ms to 4.6 ms a process).
std::vector<DrawnGlyph> DrawEachOnce(Drawing& drawing, Color fore, Color back) {
  FontRenderer& renderer = *drawing.renderer;
  const int margin = 2 * renderer.CellHeight() + 8;
  GlyphImage scratch;
  scratch.Create(3 * margin, renderer.CellHeight() + 2 * margin, back);
  std::vector<DrawnGlyph> drawn(drawing.texts.size());
  for (const int index : drawing.slots) {
    const DrawnText text =
        renderer.DrawText(drawing.texts[index], scratch, fore, back, margin, margin);
    DrawnGlyph& glyph = drawn[static_cast<std::size_t>(index)];
    glyph.advance = text.advance;
    if (text.inkRight > text.inkLeft) {
      glyph.left = text.inkLeft - margin;
      glyph.top = text.inkTop - margin;
      glyph.ink.Create(text.inkRight - text.inkLeft, text.inkBottom - text.inkTop, back);
      Color* out = glyph.ink.Bits();
      for (int y = 0; y < glyph.ink.Height(); ++y) {
        const Color* row = std::as_const(scratch).Bits() +
                           static_cast<std::ptrdiff_t>(text.inkTop + y) * scratch.Width();
        out = std::copy_n(row + text.inkLeft, glyph.ink.Width(), out);
      }
    }
    // The next drawing starts on the background again, where this one drew.
    scratch.FillRect(margin, margin, std::max(text.advance, 0), renderer.CellHeight(), back);
    if (text.inkRight > text.inkLeft) {
      scratch.FillRect(text.inkLeft, text.inkTop, text.inkRight - text.inkLeft,
                       text.inkBottom - text.inkTop, back);
    }
  }
  return drawn;
}

// The smallest cell that holds every drawn glyph whole.
FittedCell FitCellTo(const Drawing& drawing, const std::vector<DrawnGlyph>& drawn) {
  int overhang = 0;
  int right = 1;
  int above = 0;
  int below = drawing.renderer->CellHeight();
  for (const int index : drawing.slots) {
    const DrawnGlyph& glyph = drawn[static_cast<std::size_t>(index)];
    right = std::max(right, glyph.advance);
    if (!glyph.ink.IsEmpty()) {
      overhang = std::max(overhang, -glyph.left);
      right = std::max(right, glyph.left + glyph.ink.Width());
      above = std::max(above, -glyph.top);
      below = std::max(below, glyph.top + glyph.ink.Height());
    }
  }
  FittedCell cell;
  cell.originColumn = overhang;
  cell.originRow = above;
  cell.width = std::clamp(overhang + right, kMinCellSize, kMaxCellSize);
  cell.height = std::clamp(above + below, kMinCellSize, kMaxCellSize);
  return cell;
}

// Draws the drawing's slots into `font` (settings and drawing as
// CaptureSystemFont takes them); `draw` puts one slot's text into its glyph
// with the pen at (left, top).
template <class Draw>
Result<CaptureOutcome> CaptureInto(const CaptureSettings& settings, FontModel& font,
                                   Drawing& drawing, Draw&& draw);

}  // namespace

Result<FittedCell> FitCellToFace(const CaptureSettings& settings, int dpi) {
  Result<Drawing> drawing = OpenDrawing(settings, dpi);
  if (!drawing) {
    return Error{drawing.message()};
  }
  return FitCellTo(drawing.value(), DrawEachOnce(drawing.value(), kBlack, kWhite));
}

Result<CaptureOutcome> CaptureFittedFont(CaptureSettings settings, FontModel& font, int dpi) {
  Result<Drawing> drawing = OpenDrawing(settings, dpi);
  if (!drawing) {
    return Error{drawing.message()};
  }
  // One drawing of each glyph fits the cell and fills it (a 64 px capture of
  // 95 glyphs to a GFX header: 4.2 ms a process fitting and drawing again, 3.7 ms).
  const std::vector<DrawnGlyph> drawn =
      DrawEachOnce(drawing.value(), font.foreColor, font.backColor);
  const FittedCell cell = FitCellTo(drawing.value(), drawn);
  settings.changeSize = true;
  settings.outputWidth = cell.width;
  settings.outputHeight = cell.height;
  settings.originColumn = cell.originColumn;
  settings.originRow = cell.originRow;
  return CaptureInto(
      settings, font, drawing.value(), [&drawn](int index, GlyphImage& glyph, int left, int top) {
        const DrawnGlyph& source = drawn[static_cast<std::size_t>(index)];
        DrawnText text;
        text.advance = source.advance;
        text.clipped = !glyph.Place(source.ink, left + source.left, top + source.top);
        return text;
      });
}

namespace {

template <class Draw>
Result<CaptureOutcome> CaptureInto(const CaptureSettings& settings, FontModel& font,
                                   Drawing& opened, Draw&& draw) {
  Drawing* drawing = &opened;
  FontRenderer& renderer = *drawing->renderer;
  const int w = settings.outputWidth;
  const int h = settings.outputHeight;
  // A capture into glyphs that stand on a known baseline draws on it and on
  // their origin column; one that makes a new cell, or fills a blank font,
  // sets them from the face.
  const bool newCell = settings.changeSize && (w != font.cellWidth || h != font.cellHeight);
  const bool keepBaseline = !newCell && KeptAscentOf(font) >= 0 && !IsBlankFont(font);
  if (settings.changeSize) {
    font.ResizeCells(w, h);
  }
  if (settings.variableWidth) {
    font.variablePitch = true;
  }
  int left = 0;
  int top = 0;
  if (keepBaseline) {
    left = OriginColumnOf(font);
    top = KeptAscentOf(font) - renderer.Ascent();
  } else {
    // Glyphs are drawn from the origin's row, the face's ascent below it.
    left = std::clamp(settings.originColumn, 0, font.cellWidth - 1);
    top = std::clamp(settings.originRow, 0, font.cellHeight - 1);
    font.reservedInt = PackedMetrics(std::clamp(top + renderer.Ascent(), 0, font.cellHeight), left);
  }
  // A list drawn into a new font makes a font of its characters alone.
  if (!settings.listedSlots.empty() && IsBlankFont(font)) {
    font.characters.fill(kNoCharacter);
    const auto firstPage = std::find_if(drawing->slots.begin(), drawing->slots.end(),
                                        [](int index) { return index >= kCharCount; });
    if (firstPage != drawing->slots.begin()) {
      font.firstChar = drawing->slots.front();
      font.lastChar = *(firstPage - 1);
    }
  }
  // A list longer than the first page's free slots fills pages after it.
  const int pages = drawing->slots.empty() ? 1 : drawing->slots.back() / kCharCount + 1;
  if (!PagesFit(static_cast<std::size_t>(pages), font.cellWidth, font.cellHeight)) {
    return Error{"The list is too long to draw: " + std::to_string(drawing->slots.size()) +
                 " characters of " + std::to_string(font.cellWidth) + " x " +
                 std::to_string(font.cellHeight) + " pixels."};
  }
  while (font.PageCount() < pages) {
    FontPage& page = font.morePages.emplace_back(BlankPage(font));
    page.charWidth.fill(0);
    page.firstChar = kCharCount - 1;
    page.lastChar = 0;
  }
  // The face's name, style and notice go with its glyphs.
  const FaceStyle style = StyleOf(renderer.Style());
  for (const auto& [name, value] :
       {std::pair<const char*, std::string>{"FAMILY_NAME", renderer.Family()},
        {"WEIGHT_NAME", style.weight},
        {"SLANT", style.slant},
        {"COPYRIGHT", renderer.Copyright()}}) {
    SetProperty(font.properties, name, value);
  }
  // The face's guides for retouching, from the baseline the glyphs stand on.
  const FontRenderer::Guides guides = renderer.FaceGuides();
  font.capHeight = std::min(guides.capHeight, kMaxCellSize);
  font.xHeight = std::min(guides.xHeight, kMaxCellSize);
  font.descender = std::min(guides.descender, kMaxCellSize);
  // The face and its size, for the editors' reference.
  font.faceFile = renderer.FaceFile();
  font.faceIndex = renderer.FaceIndex();
  font.facePixels = renderer.RequestedPixels();
  font.faceByCellHeight = renderer.ByCellHeight();
  // The charset the characters came from, for the font files written later.
  const Charset charset = CharsetOfCapture(settings);
  SetProperty(font.properties, "CHARSET_REGISTRY", charset.registry);
  SetProperty(font.properties, "CHARSET_ENCODING", charset.encoding);
  CaptureOutcome outcome;
  for (const int index : drawing->slots) {
    const int code = index % kCharCount;
    const PageSlots page = font.Page(index / kCharCount);
    page.characters[code] = drawing->characters[index];
    GlyphImage& glyph = page.glyphs[code];
    if (w >= font.cellWidth && h >= font.cellHeight) {
      glyph.Create(font.cellWidth, font.cellHeight, font.backColor);  // no copy of a shared blank
    } else {
      glyph.FillRect(0, 0, w, h, font.backColor);
    }
    const DrawnText drawn = draw(index, glyph, left, top);
    if (drawn.clipped) {
      outcome.clippedCodes.push_back(index);
    }
    // Widths and heights never exceed the cell, also when the output size
    // does; a width counts from the cell's left edge, the origin's columns included.
    page.charWidth[code] =
        std::min(settings.variableWidth ? std::min(WidthOfAdvance(left, drawn.advance, w), w) : w,
                 font.cellWidth);
    page.charHeight[code] = std::min(h, font.cellHeight);
    if (index >= kCharCount) {
      page.firstChar = std::min(page.firstChar, code);
      page.lastChar = std::max(page.lastChar, code);
    }
  }
  return outcome;
}

}  // namespace

Result<CaptureOutcome> CaptureSystemFont(const CaptureSettings& settings, FontModel& font,
                                         int dpi) {
  Result<Drawing> drawing = OpenDrawing(settings, dpi);
  if (!drawing) {
    return Error{drawing.message()};
  }
  FontRenderer& renderer = *drawing->renderer;
  return CaptureInto(settings, font, drawing.value(),
                     [&](int index, GlyphImage& glyph, int left, int top) {
                       return renderer.DrawText(drawing->texts[index], glyph, font.foreColor,
                                                font.backColor, left, top);
                     });
}

std::string ClippedInkMessage(const std::vector<int>& codes) {
  // The printable characters first, which a reader can tell at a glance.
  std::vector<int> listed = codes;
  std::stable_partition(listed.begin(), listed.end(), [](int code) {
    return code % kCharCount > 0x20 && code % kCharCount < 0x7F;
  });
  return GlyphCount(static_cast<long long>(codes.size())) +
         " lost ink at the cell's edge:" + ListedCodes(listed);
}

}  // namespace bitquill
