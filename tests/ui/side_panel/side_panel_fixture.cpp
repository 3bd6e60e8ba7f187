/*
 * Starts a running game with its panel farm built, its log read empty and its message boxes
 * dropped, so that a test sees just what its own steps cause. Reading the log or the boxes also
 * uses them up.
 */
#include "side_panel/side_panel_fixture.h"

#include "support/windows/button_pictures.h"
#include "support/windows/side_panel_farm.h"

#include "state/buildings/registry.h"
#include "state/game_state.h"
#include "state/kinds.h"

void SidePanelTest::SetUp() {
  MainWindowTest::SetUp();
  EnterGameScreen();
  for (const std::string& Name : SidePanelPictureNames) WriteFile("Bmp/Menu/" + Name + ".bmp");
  SetUpSidePanelFarm();
  NewLogTexts();
  Host.Boxes.clear();
}

void SidePanelTest::Rebuild(int Tab) {
  Form->TabControl1.SetTabIndex(Tab);
  Form->TabControl1Change(&Form->TabControl1);
}

void SidePanelTest::AddWorkingBuilding(uint8_t Kind, uint16_t Free) {
  // The sixth value follows the building count, so neighbours in the list differ: 41 with one
  // building standing, 42 with two. It wraps to 0 at 216.
  AddBuilding(Kind, 100, 0, 0, 0, static_cast<uint8_t>(40 + State.Buildings.Count()), 1, Free);
}

std::string SidePanelTest::ButtonState(int N) {
  const TSpeedButton& Button = *Form->SpeedButton(N);
  std::string Text;
  if (Button.Visible()) Text += "shown ";
  if (Button.Enabled()) Text += "enabled ";
  if (Button.Down()) Text += "down ";
  Text += "g" + std::to_string(Button.GroupIndex()) + " '" + Button.Hint() + "' ";
  const std::string& Glyph = Button.Glyph();
  const size_t Slash = Glyph.rfind('\\');
  // A glyph with no backslash is kept whole.
  Text += Glyph.substr(Slash == std::string::npos ? 0 : Slash + 1);
  return Text;
}

std::string SidePanelTest::LoggedLine(const std::string& Start) {
  // The whole log is taken here, so lines that do not match are lost to a later call.
  for (const std::string& Line : NewLogTexts())
    if (Line.starts_with(Start)) return Line;
  return "";
}

std::vector<std::string> SidePanelTest::NewBoxes() {
  std::vector<std::string> Lines;
  for (const auto& Box : Host.Boxes) Lines.push_back(Box.Caption + ": " + Box.Text);
  Host.Boxes.clear();
  return Lines;
}
