#pragma once
// The popup menu of the map view and its items.
#include <string>
#include <vector>

#include "platform/controls/component.h"

class TPopupMenu;

// A menu entry; an item with sub-items opens a submenu. Caption "-" is a separator.
class TMenuItem : public TComponent {
 public:
  TMenuItem(TComponent* Owner, std::string Name, TPopupMenu& Menu);  // a top-level item
  TMenuItem(TComponent* Owner, std::string Name, TMenuItem& ParentItem);
  ~TMenuItem() override;

  const std::string& Caption() const { return Caption_; }  // "&" marks the access key
  void SetCaption(const std::string& Value);
  bool Visible() const { return Visible_; }
  void SetVisible(bool Value);
  bool Enabled() const { return Enabled_; }
  void SetEnabled(bool Value);
  bool Break() const { return Break_; }  // starts a new column
  void SetBreak(bool Value);

  TMenuItem* ParentItem() const { return ParentItem_; }
  TPopupMenu* Menu() const { return Menu_; }
  const std::vector<TMenuItem*>& Items() const { return Items_; }  // sub-items in order

  TNotifyEvent OnClick;
  // The player chose the item: runs OnClick(this) unless the item or one above it is hidden or
  // disabled, or the item opens a submenu.
  void Click();

 private:
  friend class TPopupMenu;
  bool Reachable() const;
  // Leaves this item and those below it without a menu (the menu or the parent item is dying).
  void ForgetMenu();

  std::string Caption_;
  bool Visible_ = true;
  bool Enabled_ = true;
  bool Break_ = false;
  TPopupMenu* Menu_ = nullptr;
  TMenuItem* ParentItem_ = nullptr;
  std::vector<TMenuItem*> Items_;
};

class TPopupMenu : public TComponent {
 public:
  using TComponent::TComponent;
  ~TPopupMenu() override;

  const std::vector<TMenuItem*>& Items() const { return Items_; }  // top-level items in order
  bool AutoPopup() const { return AutoPopup_; }  // a right click on the control opens it
  void SetAutoPopup(bool Value);
  TNotifyEvent OnPopup;  // runs before the menu opens, to show and hide items

  // Runs OnPopup(this), then tells the view to open the menu at the screen position.
  void Popup(int ScreenX, int ScreenY);
  int PopupX() const { return PopupX_; }
  int PopupY() const { return PopupY_; }

 private:
  friend class TMenuItem;
  std::vector<TMenuItem*> Items_;
  bool AutoPopup_ = true;
  int PopupX_ = 0, PopupY_ = 0;
};
