// Two fonts share one bitmap and glyph table. Rows are bit-packed: 3 x 5 is 15 bits, so B starts
// at byte 2.
const uint8_t Tiny7pt7bBitmaps[] PROGMEM = {
  0x57, 0xDA, 0xD7, 0x5C, 0xEA, 0xAA, 0xB0 };

const GFXglyph Tiny7pt7bGlyphs[] PROGMEM = {
  {     0,   3,   5,   4,    0,   -4 },   // 0x41 'A'
  {     2,   3,   5,   6,    0,   -4 },   // 0x42 'B'
  {     4,   2,  10,   3,    0,   -8 } }; // 0x43 'C'

const GFXfont Tiny7pt7b PROGMEM = {
  (uint8_t  *)Tiny7pt7bBitmaps,
  (GFXglyph *)Tiny7pt7bGlyphs,
  0x41, 0x43, 7 };

// Covers only code 65, the first glyph.
const GFXfont TinyA PROGMEM = {(uint8_t *)Tiny7pt7bBitmaps, (GFXglyph *)Tiny7pt7bGlyphs, 65, 65, 9};

// Approx. 40 bytes
