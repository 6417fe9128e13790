/* LVGL font "Fixed", written by Bitquill: 26 glyphs, 13 pixels high, baseline 2 above the bottom, 2 bits per pixel, compressed. */
/* Fixed. Public domain font.  Share and enjoy. */

#ifdef __has_include
#if __has_include("lvgl.h")
#ifndef LV_LVGL_H_INCLUDE_SIMPLE
#define LV_LVGL_H_INCLUDE_SIMPLE
#endif
#endif
#endif

#ifdef LV_LVGL_H_INCLUDE_SIMPLE
#include "lvgl.h"
#else
#include "lvgl/lvgl.h"
#endif

#if !LV_USE_FONT_COMPRESSED
#error "This font needs LV_USE_FONT_COMPRESSED 1 in lv_conf.h."
#endif

static LV_ATTRIBUTE_LARGE_CONST const uint8_t Fixed13px_bitmap[] = {
    /* U+0041 'A' */
    0x06, 0x17, 0xC7, 0x8F, 0x07, 0xFD, 0xF0, 0x3E, 0x0F, 0xF8,
    /* U+0042 'B' */
    0xFC, 0x67, 0xC1, 0xFF, 0xBE, 0x07, 0xC1, 0xFE, 0xCF, 0x80,
    /* U+0043 'C' */
    0x3E, 0x3F, 0x83, 0x61, 0xFF, 0xCC, 0xFF,
    /* U+0044 'D' */
    0xFC, 0x67, 0xC1, 0xFF, 0xD2, 0xCF, 0x80,
    /* U+0045 'E' */
    0xFE, 0x3F, 0x07, 0xFD, 0xF0, 0x3E, 0x0F, 0xFD, 0xF8,
    /* U+0046 'F' */
    0xFE, 0x3F, 0x07, 0xFD, 0xF0, 0x3E, 0x0F, 0xFE, 0x20,
    /* U+0047 'G' */
    0x3E, 0x3F, 0x83, 0x61, 0xFF, 0xC1, 0xF0, 0x58, 0x7B, 0xF8,
    /* U+0048 'H' */
    0xC2, 0xC3, 0xFF, 0x89, 0xF0, 0x3E, 0x0F, 0xFE, 0x20,
    /* U+0049 'I' */
    0xFC, 0x61, 0xFF, 0xC6, 0xCC,
    /* U+004A 'J' */
    0x07, 0xC0, 0xCC, 0x3F, 0xF9, 0xB8, 0x6F, 0xC0,
    /* U+004B 'K' */
    0xC2, 0xC3, 0xF7, 0x81, 0xE0, 0x78, 0x2F, 0x06, 0xF0, 0x6F, 0x07,
    /* U+004C 'L' */
    0xC3, 0xFF, 0xB9, 0xF8,
    /* U+004D 'M' */
    0xC2, 0xC3, 0xD9, 0x83, 0xE0, 0xFD, 0x87, 0xFF, 0x14,
    /* U+004E 'N' */
    0xC2, 0xCC, 0x3F, 0xBC, 0x1F, 0xDE, 0x0F, 0xEC, 0x3C,
    /* U+004F 'O' */
    0x3E, 0x3F, 0x83, 0xFF, 0xA5, 0xFC,
    /* U+0050 'P' */
    0xFC, 0x0F, 0xC1, 0xFF, 0x7E, 0x3E, 0x0F, 0xFE, 0x20,
    /* U+0051 'Q' */
    0x3E, 0x3F, 0x83, 0xFF, 0x9F, 0x83, 0xC7, 0x8F, 0xC0,
    /* U+0052 'R' */
    0xFC, 0x0F, 0xC1, 0xFF, 0x7E, 0x33, 0x0B, 0xC1, 0xBC, 0x1C,
    /* U+0053 'S' */
    0x3E, 0x3F, 0x83, 0x61, 0xDF, 0x81, 0xF8, 0x3B, 0x0D, 0xFC,
    /* U+0054 'T' */
    0xFF, 0x8F, 0x07, 0xFF, 0x5C,
    /* U+0055 'U' */
    0xC2, 0xC3, 0xFF, 0xAF, 0xFC,
    /* U+0056 'V' */
    0xC2, 0xC3, 0xFF, 0x87, 0xE3, 0xC1, 0xFF, 0x7C, 0x1E,
    /* U+0057 'W' */
    0xC2, 0xC3, 0xFF, 0x8B, 0x87, 0xFF, 0x17, 0xF8,
    /* U+0058 'X' */
    0xC2, 0xC3, 0xBC, 0x78, 0x3D, 0xF0, 0x3E, 0x0F, 0x78, 0xF0, 0x70,
    /* U+0059 'Y' */
    0xC2, 0xC3, 0xBC, 0x78, 0x3D, 0xF0, 0x7F, 0xF2, 0x40,
    /* U+005A 'Z' */
    0xFF, 0xE0, 0xDE, 0x0F, 0xBC, 0x0F, 0x07, 0xDE, 0x0D, 0xF8,
    0x00
};

static const lv_font_fmt_txt_glyph_dsc_t Fixed13px_glyphs[] = {
    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0}, /* id 0: no glyph */
    {.bitmap_index = 0, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0041 'A' */
    {.bitmap_index = 10, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0042 'B' */
    {.bitmap_index = 20, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0043 'C' */
    {.bitmap_index = 27, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0044 'D' */
    {.bitmap_index = 34, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0045 'E' */
    {.bitmap_index = 43, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0046 'F' */
    {.bitmap_index = 52, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0047 'G' */
    {.bitmap_index = 62, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0048 'H' */
    {.bitmap_index = 71, .adv_w = 96, .box_w = 3, .box_h = 9, .ofs_x = 1, .ofs_y = 0}, /* U+0049 'I' */
    {.bitmap_index = 76, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+004A 'J' */
    {.bitmap_index = 84, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+004B 'K' */
    {.bitmap_index = 95, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+004C 'L' */
    {.bitmap_index = 99, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+004D 'M' */
    {.bitmap_index = 108, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+004E 'N' */
    {.bitmap_index = 117, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+004F 'O' */
    {.bitmap_index = 123, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0050 'P' */
    {.bitmap_index = 132, .adv_w = 96, .box_w = 5, .box_h = 10, .ofs_x = 0, .ofs_y = -1}, /* U+0051 'Q' */
    {.bitmap_index = 141, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0052 'R' */
    {.bitmap_index = 151, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0053 'S' */
    {.bitmap_index = 161, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0054 'T' */
    {.bitmap_index = 166, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0055 'U' */
    {.bitmap_index = 171, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0056 'V' */
    {.bitmap_index = 180, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0057 'W' */
    {.bitmap_index = 188, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0058 'X' */
    {.bitmap_index = 199, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0059 'Y' */
    {.bitmap_index = 208, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0} /* U+005A 'Z' */
};

static const lv_font_fmt_txt_cmap_t Fixed13px_cmaps[] = {
    {.range_start = 65, .range_length = 26, .glyph_id_start = 1, .unicode_list = NULL, .glyph_id_ofs_list = NULL, .list_length = 0, .type = LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY}
};

#if LVGL_VERSION_MAJOR == 8
static lv_font_fmt_txt_glyph_cache_t Fixed13px_cache;
#endif

static const lv_font_fmt_txt_dsc_t Fixed13px_dsc = {
    .glyph_bitmap = Fixed13px_bitmap,
    .glyph_dsc = Fixed13px_glyphs,
    .cmaps = Fixed13px_cmaps,
    .kern_dsc = NULL,
    .kern_scale = 0,
    .cmap_num = 1,
    .bpp = 2,
    .kern_classes = 0,
    .bitmap_format = 1,
#if LVGL_VERSION_MAJOR == 8
    .cache = &Fixed13px_cache,
#endif
};

const lv_font_t Fixed13px = {
    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,
    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,
    .line_height = 13,
    .base_line = 2,
    .subpx = LV_FONT_SUBPX_NONE,
    .underline_position = 0,
    .underline_thickness = 0,
    .dsc = &Fixed13px_dsc,
};
