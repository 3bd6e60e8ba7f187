/*
 * Menus and items link to each other by plain pointers and do not own one another. Constructors
 * append the item to the list above it, and destructors undo the links, so either side may be
 * destroyed first.
 */
#include "platform/controls/menus.h"

#include <algorithm>

TMenuItem::TMenuItem(TComponent* Owner, std::string Name, TPopupMenu& Menu)
    : TComponent(Owner, std::move(Name)), Menu_(&Menu) {
  Menu.Items_.push_back(this);
}

TMenuItem::TMenuItem(TComponent* Owner, std::string Name, TMenuItem& ParentItem)
    : TComponent(Owner, std::move(Name)), Menu_(ParentItem.Menu_), ParentItem_(&ParentItem) {
  ParentItem.Items_.push_back(this);
}

TMenuItem::~TMenuItem() {
  // An item with a parent also has Menu_ set but is listed only under the parent, so the parent is
  // tested first.
  if (ParentItem_)
    std::erase(ParentItem_->Items_, this);
  else if (Menu_)
    std::erase(Menu_->Items_, this);
  for (TMenuItem* Item : Items_) {
    // Sub-items outlive this item as detached ones; their own destructors must not reach back into
    // its list.
    Item->ParentItem_ = nullptr;
    Item->ForgetMenu();
  }
}

// Each item holds its own copy of the menu pointer, so the whole subtree has to be walked.
void TMenuItem::ForgetMenu() {
  Menu_ = nullptr;
  for (TMenuItem* Item : Items_) Item->ForgetMenu();
}

void TMenuItem::SetCaption(const std::string& Value) { Update(Caption_, Value, TControlProperty::Caption); }
void TMenuItem::SetVisible(bool Value) { Update(Visible_, Value, TControlProperty::Visible); }
void TMenuItem::SetEnabled(bool Value) { Update(Enabled_, Value, TControlProperty::Enabled); }
void TMenuItem::SetBreak(bool Value) { Update(Break_, Value, TControlProperty::Break); }

bool TMenuItem::Reachable() const {
  return Visible_ && Enabled_ && (!ParentItem_ || ParentItem_->Reachable());
}

void TMenuItem::Click() {
  if (Reachable() && Items_.empty() && OnClick) OnClick(this);
}

TPopupMenu::~TPopupMenu() {
  for (TMenuItem* Item : Items_) Item->ForgetMenu();
}

void TPopupMenu::SetAutoPopup(bool Value) { Update(AutoPopup_, Value, TControlProperty::AutoPopup); }

void TPopupMenu::Popup(int ScreenX, int ScreenY) {
  // The position is stored first, so OnPopup can already read it.
  PopupX_ = ScreenX;
  PopupY_ = ScreenY;
  if (OnPopup) OnPopup(this);
  Notify(TControlProperty::Popup);
}
