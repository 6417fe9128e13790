#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "app/keytips.h"

class QAction;
class QHBoxLayout;
class QLayout;
class QMenu;
class QToolButton;

namespace bitquill {

// The ribbon: the application button with its menu, the quick access bar,
// the "Home" category with its panels, and "Style" and About at the right
// of the tab row. Every control is a button on one of the shared actions.
class Ribbon : public QWidget {
  Q_OBJECT

 public:
  // `action` gives the shared action of a command number; `recentMenu` and
  // `styleMenu` are owned by the caller.
  Ribbon(const std::function<QAction*(int)>& action, QMenu* recentMenu, QMenu* lookMenu,
         QMenu* styleMenu, QWidget* parent = nullptr);

  QMenu* ApplicationMenu() const { return applicationMenu_; }
  // The controls of the tab row and of the Home category, in order, with
  // their fixed key tip letters (null where the caption gives one).
  const std::vector<KeyTip>& TopTips() const { return topTips_; }
  const std::vector<KeyTip>& HomeTips() const { return homeTips_; }
  QWidget* HomeTab() const { return homeTab_; }
  // How many panels show as buttons for want of room.
  int CollapsedPanels() const;
  // The width that shows every panel whole.
  int WholeWidth() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A panel of the Home category, whole or collapsed into a button whose
  // menu holds its commands.
  struct RibbonPanel {
    QWidget* full = nullptr;
    QToolButton* collapsed = nullptr;
  };
  void AddPanel(QHBoxLayout* panels, const QString& title, QLayout* content,
                const std::vector<QAction*>& actions);
  void FitPanels();
  std::vector<RibbonPanel> panels_;
  QWidget* panelsHost_ = nullptr;
  QMenu* applicationMenu_ = nullptr;
  std::vector<KeyTip> topTips_;
  std::vector<KeyTip> homeTips_;
  QWidget* homeTab_ = nullptr;
};

}  // namespace bitquill
