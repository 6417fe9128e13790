#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <string>

#include "font/fontmodel.h"

class QLineEdit;
class QSpinBox;

namespace bitquill {

class DocumentObject;

// A line of text set in a font's glyphs as they are stored, every pixel its
// own colour: each character in the slot of its ISO-8859-1 code (beyond
// U+00FF an empty cell of the background), its cell's origin column on the
// pen, which moves by the glyph's advance (the cell under fixed pitch); a
// variable glyph shows its `charWidth` columns; magnified `scale` times.
// `edited` stands for the stored glyph of `editedCode` (a glyph the
// character editor is painting); none when the code is negative.
QImage RenderPreview(const FontModel& font, std::u16string_view text, int scale,
                     int editedCode = -1, const GlyphImage* edited = nullptr);

inline constexpr char16_t kPreviewDefaultText[] =
    u"The quick brown fox jumps over the lazy dog 0123456789";

// The main window's preview: the text the user types, set in the current
// document's font, redrawn with every change of the document and every
// stroke in the character editor; at least one line of the font high.
class CPreviewPane : public QWidget {
  Q_OBJECT

 public:
  explicit CPreviewPane(QWidget* parent = nullptr);

  // The document shown (none: an empty pane); its changes redraw the line.
  void SetDocument(DocumentObject* document);
  QLineEdit* TextEdit() const { return text_; }
  QSpinBox* ScaleBox() const { return scale_; }
  // The line as last drawn.
  const QImage& Line() const { return line_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Draws the line while the pane shows; a hidden pane draws when it shows.
  void Redraw();
  bool stale_ = false;

  QLineEdit* text_;
  QSpinBox* scale_;
  QWidget* canvas_;
  QPointer<DocumentObject> document_;
  QMetaObject::Connection changed_;
  QMetaObject::Connection edited_;
  QWidget* scroll_;
  QImage line_;
};

}  // namespace bitquill
