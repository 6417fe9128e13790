#pragma once

#include <utility>

#include "editor/propcharedit.h"
#include "font/fontedit.h"

namespace bitquill {

// Points an editor at a test's own font: what it proposes goes straight in.
inline void EditFontDirectly(CPropCharEdit& editor, FontModel& font) {
  editor.font = &font;
  editor.propose = [&font](FontEdit edit) { edit.SwapWith(font); };
}

}  // namespace bitquill
