#pragma once

#include <span>

namespace bitquill {

// A Unicode block: its name and code points.
struct UnicodeBlock {
  const char* name;
  char32_t first;
  char32_t last;
};

// The blocks "Add Page for a Block" offers, in code point order.
std::span<const UnicodeBlock> UnicodeBlocks();

}  // namespace bitquill
