#pragma once
// A small model form with one control of each kind the window tests drive, and the Qt pieces
// that show it (host, windows), installed for the test's lifetime.
#include <gtest/gtest.h>

#include "platform/controls/controls.h"
#include "platform/draw/dxdraw.h"
#include "qt/form_window.h"
#include "backend_parts.h"
#include "qt/host.h"

class TSmallForm : public TForm {
 public:
  TSmallForm();

  TLabel Label1{this, "Label1"};
  TButton Button1{this, "Button1"};
  TGroupBox GroupBox1{this, "GroupBox1"};
  TButton Button2{this, "Button2", &GroupBox1};
  TSpeedButton SpeedButton1{this, "SpeedButton1"};
  TSpeedButton SpeedButton2{this, "SpeedButton2"};
  TListBox ListBox1{this, "ListBox1"};
  TSpinEdit SpinEdit1{this, "SpinEdit1"};
  TTabControl TabControl1{this, "TabControl1"};
  TStatusBar StatusBar1{this, "StatusBar1"};
  TImage Image1{this, "Image1"};
  TRadioGroup RadioGroup1{this, "RadioGroup1"};
  TCheckBox CheckBox1{this, "CheckBox1"};
  TDXDraw DXDraw1{this, "DXDraw1"};
  TPopupMenu PopupMenu1{this, "PopupMenu1"};
  TMenuItem Item1{this, "Item1", PopupMenu1};
  TMenuItem Item2{this, "Item2", PopupMenu1};
  TActionList ActionList1{this, "ActionList1"};
  TAction A1{this, "A1", ActionList1};
};

// Made before the fixture's members: the application.
struct TQtTestEnvironment {
  TQtTestEnvironment();
};

class QtFormTest : public testing::Test, private TQtTestEnvironment, protected TQtBackendParts {
 protected:
  QtFormTest();
  ~QtFormTest() override;

  // The window of Form, made now when the form has none.
  TQtFormMirror& Window();
  // The widget that mirrors one control, as its Qt class.
  template <class T>
  T* WidgetOf(const TControl& Control) {
    TQtMirror* Mirror = Window().MirrorOf(&Control);
    return Mirror ? dynamic_cast<T*>(Mirror->Widget()) : nullptr;
  }

  TQtHost QtHost{Windows, Waves, Help};
  TSmallForm Form;
};
