/*
 * Turns the texts typed for a capture into a CaptureSettings, or into a refusal carrying one
 * message and the field it belongs to. CheckCaptureFields starts from a copy of the ready-made
 * choices and lets the reading helpers write each number into that copy. The steps are chained
 * with &&, so the first failure ends the run and its error is the one reported.
 */
#include "capture/capturecheck.h"

#include "font/codetext.h"

#include "font/fontmodel.h"

namespace bitquill {
namespace {

constexpr int Index(CaptureField field) {
  return static_cast<int>(field);
}

}  // namespace

FieldCheck<CaptureSettings> CheckCaptureFields(const CaptureFields& fields) {
  CaptureSettings settings = fields.choices;
  FieldError error;
  // With a height of 200 and a width that cannot be read, the width's reading error is reported,
  // because neither range is checked until both are read.
  const bool ok =
      ReadField(fields.outputHeight, Index(CaptureField::kOutputHeight), settings.outputHeight,
                error) &&
      ReadField(fields.outputWidth, Index(CaptureField::kOutputWidth), settings.outputWidth,
                error) &&
      CheckFieldRange(settings.outputHeight, kMinCellSize, kMaxCellSize,
                      Index(CaptureField::kOutputWidth), error) &&
      CheckFieldRange(settings.outputWidth, kMinCellSize, kMaxCellSize,
                      Index(CaptureField::kOutputWidth), error) &&
      ReadFieldInRange(fields.pixelHeight, kMinCellSize, kMaxCellSize,
                       Index(CaptureField::kPixelHeight), settings.pixelHeight, error) &&
      ReadFieldInRange(fields.codePage, kMinCodePage, kMaxCodePage, Index(CaptureField::kCodePage),
                       settings.codePage, error) &&
      ReadFieldInRange(fields.pointSize, kMinCellSize, kMaxCellSize,
                       Index(CaptureField::kPointSize), settings.pointSize, error) &&
      ReadCodeField(fields.rangeStart, kMinCharCode, kMaxCharCode, Index(CaptureField::kRangeStart),
                    settings.rangeStart, error, fields.characters) &&
      ReadCodeField(fields.rangeEnd, kMinCharCode, kMaxCharCode, Index(CaptureField::kRangeEnd),
                    settings.rangeEnd, error, fields.characters);
  // After a failure the settings may be half filled, so they are dropped and just the error goes
  // back.
  if (!ok) {
    return FieldCheck<CaptureSettings>::Refused(error.message, error.field);
  }
  return FieldCheck<CaptureSettings>{settings, {}};
}

}  // namespace bitquill
