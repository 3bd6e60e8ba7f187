#pragma once
// A submenu whose items start a second column at an item with Break: Qt's menus have no column
// break of their own, so such a submenu shows its items as a panel of columns.
#include <vector>

class QMenu;
class TMenuItem;

// What the player picked in a column panel (a panel's entries are no menu actions, so the
// menu's own result does not tell).
struct TMenuChoice {
  TMenuItem* Item = nullptr;
  QMenu* Top = nullptr;  // closed when an entry is picked
};

bool HasColumnBreak(const std::vector<TMenuItem*>& Items);

// A submenu of Menu with Caption whose visible Items stand in columns; a click on an entry or its
// access key picks it into Choice and closes the whole menu.
void AddColumnSubmenu(QMenu& Menu, TMenuItem& Parent, TMenuChoice& Choice);
