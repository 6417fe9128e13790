/*
 * Lists the installed font families through fontconfig, tells whether a family would really be
 * drawn by itself or a close alias, and suggests installed names for one that is misspelt. Names
 * are compared through Squeezed, which ignores case and spaces. The suggestions are scored over
 * the installed list, so they inherit its order wherever scores tie.
 */
#include "capture/fontfamilies.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <set>

#include "font/editdistance.h"

namespace bitquill {
namespace {

// Only ASCII letters are lowered; the bytes of other UTF-8 characters pass through unchanged.
std::string Squeezed(std::string_view name) {
  std::string out;
  for (const char c : name) {
    if (c != ' ') {
      out += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    }
  }
  return out;
}

// The length test brings the spaces back in: "courier new" equals "Courier New", but "CourierNew"
// does not, with 10 characters against 11.
bool SameName(std::string_view a, std::string_view b) {
  return Squeezed(a) == Squeezed(b) && a.size() == b.size();
}

// A pattern can hold several family names, translations among them, so indexes are tried until one
// has no match. The names are copied and outlive the pattern.
std::vector<std::string> FamiliesOf(FcPattern* pattern) {
  std::vector<std::string> families;
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    families.emplace_back(reinterpret_cast<const char*>(family));
  }
  return families;
}

}  // namespace

std::vector<std::string> InstalledFamilies() {
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  std::set<std::string> unique;
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    FcChar8* family = nullptr;
    // The first family name is the face's own; the others are translations.
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
      // The name belongs to the font set, so it is copied before the set is destroyed below.
      unique.emplace(reinterpret_cast<const char*>(family));
    }
  }
  if (fonts != nullptr) {
    FcFontSetDestroy(fonts);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  std::vector<std::string> families(unique.begin(), unique.end());
  // The set removed exact duplicates in byte order, which puts capitals first; this puts the names
  // in the order a reader expects.
  std::sort(families.begin(), families.end(),
            [](const std::string& a, const std::string& b) { return Squeezed(a) < Squeezed(b); });
  return families;
}

bool FamilyIsInstalled(std::string_view family) {
  const std::string name(family);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  // Substitution adds the configured aliases to the request itself, where the loop below looks for
  // them. FcFontMatch settles for an unrelated font when the family is absent, so a match alone
  // proves nothing.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  bool installed = false;
  if (match != nullptr) {
    const std::vector<std::string> matched = FamiliesOf(match);
    const auto drawnBy = [&matched](std::string_view candidate) {
      return std::any_of(matched.begin(), matched.end(),
                         [candidate](const std::string& m) { return SameName(m, candidate); });
    };
    installed = drawnBy(name);
    // Metric-compatible aliases ("same" binding) come into the request bound
    // as strongly as the name asked for; other substitutes are bound weakly.
    FcValue value;
    FcValueBinding binding = FcValueBindingWeak;
    for (int i = 0; !installed && FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value,
                                                          &binding) == FcResultMatch;
         ++i) {
      installed = binding != FcValueBindingWeak && value.type == FcTypeString &&
                  drawnBy(reinterpret_cast<const char*>(value.u.s));
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return installed;
}

std::vector<std::string> FamiliesNamedLike(std::string_view family, std::size_t count) {
  const std::string wanted = Squeezed(family);
  std::vector<std::pair<std::size_t, std::string>> scored;
  for (const std::string& installed : InstalledFamilies()) {
    const std::string name = Squeezed(installed);
    // Either name containing the other counts as distance 0. An empty request is contained in
    // every name, so it yields the first families of the list.
    const std::size_t distance = name.find(wanted) != std::string::npos ||
                                         (!name.empty() && wanted.find(name) != std::string::npos)
                                     ? 0
                                     : EditDistance(wanted, name);
    // Close: a part of the other, or a third of the letters changed at most.
    if (distance <= std::max<std::size_t>(2, wanted.size() / 3)) {
      scored.emplace_back(distance, installed);
    }
  }
  // A stable sort keeps equally close names in the order of the installed list.
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> closest;
  for (std::size_t i = 0; i < scored.size() && i < count; ++i) {
    closest.push_back(scored[i].second);
  }
  return closest;
}

}  // namespace bitquill
