/*
 * Keeps a docked glyph editor in step with the character selected in a view. Reload copies the
 * font's state into the editor, or shows a hint when nothing is selected; Commit works the other
 * way and applies only what differs. A stroke opens a document group at its start and closes it at
 * its end. An applied edit comes back as a document change, and the comparison in FollowDocument
 * keeps it from reloading the editor needlessly.
 */
#include "view/glyphpanel.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <algorithm>

#include "editor/propcharedit.h"
#include "font/glyphcount.h"
#include "font/metrics.h"
#include "view/bitquillview.h"
#include "view/facereference.h"

namespace bitquill {

CGlyphPanel::CGlyphPanel(QWidget* parent) : QDockWidget(QStringLiteral("Glyph"), parent) {
  setObjectName(QStringLiteral("glyphPanel"));
  stack_ = new QStackedWidget;
  hint_ = new QLabel(QStringLiteral("Select a glyph on the sheet to edit it here."));
  hint_->setAlignment(Qt::AlignCenter);
  hint_->setWordWrap(true);
  editor_ = new CPropCharEdit;
  editor_->SetPanelMode();
  // The editor's rows scroll when the panel is narrower than they are.
  auto* scroll = new QScrollArea;
  scroll->setWidget(editor_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  stack_->addWidget(hint_);
  stack_->addWidget(scroll);
  editorPage_ = scroll;
  setWidget(stack_);
  // The panel asks for the width of the editor's rows.
  stack_->setMinimumWidth(200);
  editor_->ensurePolished();
  // The editor's width plus 24 is asked for, up to 640: a hint of 500 gives 524, while one of 700
  // gives 640 and the rows scroll.
  scroll->setMinimumWidth(std::min(editor_->minimumSizeHint().width() + 24, 640));
  // A stroke's pixels are one step; each shows on the sheet as it is painted.
  connect(editor_, &CPropCharEdit::strokeStarted, this, [this] {
    if (view_ != nullptr && !grouping_) {
      view_->Document()->BeginGroup();
      grouping_ = true;
    }
  });
  connect(editor_, &CPropCharEdit::workImageChanged, this, [this] { Commit(); });
  // The last Commit comes before EndGroup so that the stroke's final pixels fall inside the group.
  connect(editor_, &CPropCharEdit::strokeFinished, this, [this] {
    Commit();
    if (view_ != nullptr && grouping_) {
      grouping_ = false;
      view_->Document()->EndGroup("Edit " + CodeName(code_));
    }
  });
}

// Closes a group left open by an unfinished stroke, so that each BeginGroup has its EndGroup.
CGlyphPanel::~CGlyphPanel() {
  if (grouping_ && view_ != nullptr) {
    view_->Document()->EndGroup("Edit " + CodeName(code_));
  }
}

// Moves the panel to another view, or to none. An open group is ended before view_ changes, since
// EndGroup has to reach the document on which the group was begun.
void CGlyphPanel::SetView(CBitquillView* view) {
  if (view == view_) {
    return;
  }
  if (grouping_ && view_ != nullptr) {
    grouping_ = false;
    view_->Document()->EndGroup("Edit " + CodeName(code_));
  }
  for (const QMetaObject::Connection& connection : connections_) {
    disconnect(connection);
  }
  connections_.clear();
  view_ = view;
  if (view != nullptr) {
    connections_.push_back(
        connect(view, &CBitquillView::selectionChanged, this, [this] { Reload(); }));
    connections_.push_back(connect(view, &CBitquillView::pageChanged, this, [this] { Reload(); }));
    connections_.push_back(
        connect(view->Document(), &DocumentObject::changed, this, [this] { FollowDocument(); }));
    connections_.push_back(connect(view, &QObject::destroyed, this, [this] { ViewClosed(); }));
  }
  Reload();
}

void CGlyphPanel::ViewClosed() {
  // The view is half gone: nothing of it is read, its font not kept.
  view_.clear();
  // The group is only forgotten here, because ending it would mean asking the dying view for its
  // document.
  grouping_ = false;
  for (const QMetaObject::Connection& connection : connections_) {
    disconnect(connection);
  }
  connections_.clear();
  Reload();
}

void CGlyphPanel::Reload() {
  const int code = view_ != nullptr ? view_->SelectedChar() : -1;
  if (code < 0) {
    code_ = -1;
    stack_->setCurrentWidget(hint_);
    editor_->font = nullptr;  // the view's font may be gone
    editor_->faceReference = {};
    return;
  }
  const FontModel& font = view_->Shown();
  // Code numbers repeat from page to page, so the page has to match as well for this to be the
  // same glyph.
  const bool same = code == code_ && page_ == view_->Page();
  code_ = code;
  page_ = view_->Page();
  editor_->font = &font;
  // The closure keeps its own copy of the view pointer and tests it at each call, since a proposal
  // can come long after this method has returned.
  editor_->propose = [view = view_](FontEdit edit) {
    if (view != nullptr) {
      view->ApplyOnPage(std::move(edit));
    }
  };
  editor_->inkColor = font.foreColor;
  editor_->paperColor = font.backColor;
  editor_->currentCode = code;
  editor_->rangeFirst = font.firstChar;
  editor_->rangeLast = font.lastChar;
  editor_->baseline = BaselineOf(font);
  editor_->variablePitch = font.variablePitch;
  editor_->originColumn = OriginColumnOf(font);
  editor_->guideRows = view_->ShowsGuides() ? GuideRows(font) : std::vector<int>();
  editor_->faceReference = FaceReferenceOf(font);
  // The editor is opened again only for another glyph or a changed image. After the panel's own
  // Commit both are the same, so a stroke in progress is not interrupted.
  if (!same || !(editor_->WorkImage() == font.glyphs[code])) {
    editor_->Open();
    editor_->Canvas()->update();  // a dialog paints when it opens; the panel is open already
  }
  stack_->setCurrentWidget(editorPage_);
}

// Repaints in any case, because Reload skips the repaint when the glyph is unchanged, even if the
// guides or colours are not.
void CGlyphPanel::Refresh() {
  Reload();
  editor_->Canvas()->update();
}

void CGlyphPanel::FollowDocument() {
  // The panel's own edits leave the font as the panel shows it.
  if (view_ == nullptr || code_ < 0) {
    return;
  }
  const FontModel& font = view_->Shown();
  if (!(editor_->WorkImage() == font.glyphs[code_]) || editor_->baseline != BaselineOf(font) ||
      editor_->inkColor != font.foreColor || editor_->paperColor != font.backColor) {
    Reload();
  }
}

// Applies the editor's changes to the font. It does nothing if the editor holds another character
// than the panel, whose image would otherwise land in the wrong glyph.
void CGlyphPanel::Commit() {
  if (view_ == nullptr || code_ < 0 || editor_->currentCode != code_) {
    return;
  }
  const FontModel& font = view_->Shown();
  const bool glyphChanged = !(editor_->WorkImage() == font.glyphs[code_]);
  const bool baselineChanged = editor_->baseline != BaselineOf(font);
  if (!glyphChanged && !baselineChanged) {
    return;
  }
  FontEdit edit("Edit " + CodeName(code_));
  if (baselineChanged) {
    // The ascent the font keeps from now on, beside its origin column.
    FontHeader header = font;
    // Both metrics share one field, so the font's present origin column is packed in again with
    // the new baseline; otherwise it would be lost.
    header.reservedInt = PackedMetrics(editor_->baseline, OriginColumnOf(font));
    edit.SetHeader(std::move(header));
  }
  if (glyphChanged) {
    edit.SetGlyph(font, code_, editor_->WorkImage());
    edit.WidenRange(font, code_, code_);
  }
  // Baseline and glyph travel in a single edit, so they are applied together.
  view_->ApplyOnPage(std::move(edit));
}

}  // namespace bitquill
