// The character choice: stepping through the portraits, confirming the player, the question
// before giving up religion, and the plot shown afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "platform/host.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/terrain.h"
#include "support/full_disk.h"
#include "support/next_draws.h"
#include "support/windows/game_controls_probe.h"
#include "turn/frame/phases.h"
#include "ui/second_window/dialog_pages.h"

namespace {

using Lines = std::vector<std::string>;

// Compared letter for letter with the box text in two tests, so a change of the question's wording
// in the page has to be made here too.
const std::string TempleQuestion =
    "Vybral jste si, že budete ateista nebo bez vyznání. To bude mít za následek zbourání všech vašich "
    "chrámů (dostanete pětinu peněz). Chcete to tak nechat?";

// The content of a whole plot file: one byte for each tile, all with the same code. Plots filled
// with different codes let a test tell from any single tile which file the terrain came from.
std::string Plot(uint8_t Code) { return std::string(TileCount, static_cast<char>(Code)); }

// Presses the character page's buttons and reads the result from State, the main window, the log
// and the plot files. A test either works on the controls directly or gives WhileOpen a script
// that plays the player while the page is modal.
class CharacterPageTest : public MainWindowTest {
 protected:
  // Leaves a game on plot 1, whose terrain file exists because a confirmation saves and loads
  // plots. The log is emptied last, so tests that compare it whole don't see lines from the setup.
  void SetUp() override {
    MainWindowTest::SetUp();
    // The files must match PlayerPortraitCount below: portraits 1 to 3 can be stepped through, and
    // each has a picture to load.
    for (int N = 1; N <= 3; ++N) WriteFile("Bmp/Lidi/H" + std::to_string(N) + ".jpg");
    WriteFile("Save/Workdir/Mapa1.sav", Plot(1));
    EnterGameScreen();
    State.CurrentPlot = State.PlotCount = 1;
    State.PlayerPortraitCount = 3;
    Second->GroupBox2.Show();
    NewLogTexts();
  }
  // The page open while Script runs, as the callers open it.
  void WhileOpen(std::function<void()> Script) {
    // The script has to be queued before the page is opened, because ShowDialogPage comes back
    // only when the modal page is over. Expectations placed inside Script see the page still at
    // work, those after WhileOpen see what it left behind.
    Host.QueueModal([Script](TForm&) { Script(); });
    ShowDialogPage(CharacterPage);
  }
  // Fills the fields as a player would, without confirming. Religion is the position in the list,
  // which equals the religion code, as TheReligionsAreAllInTheList checks.
  void Answer(const std::string& Name, const std::string& Company, int Religion) {
    Second->Edit1.UserSetText(Name);
    Second->Edit2.UserSetText(Company);
    Second->ComboBox1.UserSelect(Religion);
  }
};

// One step from portrait From: Backward presses Button3, otherwise Button5 is pressed. Portraits
// are numbered from 1, like their files.
struct TStepCase {
  uint8_t From;
  bool Backward;
  uint8_t To;
};

// With three portraits, a step forward from 3 gives 1 and a step back from 1 gives 3. The value
// 255 is no portrait at all, and a step forward from it must still land on 1, not on a number
// without a file. Each step writes exactly one log line.
TEST_F(CharacterPageTest, ThePortraitsGoRoundInARing) {
  for (const TStepCase Case : {TStepCase{3, false, 1}, TStepCase{1, true, 3}, TStepCase{255, false, 1},
                               TStepCase{2, true, 1}, TStepCase{1, false, 2}}) {
    SCOPED_TRACE(std::to_string(Case.From) + (Case.Backward ? " <" : " >"));
    State.ProfilePortrait = Case.From;
    (Case.Backward ? Second->Button3 : Second->Button5).Click();
    EXPECT_EQ(State.ProfilePortrait, Case.To);
    EXPECT_EQ(Second->Imagecl.Picture(), "Bmp\\Lidi\\H" + std::to_string(Case.To) + ".jpg");
    EXPECT_EQ(NewLogTexts(), Lines{"Náhrán další obrázek při výběru hráče"});
  }
}

// The number and the picture part ways here: the step from 1 moves ProfilePortrait to 2 although
// H2.jpg is gone, while the image goes on showing H1.jpg. The error ends in the log and does not
// escape from the click.
TEST_F(CharacterPageTest, AMissingPortraitIsLoggedAndKeepsThePicture) {
  std::filesystem::remove(Folder.Path() / "Bmp/Lidi/H2.jpg");
  State.ProfilePortrait = 1;
  // Gives the image a known picture first; otherwise there would be nothing to see being kept.
  Second->Imagecl.LoadFromFile("Bmp\\Lidi\\H1.jpg");
  Second->Button5.Click();
  EXPECT_EQ(State.ProfilePortrait, 2);
  EXPECT_EQ(Second->Imagecl.Picture(), "Bmp\\Lidi\\H1.jpg");
  const Lines Log = NewLogTexts();
  ASSERT_EQ(Log.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the wording of the error itself open.
  EXPECT_EQ(Log[0].rfind("V aplikaci nastala chyba: ", 0), 0u) << Log[0];
}

// The order matters as much as the count: the chosen position is stored as the religion code, so a
// list sorted differently would store the wrong religion.
TEST_F(CharacterPageTest, TheReligionsAreAllInTheList) {
  EXPECT_EQ(Second->ComboBox1.Items().Count(), ReligionCount);
  for (int Religion = 0; Religion < ReligionCount; ++Religion)
    EXPECT_EQ(Second->ComboBox1.Items()[Religion], ReligionText[Religion]);
  EXPECT_EQ(Second->ComboBox1.DropDownCount(), ReligionCount);
}

TEST_F(CharacterPageTest, ConfirmingANewPlayerStoresTheChoiceAndAsksForTheHouse) {
  // Buildings still to be placed are what makes this a new player. With 0 left, as in the heir
  // tests, the confirmation neither asks for the house nor switches the game controls.
  State.InitialBuildingsLeft = 5;
  // ProfilePortrait is the one being looked at; confirming copies it to PlayerPortrait, checked
  // below.
  State.ProfilePortrait = 3;
  WhileOpen([this] {
    EXPECT_EQ(Form2->Caption(), "Výběr postavy");
    EXPECT_EQ(Second->ActiveControl(), &Second->Edit1);
    Answer("Bohouš", "Brumov", rlHindu);
    Second->Button4.Click();
    // Checked inside the script: the button itself takes the page off the screen, before the modal
    // call is over.
    EXPECT_FALSE(Second->Visible());
  });

  EXPECT_EQ(State.PlayerName, "Bohouš");
  EXPECT_EQ(State.CompanyName, "Brumov");
  EXPECT_EQ(State.Religion, rlHindu);
  EXPECT_EQ(State.PlayerPortrait, 3);
  EXPECT_EQ(Form->StatusBar1.Panels(7).Text(), "Bohouš");
  EXPECT_EQ(Form->StatusBar1.Panels(8).Text(), "Brumov");
  EXPECT_EQ(Form->StatusBar1.Panels(9).Text(), "Hinduista");
  EXPECT_TRUE(Host.Boxes.empty());
  EXPECT_EQ(GameControlsOn(*Form), "hint popup A2 A4 A5 A6 A8");
  EXPECT_EQ(Form->LabelHint.Caption(), "Klikněte na místo na mapě, kam chcete postavit váš dům");
  const Lines Log = NewLogTexts();
  EXPECT_EQ(Log.front(), "Formulář 2 nastaven");
  // The confirmation is the last line but one: it is logged while the page is still open, ahead of
  // the line that reports its end.
  EXPECT_EQ(Log[Log.size() - 2], "Potvrzen výběr hráče - jméno: Bohouš jméno společnosti: Brumov náboženství: Hinduista");
  EXPECT_EQ(Log.back(), "Formulář 2 ukončen");
}

// "Ok" on a full disk used to do nothing and show nothing: the map write threw before the page
// closed, with the names already taken.
TEST_F(CharacterPageTest, AFullDiskKeepsThePageOpenWithABoxAndTakesNothing) {
  State.InitialBuildingsLeft = 5;
  const std::string PanelBefore = Form->StatusBar1.Panels(7).Text();
  WhileOpen([this, &PanelBefore] {
    Answer("Bohouš", "Brumov", rlHindu);
    {
      // The disk is full only as long as this object lives. The inner braces end it before the
      // second click, which therefore finds room and succeeds on the same open page.
      const TFullDisk Full;
      Second->Button4.Click();
    }
    EXPECT_TRUE(Second->Visible());
    // Nothing may be taken before the map is written: a name in State or in the status bar after a
    // failed save would leave the choice half made.
    EXPECT_NE(State.PlayerName, "Bohouš");
    EXPECT_EQ(Form->StatusBar1.Panels(7).Text(), PanelBefore);
    EXPECT_FALSE(Form->LabelHint.Visible());
    Second->Button4.Click();  // room again: the choice goes through
  });
  // One box for two clicks: the failed one explains itself, the successful one is silent. The file
  // named is the one ending in .new, so the failure comes before Mapa1.sav itself is replaced.
  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Caption, "Výběr hráče");
  EXPECT_EQ(Host.Boxes[0].Text,
            "Výběr hráče nebyl potvrzen, mapu pozemku nelze uložit!\nDisk je plný: Save\\Workdir\\Mapa1.sav.new");
  EXPECT_EQ(State.PlayerName, "Bohouš");
  EXPECT_TRUE(Form->LabelHint.Visible());
}

TEST_F(CharacterPageTest, AnHeirsConfirmationLeavesTheControlsAlone) {
  State.InitialBuildingsLeft = 0;
  const std::string Before = GameControlsOn(*Form);
  WhileOpen([this] {
    Answer("Syn", "Brumov", rlCatholic);
    Second->Button4.Click();
  });
  EXPECT_EQ(State.PlayerName, "Syn");
  EXPECT_EQ(GameControlsOn(*Form), Before);
}

// After a son's takeover the player may rewrite the character: the page opens with the farm's
// name, company, religion and portrait, and stepping starts from that portrait.
TEST_F(CharacterPageTest, AnHeirRewritingTheCharacterStartsFromTheFarmsOwn) {
  State.InitialBuildingsLeft = 0;
  State.PlayerName = "Otec";
  State.CompanyName = "Brumov";
  State.Religion = rlHindu;
  State.PlayerPortrait = 2;
  // A value that is no portrait, so the page can show H2.jpg only by taking the number over from
  // PlayerPortrait when it opens.
  State.ProfilePortrait = 255;
  State.ChildCount = 1;
  State.ChildName[0] = "Petr";
  State.ChildIsMale[0] = 1;
  State.ChildAge[0] = 25;
  // Answers are used up in the order queued, so they must follow the order of the questions. The
  // check of PendingAnswers at the end proves that both were asked.
  Host.QueueAnswers({IDYES, IDYES});  // hand the farm over; rewrite the name
  SetNextDraws({{100, 57}});  // the takeover, an unmarried son with no girl in view
  // The expectations in the script would pass unnoticed if the page never opened; this flag makes
  // that a failure.
  bool PageOpened = false;
  Host.QueueModal([&](TForm&) {
    PageOpened = true;
    EXPECT_EQ(Second->Edit1.Text(), "Otec");
    EXPECT_EQ(Second->Edit2.Text(), "Brumov");
    EXPECT_EQ(Second->ComboBox1.ItemIndex(), rlHindu);
    EXPECT_EQ(Second->Imagecl.Picture(), "Bmp\\Lidi\\H2.jpg");
    EXPECT_EQ(State.ProfilePortrait, 2);
    Second->Button3.Click();
    EXPECT_EQ(Second->Imagecl.Picture(), "Bmp\\Lidi\\H1.jpg");
    Answer("Petr", "Brumov a syn", rlHindu);
    Second->Button4.Click();
  });
  // Here the turn's own step opens the page, not WhileOpen, so the way from the takeover to the
  // page is tested as well.
  ProcessChildren();
  EXPECT_TRUE(PageOpened);
  EXPECT_EQ(State.PlayerName, "Petr");
  EXPECT_EQ(State.CompanyName, "Brumov a syn");
  EXPECT_EQ(State.PlayerPortrait, 1);
  // The son has become the player and is no longer counted among the children.
  EXPECT_EQ(State.ChildCount, 0);
  EXPECT_EQ(Host.PendingAnswers(), 0u);
}

// Names are saved in code page 1250: a letter it lacks came back as "?" after a save and a load.
TEST_F(CharacterPageTest, TheNameFieldsKeepOnlyWhatTheSavedFilesCanHold) {
  WhileOpen([this] {
    Answer("名前Jiří", "Statek 名前", rlCatholic);
    Second->Button4.Click();
  });
  EXPECT_EQ(State.PlayerName, "Jiří");
  EXPECT_EQ(State.CompanyName, "Statek ");
  EXPECT_EQ(Second->Edit1.Text(), "Jiří");
}

// Closing the window is refused and leaves it visible, so the game can't go on without a confirmed
// character. The script still has to press Button4 to end the modal page.
TEST_F(CharacterPageTest, ThePageIsLeftOnlyThroughItsOwnButton) {
  WhileOpen([this] {
    EXPECT_FALSE(Second->Close());
    EXPECT_TRUE(Second->Visible());
    Second->Button4.Click();
  });
  EXPECT_FALSE(Second->Visible());
}

// The terrain in memory differs from Mapa2.sav on purpose. The confirmation must first write the
// burnt plot 2 to its file and then load plot 1; the other way round the changes to plot 2 would
// be lost.
TEST_F(CharacterPageTest, ConfirmingWhilePlotTwoIsShownKeepsItsTerrainAndShowsPlotOne) {
  WriteFile("Save/Workdir/Mapa2.sav", Plot(2));
  State.PlotCount = 2;
  State.CurrentPlot = 2;
  State.TerrainMap.Fill(tcBurnt);
  WhileOpen([this] { Second->Button4.Click(); });

  EXPECT_EQ(Folder.ReadRaw("Save/Workdir/Mapa2.sav"), Plot(tcBurnt));
  EXPECT_EQ(State.CurrentPlot, 1);
  EXPECT_EQ(State.TerrainMap[1], 1);
  EXPECT_EQ(State.TerrainMap[192], 1);
}

// Stored says whether the first click on Button4 goes through with Chosen. Where it is false, the
// page stays open and Previous is confirmed by a second click.
struct TReligionCase {
  const char* Name;
  uint8_t Previous;
  bool HasBuildings;
  uint8_t Chosen;
  int Answer;  // 0: no question expected
  bool Stored;
};

// The question depends on three things together: a religion held before, none chosen now, and
// buildings on the farm. Each row without a question lacks at least one of them.
TEST_F(CharacterPageTest, GivingUpReligionWithBuildingsIsAskedFirst) {
  const TReligionCase Cases[] = {
      {"a new player becomes an atheist", rlNone, false, rlAtheist, 0, true},
      {"a catholic with buildings becomes an atheist, no", rlCatholic, true, rlAtheist, IDNO, false},
      {"a catholic with buildings becomes an atheist, yes", rlCatholic, true, rlAtheist, IDYES, true},
      {"a pagan with buildings gives up religion, yes", rlPagan, true, rlNone, IDYES, true},
      {"an atheist with buildings has no temples to lose", rlAtheist, true, rlNone, 0, true},
      {"a catholic without buildings", rlCatholic, false, rlAtheist, 0, true},
      {"a change between two religions", rlOrthodox, true, rlJewish, 0, true},
  };
  for (const TReligionCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    SetUp();
    // The host is a member of the fixture and lives through all the rows, so boxes of the row
    // before would spoil the count below.
    Host.Boxes.clear();
    State.Religion = Case.Previous;
    State.PlayerName = "Starý";
    // A house is enough to bring up the question: the page asks when there are buildings, without
    // first looking for a temple among them.
    if (Case.HasBuildings) State.Buildings.Append(TBuilding{bkHouse, 100, 0, 0, 0, 40, 1, 0, 0});
    if (Case.Answer) Host.QueueAnswer(Case.Answer);
    bool LeftOpen = false;
    WhileOpen([&] {
      Answer("Nový", "Brumov", Case.Chosen);
      Second->Button4.Click();
      LeftOpen = Second->Visible();
      if (LeftOpen) {
        // The player thinks better of it and keeps a religion.
        Second->ComboBox1.UserSelect(Case.Previous);
        Second->Button4.Click();
      }
    });

    // The count covers both clicks. After a "no" the second click keeps the previous religion, so
    // it must not ask again.
    ASSERT_EQ(Host.Boxes.size(), Case.Answer ? 1u : 0u);
    if (Case.Answer) {
      EXPECT_EQ(Host.Boxes[0].Text, TempleQuestion);
      EXPECT_EQ(Host.Boxes[0].Caption, "Výběr hráče");
      EXPECT_EQ(Host.Boxes[0].Flags, 36);
    }
    EXPECT_EQ(LeftOpen, !Case.Stored);
    EXPECT_EQ(State.Religion, Case.Stored ? Case.Chosen : Case.Previous);
    // The name is taken in all the rows, after a "no" by the second click: the refused
    // confirmation leaves the typed text in the fields.
    EXPECT_EQ(State.PlayerName, "Nový");
  }
}

// Two temples on two plots, at different places of the list: both fall with their messages, each
// brings back a fifth of its price, and their value leaves the company.
TEST_F(CharacterPageTest, AnAtheistTakesDownEveryTempleForAFifthOfItsPrice) {
  WriteFile("Save/Workdir/Mapa2.sav", Plot(2));
  State.PlotCount = 2;
  State.SmallBuildingPrice[bkTemple] = 500000;
  State.LargeBuildingPrice[bkTemple] = 4000000;
  State.Religion = rlCatholic;
  State.Money = 1000000;
  State.CompanyValue = 6000000;
  State.Buildings.Append(TBuilding{bkHouse, 100, 0, 0, 0, 18, 1, 0, 0});
  // The small temple stands on plot 2 at index 1, the large one on plot 1 at index 3, with a
  // warehouse between them. Taking down one must not make the search skip or hit another building,
  // and the plot shown has to change on the way.
  State.Buildings.Append(TBuilding{bkTemple, 40, 0, 0, 0, 70, 2, 0, 0});
  State.Buildings.Append(TBuilding{bkWarehouse, 40, 0, 0, 0, 60, 1, 0, 1000});
  State.Buildings.Append(TBuilding{bkLargeTemple, 40, 0, 0, 0, 100, 1, 0, 0});
  Host.QueueAnswer(IDYES);
  WhileOpen([this] {
    Answer("Nový", "Brumov", rlAtheist);
    Second->Button4.Click();
  });

  ASSERT_EQ(State.Buildings.Count(), 2);
  EXPECT_EQ(State.Buildings[0].Kind, bkHouse);
  EXPECT_EQ(State.Buildings[1].Kind, bkWarehouse);
  // A fifth of 500000 is 100000 and a fifth of 4000000 is 800000. The 900000 together is also
  // booked under mkDwellings, while the company loses the full 4500000.
  EXPECT_EQ(State.Money, 1000000 + 100000 + 800000);
  EXPECT_EQ(State.TotalByKind[mkDwellings], 900000);
  EXPECT_EQ(State.CompanyValue, 6000000 - 500000 - 4000000);
  std::vector<std::string> Boxes;
  for (const TMessageBoxRecord& Box : Host.Boxes) Boxes.push_back(Box.Text);
  const std::string Escape = "Všichni zaměstnanci stačili uniknout, takže nikdo nepřišel o život";
  // The large temple falls first, though it stands later in the list. Each fall brings two boxes,
  // after the one question for both.
  EXPECT_EQ(Boxes, (Lines{TempleQuestion, "Jelikož ses o něj nestaral, spadl ti velký chrám.", Escape,
                          "Jelikož ses o něj nestaral, spadl ti malý chrám.", Escape}));
  // The last loss is shown: the small temple's plot, with the large one's rubble kept on plot 1.
  EXPECT_EQ(State.CurrentPlot, 2);
  EXPECT_TRUE(IsBurnt(State.TerrainMap[70]));
  const std::string First = Folder.ReadRaw("Save/Workdir/Mapa1.sav");
  // The large temple covers three by three tiles around tile 100. A row of the map has 16 tiles,
  // so the neighbours above and below are 84 and 116. Tiles count from 1 and the file's bytes from
  // 0, hence the minus one.
  for (const int Tile : {83, 84, 85, 99, 100, 101, 115, 116, 117}) EXPECT_TRUE(IsBurnt(First[Tile - 1]));
  // Byte 59 is tile 60, where the warehouse stands: the ground of a building that stays is
  // untouched.
  EXPECT_FALSE(IsBurnt(First[59]));
}

}  // namespace
