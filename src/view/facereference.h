#pragma once

#include <functional>

#include "font/fontmodel.h"

namespace bitquill {

// The face a font was captured from, drawing a slot's character as the
// capture did (its size, the font's baseline and origin column, in its
// colours), for the editors' reference; none when the font keeps no face
// or its file is not a regular file. The face opens at the first drawing
// (a face that cannot be opened draws blank glyphs).
std::function<GlyphImage(int code)> FaceReferenceOf(const FontModel& font);

}  // namespace bitquill
