#pragma once

#include <QChar>
#include <QObject>
#include <QPointer>
#include <vector>

class QAbstractButton;
class QLabel;
class QWidget;

namespace bitquill {

// A control of the ribbon and the letter that runs it while key tips show.
struct KeyTip {
  QPointer<QWidget> control;
  QChar letter;
};

// The ribbon's key tips: Alt pressed and released alone shows a letter on
// each control of the tab row (File, Home, Style, About); Home's letter
// shows those of its commands; a letter runs its control, Escape goes back
// a level, and any other key or a click ends them.
class KeyTips : public QObject {
  Q_OBJECT

 public:
  // `window` is where the keys are watched and the tips are drawn; `home`
  // is the control that opens the second level.
  KeyTips(QWidget* window, std::vector<KeyTip> top, QWidget* home, std::vector<KeyTip> commands);
  ~KeyTips() override;

  enum class Level { kNone, kTop, kCommands };
  Level Shown() const { return level_; }
  // The letters on show, in the order of their controls.
  QString ShownLetters() const;

  // The first letter of each caption that no earlier control took, after
  // the fixed ones (given with their letters, the rest with a null letter);
  // where the caption has none free, the first free letter, then a digit.
  static void AssignLetters(std::vector<KeyTip>& tips);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(Level level);
  void Run(const KeyTip& tip);

  QWidget* window_;
  std::vector<KeyTip> top_;
  QPointer<QWidget> home_;
  std::vector<KeyTip> commands_;
  Level level_ = Level::kNone;
  bool altAlone_ = false;
  std::vector<QLabel*> badges_;
};

}  // namespace bitquill
