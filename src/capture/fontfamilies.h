#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bitquill {

// The installed font families, each once, sorted without case.
std::vector<std::string> InstalledFamilies();

// Whether fontconfig draws `family` with a face of that family (any case) or
// with a metric-compatible alias of it ("Courier New" drawn by "Liberation
// Mono"), not with an unrelated substitute.
bool FamilyIsInstalled(std::string_view family);

// Up to `count` installed families whose names are closest to `family`
// (compared without case and spaces); none when nothing is close.
std::vector<std::string> FamiliesNamedLike(std::string_view family, std::size_t count);

}  // namespace bitquill
