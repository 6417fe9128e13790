#pragma once

#include <string>

#include "font/choice.h"
#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// The operations that change many glyphs at once, in the dialog's order,
// with the names the command line takes.
enum class TransformOp {
  kFlipHorizontal,
  kFlipVertical,
  kRotate180,
  kInvert,
  kShift,
  kBold,
  kItalic,
  kOutline,
  kScale2,
  kScaleHalf,
  kFitWidths,
  kResizeCell,
};
inline constexpr Choices<TransformOp, 12> kTransformChoices = {{
    {TransformOp::kFlipHorizontal, "Flip Horizontal", "flip-h"},
    {TransformOp::kFlipVertical, "Flip Vertical", "flip-v"},
    {TransformOp::kRotate180, "Rotate 180\u00B0", "rotate-180"},
    {TransformOp::kInvert, "Invert", "invert"},
    {TransformOp::kShift, "Shift", "shift"},
    {TransformOp::kBold, "Bold", "bold"},
    {TransformOp::kItalic, "Italic", "italic"},
    {TransformOp::kOutline, "Outline", "outline"},
    {TransformOp::kScale2, "Scale 2x", "scale-2"},
    {TransformOp::kScaleHalf, "Scale \u00BD", "scale-half"},
    {TransformOp::kFitWidths, "Fit Widths", "fit-widths"},
    {TransformOp::kResizeCell, "Resize Cell", "resize"},
}};

// Where the glyphs stay when the cell is resized.
enum class CellAnchor {
  kTopLeft,
  kTop,
  kTopRight,
  kLeft,
  kCenter,
  kRight,
  kBottomLeft,
  kBottom,
  kBottomRight,
};
inline constexpr Choices<CellAnchor, 9> kAnchorChoices = {{
    {CellAnchor::kTopLeft, "Top Left", "top-left"},
    {CellAnchor::kTop, "Top", "top"},
    {CellAnchor::kTopRight, "Top Right", "top-right"},
    {CellAnchor::kLeft, "Left", "left"},
    {CellAnchor::kCenter, "Center", "center"},
    {CellAnchor::kRight, "Right", "right"},
    {CellAnchor::kBottomLeft, "Bottom Left", "bottom-left"},
    {CellAnchor::kBottom, "Bottom", "bottom"},
    {CellAnchor::kBottomRight, "Bottom Right", "bottom-right"},
}};

inline constexpr int kMinSlant = 2;
inline constexpr int kMaxSlant = 8;

struct TransformSettings {
  TransformOp op = TransformOp::kFlipHorizontal;
  int first = 0;  // the glyphs changed (Resize Cell changes all 256)
  int last = 255;
  int dx = 0;  // Shift
  int dy = 0;
  bool wrap = false;
  int slant = 4;    // Italic: a row moves one column right per `slant` rows below it
  int spacing = 1;  // Fit Widths: columns after the rightmost ink
  int width = 0;    // Resize Cell
  int height = 0;
  CellAnchor anchor = CellAnchor::kTopLeft;
};

struct TransformOutcome {
  int changed = 0;  // glyphs whose pixels or width changed
  int clipped = 0;  // glyphs that lost ink at the cell's edge
};

// Applies one operation to the glyphs first..last of `font` (every glyph
// for Resize Cell). Flips, Rotate 180 and Invert act within a glyph's width
// under variable pitch, the whole cell otherwise; the others on the whole
// cell. Pixels move as they are, uncovered pixels become the background;
// Invert mirrors a colour between the background and the foreground (level
// k of n becomes n - k); Bold and Outline treat every pixel that is not the
// background as ink and write the foreground. Widths are kept except by Fit
// Widths and Resize Cell; Resize Cell moves the ascent the font keeps and the
// widths narrower than the cell with the glyphs. Refused, with `font` unchanged, for
// settings out of range.
Result<TransformOutcome> ApplyTransform(FontModel& font, const TransformSettings& settings);

// One glyph through an operation that keeps the cell (not Fit Widths or
// Resize Cell, which give the glyph back as it is): the flips and Invert act
// within the first `areaWidth` columns. For the character editor.
GlyphImage TransformGlyph(const GlyphImage& glyph, const TransformSettings& settings, int areaWidth,
                          Color paper, Color ink);

// "N glyphs changed." ("1 glyph changed."), with ", M lost ink at the cell's
// edge" before the stop when any did.
std::string TransformMessage(const TransformOutcome& outcome);

}  // namespace bitquill
