/* LVGL font "Fixed", written by Bitquill: 95 glyphs, 13 pixels high, baseline 2 above the bottom, 1 bit per pixel. */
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

static LV_ATTRIBUTE_LARGE_CONST const uint8_t Fixed13px_bitmap[] = {
    /* U+0021 '!' */
    0xFE, 0x80,
    /* U+0022 '"' */
    0xB6, 0x80,
    /* U+0023 '#' */
    0x52, 0xBE, 0xAF, 0xA9, 0x40,
    /* U+0024 '$' */
    0x23, 0xE9, 0x47, 0x14, 0xBE, 0x20,
    /* U+0025 '%' */
    0x4D, 0x54, 0x22, 0x21, 0x55, 0x90,
    /* U+0026 '&' */
    0x45, 0x28, 0x8A, 0x4E, 0x4D,
    /* U+0027 ''' */
    0xE0,
    /* U+0028 '(' */
    0x29, 0x49, 0x24, 0x48, 0x80,
    /* U+0029 ')' */
    0x89, 0x12, 0x49, 0x4A, 0x00,
    /* U+002A '*' */
    0x25, 0x5D, 0x52, 0x00,
    /* U+002B '+' */
    0x21, 0x3E, 0x42, 0x00,
    /* U+002C ',' */
    0x6A, 0x00,
    /* U+002D '-' */
    0xF8,
    /* U+002E '.' */
    0x5D, 0x00,
    /* U+002F '/' */
    0x08, 0x44, 0x22, 0x21, 0x10, 0x80,
    /* U+0030 '0' */
    0x22, 0xA3, 0x18, 0xC6, 0x2A, 0x20,
    /* U+0031 '1' */
    0x23, 0x28, 0x42, 0x10, 0x84, 0xF8,
    /* U+0032 '2' */
    0x74, 0x62, 0x11, 0x11, 0x10, 0xF8,
    /* U+0033 '3' */
    0xF8, 0x44, 0x47, 0x04, 0x31, 0x70,
    /* U+0034 '4' */
    0x10, 0x8C, 0xA5, 0x4B, 0xE2, 0x10,
    /* U+0035 '5' */
    0xFC, 0x21, 0x6C, 0x84, 0x31, 0x70,
    /* U+0036 '6' */
    0x74, 0x61, 0x0F, 0x46, 0x31, 0x70,
    /* U+0037 '7' */
    0xF8, 0x44, 0x22, 0x11, 0x08, 0x40,
    /* U+0038 '8' */
    0x74, 0x63, 0x17, 0x46, 0x31, 0x70,
    /* U+0039 '9' */
    0x74, 0x63, 0x17, 0x84, 0x31, 0x70,
    /* U+003A ':' */
    0x5D, 0x00, 0xBA,
    /* U+003B ';' */
    0x5D, 0x00, 0xD4,
    /* U+003C '<' */
    0x08, 0x88, 0x88, 0x20, 0x82, 0x08,
    /* U+003D '=' */
    0xF8, 0x01, 0xF0,
    /* U+003E '>' */
    0x82, 0x08, 0x20, 0x88, 0x88, 0x80,
    /* U+003F '?' */
    0x74, 0x62, 0x11, 0x10, 0x80, 0x20,
    /* U+0040 '@' */
    0x74, 0x63, 0x3A, 0xD6, 0xD0, 0x78,
    /* U+0041 'A' */
    0x22, 0xA3, 0x18, 0xFE, 0x31, 0x88,
    /* U+0042 'B' */
    0xF2, 0x52, 0x97, 0x25, 0x29, 0xF0,
    /* U+0043 'C' */
    0x74, 0x61, 0x08, 0x42, 0x11, 0x70,
    /* U+0044 'D' */
    0xF2, 0x52, 0x94, 0xA5, 0x29, 0xF0,
    /* U+0045 'E' */
    0xFC, 0x21, 0x0F, 0x42, 0x10, 0xF8,
    /* U+0046 'F' */
    0xFC, 0x21, 0x0F, 0x42, 0x10, 0x80,
    /* U+0047 'G' */
    0x74, 0x61, 0x08, 0x4E, 0x31, 0x70,
    /* U+0048 'H' */
    0x8C, 0x63, 0x1F, 0xC6, 0x31, 0x88,
    /* U+0049 'I' */
    0xE9, 0x24, 0x92, 0xE0,
    /* U+004A 'J' */
    0x38, 0x84, 0x21, 0x08, 0x52, 0x60,
    /* U+004B 'K' */
    0x8C, 0x65, 0x4C, 0x52, 0x51, 0x88,
    /* U+004C 'L' */
    0x84, 0x21, 0x08, 0x42, 0x10, 0xF8,
    /* U+004D 'M' */
    0x8C, 0x77, 0x5A, 0xC6, 0x31, 0x88,
    /* U+004E 'N' */
    0x8E, 0x73, 0x5A, 0xCE, 0x71, 0x88,
    /* U+004F 'O' */
    0x74, 0x63, 0x18, 0xC6, 0x31, 0x70,
    /* U+0050 'P' */
    0xF4, 0x63, 0x1F, 0x42, 0x10, 0x80,
    /* U+0051 'Q' */
    0x74, 0x63, 0x18, 0xC6, 0x35, 0x70, 0x40,
    /* U+0052 'R' */
    0xF4, 0x63, 0x1F, 0x52, 0x51, 0x88,
    /* U+0053 'S' */
    0x74, 0x61, 0x07, 0x04, 0x31, 0x70,
    /* U+0054 'T' */
    0xF9, 0x08, 0x42, 0x10, 0x84, 0x20,
    /* U+0055 'U' */
    0x8C, 0x63, 0x18, 0xC6, 0x31, 0x70,
    /* U+0056 'V' */
    0x8C, 0x63, 0x15, 0x29, 0x44, 0x20,
    /* U+0057 'W' */
    0x8C, 0x63, 0x1A, 0xD6, 0xB5, 0x50,
    /* U+0058 'X' */
    0x8C, 0x54, 0xA2, 0x29, 0x51, 0x88,
    /* U+0059 'Y' */
    0x8C, 0x54, 0xA2, 0x10, 0x84, 0x20,
    /* U+005A 'Z' */
    0xF8, 0x44, 0x22, 0x21, 0x10, 0xF8,
    /* U+005B '[' */
    0xF2, 0x49, 0x24, 0x93, 0x80,
    /* U+005C '\' */
    0x84, 0x10, 0x82, 0x08, 0x41, 0x08,
    /* U+005D ']' */
    0xE4, 0x92, 0x49, 0x27, 0x80,
    /* U+005E '^' */
    0x22, 0xA2,
    /* U+005F '_' */
    0xF8,
    /* U+0060 '`' */
    0x90,
    /* U+0061 'a' */
    0x70, 0x5F, 0x19, 0xB4,
    /* U+0062 'b' */
    0x84, 0x21, 0xE8, 0xC6, 0x31, 0xF0,
    /* U+0063 'c' */
    0x74, 0x61, 0x08, 0xB8,
    /* U+0064 'd' */
    0x08, 0x42, 0xF8, 0xC6, 0x31, 0x78,
    /* U+0065 'e' */
    0x74, 0x7F, 0x08, 0xB8,
    /* U+0066 'f' */
    0x32, 0x50, 0x8F, 0x21, 0x08, 0x40,
    /* U+0067 'g' */
    0x74, 0x63, 0x17, 0x86, 0x2E,
    /* U+0068 'h' */
    0x84, 0x21, 0x6C, 0xC6, 0x31, 0x88,
    /* U+0069 'i' */
    0x43, 0x24, 0x97,
    /* U+006A 'j' */
    0x10, 0x31, 0x11, 0x19, 0x96,
    /* U+006B 'k' */
    0x84, 0x21, 0x2A, 0x62, 0x92, 0x88,
    /* U+006C 'l' */
    0xC9, 0x24, 0x92, 0xE0,
    /* U+006D 'm' */
    0xD5, 0x6B, 0x5A, 0xC4,
    /* U+006E 'n' */
    0xB6, 0x63, 0x18, 0xC4,
    /* U+006F 'o' */
    0x74, 0x63, 0x18, 0xB8,
    /* U+0070 'p' */
    0xF4, 0x63, 0x1F, 0x42, 0x10,
    /* U+0071 'q' */
    0x7C, 0x63, 0x17, 0x84, 0x21,
    /* U+0072 'r' */
    0xB6, 0x61, 0x08, 0x40,
    /* U+0073 's' */
    0x74, 0x58, 0x28, 0xB8,
    /* U+0074 't' */
    0x42, 0x3C, 0x84, 0x21, 0x26,
    /* U+0075 'u' */
    0x8C, 0x63, 0x19, 0xB4,
    /* U+0076 'v' */
    0x8C, 0x62, 0xA5, 0x10,
    /* U+0077 'w' */
    0x8C, 0x6B, 0x5A, 0xA8,
    /* U+0078 'x' */
    0x8A, 0x88, 0x45, 0x44,
    /* U+0079 'y' */
    0x8C, 0x63, 0x36, 0x86, 0x2E,
    /* U+007A 'z' */
    0xF8, 0x88, 0x88, 0x7C,
    /* U+007B '{' */
    0x19, 0x08, 0x42, 0x60, 0x84, 0x21, 0x06,
    /* U+007C '|' */
    0xFF, 0x80,
    /* U+007D '}' */
    0xC1, 0x08, 0x42, 0x0C, 0x84, 0x21, 0x30,
    /* U+007E '~' */
    0x4D, 0x64,
    0x00
};

static const lv_font_fmt_txt_glyph_dsc_t Fixed13px_glyphs[] = {
    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0}, /* id 0: no glyph */
    {.bitmap_index = 0, .adv_w = 96, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0}, /* U+0020 ' ' */
    {.bitmap_index = 0, .adv_w = 96, .box_w = 1, .box_h = 9, .ofs_x = 2, .ofs_y = 0}, /* U+0021 '!' */
    {.bitmap_index = 2, .adv_w = 96, .box_w = 3, .box_h = 3, .ofs_x = 1, .ofs_y = 6}, /* U+0022 '"' */
    {.bitmap_index = 4, .adv_w = 96, .box_w = 5, .box_h = 7, .ofs_x = 0, .ofs_y = 1}, /* U+0023 '#' */
    {.bitmap_index = 9, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0024 '$' */
    {.bitmap_index = 15, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0025 '%' */
    {.bitmap_index = 21, .adv_w = 96, .box_w = 5, .box_h = 8, .ofs_x = 0, .ofs_y = 0}, /* U+0026 '&' */
    {.bitmap_index = 26, .adv_w = 96, .box_w = 1, .box_h = 3, .ofs_x = 2, .ofs_y = 6}, /* U+0027 ''' */
    {.bitmap_index = 27, .adv_w = 96, .box_w = 3, .box_h = 11, .ofs_x = 1, .ofs_y = -1}, /* U+0028 '(' */
    {.bitmap_index = 32, .adv_w = 96, .box_w = 3, .box_h = 11, .ofs_x = 1, .ofs_y = -1}, /* U+0029 ')' */
    {.bitmap_index = 37, .adv_w = 96, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 4}, /* U+002A '*' */
    {.bitmap_index = 41, .adv_w = 96, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 2}, /* U+002B '+' */
    {.bitmap_index = 45, .adv_w = 96, .box_w = 3, .box_h = 3, .ofs_x = 1, .ofs_y = -1}, /* U+002C ',' */
    {.bitmap_index = 47, .adv_w = 96, .box_w = 5, .box_h = 1, .ofs_x = 0, .ofs_y = 4}, /* U+002D '-' */
    {.bitmap_index = 48, .adv_w = 96, .box_w = 3, .box_h = 3, .ofs_x = 1, .ofs_y = -1}, /* U+002E '.' */
    {.bitmap_index = 50, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+002F '/' */
    {.bitmap_index = 56, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0030 '0' */
    {.bitmap_index = 62, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0031 '1' */
    {.bitmap_index = 68, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0032 '2' */
    {.bitmap_index = 74, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0033 '3' */
    {.bitmap_index = 80, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0034 '4' */
    {.bitmap_index = 86, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0035 '5' */
    {.bitmap_index = 92, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0036 '6' */
    {.bitmap_index = 98, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0037 '7' */
    {.bitmap_index = 104, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0038 '8' */
    {.bitmap_index = 110, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0039 '9' */
    {.bitmap_index = 116, .adv_w = 96, .box_w = 3, .box_h = 8, .ofs_x = 1, .ofs_y = -1}, /* U+003A ':' */
    {.bitmap_index = 119, .adv_w = 96, .box_w = 3, .box_h = 8, .ofs_x = 1, .ofs_y = -1}, /* U+003B ';' */
    {.bitmap_index = 122, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+003C '<' */
    {.bitmap_index = 128, .adv_w = 96, .box_w = 5, .box_h = 4, .ofs_x = 0, .ofs_y = 2}, /* U+003D '=' */
    {.bitmap_index = 131, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+003E '>' */
    {.bitmap_index = 137, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+003F '?' */
    {.bitmap_index = 143, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0040 '@' */
    {.bitmap_index = 149, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0041 'A' */
    {.bitmap_index = 155, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0042 'B' */
    {.bitmap_index = 161, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0043 'C' */
    {.bitmap_index = 167, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0044 'D' */
    {.bitmap_index = 173, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0045 'E' */
    {.bitmap_index = 179, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0046 'F' */
    {.bitmap_index = 185, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0047 'G' */
    {.bitmap_index = 191, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0048 'H' */
    {.bitmap_index = 197, .adv_w = 96, .box_w = 3, .box_h = 9, .ofs_x = 1, .ofs_y = 0}, /* U+0049 'I' */
    {.bitmap_index = 201, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+004A 'J' */
    {.bitmap_index = 207, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+004B 'K' */
    {.bitmap_index = 213, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+004C 'L' */
    {.bitmap_index = 219, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+004D 'M' */
    {.bitmap_index = 225, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+004E 'N' */
    {.bitmap_index = 231, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+004F 'O' */
    {.bitmap_index = 237, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0050 'P' */
    {.bitmap_index = 243, .adv_w = 96, .box_w = 5, .box_h = 10, .ofs_x = 0, .ofs_y = -1}, /* U+0051 'Q' */
    {.bitmap_index = 250, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0052 'R' */
    {.bitmap_index = 256, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0053 'S' */
    {.bitmap_index = 262, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0054 'T' */
    {.bitmap_index = 268, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0055 'U' */
    {.bitmap_index = 274, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0056 'V' */
    {.bitmap_index = 280, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0057 'W' */
    {.bitmap_index = 286, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0058 'X' */
    {.bitmap_index = 292, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0059 'Y' */
    {.bitmap_index = 298, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+005A 'Z' */
    {.bitmap_index = 304, .adv_w = 96, .box_w = 3, .box_h = 11, .ofs_x = 1, .ofs_y = -1}, /* U+005B '[' */
    {.bitmap_index = 309, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+005C '\' */
    {.bitmap_index = 315, .adv_w = 96, .box_w = 3, .box_h = 11, .ofs_x = 1, .ofs_y = -1}, /* U+005D ']' */
    {.bitmap_index = 320, .adv_w = 96, .box_w = 5, .box_h = 3, .ofs_x = 0, .ofs_y = 6}, /* U+005E '^' */
    {.bitmap_index = 322, .adv_w = 96, .box_w = 5, .box_h = 1, .ofs_x = 0, .ofs_y = -1}, /* U+005F '_' */
    {.bitmap_index = 323, .adv_w = 96, .box_w = 2, .box_h = 2, .ofs_x = 2, .ofs_y = 8}, /* U+0060 '`' */
    {.bitmap_index = 324, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 0, .ofs_y = 0}, /* U+0061 'a' */
    {.bitmap_index = 328, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0062 'b' */
    {.bitmap_index = 334, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 0, .ofs_y = 0}, /* U+0063 'c' */
    {.bitmap_index = 338, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0064 'd' */
    {.bitmap_index = 344, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 0, .ofs_y = 0}, /* U+0065 'e' */
    {.bitmap_index = 348, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0066 'f' */
    {.bitmap_index = 354, .adv_w = 96, .box_w = 5, .box_h = 8, .ofs_x = 0, .ofs_y = -2}, /* U+0067 'g' */
    {.bitmap_index = 359, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+0068 'h' */
    {.bitmap_index = 365, .adv_w = 96, .box_w = 3, .box_h = 8, .ofs_x = 1, .ofs_y = 0}, /* U+0069 'i' */
    {.bitmap_index = 368, .adv_w = 96, .box_w = 4, .box_h = 10, .ofs_x = 0, .ofs_y = -2}, /* U+006A 'j' */
    {.bitmap_index = 373, .adv_w = 96, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = 0}, /* U+006B 'k' */
    {.bitmap_index = 379, .adv_w = 96, .box_w = 3, .box_h = 9, .ofs_x = 1, .ofs_y = 0}, /* U+006C 'l' */
    {.bitmap_index = 383, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 0, .ofs_y = 0}, /* U+006D 'm' */
    {.bitmap_index = 387, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 0, .ofs_y = 0}, /* U+006E 'n' */
    {.bitmap_index = 391, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 0, .ofs_y = 0}, /* U+006F 'o' */
    {.bitmap_index = 395, .adv_w = 96, .box_w = 5, .box_h = 8, .ofs_x = 0, .ofs_y = -2}, /* U+0070 'p' */
    {.bitmap_index = 400, .adv_w = 96, .box_w = 5, .box_h = 8, .ofs_x = 0, .ofs_y = -2}, /* U+0071 'q' */
    {.bitmap_index = 405, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 0, .ofs_y = 0}, /* U+0072 'r' */
    {.bitmap_index = 409, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 0, .ofs_y = 0}, /* U+0073 's' */
    {.bitmap_index = 413, .adv_w = 96, .box_w = 5, .box_h = 8, .ofs_x = 0, .ofs_y = 0}, /* U+0074 't' */
    {.bitmap_index = 418, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 0, .ofs_y = 0}, /* U+0075 'u' */
    {.bitmap_index = 422, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 0, .ofs_y = 0}, /* U+0076 'v' */
    {.bitmap_index = 426, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 0, .ofs_y = 0}, /* U+0077 'w' */
    {.bitmap_index = 430, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 0, .ofs_y = 0}, /* U+0078 'x' */
    {.bitmap_index = 434, .adv_w = 96, .box_w = 5, .box_h = 8, .ofs_x = 0, .ofs_y = -2}, /* U+0079 'y' */
    {.bitmap_index = 439, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 0, .ofs_y = 0}, /* U+007A 'z' */
    {.bitmap_index = 443, .adv_w = 96, .box_w = 5, .box_h = 11, .ofs_x = 0, .ofs_y = -1}, /* U+007B '{' */
    {.bitmap_index = 450, .adv_w = 96, .box_w = 1, .box_h = 9, .ofs_x = 2, .ofs_y = 0}, /* U+007C '|' */
    {.bitmap_index = 452, .adv_w = 96, .box_w = 5, .box_h = 11, .ofs_x = 0, .ofs_y = -1}, /* U+007D '}' */
    {.bitmap_index = 459, .adv_w = 96, .box_w = 5, .box_h = 3, .ofs_x = 0, .ofs_y = 6} /* U+007E '~' */
};

static const lv_font_fmt_txt_cmap_t Fixed13px_cmaps[] = {
    {.range_start = 32, .range_length = 95, .glyph_id_start = 1, .unicode_list = NULL, .glyph_id_ofs_list = NULL, .list_length = 0, .type = LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY}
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
    .bpp = 1,
    .kern_classes = 0,
    .bitmap_format = 0,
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
#if LVGL_VERSION_MAJOR > 9 || (LVGL_VERSION_MAJOR == 9 && LVGL_VERSION_MINOR >= 3)
    .static_bitmap = 1,
#endif
    .dsc = &Fixed13px_dsc,
};
