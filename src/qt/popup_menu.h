#pragma once
// The popup menu: built afresh from the model each time it opens, so that items shown, hidden,
// enabled or renamed by the menu's OnPopup are always as the model has them.
#include "platform/controls/menus.h"

class QAction;
class QMenu;

class TQtPopupMenuView : public TControlView {
 public:
  explicit TQtPopupMenuView(TPopupMenu& Menu);
  ~TQtPopupMenuView() override;
  TQtPopupMenuView(const TQtPopupMenuView&) = delete;
  TQtPopupMenuView& operator=(const TQtPopupMenuView&) = delete;

  void Changed(TComponent& Component, TControlProperty Property) override;

 private:
  TPopupMenu* Menu_;
};

struct TMenuChoice;

// Fills Menu with the visible items (and their sub-items); each action remembers its item.
// Submenus with a column break become column panels, which report their pick into Choice.
void FillQtMenu(QMenu& Menu, const std::vector<TMenuItem*>& Items, TMenuChoice& Choice);
// The model item behind a chosen action of a filled menu.
TMenuItem* MenuItemOf(const QAction* Action);
