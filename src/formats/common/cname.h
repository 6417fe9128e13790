#pragma once

#include <string>
#include <string_view>

#include "font/fontmodel.h"

namespace bitquill {

// Names that the C outputs (C Source, GFX) and the labelled assembler texts write.

// True when `text` matches [A-Za-z_][A-Za-z0-9_]* and is no C or C++ keyword.
bool IsCIdentifier(std::string_view text);

// The symbol a font gets without one chosen: its name with every character
// that a C identifier cannot hold as '_', "Font_" before a name that is empty
// or starts with a digit, then the cell height and "px" ("Sample11px").
std::string DefaultSymbol(std::u16string_view fontName, int height);

// `name` made safe inside a C comment of one line: non-ASCII characters as
// '?', control characters as spaces, "*/" as "* /", no trailing backslash.
std::string CommentText(std::u16string_view name);

// The font file's family and copyright as a C comment line for the C
// outputs' heads ("/* DejaVu Sans. Copyright (c) ... */\n"); empty when the
// font keeps neither.
std::string FontNoticeComment(const FontProperties& properties);

}  // namespace bitquill
