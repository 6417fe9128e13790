#include "font/bitquilldoc.h"

#include <cassert>

#include "font/documentfile.h"

namespace bitquill {
CBitquillDoc::CBitquillDoc() {
  ReleaseGlyphs();
}

void CBitquillDoc::OnNewDocument() {
  ReleaseGlyphs();
  modified = false;
  static_cast<FontModel&>(*this) = NewFont();
  TakeSnapshot();
}

Status CBitquillDoc::OnOpenDocument(std::span<const std::uint8_t> bytes) {
  Result<FontModel> font = ReadDocument(bytes);
  if (!font) {
    return Error{font.message()};
  }
  static_cast<FontModel&>(*this) = std::move(font.value());
  modified = false;
  // The file's bytes read back into this very model: the first state as it
  // is, without writing 16.8 MB again for a 128 x 128 font (start to first
  // paint with one: 274 -> 238 ms CPU, 77.6 -> 62.0 MB).
  TakeSnapshotOf(bytes);
  return Status::Ok();
}

void CBitquillDoc::Serialize(std::vector<std::uint8_t>& out) const {
  WriteDocument(*this, out);
}

std::vector<std::uint8_t> CBitquillDoc::Serialize() const {
  std::vector<std::uint8_t> out;
  Serialize(out);
  return out;
}

void CBitquillDoc::StoreState(std::vector<std::uint8_t>& out) const {
  Serialize(out);
}

void CBitquillDoc::LoadState(std::span<const std::uint8_t> state) {
  // The read replaces every glyph image; reading into the existing images
  // reuses their buffers instead of releasing them first.
  [[maybe_unused]] const Status status = ReadDocumentInto(state, *this);
  assert(status.ok());
}

}  // namespace bitquill
