// The toolbar's actions and the close box: next plot, back to the menu, quit, the about box, and
// the time-played box.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <ostream>

#include "main_window_fixture.h"
#include "support/full_disk.h"
#include "state/game_state.h"
#include "ui/main_window/time_played.h"
#include "support/printed_name.h"

namespace {

using Lines = std::vector<std::string>;

// The text is cut down to whole seconds, so 59999 ms reads 0 minutes 59 seconds. Hours are not
// folded into days (25 stays 25), but their count starts again at 256, so 257 hours reads as 1.
TEST(TimePlayedTest, WritesHoursMinutesAndSeconds) {
  struct TCase {
    uint32_t Milliseconds;
    const char* Text;
  };
  const TCase Cases[] = {
      {3661000, "Dnes si strávil u Brumy 1 hodin, 1 minut a 1 sekund."},
      {0, "Dnes si strávil u Brumy 0 hodin, 0 minut a 0 sekund."},
      {59999, "Dnes si strávil u Brumy 0 hodin, 0 minut a 59 sekund."},
      {(25 * 3600 + 59 * 60 + 30) * 1000u, "Dnes si strávil u Brumy 25 hodin, 59 minut a 30 sekund."},
      {(257 * 3600 + 2 * 60 + 3) * 1000u, "Dnes si strávil u Brumy 1 hodin, 2 minut a 3 sekund."},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(TimePlayedText(Case.Milliseconds), Case.Text) << Case.Milliseconds;
}

// A game in progress with one building, a popup menu and an opened track. The tests then check
// which of these are gone after an action and which are still there.
class ActionsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    WriteFile("Animace/Logo2.jpg");
    EnterGameScreen();
    Form->SetClientSize(789, 448);
    Form->DXDraw1.SetPopupMenu(&Form->PopupMenu1);
    State.Buildings.Append({25, 100, 0, 0, 0, 18, 1, 0, 0});
    Form->MediaPlayer1.SetFileName("Hudba\\a.wav");
    Form->MediaPlayer1.Open();
    // Opening the track above is recorded too. Clearing here lets a test compare the whole list,
    // either with a single "stop" or with nothing.
    Media.Calls.clear();
    // The game starts at the clock's present value and the clock then moves on by 3661000 ms,
    // which is the 1 hour, 1 minute and 1 second that ExpectTimePlayedBox looks for.
    State.GameStartTicks = Clock.Ticks;
    Clock.Ticks += 3661000;
  }
  // An index past the end yields an empty record, so a missing box shows up as a failed comparison
  // instead of a read outside the vector. The record is static because a reference to it is
  // returned.
  const TMessageBoxRecord& Box(size_t Index) {
    static const TMessageBoxRecord None;
    return Index < Host.Boxes.size() ? Host.Boxes[Index] : None;
  }
  void ExpectQuestionFirst() {
    EXPECT_EQ(Box(0).Text, "Opravdu chcete ukončit hru?");
    EXPECT_EQ(Box(0).Caption, "Konec");
    EXPECT_EQ(Box(0).Flags, 36);
  }
  void ExpectTimePlayedBox(size_t Index) {
    EXPECT_EQ(Box(Index).Text, "Dnes si strávil u Brumy 1 hodin, 1 minut a 1 sekund.");
    EXPECT_EQ(Box(Index).Caption, "Konec");
    EXPECT_EQ(Box(Index).Flags, 64);
  }
  void ExpectFarewellBox(size_t Index) {
    EXPECT_EQ(Box(Index).Text, "Doufám, že se příště uvidíme.");
    EXPECT_EQ(Box(Index).Caption, "Konec");
  }
};

// One way for the player to leave a running game. Name becomes part of the test's name, so it must
// be unique and made of letters, digits or underscores.
struct TLeavingWay {
  const char* Name;
  std::function<void(TForm1&)> Leave;
};

// GoogleTest finds this overload through the argument's type. Without it a failing case would be
// described by the raw bytes of the struct.
void PrintTo(const TLeavingWay& Case, std::ostream* Out) { *Out << Case.Name; }

// The close box carries its own check: Close returns false when the player refuses, and true once
// the program may end.
const TLeavingWay LeavingWays[] = {
    {"DoMenu", [](TForm1& Form) { Form.KeyDown(VK_F6); }},
    {"Konec", [](TForm1& Form) { Form.KeyDown(VK_F7); }},
    {"CloseBox", [](TForm1& Form) { EXPECT_FALSE(Form.Close()); }},
};

class AnsweringNoTest : public ActionsTest, public testing::WithParamInterface<TLeavingWay> {};

// The refusal must come before any side effect: one box and no second one, the building still in
// the list, the music not stopped, nothing logged.
TEST_P(AnsweringNoTest, LeavesEverythingAsItWas) {
  Host.QueueAnswer(IDNO);
  GetParam().Leave(*Form);
  ASSERT_EQ(Host.Boxes.size(), 1u);
  ExpectQuestionFirst();
  EXPECT_TRUE(Form->TabControl1.Visible());
  EXPECT_TRUE(State.Buildings.Exists());
  EXPECT_EQ(State.Buildings.Count(), 1);
  EXPECT_EQ(Media.Calls, Lines{});
  EXPECT_EQ(State.ScreenStage, 7);
  EXPECT_FALSE(Host.TerminateCalled);
  EXPECT_EQ(NewLogTexts(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(EveryWay, AnsweringNoTest, testing::ValuesIn(LeavingWays),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Their keys reach the game's actions on every screen; outside a game they do nothing.
TEST_F(ActionsTest, NextPlotDoMenuAndKonecActOnlyInAGame) {
  Form->TabControl1.Hide();
  State.PlotCount = 0;
  // Yes is queued for each of the three keys, so an action that asked its question after all would
  // go ahead and be caught by the checks below.
  Host.QueueAnswers({IDYES, IDYES, IDYES});
  // KeyDown still returns true: the key counts as handled even when its action does nothing.
  for (const TShortCut Key : {VK_F5, VK_F6, VK_F7}) EXPECT_TRUE(Form->KeyDown(Key));
  EXPECT_TRUE(Host.Boxes.empty());
  EXPECT_EQ(NewLogTexts(), Lines{});
  EXPECT_FALSE(Host.TerminateCalled);
  EXPECT_EQ(State.ScreenStage, 7);
  // Leaving a plot saves it as "Mapa" plus its number, so a step taken from plot 0 would leave
  // this file behind.
  EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "Save" / "Workdir" / "Mapa0.sav"));
}

// Two stages: the key press drops the game and hides its controls at once, while the menu's
// buttons and window height come with the timer's next tick. ScreenStage 5 marks the wait between
// them.
TEST_F(ActionsTest, DoMenuDiscardsTheGameAndShowsTheMenuAtTheNextTick) {
  Host.QueueAnswer(IDYES);
  EXPECT_TRUE(Form->KeyDown(VK_F6));
  // Going back to the menu shows the question and the time played but no farewell, which belongs
  // to the ways that end the program.
  ASSERT_EQ(Host.Boxes.size(), 2u);
  ExpectQuestionFirst();
  ExpectTimePlayedBox(1);
  EXPECT_EQ(Form->DXDraw1.PopupMenu(), nullptr);
  EXPECT_FALSE(State.Buildings.Exists());
  EXPECT_FALSE(Form->GroupBox1.Visible());
  EXPECT_FALSE(Form->TabControl1.Visible());
  EXPECT_FALSE(Form->StatusBar1.Visible());
  EXPECT_EQ(Media.Calls, Lines{"stop"});
  EXPECT_EQ(State.ScreenStage, 5);
  EXPECT_FALSE(Host.TerminateCalled);
  EXPECT_EQ(NewLogTexts(), (Lines{"", "HRA BYLA UKONČENA A VRÁCENA DO MENU", ""}));
  // The log was read just above, so the line expected after this tick comes from the menu's start
  // alone.
  Tick(1);
  EXPECT_EQ(NewLogTexts(), Lines{"Spušteno menu hry"});
  EXPECT_EQ(Form->ClientHeight(), 428);
  EXPECT_TRUE(Form->BitBtn1.Visible());
}

TEST_F(ActionsTest, KonecReportsTheTimeSaysFarewellAndEndsTheProgram) {
  // One answer serves for three boxes, since the time and the farewell ask nothing.
  Host.QueueAnswer(IDYES);
  EXPECT_TRUE(Form->KeyDown(VK_F7));
  ASSERT_EQ(Host.Boxes.size(), 3u);
  ExpectQuestionFirst();
  ExpectTimePlayedBox(1);
  ExpectFarewellBox(2);
  EXPECT_FALSE(State.Buildings.Exists());
  EXPECT_EQ(Media.Calls, Lines{"stop"});
  EXPECT_EQ(NewLogTexts(), (Lines{"", "UKONČENA APLIKACE POMOCÍ TLAČÍTKA V HLAVNÍM MENU", ""}));
  EXPECT_TRUE(Host.TerminateCalled);
}

// Same boxes and same clean-up as for F7. What differs is the single log line and that Close
// reports the consent by returning true.
TEST_F(ActionsTest, TheCloseBoxDuringAGameAsksThenEndsTheProgram) {
  Host.QueueAnswer(IDYES);
  EXPECT_TRUE(Form->Close());
  ASSERT_EQ(Host.Boxes.size(), 3u);
  ExpectQuestionFirst();
  ExpectTimePlayedBox(1);
  ExpectFarewellBox(2);
  EXPECT_FALSE(State.Buildings.Exists());
  EXPECT_EQ(Media.Calls, Lines{"stop"});
  EXPECT_EQ(NewLogTexts(), Lines{"Ukončení hry pomocí křížku vlevo nahoře"});
  EXPECT_TRUE(Host.TerminateCalled);
}

TEST_F(ActionsTest, TheTimePlayedIsRightAcrossTheTickCountersWrap) {
  State.GameStartTicks = 0xFFFFFFFFu - 999;  // one second before the wrap
  // Unsigned subtraction carries across the wrap: 1000 ms up to it and 3660000 ms after it make
  // 3661000, the same time as in SetUp.
  Clock.Ticks = 3660000;
  ShowTimePlayed();
  ExpectTimePlayedBox(0);
}

TEST_F(ActionsTest, TheAboutBoxIsShownModallyAndItsButtonClosesIt) {
  // The callback stands in for the player while the modal form is open. The cast to a reference
  // throws if some other form is shown.
  Host.QueueModal([](TForm& Shown) {
    auto& Box = dynamic_cast<TAboutBox&>(Shown);
    EXPECT_EQ(Box.Caption(), "O hře");
    EXPECT_EQ(Box.ClientWidth(), 298);
    EXPECT_EQ(Box.ClientHeight(), 213);
    EXPECT_EQ(Box.OKButton.Caption(), "Beru na vědomí!!!");
    EXPECT_EQ(Box.OKButton.Hint(), "Click!!!");
    Box.OKButton.Click();
    EXPECT_FALSE(Box.Visible());
  });
  EXPECT_TRUE(Form->KeyDown(VK_F8));
  EXPECT_EQ(Host.ModalForms, Lines{"AboutBox"});
  // With no callback left in the queue, the checks inside it are known to have run.
  EXPECT_EQ(Host.PendingModals(), 0u);
  EXPECT_EQ(NewLogTexts(), (Lines{"Spušten AboutBox", "Vypnut AboutBox"}));
}

// To is the plot expected after one step from From; it is written out by hand, not computed.
struct TPlotCase {
  uint8_t PlotCount;
  uint8_t From;
  uint8_t To;
};

void PrintTo(const TPlotCase& Case, std::ostream* Out) {
  *Out << "plot " << int(Case.From) << " of " << int(Case.PlotCount) << " to " << int(Case.To);
}

class NextPlotTest : public ActionsTest, public testing::WithParamInterface<TPlotCase> {
 protected:
  void SetUp() override {
    ActionsTest::SetUp();
    // Each map file is filled with its own plot number, so the first terrain tile tells which file
    // was loaded.
    for (int Plot = 1; Plot <= GetParam().PlotCount; ++Plot)
      WriteFile("Save/Workdir/Mapa" + std::to_string(Plot) + ".sav", std::string(192, static_cast<char>(Plot)));
    State.PlotCount = GetParam().PlotCount;
    State.CurrentPlot = GetParam().From;
    // The plot being left has changed since it was loaded.
    for (int Tile = 1; Tile <= 192; ++Tile) State.TerrainMap[Tile] = 16;
    Form->A2.SetEnabled(true);
    // Drops the log lines of the setup, so that the tests read their own.
    NewLogTexts();
  }
};

TEST_P(NextPlotTest, CyclesThroughThePlotsAndKeepsTheLeftPlotsTerrain) {
  EXPECT_TRUE(Form->KeyDown(VK_F5));
  EXPECT_EQ(State.CurrentPlot, GetParam().To);
  EXPECT_EQ(State.TerrainMap[1], GetParam().To);
  // The left plot's file now holds the 16s set in SetUp (\x10) in place of its own number: the
  // terrain was saved before the next map replaced it in memory.
  EXPECT_EQ(Folder.ReadRaw("Save/Workdir/Mapa" + std::to_string(GetParam().From) + ".sav"), std::string(192, '\x10'));
  EXPECT_EQ(Form->StatusBar1.Panels(5).Text(),
            std::to_string(GetParam().To) + "/" + std::to_string(GetParam().PlotCount));
  const Lines Log = NewLogTexts();
  EXPECT_EQ(Log.back(), "Přepnuto na další pozemek: " + std::to_string(GetParam().To));
  EXPECT_EQ(NewDrawCalls().back(), "flip");
}

// On a full disk the plot left cannot keep its terrain: the plot shown stays, and a box says why.
TEST_P(NextPlotTest, AFullDiskKeepsThePlotShown) {
  // Read before the key press, to show later that the failed save did not damage the file already
  // there.
  const std::string LeftMap = Folder.ReadRaw("Save/Workdir/Mapa" + std::to_string(GetParam().From) + ".sav");
  {
    // The disk is full just for the key press; the block's end lifts it before the checks.
    const TFullDisk Full;
    EXPECT_TRUE(Form->KeyDown(VK_F5));
  }
  EXPECT_EQ(State.CurrentPlot, GetParam().From);
  // The unsaved changes must survive in memory, because the file still has the old terrain.
  EXPECT_EQ(State.TerrainMap[1], 16);
  EXPECT_EQ(Folder.ReadRaw("Save/Workdir/Mapa" + std::to_string(GetParam().From) + ".sav"), LeftMap);
  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Caption, "Pozemek");
  // Finding the text at position 0 means the message starts with it. The reason that follows the
  // colon is left unchecked.
  EXPECT_EQ(Host.Boxes[0].Text.rfind("Na další pozemek nelze přejít, mapu pozemku nelze uložit!\nDisk je plný: ", 0), 0u);
}

// Two cases wrap from the last plot to the first, with 3 and with 2 plots, and one is a plain step
// from 1 to 2.
INSTANTIATE_TEST_SUITE_P(Plots, NextPlotTest,
                         testing::Values(TPlotCase{3, 3, 1}, TPlotCase{3, 1, 2}, TPlotCase{2, 2, 1}), TPrintedName());

TEST_F(ActionsTest, NextPlotRefreshesTheWholeScreenOnlyOnTheOtherTab) {
  WriteFile("Save/Workdir/Mapa1.sav", std::string(192, '\0'));
  WriteFile("Save/Workdir/Mapa2.sav", std::string(192, '\0'));
  State.PlotCount = 2;
  State.CurrentPlot = 1;
  // The two rounds go from plot 1 to 2 and back to 1, so both map files are needed. On tab 0 the
  // refresh line must be absent from the log, on tab 5 present.
  for (const int Tab : {0, 5}) {
    SCOPED_TRACE(Tab);
    Form->TabControl1.SetTabIndex(Tab);
    // Discards whatever the tab change logged, so that a refresh found below comes from the
    // action.
    NewLogTexts();
    Form->A2.Execute();
    const Lines Log = NewLogTexts();
    const bool Refreshed = std::find(Log.begin(), Log.end(), "Aktualizovány údaje na obrazovce") != Log.end();
    EXPECT_EQ(Refreshed, Tab == 5);
  }
}

}  // namespace
