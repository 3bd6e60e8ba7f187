#pragma once
// TControl: a visible thing on a form, placed inside its parent (a form, group box or tab control).
// Every setter tells the view when the value really changes. User input enters through the
// methods named User... and Click(); programmatic changes run no handlers unless a control says so.
#include <string>
#include <vector>

#include "platform/controls/component.h"

class TPopupMenu;
class TForm;

class TControl : public TComponent {
 public:
  // Parent nullptr: the owner when the owner is a control (a form), otherwise none. A parent
  // must already be constructed: declare it before its children.
  TControl(TComponent* Owner, std::string Name, TControl* Parent = nullptr);
  ~TControl() override;

  // Place and size in the parent's client coordinates (a form: on the screen, outer size).
  int Left() const { return Left_; }
  int Top() const { return Top_; }
  int Width() const { return Width_; }
  int Height() const { return Height_; }
  void SetLeft(int Value);
  void SetTop(int Value);
  void SetWidth(int Value);
  void SetHeight(int Value);
  void SetBounds(int Left, int Top, int Width, int Height);

  bool Visible() const { return Visible_; }
  void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return Enabled_; }
  void SetEnabled(bool Value);

  const std::string& Caption() const { return Caption_; }
  void SetCaption(const std::string& Value);
  const std::string& Hint() const { return Hint_; }
  void SetHint(const std::string& Value);
  bool ShowHint() const { return ShowHint_; }
  void SetShowHint(bool Value);

  // The font in effect: the parent's while ParentFont is on. Setting a font turns ParentFont off.
  const TFont& Font() const;
  void SetFont(const TFont& Value);
  void SetFontBold(bool Bold);
  bool ParentFont() const { return ParentFont_; }
  void SetParentFont(bool Value);
  // The background in effect: the parent's while ParentColor is on. Setting one turns it off.
  TColor Color() const;
  void SetColor(TColor Value);
  bool ParentColor() const { return ParentColor_; }
  void SetParentColor(bool Value);

  TCursor Cursor() const { return Cursor_; }
  void SetCursor(TCursor Value);
  // The menu a right click opens (not owned; nullptr detaches it).
  TPopupMenu* PopupMenu() const { return PopupMenu_; }
  void SetPopupMenu(TPopupMenu* Value);

  TControl* Parent() const { return Parent_; }
  void SetParent(TControl* Value);
  // Children in creation order.
  const std::vector<TControl*>& Controls() const { return Children_; }
  // The form the control sits on (a form is its own); nullptr when it is on none.
  TForm* ParentForm();

  // Asks for the keyboard focus; ignored while the control cannot take input.
  void SetFocus();
  bool Focused();

  // Visible and enabled, and every container up to the form visible and enabled (a form's
  // own visibility is the window system's business; its Enabled counts).
  bool AcceptsInput() const;

  TNotifyEvent OnClick;
  // A user click: ignored unless AcceptsInput; then the control's own reaction and OnClick(this).
  void Click();
  // A user right click at a screen position: opens PopupMenu when it is set and AutoPopup is on.
  void UserContextMenu(int ScreenX, int ScreenY);

 protected:
  // The reaction to an accepted click; by default runs OnClick with this control as Sender.
  virtual void Clicked();
  // Runs Handler(this) when it is set.
  void Fire(const TNotifyEvent& Handler);
  // Tells this control and the children that inherit from it (font or colour).
  void NotifyInherited(TControlProperty Property);

 private:
  bool InheritsFromParent(TControlProperty Property) const;

  int Left_ = 0, Top_ = 0, Width_ = 0, Height_ = 0;
  bool Visible_ = true;
  bool Enabled_ = true;
  std::string Caption_;
  std::string Hint_;
  bool ShowHint_ = false;
  TFont Font_;
  bool ParentFont_ = true;
  TColor Color_ = clBtnFace;
  bool ParentColor_ = true;
  TCursor Cursor_ = crDefault;
  TPopupMenu* PopupMenu_ = nullptr;
  TControl* Parent_ = nullptr;
  std::vector<TControl*> Children_;
};
