
#ifdef LV_LVGL_H_INCLUDE_SIMPLE
#include "lvgl.h"
#else
#include "lvgl/lvgl.h"
#endif
static LV_ATTRIBUTE_LARGE_CONST const uint8_t glyph_bitmap[] = {
    /* U+0041 "A" */
    0xf6, 0xf0,
    /* U+0042 "B" */
    0xff
};
static const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {
    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0} /* id = 0 reserved */,
    {.bitmap_index = 0, .adv_w = 56, .box_w = 3, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 2, .adv_w = 40, .box_w = 2, .box_h = 4, .ofs_x = 1, .ofs_y = -1}
};
static const uint16_t unicode_list_2[] = { 0x0, 0x5 };
static const uint8_t glyph_id_ofs_list_1[] = { 0, 0, 1 };
static const uint16_t glyph_id_ofs_list_3[] = { 1, 0 };
static const lv_font_fmt_txt_cmap_t cmaps[] = {
    {.range_start = 65, .range_length = 2, .glyph_id_start = 1, .unicode_list = NULL,
     .glyph_id_ofs_list = NULL, .list_length = 0, .type = LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY},
    {.range_start = 0x100, .range_length = 3, .glyph_id_start = 1, .unicode_list = NULL,
     .glyph_id_ofs_list = glyph_id_ofs_list_1, .list_length = 3, .type = LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL},
    {.range_start = 0x200, .range_length = 6, .glyph_id_start = 1, .unicode_list = unicode_list_2,
     .glyph_id_ofs_list = NULL, .list_length = 2, .type = LV_FONT_FMT_TXT_CMAP_SPARSE_TINY},
    {.range_start = 0x300, .range_length = 6, .glyph_id_start = 1, .unicode_list = unicode_list_2,
     .glyph_id_ofs_list = glyph_id_ofs_list_3, .list_length = 2, .type = LV_FONT_FMT_TXT_CMAP_SPARSE_FULL}
};
static const uint8_t kern_left_class_mapping[] = { 0, 1, 2 };
static const uint8_t kern_right_class_mapping[] = { 0, 1, 2 };
static const int8_t kern_class_values[] = { 0, -3, 5, 0 };
static const lv_font_fmt_txt_kern_classes_t kern_classes = {
    .class_pair_values   = kern_class_values,
    .left_class_mapping  = kern_left_class_mapping,
    .right_class_mapping = kern_right_class_mapping,
    .left_class_cnt      = 2,
    .right_class_cnt     = 2,
};
#if LVGL_VERSION_MAJOR == 8
static  lv_font_fmt_txt_glyph_cache_t cache;
#endif
#if LVGL_VERSION_MAJOR >= 8
static const lv_font_fmt_txt_dsc_t font_dsc = {
#else
static lv_font_fmt_txt_dsc_t font_dsc = {
#endif
    .glyph_bitmap = glyph_bitmap,
    .glyph_dsc = glyph_dsc,
    .cmaps = cmaps,
    .kern_dsc = &kern_classes,
    .kern_scale = 16,
    .cmap_num = 4,
    .bpp = 1,
    .kern_classes = 1,
    .bitmap_format = 0,
#if LVGL_VERSION_MAJOR == 8
    .cache = &cache
#endif
};
#if LVGL_VERSION_MAJOR >= 8
const lv_font_t tiny = {
#else
lv_font_t tiny = {
#endif
    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,
    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,
    .line_height = 6,
    .base_line = 1,
#if !(LVGL_VERSION_MAJOR == 6 && LVGL_VERSION_MINOR == 0)
    .subpx = LV_FONT_SUBPX_NONE,
#endif
    .dsc = &font_dsc,
    .user_data = NULL,
};
