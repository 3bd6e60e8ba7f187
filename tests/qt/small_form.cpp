/*
 * Lays out the model form and ties the Qt host to the life of each test. The fixture's base class
 * makes the application before any member is built; the constructor body then installs the host,
 * and the destructor removes it while the members still exist.
 */
#include "small_form.h"

#include "qt_test_app.h"

TSmallForm::TSmallForm() : TForm("SmallForm") {
  SetClientSize(400, 300);
  Label1.SetBounds(8, 4, 120, 16);
  Button1.SetBounds(8, 24, 75, 25);
  GroupBox1.SetBounds(100, 24, 120, 60);
  Button2.SetBounds(8, 20, 75, 25);
  SpeedButton1.SetBounds(8, 90, 25, 25);
  SpeedButton2.SetBounds(40, 90, 25, 25);
  ListBox1.SetBounds(240, 8, 150, 80);
  SpinEdit1.SetBounds(240, 100, 80, 21);
  TabControl1.SetBounds(8, 130, 200, 100);
  // 281 + 19 = 300, so the bar ends exactly at the client height set above.
  StatusBar1.SetBounds(0, 281, 400, 19);
  DXDraw1.SetBounds(240, 130, 64, 48);
  Image1.SetBounds(320, 130, 60, 60);
  RadioGroup1.SetBounds(8, 235, 200, 45);
  CheckBox1.SetBounds(240, 235, 150, 17);
}

TQtTestEnvironment::TQtTestEnvironment() {
  EnsureQtApplication();
}

QtFormTest::QtFormTest() { SetHost(&QtHost); }

QtFormTest::~QtFormTest() { SetHost(nullptr); }

TQtFormMirror& QtFormTest::Window() { return Windows.Attach(Form); }
