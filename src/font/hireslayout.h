#pragma once

namespace bitquill {

// The Propeller hi-res text layout, shared by its writer and its reader:
// characters 0 to 127 on 8 x 12 cells, three 32-bit longs each. Long
// part * 128 + c holds rows 4 * part to 4 * part + 3 of character c; its bit b
// is the pixel (b mod 8, 4 * part + b div 8).
inline constexpr int kHiResCellWidth = 8;
inline constexpr int kHiResCellHeight = 12;
inline constexpr int kHiResChars = 128;
inline constexpr int kHiResRowsPerLong = 4;
inline constexpr int kHiResParts = kHiResCellHeight / kHiResRowsPerLong;
inline constexpr int kHiResLongs = kHiResParts * kHiResChars;
inline constexpr int kHiResHexDigits = 8;

}  // namespace bitquill
