/*
 * Lets the keyboard reach a window's controls through letter badges, by way of an event filter on
 * the whole application. The constructor gives each tip a letter; after that, pressing and
 * releasing Alt alone shows the top badges, and a typed letter runs its control. The home control
 * leads on to the second level, the commands. The current level and the badges change together in
 * Show, which every transition goes through.
 */
#include "app/keytips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace bitquill {
namespace {

// A caption without its mnemonic marks.
QString Caption(const QWidget* control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    QString text = button->text();
    if (text.isEmpty()) {
      // A tool button with no text of its own takes the caption of its default action.
      if (const auto* tool = qobject_cast<const QToolButton*>(button);
          tool != nullptr && tool->defaultAction() != nullptr) {
        text = tool->defaultAction()->text();
      }
    }
    return text.remove(QLatin1Char('&'));
  }
  return control != nullptr ? control->objectName() : QString();
}

}  // namespace

KeyTips::KeyTips(QWidget* window, std::vector<KeyTip> top, QWidget* home,
                 std::vector<KeyTip> commands)
    : QObject(window),
      window_(window),
      top_(std::move(top)),
      home_(home),
      commands_(std::move(commands)) {
  // The two lists are never shown together, so each is lettered on its own and a letter may occur
  // in both.
  AssignLetters(top_);
  AssignLetters(commands_);
  qApp->installEventFilter(this);
}

KeyTips::~KeyTips() {
  Show(Level::kNone);
}

// Preset letters are collected first, so that no automatic choice can take one that comes later in
// the list. With C already used, a caption "Cut" gets U. Preset letters must be upper case,
// because eventFilter compares them with the typed character in upper case.
void KeyTips::AssignLetters(std::vector<KeyTip>& tips) {
  QString used;
  for (const KeyTip& tip : tips) {
    if (!tip.letter.isNull()) {
      used += tip.letter;
    }
  }
  for (KeyTip& tip : tips) {
    if (!tip.letter.isNull()) {
      continue;
    }
    // The caption's letters first, then any free letter, then a digit.
    const QString choices =
        Caption(tip.control).toUpper() + QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789");
    for (const QChar c : choices) {
      if (c.isLetterOrNumber() && c.unicode() < 0x80 && !used.contains(c)) {
        tip.letter = c;
        used += c;
        break;
      }
    }
  }
}

QString KeyTips::ShownLetters() const {
  QString letters;
  for (const QLabel* badge : badges_) {
    letters += badge->text();
  }
  return letters;
}

void KeyTips::Show(Level level) {
  for (QLabel* badge : badges_) {
    // The badges are children of the window and are deleted once control returns to the event
    // loop, not in the middle of the event being handled.
    badge->deleteLater();
  }
  badges_.clear();
  level_ = level;
  if (level == Level::kNone) {
    return;
  }
  for (const KeyTip& tip : level == Level::kTop ? top_ : commands_) {
    // Hidden controls get no badge, and eventFilter skips them in the same way.
    if (tip.control == nullptr || !tip.control->isVisible() || tip.letter.isNull()) {
      continue;
    }
    auto* badge = new QLabel(QString(tip.letter), window_);
    badge->setStyleSheet(
        QStringLiteral("QLabel { background: #FFFFE1; color: black; border: 1px solid #767676; "
                       "padding: 0px 3px; font-weight: bold; }"));
    badge->adjustSize();
    // Under the middle of its control, on top of everything.
    const QPoint bottom = tip.control->mapTo(
        window_, QPoint(tip.control->width() / 2, tip.control->height() - badge->height() / 2));
    badge->move(bottom.x() - badge->width() / 2, bottom.y());
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge->show();
    badge->raise();
    badges_.push_back(badge);
  }
}

void KeyTips::Run(const KeyTip& tip) {
  // The badges go before anything runs, so a menu or dialog opened by the control starts with the
  // level at kNone.
  Show(Level::kNone);
  if (tip.control == home_) {
    Show(Level::kCommands);
    return;
  }
  auto* button = qobject_cast<QAbstractButton*>(tip.control);
  if (button == nullptr || !button->isEnabled()) {
    return;
  }
  // An InstantPopup button opens its menu instead of being clicked.
  if (auto* tool = qobject_cast<QToolButton*>(button);
      tool != nullptr && tool->menu() != nullptr &&
      tool->popupMode() == QToolButton::InstantPopup) {
    tool->showMenu();
    return;
  }
  button->click();
}

bool KeyTips::eventFilter(QObject* watched, QEvent* event) {
  const auto* widget = qobject_cast<QWidget*>(watched);
  // The filter sees events of the whole application; those of other windows pass untouched.
  if (widget == nullptr || widget->window() != window_) {
    return false;
  }
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::WindowDeactivate) {
    Show(Level::kNone);
    return false;
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  if (event->type() == QEvent::KeyPress) {
    // Repeats return before altAlone_ is set, so holding Alt down still counts as Alt alone. While
    // tips are shown, repeats are swallowed.
    if (key->isAutoRepeat()) {
      return level_ != Level::kNone;
    }
    // Any other key pressed while Alt is down clears this, so releasing Alt after a shortcut such
    // as Alt+F shows no tips.
    altAlone_ = key->key() == Qt::Key_Alt;
    if (level_ == Level::kNone || key->key() == Qt::Key_Alt) {
      return false;
    }
    if (key->key() == Qt::Key_Escape) {
      // Escape goes back one level: from the commands to the top tips, and from there to none.
      Show(level_ == Level::kCommands ? Level::kTop : Level::kNone);
      return true;
    }
    const QChar typed = key->text().isEmpty() ? QChar() : key->text().front().toUpper();
    for (const KeyTip& tip : level_ == Level::kTop ? top_ : commands_) {
      if (tip.letter == typed && tip.control != nullptr && tip.control->isVisible()) {
        Run(tip);
        return true;
      }
    }
    // A key that matches no tip ends the tips and is swallowed, so it does not reach the focused
    // control.
    Show(Level::kNone);
    return true;
  }
  // Alt released with no other key between: the tips come, or go.
  if (key->key() == Qt::Key_Alt && altAlone_) {
    altAlone_ = false;
    Show(level_ == Level::kNone ? Level::kTop : Level::kNone);
    return true;
  }
  return false;
}

}  // namespace bitquill
