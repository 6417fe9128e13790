#pragma once

#include <QString>
#include <array>

class QSettings;

namespace bitquill {

struct Look {
  int id;
  const char* text;
};

// Every look, by command number; 215 to 219 are also on the ribbon's "Style" list.
inline constexpr std::array<Look, 11> kLooks = {{
    {205, "Windows &2000"},
    {206, "Office &XP"},
    {207, "&Windows XP"},
    {208, "Office 200&3"},
    {209, "Visual Studio 200&5"},
    {210, "Visual Studio 200&8"},
    {215, "Office 2007 (&Blue Style)"},
    {216, "Office 2007 (B&lack Style)"},
    {217, "Office 2007 (&Silver Style)"},
    {218, "Office 2007 (&Aqua Style)"},
    {219, "Win&dows 7"},
}};

inline constexpr int kDefaultLook = 215;

// The stored look ("Workspace/ApplicationLook"), 215 when none is stored.
int ReadStoredLook(QSettings& settings);
void StoreLook(QSettings& settings, int look);

// Gives the whole application the style and palette of a look; numbers
// without a look of their own take Office 2007 blue.
void ApplyLook(int look);

}  // namespace bitquill
