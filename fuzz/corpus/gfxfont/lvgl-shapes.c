#if LVGL_VERSION_MAJOR >= 8
LV_ATTRIBUTE_LARGE_CONST static const lv_font_fmt_txt_dsc_t font_dsc = {
#else
static lv_font_fmt_txt_dsc_t font_dsc = {
#endif
  .glyph_bitmap = glyph_bitmap, .bpp = 4, .x = -1 | 0,
};
const uint8_t u8g2_font_t[12] U8G2_FONT_SECTION("u8g2_font_t") = "\001\002 a\"\\\3770" "\x41\?";
const GFXfont X = { 0 };
