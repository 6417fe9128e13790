#pragma once

#include <string>

#include "font/fontmodel.h"

namespace bitquill::bench {

// A 128 x 128 font of white glyphs with black strokes, about 15 % ink: the
// kind of content a captured large font has, for realistic compression.
void MakeStrokeFont(FontModel& font);

// One such font, made once and shared by the benchmarks.
const FontModel& StrokeFont();

// The stroke font at side x side (a divisor of 128), every (128 / side)th pixel.
FontModel StrokeFontScaled(int side);

// A BDF of 65,536 glyphs 16 pixels high and wide, as GNU Unifont's BDF holds
// them, made once.
const std::string& UnifontSizedBdf();

}  // namespace bitquill::bench
