// The save page of a running farm: the list of positions, the name check, saving with the
// overwrite question and the progress bar, deleting a position, and leaving without saving.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game_start_fixture.h"
#include "platform/host.h"
#include "state/game_state.h"
#include "state/files/position.h"
#include "state/files/save_progress.h"
#include "turn/frame/guard.h"

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// The files a position must hold besides "mapa1.sav"; IsCompletePosition looks for them by name,
// so a missing one shows even when the others were written.
const Lines StateFileNames = {"animals.sav", "family.sav", "children.sav", "buildings.sav",
                              "workers.sav", "world.sav",  "news.sav",     "money.sav",
                              "company.sav", "other1.sav", "other2.sav"};

// Tests start from a running farm with the host's records emptied. They drive the page through
// scripts that run while it is open and then look at the files, message boxes and log lines it
// left.
class SavePageTest : public GameStartTest {
 protected:
  void SetUp() override {
    GameStartTest::SetUp();
    StartNewGame();
    PlaceStartingBuildings();
    // Starting the farm goes through the same host. Its records are dropped here, so a test can
    // expect no box at all, or exactly one, from the page alone.
    Host.ModalForms.clear();
    Host.Boxes.clear();
  }
  // "Uložit" (F2) opens the page (shown and left at once, with no script).
  bool F2OpensThePage() {
    // Comparing the number of recorded forms before and after the key works however many pages the
    // test has opened already.
    const size_t Before = Host.ModalForms.size();
    Form->KeyDown(VK_F2);
    return Host.ModalForms.size() > Before;
  }
  // "Uložit" (F2) with Script run while the page is open; false when no page opened.
  bool OpenSavePage(std::function<void()> Script) {
    // The script is copied into the queued call, so a temporary lambda may be passed in. Reading
    // the log afterwards throws away earlier lines, and the caller's next NewLogTexts returns just
    // what this page wrote.
    Host.QueueModal([Script](TForm&) { Script(); });
    NewLogTexts();
    // A script still queued would mean that its expectations were skipped without a failure, so an
    // unused one makes the result false too.
    return F2OpensThePage() && Host.PendingModals() == 0;
  }
  bool Exists(const std::string& RealPath) const { return fs::exists(Folder.Path() / RealPath); }
  bool IsCompletePosition(const std::string& Name) const {
    return Exists("Save/" + Name + "/mapa1.sav") &&
           std::all_of(StateFileNames.begin(), StateFileNames.end(),
                       [&](const std::string& File) { return Exists("Save/" + Name + "/" + File); });
  }
};

TEST_F(SavePageTest, OnlyARunningFarmBetweenQuartersIsSaved) {
  EXPECT_TRUE(F2OpensThePage());
  {
    // The guard lives in the inner block alone. It is gone before LeaveForMenu, so the second
    // refusal comes from having no running farm and not from a turn still in progress.
    TRunningTurn Turn;
    EXPECT_FALSE(F2OpensThePage());
  }
  LeaveForMenu();
  EXPECT_FALSE(F2OpensThePage());
}

TEST_F(SavePageTest, ThePageListsTheSavedPositionsAndTakesTheFirst) {
  // The folders are made with "beta" first, yet the list must begin with "Alfa". The folder whose
  // name ends in a dot and the plain file "soubor" must both stay out of the list.
  for (const char* Name : {"beta", "Alfa", "konec."}) Folder.MakeFolders(std::string("Save/") + Name);
  WriteFile("Save/soubor", "not a position");
  ASSERT_TRUE(OpenSavePage([this] {
    EXPECT_EQ(Second->Caption(), "Uložení");
    EXPECT_EQ(Second->ListBox3.Items().All(), (Lines{"Alfa", "beta"}));
    EXPECT_EQ(Second->ListBox3.ItemIndex(), 0);
    EXPECT_EQ(Second->Edit3.Text(), "Alfa");
    EXPECT_TRUE(Second->Button8.Enabled());
    EXPECT_TRUE(Second->Button10.Enabled());
    EXPECT_FALSE(Second->ProgressBar1.Visible());
    EXPECT_FALSE(Second->Label13.Visible());
    EXPECT_EQ(Second->ActiveControl(), &Second->Edit3);

    // Choosing a position copies its name into the field, which is the name OK would save under.
    Second->ListBox3.UserSelect(1);
    EXPECT_EQ(Second->Edit3.Text(), "beta");
    Second->Button9.Click();
  }));
  EXPECT_EQ(NewLogTexts(), (Lines{"Kliknuto na tlačítko pro uložení hry", "Formulář 2 nastaven", "Hra nebyla uložena",
                                  "Formulář 2 ukončen"}));
  // The folder "Alfa" was there from the start but empty, so a file in it could only come from a
  // save that should not have happened.
  EXPECT_FALSE(Exists("Save/Alfa/money.sav"));
}

TEST_F(SavePageTest, WithNoPositionsTheNameFieldKeepsItsText) {
  // The text is set before the page opens: with no first position to take a name from, opening
  // must leave the field alone.
  Second->Edit3.SetText("Moje farma");
  ASSERT_TRUE(OpenSavePage([this] {
    EXPECT_EQ(Second->ListBox3.Items().Count(), 0);
    EXPECT_EQ(Second->Edit3.Text(), "Moje farma");
    EXPECT_FALSE(Second->Button10.Enabled());
    EXPECT_TRUE(Second->Button8.Enabled());
    Second->Button9.Click();
  }));
}

struct TNameCase {
  std::string Typed;
  bool Valid;
};

TEST_F(SavePageTest, OkIsOnlyForANameThatCanBeSaved) {
  // "workdir" is refused in any mix of cases but only as the whole name, since "Workdir1" passes.
  // Spaces and accented letters are allowed, and 50 characters is the longest name tried here that
  // the field takes unshortened.
  const TNameCase Cases[] = {{"", false},          {"Pole?", false},  {"a|b", false},     {"workdir", false},
                             {"WORKDIR", false},   {"WorkDir", false}, {"..", false},     {"a/b", false},
                             {"Workdir1", true},   {"Farma 2", true},  {"Žluťoučký kůň", true},
                             {std::string(50, 'x'), true}};
  ASSERT_TRUE(OpenSavePage([&] {
    for (const TNameCase& Case : Cases) {
      SCOPED_TRACE(Case.Typed);
      // A valid name goes in first, so that each case is a real change of text, the empty one
      // included, and a button left disabled by the previous case cannot pass for a refusal.
      Second->Edit3.UserSetText("něco");
      Second->Edit3.UserSetText(Case.Typed);
      EXPECT_EQ(Second->Button8.Enabled(), Case.Valid);
    }
    // One character over the limit is cut off rather than refused: 51 typed letters leave 50.
    Second->Edit3.UserSetText(std::string(51, 'y'));
    EXPECT_EQ(Second->Edit3.Text(), std::string(50, 'y'));
    Second->Button9.Click();
  }));
}

TEST_F(SavePageTest, OkSavesTheFarmWithTheProgressShownAndClosesThePage) {
  State.CurrentPlot = 1;
  ASSERT_TRUE(OpenSavePage([this] {
    Second->Edit3.UserSetText("Jaro");
    Second->Button8.Click();
    // OK hides the page by itself, so this script needs no click on Button9 to end it.
    EXPECT_FALSE(Second->Visible());
  }));
  EXPECT_TRUE(IsCompletePosition("Jaro"));
  EXPECT_TRUE(Host.Boxes.empty());
  // After a successful save the label and the bar stay visible on the closed page; a failed save
  // hides them again.
  EXPECT_TRUE(Second->Label13.Visible());
  EXPECT_TRUE(Second->ProgressBar1.Visible());
  EXPECT_EQ(Second->ProgressBar1.Max(), 766);
  EXPECT_GT(Second->ProgressBar1.Position(), 0);
  // The bar is compared with the save code's own count, so the two must move together; the check
  // above rules out that both stayed at zero.
  EXPECT_EQ(Second->ProgressBar1.Position(), SaveProgressPosition());
  const Lines Log = NewLogTexts();
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Hra byla uložena"), Log.end());
}

TEST_F(SavePageTest, AnExistingPositionIsWrittenOverOnlyAfterYes) {
  State.Money = 111;
  ASSERT_TRUE(SaveGameToSlot("Stará"));
  // These bytes hold the amount 111, while the farm goes on with 222. A save that goes through
  // therefore shows as a changed file.
  const std::string Saved = Folder.ReadRaw("Save/Stará/money.sav");
  State.Money = 222;
  // No has to come first: once Yes has written the position over, the file no longer equals the
  // saved bytes and a later No could not be told apart.
  for (const int Answer : {IDNO, IDYES}) {
    SCOPED_TRACE(Answer);
    Host.Boxes.clear();
    Host.QueueAnswer(Answer);
    bool StayedOpen = false;
    ASSERT_TRUE(OpenSavePage([&] {
      Second->ListBox3.UserSelect(0);
      Second->Button8.Click();
      // Visibility is read inside the script, before Button9 closes the page that No left open.
      // After Yes the page is hidden already and must not be left a second time.
      StayedOpen = Second->Visible();
      if (StayedOpen) Second->Button9.Click();
    }));
    ASSERT_EQ(Host.Boxes.size(), 1u);
    EXPECT_EQ(Host.Boxes[0].Text, "Pozice s tímto jménem již existuje! Přepsat?");
    EXPECT_EQ(Host.Boxes[0].Caption, "Přepsat?");
    // 36 is MB_YESNO (4) plus MB_ICONQUESTION (32).
    EXPECT_EQ(Host.Boxes[0].Flags, 36);
    EXPECT_EQ(StayedOpen, Answer == IDNO);
    EXPECT_EQ(Folder.ReadRaw("Save/Stará/money.sav") == Saved, Answer == IDNO);
  }
}

TEST_F(SavePageTest, AFailedSaveKeepsThePageOpenWithoutItsProgress) {
  // A plain file already has the name the folder needs, so the save must fail. It does not count
  // as an existing position either: the one box that appears is the failure and not the question
  // about overwriting.
  WriteFile("Save/Soubor", "a file where the position's folder would go");
  ASSERT_TRUE(OpenSavePage([this] {
    Second->Edit3.UserSetText("Soubor");
    Second->Button8.Click();
    EXPECT_TRUE(Second->Visible());
    EXPECT_FALSE(Second->ProgressBar1.Visible());
    EXPECT_FALSE(Second->Label13.Visible());
    Second->Button9.Click();
  }));
  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Caption, "Uložení");
  EXPECT_EQ(Folder.ReadRaw("Save/Soubor"), "a file where the position's folder would go");
}

TEST_F(SavePageTest, VymazatDeletesThePositionsFilesAndKeepsOtherFiles) {
  ASSERT_TRUE(SaveGameToSlot("Cizi"));
  ASSERT_TRUE(SaveGameToSlot("Prvni"));
  // This extra file decides how far deleting goes: the folder "Cizi" has to survive for its sake,
  // although the name leaves the list.
  WriteFile("Save/Cizi/poznamka.txt", "not the game's");
  ASSERT_TRUE(OpenSavePage([this] {
    ASSERT_EQ(Second->ListBox3.Items().All(), (Lines{"Cizi", "Prvni"}));
    NewLogTexts();
    Second->Button10.Click();
    EXPECT_EQ(NewLogTexts(), Lines{"Uložená pozice hry byla smazána"});
    EXPECT_EQ(Second->ListBox3.Items().All(), Lines{"Prvni"});
    // The selection moves on to the next position, so a second click on the same button deletes
    // "Prvni" without choosing it first.
    EXPECT_EQ(Second->ListBox3.ItemIndex(), 0);
    EXPECT_TRUE(Second->Button10.Enabled());
    EXPECT_TRUE(Second->Visible());

    Second->Button10.Click();
    EXPECT_EQ(Second->ListBox3.Items().Count(), 0);
    EXPECT_FALSE(Second->Button10.Enabled());
    Second->Button9.Click();
  }));
  EXPECT_TRUE(Exists("Save/Cizi/poznamka.txt"));
  EXPECT_FALSE(Exists("Save/Cizi/mapa1.sav"));
  EXPECT_FALSE(Exists("Save/Cizi/money.sav"));
  // This folder held nothing but the game's files, so it goes together with them.
  EXPECT_FALSE(Exists("Save/Prvni"));
  // Deleting asks no question and reports no error.
  EXPECT_TRUE(Host.Boxes.empty());
}

}  // namespace
