#pragma once

#include <functional>
#include <utility>

#include "view/documentobject.h"

namespace bitquill {

// Gives a test's document its font made from the current one, as an opened
// file would: no undo step, not modified, every view repainted.
inline void SetUpFont(DocumentObject& document, const std::function<void(FontModel&)>& setUp) {
  FontModel font = document.Font();
  setUp(font);
  document.Doc().OnOpenFont(std::move(font));
  document.AnnounceChange();
}

}  // namespace bitquill
