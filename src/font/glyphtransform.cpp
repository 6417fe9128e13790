/*
 * Changes glyph images in bulk and counts how many changed or lost ink. ApplyTransform checks the
 * settings before it touches the font, then hands Fit Widths and Resize Cell to functions that
 * also alter widths or metrics. The other operations go glyph by glyph through Transformed, which
 * builds a new image and leaves its input alone. TransformGlyph takes the same path for one glyph,
 * without the checks. Throughout, a pixel that is not paper counts as ink.
 */
#include "font/glyphtransform.h"

#include <algorithm>
#include <cstdlib>

#include "font/glyphcount.h"
#include "font/metrics.h"

namespace bitquill {
namespace {

struct Context {
  // Held by reference, so a Context must not outlive the settings it was made from.
  const TransformSettings& settings;
  Color paper;
  Color ink;
  bool IsPaper(Color c) const { return (c & kColorMask) == (paper & kColorMask); }
};

// Columns the flips and Invert act on: the width under variable pitch.
int AreaWidth(const FontModel& font, int code) {
  // The stored width is clamped because it becomes a loop bound over the cell's columns.
  return font.variablePitch ? std::clamp(font.charWidth[code], 0, font.cellWidth) : font.cellWidth;
}

// A colour's mirror between paper and ink, channel by channel.
Color Mirrored(Color c, Color paper, Color ink) {
  Color out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    // With paper 255 and ink 0, a channel of 64 becomes 191. A colour outside the span can leave
    // the byte range, as 100 + 50 - 200 = -50, and is clamped, so inverting such a colour twice
    // does not restore it.
    const int value = static_cast<int>((paper >> shift & 0xFF) + (ink >> shift & 0xFF)) -
                      static_cast<int>(c >> shift & 0xFF);
    out |= static_cast<Color>(std::clamp(value, 0, 255)) << shift;
  }
  return out;
}

// Moves every pixel to `to(x, y)`; a pixel that lands outside the cell is
// dropped (ink so dropped clips the glyph).
template <class To>
GlyphImage Moved(const GlyphImage& in, const Context& c, bool& clipped, To to) {
  GlyphImage out;
  // Starting from paper gives the uncovered pixels their colour, as only landing pixels are
  // written below.
  out.Create(in.Width(), in.Height(), c.paper);
  for (int y = 0; y < in.Height(); ++y) {
    for (int x = 0; x < in.Width(); ++x) {
      const auto [nx, ny] = to(x, y);
      const Color pixel = in.GetPixel(x, y);
      if (nx >= 0 && nx < in.Width() && ny >= 0 && ny < in.Height()) {
        out.SetPixel(nx, ny, pixel);
      } else if (!c.IsPaper(pixel)) {
        clipped = true;
      }
    }
  }
  return out;
}

// Mirrors within the first `area` columns; the columns right of it stay.
template <class Map>
GlyphImage WithinArea(const GlyphImage& in, int area, Map map) {
  // The copy shares its pixels with the input until the first SetPixel separates them. The maps
  // read from the input, so a flip never picks up a pixel it has already replaced.
  GlyphImage out = in;
  for (int y = 0; y < in.Height(); ++y) {
    for (int x = 0; x < area; ++x) {
      out.SetPixel(x, y, map(x, y));
    }
  }
  return out;
}

int Wrapped(int value, int size) {
  // The remainder of a negative value is negative or zero in C++, hence the second step: -3 in a
  // size of 8 gives -3, then 5.
  return ((value % size) + size) % size;
}

GlyphImage Transformed(const GlyphImage& in, const Context& c, int areaWidth, bool& clipped) {
  const int w = in.Width();
  const int h = in.Height();
  // TransformGlyph passes its caller's width straight through, so the area is held to the image
  // here.
  const int area = std::clamp(areaWidth, 0, w);
  const TransformSettings& s = c.settings;
  switch (s.op) {
    case TransformOp::kFlipHorizontal:
      return WithinArea(in, area, [&](int x, int y) { return in.GetPixel(area - 1 - x, y); });
    case TransformOp::kFlipVertical:
      return WithinArea(in, area, [&](int x, int y) { return in.GetPixel(x, h - 1 - y); });
    case TransformOp::kRotate180:
      return WithinArea(in, area,
                        [&](int x, int y) { return in.GetPixel(area - 1 - x, h - 1 - y); });
    case TransformOp::kInvert:
      return WithinArea(in, area,
                        [&](int x, int y) { return Mirrored(in.GetPixel(x, y), c.paper, c.ink); });
    case TransformOp::kShift:
      return Moved(in, c, clipped, [&](int x, int y) {
        return s.wrap ? std::pair{Wrapped(x + s.dx, w), Wrapped(y + s.dy, h)}
                      : std::pair{x + s.dx, y + s.dy};
      });
    case TransformOp::kItalic:
      return Moved(in, c, clipped, [&](int x, int y) {
        // The bottom row stays and the rows above lean right: with height 12 and slant 4 the top
        // row moves 11 / 4 = 2 columns. The slant must not be 0; ApplyTransform checks this, while
        // TransformGlyph leaves it to its caller.
        return std::pair{x + (h - 1 - y) / s.slant, y};
      });
    case TransformOp::kScale2: {
      GlyphImage out;
      out.Create(w, h, c.paper);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const Color pixel = in.GetPixel(x, y);
          // This pass uses (x, y) twice: here as a source pixel, to see whether its doubled place
          // falls outside the cell, and below as a target. In a width of 5, columns 0 to 2 are
          // used and ink in 3 or 4 counts as clipped.
          if (2 * x >= w || 2 * y >= h) {
            clipped = clipped || !c.IsPaper(pixel);
          }
          out.SetPixel(x, y, in.GetPixel(x / 2, y / 2));
        }
      }
      return out;
    }
    case TransformOp::kScaleHalf: {
      GlyphImage out;
      out.Create(w, h, c.paper);
      for (int y = 0; 2 * y < h; ++y) {
        for (int x = 0; 2 * x < w; ++x) {
          // Takes the top-left pixel of each 2 x 2 block without averaging, so ink found only in
          // odd rows or columns disappears and is not counted as clipped.
          out.SetPixel(x, y, in.GetPixel(2 * x, 2 * y));
        }
      }
      return out;
    }
    case TransformOp::kBold: {
      GlyphImage out = in;
      for (int y = 0; y < h; ++y) {
        for (int x = 1; x < w; ++x) {
          // Tests the input, not the output; otherwise each added pixel would seed the next and
          // ink would run to the right edge.
          if (c.IsPaper(in.GetPixel(x, y)) && !c.IsPaper(in.GetPixel(x - 1, y))) {
            out.SetPixel(x, y, c.ink);
          }
        }
      }
      return out;
    }
    case TransformOp::kOutline: {
      GlyphImage out;
      out.Create(w, h, c.paper);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          // Ink pixels are skipped and so stay paper in the output, which leaves the shape hollow
          // with the line drawn around it.
          if (!c.IsPaper(in.GetPixel(x, y))) {
            continue;
          }
          bool touches = false;
          // The eight neighbours count, diagonals included, held to the cell. Ink at the cell's
          // edge therefore has no line on that side.
          for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1) && !touches; ++ny) {
            for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
              touches = touches || !c.IsPaper(in.GetPixel(nx, ny));
            }
          }
          if (touches) {
            out.SetPixel(x, y, c.ink);
          }
        }
      }
      return out;
    }
    // ApplyTransform handles these two before it gets here; through TransformGlyph they give the
    // glyph back as it is.
    case TransformOp::kFitWidths:
    case TransformOp::kResizeCell:
      break;
  }
  return in;
}

// Fit Widths: each glyph with ink as wide as its ink from the origin plus the spacing.
TransformOutcome FitWidths(FontModel& font, const TransformSettings& s) {
  TransformOutcome outcome;
  const Context c{s, font.backColor, font.foreColor};
  const int origin = OriginColumnOf(font);
  // Remembered because the next line turns variable pitch on for the whole font. Under fixed pitch
  // the width in effect was the cell's, so that is what the change count compares with.
  const bool wasVariable = font.variablePitch;
  font.variablePitch = true;
  for (int code = s.first; code <= s.last; ++code) {
    const GlyphImage& glyph = font.glyphs[code];
    int right = -1;
    for (int y = 0; y < glyph.Height(); ++y) {
      // Each row is scanned from the right and only down to the best column so far, since ink
      // further left cannot raise the result.
      for (int x = glyph.Width() - 1; x > right; --x) {
        if (!c.IsPaper(glyph.GetPixel(x, y))) {
          right = x;
        }
      }
    }
    const int before = wasVariable ? font.charWidth[code] : font.cellWidth;
    // A glyph without ink keeps its stored width, but still counts as changed when that differs
    // from the width in effect before.
    if (right >= 0) {
      // With origin 2, ink up to column 6 and spacing 1, the advance is 5 + 1 and the width 8. Ink
      // wholly left of the origin counts as 0 columns, which leaves just the spacing.
      font.charWidth[code] =
          WidthOfAdvance(origin, std::max(0, right + 1 - origin) + s.spacing, font.cellWidth);
    }
    if (font.charWidth[code] != before) {
      ++outcome.changed;
    }
  }
  return outcome;
}

// Resize Cell: the glyphs keep their place against the anchor; the ascent
// and the widths move with them.
TransformOutcome ResizeCell(FontModel& font, const TransformSettings& s) {
  TransformOutcome outcome;
  const int oldWidth = font.cellWidth;
  const int oldHeight = font.cellHeight;
  // Relies on CellAnchor being declared row by row, three to a row: kBottom is 7, so column 1 and
  // row 2.
  const int column = static_cast<int>(s.anchor) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(s.anchor) / 3;     // 0 top, 1 middle, 2 bottom
  // Halving rounds towards zero: growing from 8 to 11 columns moves a centred glyph by 1, and
  // shrinking from 8 to 5 by -1.
  const int dx = column == 0 ? 0 : column == 1 ? (s.width - oldWidth) / 2 : s.width - oldWidth;
  const int dy = row == 0 ? 0 : row == 1 ? (s.height - oldHeight) / 2 : s.height - oldHeight;
  const Context c{s, font.backColor, font.foreColor};
  for (int code = 0; code < kCharCount; ++code) {
    const GlyphImage& in = font.glyphs[code];
    GlyphImage out;
    out.Create(s.width, s.height, font.backColor);
    bool clipped = false;
    for (int y = 0; y < oldHeight; ++y) {
      for (int x = 0; x < oldWidth; ++x) {
        const int nx = x + dx;
        const int ny = y + dy;
        const Color pixel = in.GetPixel(x, y);
        if (nx >= 0 && nx < s.width && ny >= 0 && ny < s.height) {
          out.SetPixel(nx, ny, pixel);
        } else if (!c.IsPaper(pixel)) {
          clipped = true;
        }
      }
    }
    outcome.clipped += clipped ? 1 : 0;
    // Goes by the cell size alone, so blank glyphs count too and the result is all of them or
    // none.
    if (s.width != oldWidth || s.height != oldHeight) {
      ++outcome.changed;
    }
    font.glyphs[code] = std::move(out);
    // A full width follows the cell, as in the font settings' resize; a
    // narrower one moves with its glyph's right edge, within the cell.
    int& width = font.charWidth[code];
    width = width == oldWidth ? s.width : std::clamp(width + dx, 0, s.width);
    // A full height follows the cell and a taller one is cut to it; other heights stay.
    if (font.charHeight[code] > s.height || font.charHeight[code] == oldHeight) {
      font.charHeight[code] = s.height;
    }
  }
  // The ascent and the origin column move with the glyphs, so every glyph
  // keeps its place against the pen; a top-left anchor keeps both as they
  // are, as the font settings' resize does. An ascent not known stays so.
  const int ascent = KeptAscentOf(font);
  // Both metrics are read before the cell size is stored below, because they are judged against
  // the font's current cell.
  const int origin = OriginColumnOf(font);
  const int newOrigin = std::clamp(origin + dx, 0, s.width - 1);
  if (ascent >= 0 && dy != 0) {
    font.reservedInt = PackedMetrics(std::clamp(ascent + dy, 0, s.height), newOrigin);
  } else if (newOrigin != origin) {
    // Replaces only the origin's bits, so an ascent that is not known keeps its flag unset.
    font.reservedInt = (font.reservedInt & ~0xFF0000) | (newOrigin << 16);
  }
  font.cellWidth = s.width;
  font.cellHeight = s.height;
  return outcome;
}

Status Check(const FontModel& font, const TransformSettings& s) {
  // Tested for every operation, even Resize Cell, which ignores the range.
  if (s.first < 0 || s.last > kCharCount - 1 || s.first > s.last) {
    return Error{"The range must lie within 0 to 255, From not after To."};
  }
  if (s.op == TransformOp::kShift &&
      (std::abs(s.dx) > font.cellWidth || std::abs(s.dy) > font.cellHeight)) {
    return Error{"A shift moves at most the cell's width and height."};
  }
  if (s.op == TransformOp::kItalic && (s.slant < kMinSlant || s.slant > kMaxSlant)) {
    return Error{"The slant must be between 2 and 8."};
  }
  if (s.op == TransformOp::kFitWidths && (s.spacing < 0 || s.spacing > kMaxCellSize)) {
    return Error{"The spacing must be between 0 and 128."};
  }
  if (s.op == TransformOp::kResizeCell &&
      (!IsValidCellSize(s.width) || !IsValidCellSize(s.height))) {
    return Error{"The cell must be 1 to 128 pixels each way."};
  }
  return {};
}

}  // namespace

Result<TransformOutcome> ApplyTransform(FontModel& font, const TransformSettings& settings) {
  if (const Status checked = Check(font, settings); !checked) {
    return Error{checked.message()};
  }
  if (settings.op == TransformOp::kFitWidths) {
    return FitWidths(font, settings);
  }
  if (settings.op == TransformOp::kResizeCell) {
    // Every page takes the new cell as the first does.
    for (int index = 1; index < font.PageCount(); ++index) {
      // PageCount includes the first page, so page 1 is morePages[0]. These pages go before the
      // font itself, whose own resize overwrites the old cell size. Their outcomes are dropped, so
      // the counts returned cover the first page only.
      FontModel page = PageAsFont(font, index);
      ResizeCell(page, settings);
      FontPage& kept = font.morePages[static_cast<std::size_t>(index - 1)];
      kept.glyphs = std::move(page.glyphs);
      kept.charWidth = page.charWidth;
      kept.charHeight = page.charHeight;
    }
    return ResizeCell(font, settings);
  }
  TransformOutcome outcome;
  const Context c{settings, font.backColor, font.foreColor};
  for (int code = settings.first; code <= settings.last; ++code) {
    bool clipped = false;
    GlyphImage out = Transformed(font.glyphs[code], c, AreaWidth(font, code), clipped);
    outcome.clipped += clipped ? 1 : 0;
    // An unchanged glyph is not stored, so it goes on sharing its pixels with other copies of the
    // font.
    if (!(out == font.glyphs[code])) {
      ++outcome.changed;
      font.glyphs[code] = std::move(out);
    }
  }
  return outcome;
}

GlyphImage TransformGlyph(const GlyphImage& glyph, const TransformSettings& settings, int areaWidth,
                          Color paper, Color ink) {
  bool clipped = false;
  return Transformed(glyph, Context{settings, paper, ink}, areaWidth, clipped);
}

std::string TransformMessage(const TransformOutcome& outcome) {
  std::string text = GlyphCount(outcome.changed) + " changed";
  if (outcome.clipped > 0) {
    text += ", " + std::to_string(outcome.clipped) + " lost ink at the cell's edge";
  }
  return text + ".";
}

}  // namespace bitquill
