/* The parts of LVGL's font interface that a font in "fmt_txt" form uses,
 * written from LVGL's documentation, for compiling exported fonts in tests.
 * LVGL_VERSION_MAJOR and LVGL_VERSION_MINOR choose between the 8 and 9
 * layouts; LV_FONT_FMT_TXT_LARGE and LV_USE_FONT_COMPRESSED as in lv_conf.h. */
#ifndef TEST_LVGL_H
#define TEST_LVGL_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifndef LVGL_VERSION_MAJOR
/* These defaults yield to -D options, which is how the tests build one exported font against
   several layouts; a build without options gets 9.3 with the small glyph layout. */
#define LVGL_VERSION_MAJOR 9
#endif
#ifndef LVGL_VERSION_MINOR
#define LVGL_VERSION_MINOR 3
#endif
#ifndef LV_FONT_FMT_TXT_LARGE
#define LV_FONT_FMT_TXT_LARGE 0
#endif
#ifndef LV_USE_FONT_COMPRESSED
#define LV_USE_FONT_COMPRESSED 0
#endif
#define LV_ATTRIBUTE_LARGE_CONST

enum { LV_FONT_SUBPX_NONE, LV_FONT_SUBPX_HOR, LV_FONT_SUBPX_VER, LV_FONT_SUBPX_BOTH };

typedef struct _lv_font_t lv_font_t;
struct _lv_font_t {
  bool (*get_glyph_dsc)(const lv_font_t*, void*, uint32_t, uint32_t);
  const void* (*get_glyph_bitmap)(const lv_font_t*, uint32_t);
#if LVGL_VERSION_MAJOR == 8
  int16_t line_height;
  int16_t base_line;
  uint8_t subpx : 2;
#else
  int32_t line_height;
  int32_t base_line;
  uint8_t subpx : 2;
  uint8_t kerning : 1;
  uint8_t static_bitmap : 1;
#endif
  int8_t underline_position;
  int8_t underline_thickness;
  const void* dsc;
  const lv_font_t* fallback;
  void* user_data;
};

/* Declared without a body: an exported font stores their addresses, so whoever compiles it must
   supply definitions. The test harness does. */
bool lv_font_get_glyph_dsc_fmt_txt(const lv_font_t*, void*, uint32_t, uint32_t);
const void* lv_font_get_bitmap_fmt_txt(const lv_font_t*, uint32_t);

typedef struct {
#if LV_FONT_FMT_TXT_LARGE == 0
  /* Twenty bits address bitmap bytes up to 1,048,575, so a glyph starting at 1 MiB or later does
     not fit. The advance is in 1/16 pixel: 8 pixels are 128. */
  uint32_t bitmap_index : 20;
  uint32_t adv_w : 12;
  uint8_t box_w;
  uint8_t box_h;
  int8_t ofs_x;
  int8_t ofs_y;
#else
  uint32_t bitmap_index;
  uint32_t adv_w;
  uint16_t box_w;
  uint16_t box_h;
  int16_t ofs_x;
  int16_t ofs_y;
#endif
} lv_font_fmt_txt_glyph_dsc_t;

typedef enum {
  /* The order matters, as the test's decoder compares plain numbers: FORMAT0_TINY must stay 2 and
     SPARSE_TINY 3. */
  LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL,
  LV_FONT_FMT_TXT_CMAP_SPARSE_FULL,
  LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY,
  LV_FONT_FMT_TXT_CMAP_SPARSE_TINY
} lv_font_fmt_txt_cmap_type_t;

typedef struct {
  uint32_t range_start;
  uint16_t range_length;
  uint16_t glyph_id_start;
  const uint16_t* unicode_list;
  const void* glyph_id_ofs_list;
  uint16_t list_length;
  lv_font_fmt_txt_cmap_type_t type;
} lv_font_fmt_txt_cmap_t;

#if LVGL_VERSION_MAJOR == 8
typedef struct {
  uint32_t last_letter;
  uint32_t last_glyph_id;
} lv_font_fmt_txt_glyph_cache_t;
#endif

typedef struct {
#if LVGL_VERSION_MAJOR > 9 || (LVGL_VERSION_MAJOR == 9 && LVGL_VERSION_MINOR >= 4)
  /* Shifts the members after it, so a font filling this structure by position would be off by one
     here. */
  const void* base; /* newer releases start with a base part */
#endif
  const uint8_t* glyph_bitmap;
  const lv_font_fmt_txt_glyph_dsc_t* glyph_dsc;
  const lv_font_fmt_txt_cmap_t* cmaps;
  const void* kern_dsc;
  uint16_t kern_scale;
  /* Nine bits allow at most 511 maps. */
  uint16_t cmap_num : 9;
  uint16_t bpp : 4;
  uint16_t kern_classes : 1;
  uint16_t bitmap_format : 2;
#if LVGL_VERSION_MAJOR == 8
  lv_font_fmt_txt_glyph_cache_t* cache;
#else
  uint8_t stride;
#endif
} lv_font_fmt_txt_dsc_t;

#endif
