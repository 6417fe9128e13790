/*
 * Finds a face through fontconfig or in a given font file, sizes it with FreeType and draws text
 * with it into a GlyphImage. Creation opens the primary face and checks its metrics before handing
 * the renderer out, so the drawing code can rely on primary_, ascent_ and descent_. DrawText asks
 * FaceFor for a face per character, measures the text, fills its background box, then blends the
 * rendered bitmaps over it and adds the lines. Opened faces stay in faces_ for the renderer's
 * life, and the other members point to them without owning them.
 */
#include "capture/fontrenderer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_LCD_FILTER_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#include FT_BDF_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>
#include <cmath>
#include <limits>

#include "font/textcodec.h"

namespace bitquill {
namespace {

// Rounds 26.6 fixed point, 64 units to the pixel, to the nearest pixel with halves going up: 95
// gives 1, 96 gives 2 and -96 gives -1.
int RoundPixels(FT_Pos value26_6) {
  return static_cast<int>((value26_6 + 32) >> 6);
}

// Chooses the hinting to load a glyph with. It has to stay paired with RenderMode, as an outline
// hinted for one kind of rendering looks wrong when rendered as another.
FT_Int32 LoadFlags(Smoothing smoothing) {
  switch (smoothing) {
    case Smoothing::kMono:
      return FT_LOAD_TARGET_MONO;
    case Smoothing::kGrey:
      return FT_LOAD_TARGET_NORMAL;
    case Smoothing::kSubpixel:
      return FT_LOAD_TARGET_LCD;
  }
  // Reached just for a value outside the enum; RenderMode falls back to mono as well, so the two
  // still agree.
  return FT_LOAD_TARGET_MONO;
}

FT_Render_Mode RenderMode(Smoothing smoothing) {
  switch (smoothing) {
    case Smoothing::kMono:
      return FT_RENDER_MODE_MONO;
    case Smoothing::kGrey:
      return FT_RENDER_MODE_NORMAL;
    case Smoothing::kSubpixel:
      return FT_RENDER_MODE_LCD;
  }
  return FT_RENDER_MODE_MONO;
}

// `level` of 255 is exactly the ink colour, 0 exactly the colour already
// there; between them rounded to the nearest, towards ink or paper alike.
Color Blend(Color under, Color ink, int redLevel, int greenLevel, int blueLevel) {
  // Adding 127 away from zero before the truncating division rounds to the nearest in both
  // directions. From 255 to 0 at level 128, step is -32640, (-32640 - 127) / 255 is -128, and the
  // channel becomes 127.
  const auto channel = [&](int shift, int level) {
    const int from = static_cast<int>((under >> shift) & 0xFF);
    const int to = static_cast<int>((ink >> shift) & 0xFF);
    const int step = (to - from) * level;
    return static_cast<Color>(from + (step + (step < 0 ? -127 : 127)) / 255) << shift;
  };
  return channel(0, redLevel) | channel(8, greenLevel) | channel(16, blueLevel);
}

// The box of the ink drawn, grown by each pixel or rectangle.
struct InkBounds {
  // The box starts inside out, so the first rectangle sets all four sides, and right <= left means
  // that nothing was drawn. Right and bottom are exclusive.
  int left = std::numeric_limits<int>::max();
  int top = std::numeric_limits<int>::max();
  int right = std::numeric_limits<int>::min();
  int bottom = std::numeric_limits<int>::min();
  void AddRect(int x, int y, int width, int height) {
    // An empty rectangle must not touch the box, or a line clipped away entirely would count as
    // ink.
    if (width <= 0 || height <= 0) {
      return;
    }
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + width);
    bottom = std::max(bottom, y + height);
  }
};

// Draws a rendered bitmap with its top-left pixel at (left, top), clipped to
// the glyph. Returns whether any inked pixel fell outside it.
// The ink's box grows by each row's inked columns.
bool BlitBitmap(const FT_Bitmap& bitmap, int left, int top, GlyphImage& glyph, Color fore,
                InkBounds& ink) {
  if (bitmap.buffer == nullptr) {
    return false;  // a glyph without a bitmap (a BDF glyph cut before BITMAP) draws blank
  }
  const bool lcd = bitmap.pixel_mode == FT_PIXEL_MODE_LCD;
  // An LCD bitmap holds three bytes, one per channel, for each pixel, so its width is three times
  // the pixel count.
  const int columns = static_cast<int>(bitmap.width) / (lcd ? 3 : 1);
  // The level of each channel at a column of a row of the bitmap.
  const auto levelsAt = [&bitmap](const unsigned char* line, int column, int levels[3]) {
    switch (bitmap.pixel_mode) {
      case FT_PIXEL_MODE_MONO:
        // Mono rows pack eight pixels to a byte, leftmost in the highest bit: column 10 is bit
        // 0x20 of byte 1.
        levels[0] = (line[column >> 3] & (0x80 >> (column & 7))) != 0 ? 255 : 0;
        levels[1] = levels[2] = levels[0];
        break;
      case FT_PIXEL_MODE_GRAY:
        // Scales the bitmap's own grey range to 0..255: with 5 greys, a value of 3 gives 3 * 255 /
        // 4 = 191. The max keeps a bitmap that declares one grey or none from dividing by zero.
        levels[0] = line[column] * 255 / std::max(1, bitmap.num_grays - 1);
        levels[1] = levels[2] = levels[0];
        break;
      case FT_PIXEL_MODE_LCD:
        levels[0] = line[3 * column];
        levels[1] = line[3 * column + 1];
        levels[2] = line[3 * column + 2];
        break;
      default:
        levels[0] = levels[1] = levels[2] = 0;
        break;
    }
  };
  bool lost = false;
  Color* pixels = nullptr;
  for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
    const int y = top + row;
    // Rows are pitch bytes apart, which may include padding, so the address cannot be worked out
    // from the width.
    const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    const bool rowInside = y >= 0 && y < glyph.Height();
    int inkLeft = std::numeric_limits<int>::max();
    int inkRight = std::numeric_limits<int>::min();
    for (int column = 0; column < columns; ++column) {
      int levels[3];
      levelsAt(line, column, levels);
      // Blank pixels are skipped before the bounds test, so an empty margin outside the glyph does
      // not count as lost ink.
      if ((levels[0] | levels[1] | levels[2]) == 0) {
        continue;
      }
      const int x = left + column;
      if (!rowInside || x < 0 || x >= glyph.Width()) {
        lost = true;
        continue;
      }
      if (pixels == nullptr) {
        pixels = glyph.Bits();  // unshared once, not at every pixel
      }
      Color& pixel = pixels[static_cast<std::ptrdiff_t>(y) * glyph.Width() + x];
      pixel = Blend(pixel, fore, levels[0], levels[1], levels[2]);
      inkLeft = std::min(inkLeft, x);
      // Columns run left to right, so the latest inked one is the rightmost.
      inkRight = x;
    }
    if (inkRight >= inkLeft) {
      ink.AddRect(inkLeft, y, inkRight - inkLeft + 1, 1);
    }
  }
  return lost;
}

}  // namespace

// Owns the FreeType library handle. A failed start leaves it null, which Create turns into an
// error.
struct FontRenderer::Library {
  Library() {
    if (FT_Init_FreeType(&library) != 0) {
      library = nullptr;
    } else {
      // The filter spreads each subpixel over its neighbours to soften colour fringes. A FreeType
      // built without it returns an error here, which can be ignored because drawing still works.
      FT_Library_SetLcdFilter(library, FT_LCD_FILTER_DEFAULT);
    }
  }
  ~Library() {
    if (library != nullptr) {
      FT_Done_FreeType(library);
    }
  }
  FT_Library library = nullptr;
};

// Owns one opened face, so leaving OpenFace early also closes it. The embolden flag is applied to
// each glyph after loading, since FreeType does not keep it with the face.
struct FontRenderer::Face {
  ~Face() { FT_Done_Face(face); }
  FT_Face face = nullptr;
  bool embolden = false;
};

FontRenderer::FontRenderer() : library_(std::make_unique<Library>()) {}

FontRenderer::~FontRenderer() {
  // The faces must close while library_ is still alive: FT_Done_FreeType discards the faces left
  // open, and closing them after that would use freed memory.
  faces_.clear();
  if (fallbackList_ != nullptr) {
    FcFontSetDestroy(static_cast<FcFontSet*>(fallbackList_));
  }
  if (pattern_ != nullptr) {
    FcPatternDestroy(static_cast<FcPattern*>(pattern_));
  }
}

// Builds a renderer from a font file when the request names one, else from fontconfig's best
// match. The match is usually some installed font even if the family asked for is missing, so the
// family that was found is kept in family_.
Result<std::unique_ptr<FontRenderer>> FontRenderer::Create(const FontRequest& request) {
  std::unique_ptr<FontRenderer> renderer(new FontRenderer());
  if (renderer->library_->library == nullptr) {
    return Error{"The font renderer cannot be started."};
  }
  renderer->request_ = request;
  if (!request.fontFile.empty()) {
    return CreateFromFile(std::move(renderer));
  }

  FcPattern* pattern = FcPatternCreate();
  // Stored at once, so the renderer's destructor frees the pattern on the error returns below.
  // FaceFor also needs it later to look for fallback faces.
  renderer->pattern_ = pattern;
  if (!request.faceName.empty()) {
    const std::string family = Utf16ToUtf8(request.faceName);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  }
  // A weight of 0 is left out of the pattern, which leaves the choice to fontconfig.
  if (request.weight > 0) {
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(request.weight));
  }
  FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);  // fixed pitch preferred
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, request.pixels);
  // The configuration's rules and then the defaults have to be applied before matching;
  // FcFontMatch expects a pattern prepared this way.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);

  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (match == nullptr) {
    return Error{"No installed font can be drawn."};
  }
  FcChar8* file = nullptr;
  int index = 0;
  FcBool embolden = FcFalse;
  FcMatrix* matrix = nullptr;
  FcChar8* family = nullptr;
  FcPatternGetString(match, FC_FILE, 0, &file);
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
  FcPatternGetMatrix(match, FC_MATRIX, 0, &matrix);
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
    renderer->family_ = reinterpret_cast<const char*>(family);
  }
  // The file name and the matrix belong to the match, so the face is opened and the name stored
  // before the match is destroyed.
  Face* face = file == nullptr ? nullptr
                               : renderer->OpenFace(reinterpret_cast<const char*>(file), index,
                                                    embolden == FcTrue, matrix);
  if (file != nullptr) {
    renderer->faceFile_ = reinterpret_cast<const char*>(file);
    renderer->faceIndex_ = index;
  }
  FcPatternDestroy(match);
  if (face == nullptr) {
    return Error{"The matched font cannot be opened."};
  }
  renderer->primary_ = face;
  return WithCheckedMetrics(std::move(renderer));
}

// Leaves pattern_ null, and FaceFor takes that as the sign to look for no fallback faces.
Result<std::unique_ptr<FontRenderer>> FontRenderer::CreateFromFile(
    std::unique_ptr<FontRenderer> renderer) {
  const FontRequest& request = renderer->request_;
  Face* face = renderer->OpenFace(request.fontFile, request.fontIndex, false, nullptr);
  if (face == nullptr) {
    return Error{"The font file \"" + request.fontFile + "\" cannot be opened."};
  }
  FT_Face ft = face->face;
  // Weight and italics beyond the file's own are drawn as fontconfig
  // synthesises them: emboldened, and sheared by a fifth of the height.
  face->embolden = request.weight >= 600 && (ft->style_flags & FT_STYLE_FLAG_BOLD) == 0;
  // The matrix is in 16.16 fixed point, where 0x10000 is 1. A point 10 pixels above the baseline
  // moves 2 pixels to the right, and the baseline itself stays in place.
  if (request.italic && (ft->style_flags & FT_STYLE_FLAG_ITALIC) == 0) {
    FT_Matrix shear{0x10000, 0x10000 / 5, 0, 0x10000};
    FT_Set_Transform(ft, &shear, nullptr);
  }
  if (ft->family_name != nullptr) {
    renderer->family_ = ft->family_name;
  }
  renderer->faceFile_ = request.fontFile;
  renderer->faceIndex_ = request.fontIndex;
  renderer->primary_ = face;
  return WithCheckedMetrics(std::move(renderer));
}

// A damaged face may declare any height: only one a cell can hold is drawn,
// before anything is allocated from it.
Result<std::unique_ptr<FontRenderer>> FontRenderer::WithCheckedMetrics(
    std::unique_ptr<FontRenderer> renderer) {
  // The metrics are in 26.6 fixed point, with the descender negative below the baseline: 832 and
  // -192 give an ascent of 13, a descent of 3 and a height of 16. They are widened first so that
  // extreme values cannot overflow in the sums.
  const FT_Size_Metrics& metrics = renderer->primary_->face->size->metrics;
  const long long ascent = (static_cast<long long>(metrics.ascender) + 32) >> 6;
  const long long descent = (-static_cast<long long>(metrics.descender) + 32) >> 6;
  const long long height = ascent + descent;
  // The ascent needs its own limit, because a huge ascent and a descent nearly as far below zero
  // still add up to a small height. With both limits kept, the casts to int below lose nothing.
  if (height < 1 || height > kMaxFaceHeight || ascent < -kMaxFaceHeight ||
      ascent > kMaxFaceHeight) {
    return Error{"The font declares a height of " + std::to_string(height) +
                 " pixels, which no cell of 1 to 128 pixels can hold."};
  }
  renderer->ascent_ = static_cast<int>(ascent);
  renderer->descent_ = static_cast<int>(descent);
  return renderer;
}

// Measures the primary face directly and not through FaceFor, so a letter it lacks gives 0 and not
// the height of some fallback font.
FontRenderer::Guides FontRenderer::FaceGuides() {
  Guides guides;
  guides.descender = descent_;
  FT_Face face = primary_->face;
  // The top row of a glyph as it is drawn, above the baseline.
  const FT_Int32 flags = FT_LOAD_RENDER | LoadFlags(request_.smoothing);
  const auto heightOf = [face, flags](char32_t c) {
    // The index is tested first because loading a missing character succeeds with the font's
    // placeholder glyph, whose height would mislead.
    if (FT_Get_Char_Index(face, c) == 0 || FT_Load_Char(face, c, flags) != 0) {
      return 0;
    }
    return std::clamp(static_cast<int>(face->glyph->bitmap_top), 0, kMaxFaceHeight);
  };
  guides.capHeight = heightOf(U'H');
  guides.xHeight = heightOf(U'x');
  return guides;
}

// Opens a face at the requested size, or returns the one already opened under the same file and
// index. A face enters faces_ after its size is set, so a null return leaves nothing behind in the
// cache.
FontRenderer::Face* FontRenderer::OpenFace(const std::string& file, int index, bool embolden,
                                           const void* fcMatrix) {
  const std::string key = file + "#" + std::to_string(index);
  if (const auto it = faces_.find(key); it != faces_.end()) {
    return it->second.get();
  }
  auto face = std::make_unique<Face>();
  if (FT_New_Face(library_->library, file.c_str(), index, &face->face) != 0) {
    return nullptr;
  }
  face->embolden = embolden;
  FT_Face ft = face->face;
  if (FT_IS_SCALABLE(ft)) {
    FT_Size_RequestRec size{};
    // A cell request fits ascender to descender into the height, a nominal one fits the em square.
    // The height is in 26.6 units, so 16 pixels are passed as 1024.
    size.type = request_.cellHeight ? FT_SIZE_REQUEST_TYPE_CELL : FT_SIZE_REQUEST_TYPE_NOMINAL;
    size.height = static_cast<FT_Long>(request_.pixels) * 64;
    if (FT_Request_Size(ft, &size) != 0) {
      return nullptr;
    }
  } else if (ft->num_fixed_sizes > 0) {
    // A bitmap font: the strike closest to the height asked for.
    int best = 0;
    // The strict comparison keeps the earlier strike on a tie: for 14 pixels, with strikes of 12
    // and then 16, the 12 is chosen.
    for (int i = 1; i < ft->num_fixed_sizes; ++i) {
      if (std::abs(ft->available_sizes[i].height - request_.pixels) <
          std::abs(ft->available_sizes[best].height - request_.pixels)) {
        best = i;
      }
    }
    if (FT_Select_Size(ft, best) != 0) {
      return nullptr;
    }
  } else {
    return nullptr;
  }
  // Converts fontconfig's matrix of doubles to 16.16 fixed point, so a slant of 0.2 becomes 13107.
  // FreeType then applies it to each glyph it loads from this face.
  if (fcMatrix != nullptr) {
    const auto* m = static_cast<const FcMatrix*>(fcMatrix);
    FT_Matrix transform{static_cast<FT_Fixed>(std::lround(m->xx * 0x10000)),
                        static_cast<FT_Fixed>(std::lround(m->xy * 0x10000)),
                        static_cast<FT_Fixed>(std::lround(m->yx * 0x10000)),
                        static_cast<FT_Fixed>(std::lround(m->yy * 0x10000))};
    FT_Set_Transform(ft, &transform, nullptr);
  }
  // The pointer stays valid when the map grows, as the map holds just the owning pointer; primary_
  // and fallbacks_ depend on this.
  Face* raw = face.get();
  faces_.emplace(key, std::move(face));
  return raw;
}

// Returns null just for a renderer made from a font file. Otherwise a character that no face has
// gets the primary face, which draws its placeholder glyph.
FontRenderer::Face* FontRenderer::FaceFor(char32_t character) {
  if (FT_Get_Char_Index(primary_->face, character) != 0) {
    return primary_;
  }
  if (pattern_ == nullptr) {
    return nullptr;  // a font file alone: no fallback faces
  }
  if (const auto it = fallbacks_.find(character); it != fallbacks_.end()) {
    return it->second;
  }
  // As desktop text does: the first face of fontconfig's fallback list for
  // the request that has this character. The list is sorted once per font.
  if (fallbackList_ == nullptr) {
    FcResult result = FcResultNoMatch;
    fallbackList_ =
        FcFontSort(nullptr, static_cast<FcPattern*>(pattern_), FcTrue, nullptr, &result);
  }
  Face* chosen = primary_;
  const auto* fonts = static_cast<const FcFontSet*>(fallbackList_);
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch ||
        !FcCharSetHasChar(charset, character)) {
      continue;
    }
    FcChar8* file = nullptr;
    int index = 0;
    FcBool embolden = FcFalse;
    FcMatrix* matrix = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) {
      continue;
    }
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden);
    FcPatternGetMatrix(font, FC_MATRIX, 0, &matrix);
    Face* face = OpenFace(reinterpret_cast<const char*>(file), index, embolden == FcTrue, matrix);
    // The opened face is asked again, because fontconfig's character set alone does not prove that
    // the face maps the character. If it does not, the search goes on.
    if (face != nullptr && FT_Get_Char_Index(face->face, character) != 0) {
      chosen = face;
      break;
    }
  }
  // The primary face is remembered too when nothing better was found, so the list is not searched
  // again for that character.
  fallbacks_.emplace(character, chosen);
  return chosen;
}

// Draws the text with the top-left of its cell at (left, top) and returns its width, whether glyph
// ink fell outside the image, and the box of the ink inside it. Every face shares the primary's
// ascent, so fallback characters sit on the same baseline.
DrawnText FontRenderer::DrawText(std::u16string_view text, GlyphImage& glyph, Color fore,
                                 Color back, int left, int top) {
  // First the advance of the whole text, for its opaque box.
  std::u32string characters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // Joins a surrogate pair into one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 1F600.
    // A surrogate without its partner is passed on as it is.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    characters += c;
  }
  const FT_Int32 loadFlags = LoadFlags(request_.smoothing);
  const FT_Render_Mode renderMode = RenderMode(request_.smoothing);
  // The returned slot belongs to the face and is overwritten by that face's next load, so it must
  // be used before then. Emboldening comes before the advance is read, because it can widen it.
  const auto load = [&](char32_t c) -> FT_GlyphSlot {
    Face* face = FaceFor(c);
    if (face == nullptr || FT_Load_Char(face->face, c, loadFlags) != 0) {
      return nullptr;
    }
    if (face->embolden) {
      FT_GlyphSlot_Embolden(face->face->glyph);
    }
    return face->face->glyph;
  };
  bool lost = false;
  InkBounds ink;
  const auto draw = [&](FT_GlyphSlot slot, FT_Pos pen) {
    if (FT_Render_Glyph(slot, renderMode) == 0) {
      // The pen keeps its fraction and is rounded for each glyph, so errors do not add up along
      // the text. With an ascent of 13, a glyph whose bitmap_top is 10 starts 3 rows below top.
      lost |= BlitBitmap(slot->bitmap, left + RoundPixels(pen) + slot->bitmap_left,
                         top + ascent_ - slot->bitmap_top, glyph, fore, ink);
    }
  };
  // A line of ink, within the image.
  const auto fillInk = [&](int x, int y, int w, int h) {
    // The ink box is clipped here by hand; a line wholly outside the image gets a size of zero or
    // less, which AddRect ignores.
    glyph.FillRect(x, y, w, h, fore);
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    ink.AddRect(x0, y0, std::min(x + w, glyph.Width()) - x0, std::min(y + h, glyph.Height()) - y0);
  };

  // The opaque box needs the advance of the whole text before anything is drawn.
  int width = 0;
  // A single character needs one load for both measuring and drawing, since nothing else is loaded
  // in between.
  if (characters.size() == 1) {
    FT_GlyphSlot slot = load(characters[0]);
    width = slot != nullptr ? std::max(0, RoundPixels(slot->advance.x)) : 0;
    glyph.FillRect(left, top, width, CellHeight(), back);
    if (slot != nullptr) {
      draw(slot, 0);
    }
  } else {
    FT_Pos advance = 0;
    for (const char32_t c : characters) {
      if (FT_GlyphSlot slot = load(c)) {
        advance += slot->advance.x;
      }
    }
    width = std::max(0, RoundPixels(advance));
    // The background is filled once, before the first glyph; filling it glyph by glyph would erase
    // ink that overhangs into a neighbour. The glyphs are then loaded again, as the measuring pass
    // overwrote their slots.
    glyph.FillRect(left, top, width, CellHeight(), back);
    FT_Pos pen = 0;
    for (const char32_t c : characters) {
      if (FT_GlyphSlot slot = load(c)) {
        const FT_Pos step = slot->advance.x;
        draw(slot, pen);
        pen += step;
      }
    }
  }

  // Underline and strike-out with the primary face's own position and thickness.
  FT_Face primary = primary_->face;
  // Takes font units to 26.6 pixels: at 16 pixels for an em of 2048 units, a thickness of 100
  // units becomes 50, which rounds to 1 pixel.
  const FT_Fixed yScale = primary->size->metrics.y_scale;
  if (request_.underline && FT_IS_SCALABLE(primary)) {
    const int thickness = std::max(1, RoundPixels(FT_MulFix(primary->underline_thickness, yScale)));
    // The position is the middle of the line and negative below the baseline, so subtracting it
    // moves down: with an ascent of 13 and a position of -1 pixel, the middle is at row 14.
    const int center = ascent_ - RoundPixels(FT_MulFix(primary->underline_position, yScale));
    fillInk(left, top + center - thickness / 2, width, thickness);
  }
  if (request_.strikeOut) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(primary, FT_SFNT_OS2));
    int thickness = std::max(1, CellHeight() / 16);
    int strikeTop = ascent_ - (ascent_ * 3) / 10 - thickness / 2;
    // FreeType marks an absent OS/2 table with version 0xFFFF. The table's strike-out position is
    // the top of the line, so no half thickness is taken off as for the underline.
    if (os2 != nullptr && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
      thickness = std::max(1, RoundPixels(FT_MulFix(os2->yStrikeoutSize, yScale)));
      strikeTop = ascent_ - RoundPixels(FT_MulFix(os2->yStrikeoutPosition, yScale));
    }
    fillInk(left, top + strikeTop, width, thickness);
  }
  if (ink.right <= ink.left) {
    return DrawnText{width, lost};
  }
  return DrawnText{width, lost, ink.left, ink.top, ink.right, ink.bottom};
}

std::string FontRenderer::Style() const {
  const char* style = primary_->face->style_name;
  return style != nullptr ? style : "";
}

std::string FontRenderer::Copyright() const {
  FT_Face face = primary_->face;
  // A bitmap font keeps it as a property.
  BDF_PropertyRec property;
  if (FT_Get_BDF_Property(face, "COPYRIGHT", &property) == 0 &&
      property.type == BDF_PROPERTY_TYPE_ATOM && property.u.atom != nullptr) {
    return property.u.atom;
  }
  // An outline font in its name table (name 0), in Unicode or Mac Roman.
  const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != TT_NAME_ID_COPYRIGHT) {
      continue;
    }
    if (name.platform_id == TT_PLATFORM_MICROSOFT ||
        name.platform_id == TT_PLATFORM_APPLE_UNICODE) {
      std::u16string text;
      // The name is big-endian UTF-16 and not null-terminated, so its length ends the loop: bytes
      // 00 A9 give U+00A9. An odd last byte is dropped.
      for (FT_UInt at = 0; at + 1 < name.string_len; at += 2) {
        text += static_cast<char16_t>(name.string[at] << 8 | name.string[at + 1]);
      }
      return Utf16ToUtf8(text);
    }
    if (name.platform_id == TT_PLATFORM_MACINTOSH) {
      std::string text;
      for (FT_UInt at = 0; at < name.string_len; ++at) {
        text += name.string[at] < 0x80 ? static_cast<char>(name.string[at]) : '?';
      }
      return text;
    }
  }
  return "";
}

}  // namespace bitquill
