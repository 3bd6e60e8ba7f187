#pragma once
// A window. Its Left/Top/Width/Height are the outer window on the screen; the client area is
// the outer size less the frame of its border style.
#include <string>

#include "platform/controls/control.h"

class TForm : public TControl {
 public:
  explicit TForm(std::string Name);

  int ClientWidth() const { return Width() - FrameWidth(); }
  int ClientHeight() const { return Height() - FrameHeight(); }
  void SetClientWidth(int Value);
  void SetClientHeight(int Value);
  // Both at once, height first.
  void SetClientSize(int Width, int Height);
  // Outer size less client size for the border style (3 on each side, 23 above for a title bar).
  int FrameWidth() const;
  int FrameHeight() const;

  TFormBorderStyle BorderStyle() const { return BorderStyle_; }
  void SetBorderStyle(TFormBorderStyle Value);  // keeps the client size
  int BorderIcons() const { return BorderIcons_; }
  void SetBorderIcons(int Value);
  TFormStyle FormStyle() const { return FormStyle_; }
  void SetFormStyle(TFormStyle Value);

  // Left := screen width div 2 - Width div 2, Top likewise (outer size, Application's screen).
  void CenterOnScreen();

  // Shows the form modally through the host and returns its ModalResult (mrCancel when it was
  // closed without one). The host's loop ends when ModalResult becomes non-zero or the form is hidden.
  int ShowModal();
  bool Modal() const { return Modal_; }  // being shown modally now
  int ModalResult() const { return ModalResult_; }
  void SetModalResult(int Value);

  // Asks OnCloseQuery; true when the form may close.
  bool CloseQuery();
  // Closes the form when CloseQuery allows: a modal form gets ModalResult mrCancel (unless it has
  // one already), every form is hidden. Returns whether it closed. The window's close box calls it.
  bool Close();
  TCloseQueryEvent OnCloseQuery;

  // The host runs Activate when the window becomes the active one; it runs OnActivate(this).
  void Activate();
  TNotifyEvent OnActivate;

  // The control that last took the focus (SetFocus), nullptr when none.
  TControl* ActiveControl() const { return ActiveControl_; }

  // A key pressed in the window: F1..F8 go to the form's action lists. True when an action ran.
  bool KeyDown(TShortCut Key);

 private:
  friend class TControl;
  void SetActiveControl(TControl* Control);

  TFormBorderStyle BorderStyle_ = bsSingle;
  int BorderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TFormStyle FormStyle_ = fsNormal;
  bool Modal_ = false;
  int ModalResult_ = mrNone;
  TControl* ActiveControl_ = nullptr;
};
