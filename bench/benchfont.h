#pragma once

#include "font/fontmodel.h"

namespace bitquill::bench {

// A 128 x 128 font of white glyphs with black strokes, about 15 % ink: the
// kind of content a captured large font has, for realistic compression.
void MakeStrokeFont(FontModel& font);

// One such font, made once and shared by the benchmarks.
const FontModel& StrokeFont();

}  // namespace bitquill::bench
