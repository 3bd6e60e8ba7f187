#pragma once
// The game's own three windows shown through the Qt backend on a running farm, for tests that
// drive the real widgets as a player does: keys typed, text pasted, arrows pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend_parts.h"
#include "qt/host.h"
#include "support/fixed_clock.h"
#include "support/temp_program_dir.h"
#include "ui/about_box/about_box.h"
#include "ui/main_window/form1.h"
#include "ui/second_window/form2.h"

class QLineEdit;
class QWidget;

// The Qt host with its message boxes answered at once (OK, and no to questions) and kept.
class TQtAnsweringHost : public TQtHost {
 public:
  using TQtHost::TQtHost;
  int MessageBox(const std::string& Text, const std::string& Caption, int Flags) override;
  std::vector<std::string> Boxes;  // "caption: text"
};

struct TQtGameEnvironment {
  TQtGameEnvironment();
};

class QtGameWindowsTest : public testing::Test, private TQtGameEnvironment, protected TQtBackendParts {
 protected:
  QtGameWindowsTest();
  ~QtGameWindowsTest() override;

  // Tab selected from code and rebuilt, as RefreshScreen does.
  void Rebuild(int Tab);
  void AddWorkingBuilding(uint8_t Kind, uint16_t Free);
  // The widget that mirrors a control of one of the game's windows (made now if need be).
  QWidget* WidgetOf(TForm& Window, const TControl& Control);
  // Log texts written since the last call.
  std::vector<std::string> NewLogTexts();

  TTempProgramDir Folder;
  TFixedClock Clock;
  TQtAnsweringHost QtHost{Windows, Waves, Help};
  TForm1 Main;
  TForm2 Second;
  TAboutBox About;
};

// The line edit in which a field's text is typed (the field's own, or the one inside a number field).
QLineEdit* TextLineOf(QWidget* Field);
// What the player does to a field that has the focus, with the keyboard.
void SelectAllAndType(QWidget* Field, const std::string& Text);
void SelectAllAndDelete(QWidget* Field);
void SelectAllAndPaste(QWidget* Field, const std::string& Text);
