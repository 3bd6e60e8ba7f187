/*
 * Shows a popup menu when the model reports Popup: a QMenu is filled from the model's items, run
 * at the model's position, and the picked item is clicked. Plain entries carry a pointer to their
 * item in the action's data, while column panels hand their pick over in Choice.
 */
#include "qt/popup_menu.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

#include "qt/menu_columns.h"

TQtPopupMenuView::TQtPopupMenuView(TPopupMenu& Menu) : Menu_(&Menu) { Menu.SetView(this); }

TQtPopupMenuView::~TQtPopupMenuView() {
  if (Menu_ && Menu_->View() == this) Menu_->SetView(nullptr);
}

void FillQtMenu(QMenu& Menu, const std::vector<TMenuItem*>& Items, TMenuChoice& Choice) {
  for (TMenuItem* Item : Items) {
    if (!Item->Visible()) continue;
    if (Item->Caption() == "-") {
      Menu.addSeparator();
      continue;
    }
    const QString Caption = QString::fromStdString(Item->Caption());
    if (!Item->Items().empty()) {
      // Tested before an ordinary submenu is made, since AddColumnSubmenu adds the whole entry
      // itself.
      if (HasColumnBreak(Item->Items())) {
        AddColumnSubmenu(Menu, *Item, Choice);
        continue;
      }
      QMenu* Sub = Menu.addMenu(Caption);
      Sub->setEnabled(Item->Enabled());
      FillQtMenu(*Sub, Item->Items(), Choice);
      continue;
    }
    QAction* Action = Menu.addAction(Caption);
    Action->setEnabled(Item->Enabled());
    // Only these leaf actions carry an item; separators and submenu entries have none, and
    // MenuItemOf gives null for them.
    Action->setData(QVariant::fromValue(static_cast<void*>(Item)));
  }
}

TMenuItem* MenuItemOf(const QAction* Action) {
  return Action ? static_cast<TMenuItem*>(Action->data().value<void*>()) : nullptr;
}

void TQtPopupMenuView::Changed(TComponent&, TControlProperty Property) {
  if (Property == TControlProperty::Destroyed) {
    Menu_ = nullptr;
    return;
  }
  if (Property != TControlProperty::Popup || !Menu_) return;
  QMenu Menu;
  TMenuChoice Choice;
  Choice.Top = &Menu;
  FillQtMenu(Menu, Menu_->Items(), Choice);
  // A menu with nothing to show would still grab the mouse until Escape.
  if (Menu.isEmpty()) return;
  // The chosen item runs after the menu has closed, inside the right click that opened it.
  TMenuItem* Chosen = MenuItemOf(Menu.exec(QPoint(Menu_->PopupX(), Menu_->PopupY())));
  // A pick in a column panel does not come back as an action with an item, so it is looked for in
  // Choice. If neither names an item, nothing is clicked.
  if (!Chosen) Chosen = Choice.Item;
  if (Chosen) Chosen->Click();
}
