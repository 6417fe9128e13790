#pragma once

#include <string>

#include "capture/capturesettings.h"
#include "font/fieldcheck.h"

namespace bitquill {

// The capture dialog's choices, with its number fields as typed.
struct CaptureFields {
  CaptureSettings choices;  // face, quality, weight, effects, modes, size change
  std::u16string outputHeight;
  std::u16string outputWidth;
  std::u16string pixelHeight;
  std::u16string codePage;
  std::u16string pointSize;
  std::u16string rangeStart;
  std::u16string rangeEnd;
  // The characters of the font drawn into: a character in a range field is
  // the slot holding it.
  SlotCharacters characters = Latin1Characters();
};

// The number fields; a refusal names the one that gets the focus.
enum class CaptureField {
  kOutputHeight,
  kOutputWidth,
  kPixelHeight,
  kCodePage,
  kPointSize,
  kRangeStart,
  kRangeEnd,
};

// The dialog's reading order: both output sides are read, then both checked
// (1..128, a failure focuses the width); pixel height (1..128), code page
// (0..10000), point size (1..128), range start and end (0..255), each read
// and checked.
FieldCheck<CaptureSettings> CheckCaptureFields(const CaptureFields& fields);

}  // namespace bitquill
