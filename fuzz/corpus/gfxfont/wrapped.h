/* Stored in narrower fields, 260 wraps to 4, 65601 to 65. */
const uint8_t B[] = {0x80};
const GFXglyph G[] = {{0, 1, 1, 260, 255, 250}};
const GFXfont F = {(uint8_t *)B, (GFXglyph *)G, 65601, 65601, 300};
