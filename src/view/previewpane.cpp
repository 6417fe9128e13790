#include "view/previewpane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "editor/qcolor.h"
#include "font/metrics.h"
#include "view/documentobject.h"

namespace bitquill {
namespace {

// Paints the line image it is given, at its own size.
class PreviewCanvas : public QWidget {
 public:
  // Keeps the address and no copy, so an image assigned later is what the next paint draws.
  explicit PreviewCanvas(const QImage* line) : line_(line) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, *line_);
  }

 private:
  const QImage* line_;
};

}  // namespace

QImage RenderPreview(const FontModel& font, std::u16string_view text, int scale, int editedCode,
                     const GlyphImage* edited) {
  scale = std::clamp(scale, 1, 8);
  // One slot per character: a surrogate pair is one character beyond U+00FF.
  std::vector<int> cells;
  cells.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      ++i;
    }
    cells.push_back(c <= 0xFF ? c : -1);
  }
  // Each glyph's cell stands with its origin column on the pen, which moves
  // by the glyph's advance; a variable glyph shows its charWidth columns.
  const int origin = OriginColumnOf(font);
  const auto columnsOf = [&font](int slot) {
    return slot < 0 || !font.variablePitch
               ? font.cellWidth
               : std::clamp(font.charWidth[static_cast<std::size_t>(slot)], 0, font.cellWidth);
  };
  const auto advanceOf = [&font](int slot) {
    return slot < 0 ? font.cellWidth : AdvanceOf(font, slot);
  };
  int width = 0;
  int pen = origin;
  for (const int slot : cells) {
    width = std::max(width, pen - origin + columnsOf(slot));
    pen += advanceOf(slot);
  }
  width = std::max(width, pen - origin);
  QImage line(std::max(1, width * scale), font.cellHeight * scale, QImage::Format_RGB32);
  line.fill(ToQRgb(font.backColor));
  pen = origin;
  for (const int slot : cells) {
    const int left = pen - origin;
    pen += advanceOf(slot);
    const GlyphImage& glyph = slot == editedCode && edited != nullptr
                                  ? *edited
                                  : font.glyphs[static_cast<std::size_t>(std::max(slot, 0))];
    if (slot < 0 || glyph.IsEmpty()) {
      continue;
    }
    const int columns = std::min(columnsOf(slot), glyph.Width());
    const int rows = std::min(font.cellHeight, glyph.Height());
    for (int y = 0; y < rows; ++y) {
      const Color* pixels = glyph.Bits() + static_cast<std::ptrdiff_t>(y) * glyph.Width();
      for (int dy = 0; dy < scale; ++dy) {
        auto* out = reinterpret_cast<QRgb*>(line.scanLine(y * scale + dy)) + left * scale;
        for (int x = 0; x < columns; ++x, out += scale) {
          // Paper leaves what a neighbour's overhang drew there.
          if ((pixels[x] & kColorMask) != (font.backColor & kColorMask)) {
            std::fill(out, out + scale, ToQRgb(pixels[x]));
          }
        }
      }
    }
  }
  return line;
}

// `line_` is declared last and not yet constructed when the canvas gets its address, so the canvas
// may only store the pointer here. The closing Redraw finds the pane hidden and just marks it
// stale.
CPreviewPane::CPreviewPane(QWidget* parent)
    : QWidget(parent),
      text_(new QLineEdit(QString::fromStdU16String(kPreviewDefaultText))),
      scale_(new QSpinBox),
      canvas_(new PreviewCanvas(&line_)),
      scroll_(nullptr) {
  scale_->setRange(1, 8);
  scale_->setValue(2);
  scale_->setPrefix(QStringLiteral("x"));
  auto* layout = new QVBoxLayout(this);
  auto* controls = new QHBoxLayout;
  controls->addWidget(new QLabel(QStringLiteral("Text:")));
  controls->addWidget(text_, 1);
  controls->addWidget(new QLabel(QStringLiteral("Scale:")));
  controls->addWidget(scale_);
  layout->addLayout(controls);
  auto* scroll = new QScrollArea;
  scroll->setWidget(canvas_);
  scroll->setBackgroundRole(QPalette::Dark);
  layout->addWidget(scroll, 1);
  scroll_ = scroll;
  connect(text_, &QLineEdit::textChanged, this, &CPreviewPane::Redraw);
  connect(scale_, &QSpinBox::valueChanged, this, &CPreviewPane::Redraw);
  Redraw();
}

void CPreviewPane::SetDocument(DocumentObject* document) {
  if (document == document_) {
    return;
  }
  // Without this the former document would go on redrawing the pane. On the first call both
  // connections are empty and nothing happens.
  disconnect(changed_);
  disconnect(edited_);
  document_ = document;
  if (document != nullptr) {
    changed_ = connect(document, &DocumentObject::changed, this, &CPreviewPane::Redraw);
    edited_ = connect(document, &DocumentObject::editedGlyphChanged, this, &CPreviewPane::Redraw);
  }
  Redraw();
}

void CPreviewPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) {
    Redraw();
  }
}

void CPreviewPane::Redraw() {
  stale_ = !isVisible();
  if (stale_) {
    // A 128 x 128 font's line is millions of pixels: none drawn unseen (start
    // to first paint with such a font: 425 -> 274 ms CPU).
    return;
  }
  if (document_ == nullptr) {
    line_ = QImage();
  } else {
    line_ = RenderPreview(document_->Font(), text_->text().toStdU16String(), scale_->value(),
                          document_->EditedCode(), &document_->EditedGlyph());
  }
  canvas_->resize(line_.size());
  canvas_->update();
  // One line of the font, with room for the scroll bar under it; taller
  // lines than a dock can give scroll.
  constexpr int kMargins = 24;
  constexpr int kTallest = 300;
  scroll_->setMinimumHeight(std::min(line_.height(), kTallest) + kMargins);
}

}  // namespace bitquill
