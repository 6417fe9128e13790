#pragma once

#include <string>
#include <vector>

#include "capture/capturesettings.h"
#include "font/fontmodel.h"
#include "font/result.h"

namespace bitquill {

// Screen resolution assumed for point sizes unless a setting says otherwise.
inline constexpr int kDefaultDpi = 96;

// The em height in pixels of a point size at `dpi`, rounded half away from zero.
int EmPixels(double pointSize, int dpi);

// The smallest cell that holds every glyph of the settings' range whole, and
// where the glyphs' origin then lies in it: right of the largest left
// overhang, below any ink above the face's ascent. Width: the largest of the
// origin plus an advance and the origin plus an ink extent; height: the
// face's ascent plus descent, grown to hold any ink above or below.
struct FittedCell {
  int width = 8;
  int height = 16;
  int originColumn = 0;
  int originRow = 0;
};
Result<FittedCell> FitCellToFace(const CaptureSettings& settings, int dpi = kDefaultDpi);

// The codes whose glyphs lost ink at an edge of the cell.
struct CaptureOutcome {
  std::vector<int> clippedCodes;
};

// Draws the range of codes with an installed font into `font`: resizes the
// cells first when asked, draws each code's text with its box at the
// settings' origin (the top-left unless the cell was fitted), records widths
// and heights, and the baseline and origin in `reservedInt`. The code page
// is checked before anything changes; a refused capture changes nothing.
// The window captures into a draft and applies what changed as one edit.
Result<CaptureOutcome> CaptureSystemFont(const CaptureSettings& settings, FontModel& font,
                                         int dpi = kDefaultDpi);

// The same into the cell fitted to the face (as FitCellToFace fits it, its
// origin there), each glyph drawn once.
Result<CaptureOutcome> CaptureFittedFont(CaptureSettings settings, FontModel& font,
                                         int dpi = kDefaultDpi);

// "7 glyphs lost ink at the cell's edge: _ g j p q y |": codes as characters
// where printable (those first), else as numbers, at most 32 of them.
std::string ClippedInkMessage(const std::vector<int>& codes);

}  // namespace bitquill
