/*
 * Draws, fills, copies and moves pixels of one glyph image. Lines, rectangles and pastes go
 * through Plot, which drops points outside the glyph, so callers may pass coordinates beyond its
 * edges. FloodFill and CopyArea keep to the glyph by their own bounds checks. MoveArea is built
 * from CopyArea, a fill with the background and PasteArea, in that order.
 */
#include "editor/drawtools.h"

#include <cstdlib>
#include <vector>

namespace bitquill {
namespace {

bool Inside(const GlyphImage& glyph, QPoint p) {
  return p.x() >= 0 && p.y() >= 0 && p.x() < glyph.Width() && p.y() < glyph.Height();
}

void Plot(GlyphImage& glyph, QPoint p, Color color) {
  if (Inside(glyph, p)) {
    glyph.SetPixel(p.x(), p.y(), color);
  }
}

// Only the bits under kColorMask count, so two values that differ elsewhere are still the same
// background.
bool IsPaper(Color c, Color paper) {
  return (c & kColorMask) == (paper & kColorMask);
}

}  // namespace

void DrawLine(GlyphImage& glyph, QPoint from, QPoint to, Color color) {
  // Bresenham: one pixel per step along the longer axis.
  const int dx = std::abs(to.x() - from.x());
  // Kept negative, so that `error` can hold the balance of both axes in one sum.
  const int dy = -std::abs(to.y() - from.y());
  const int sx = from.x() < to.x() ? 1 : -1;
  const int sy = from.y() < to.y() ? 1 : -1;
  int error = dx + dy;
  QPoint p = from;
  while (true) {
    Plot(glyph, p, color);
    if (p == to) {
      break;
    }
    // Taken once, before either update, so both tests see the same value and one pass can step on
    // both axes. From (0,0) to (3,1) the error starts at 3 - 1 = 2, and the pixels are (0,0),
    // (1,0), (2,1) and (3,1).
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      p.rx() += sx;
    }
    if (twice <= dx) {
      error += dx;
      p.ry() += sy;
    }
  }
}

void DrawRectangle(GlyphImage& glyph, QPoint from, QPoint to, Color color, bool filled) {
  const QRect box = QRect(from, to).normalized();
  // QRect's bottom and right are the last row and column inside the box, hence the inclusive
  // loops.
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const bool edge = x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
      if (filled || edge) {
        Plot(glyph, QPoint(x, y), color);
      }
    }
  }
}

void FloodFill(GlyphImage& glyph, QPoint at, Color color, Color paper) {
  if (!Inside(glyph, at)) {
    return;
  }
  // The starting pixel decides what is filled: connected background, or connected pixels of any
  // other colour, even when those differ among themselves.
  const bool onPaper = IsPaper(glyph.GetPixel(at.x(), at.y()), paper);
  const auto belongs = [&](QPoint p) {
    return Inside(glyph, p) && IsPaper(glyph.GetPixel(p.x(), p.y()), paper) == onPaper;
  };
  std::vector<bool> seen(glyph.PixelCount(), false);
  const auto index = [&glyph](QPoint p) {
    return static_cast<std::size_t>(p.y()) * static_cast<std::size_t>(glyph.Width()) +
           static_cast<std::size_t>(p.x());
  };
  std::vector<QPoint> todo = {at};
  seen[index(at)] = true;
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint next = p + step;
      // The bounds test inside `belongs` must come first. In a glyph 8 wide, the outside point
      // (8,0) has index 8, which is also the index of (0,1).
      if (belongs(next) && !seen[index(next)]) {
        // Marked when pushed, not when popped, so a pixel enters the list once.
        seen[index(next)] = true;
        todo.push_back(next);
      }
    }
  }
  // Painting waits until the search is over, because `belongs` reads the glyph and must see the
  // old colours.
  for (int y = 0; y < glyph.Height(); ++y) {
    for (int x = 0; x < glyph.Width(); ++x) {
      if (seen[index(QPoint(x, y))]) {
        glyph.SetPixel(x, y, color);
      }
    }
  }
}

GlyphImage CopyArea(const GlyphImage& glyph, const QRect& area) {
  const QRect box = area & QRect(0, 0, glyph.Width(), glyph.Height());
  GlyphImage pixels;
  // An area wholly outside the glyph gives an empty intersection and so an image without pixels.
  pixels.Create(std::max(0, box.width()), std::max(0, box.height()));
  for (int y = 0; y < box.height(); ++y) {
    for (int x = 0; x < box.width(); ++x) {
      pixels.SetPixel(x, y, glyph.GetPixel(box.left() + x, box.top() + y));
    }
  }
  return pixels;
}

void PasteArea(GlyphImage& glyph, const GlyphImage& pixels, QPoint at) {
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) {
      // Background pixels are written too, so a paste covers what lies beneath it.
      Plot(glyph, at + QPoint(x, y), pixels.GetPixel(x, y));
    }
  }
}

QRect MoveArea(GlyphImage& glyph, const QRect& area, QPoint offset, Color paper) {
  const QRect cell(0, 0, glyph.Width(), glyph.Height());
  const QRect box = area & cell;
  // The copy must be taken before the fill wipes the source. It also keeps the move right when the
  // old and new places overlap.
  const GlyphImage pixels = CopyArea(glyph, box);
  glyph.FillRect(box.left(), box.top(), box.width(), box.height(), paper);
  PasteArea(glyph, pixels, box.topLeft() + offset);
  // The part that stays visible: in a glyph 8 wide, columns 5 to 7 moved right by 2 become 7 to 9,
  // and column 7 is returned.
  return box.translated(offset) & cell;
}

}  // namespace bitquill
