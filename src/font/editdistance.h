#pragma once

#include <cstddef>
#include <string_view>

namespace bitquill {

// Edits between two words (insertions, deletions, substitutions): how far a
// mistyped name is from a real one.
std::size_t EditDistance(std::string_view a, std::string_view b);

}  // namespace bitquill
