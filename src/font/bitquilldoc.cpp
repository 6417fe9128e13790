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
  savedState = CurrentStateId();
}

void CBitquillDoc::SetModified(bool isModified) {
  modified = isModified;
  if (!isModified) {
    savedState = CurrentStateId();
  }
}

Status CBitquillDoc::OnOpenDocument(std::span<const std::uint8_t> bytes) {
  return Adopt(ReadDocument(bytes));
}

Status CBitquillDoc::OnOpenDocumentFile(const std::string& path) {
  return Adopt(ReadDocumentFile(path));
}

void CBitquillDoc::OnOpenFont(FontModel font) {
  [[maybe_unused]] const Status adopted = Adopt(std::move(font));
}

Status CBitquillDoc::Adopt(Result<FontModel> font) {
  if (!font) {
    return Error{font.message()};
  }
  static_cast<FontModel&>(*this) = std::move(font.value());
  TakeSnapshot();
  SetModified(false);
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

std::size_t CBitquillDoc::StateSize() const {
  return DocumentSize(*this);
}

void CBitquillDoc::StoreState(const ByteSink& sink) const {
  WriteDocumentPieces(*this, sink);
}

void CBitquillDoc::LoadState(ChunkedByteReader& state) {
  // The read replaces every glyph image; reading into the existing images
  // reuses their buffers instead of releasing them first. States are written
  // as the current version: the version the file was read as stays.
  const std::int32_t version = formatVersion;
  [[maybe_unused]] const Status status = ReadDocumentFrom(state, *this);
  assert(status.ok());
  formatVersion = version;
}

}  // namespace bitquill
