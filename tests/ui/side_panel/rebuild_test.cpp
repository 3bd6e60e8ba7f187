/*
 * Rebuilds the side panel tab by tab on a prepared game state and checks what the player would
 * see, what is logged and which folder is current afterwards. The tabs share one set of buttons,
 * labels and groups, so many tests look for leftovers: a caption, pressed button or switched-off
 * command carried over from the tab before. Most tests change State, call Rebuild with a tab
 * number from 0 to 5, then read the controls back from Form. The later tests cover pictures
 * missing or replaced on disk, a program folder that is no longer current, and tab switches
 * refused while a choice is open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_stamp.h"
#include "platform/files.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/economy/living_standard.h"
#include "state/land/map_command.h"
#include "support/log_reader.h"
#include "side_panel/side_panel_fixture.h"
#include "ui/screen.h"

namespace {

// The word is spelled out for both cases, so a control that wrongly appears or disappears shows up
// in the compared line.
std::string Shown(const TControl& Control) { return Control.Visible() ? "shown" : "hidden"; }

// Tells whether a line reports an application error; the text after the prefix is ignored, so
// tests need not know the exact message.
bool LogsAnError(const std::vector<std::string>& Log) {
  // rfind with position 0 can match only at the start of the line, so the phrase further inside a
  // line does not count.
  return std::any_of(Log.begin(), Log.end(),
                     [](const std::string& Line) { return Line.rfind("V aplikaci nastala chyba: ", 0) == 0; });
}

// Gives the tabs something to show: a barn with cows, a wife, two children, a dog, a debt, a
// government party and two plot maps. Tests that need another situation overwrite single fields
// before their rebuild.
class SidePanelRebuildTest : public SidePanelTest {
 protected:
  // The base setup runs first, so the values assigned here are the ones the first rebuild sees.
  // The expected panel lines and figures below are worked out from these values; changing one
  // means changing those lines too.
  void SetUp() override {
    SidePanelTest::SetUp();
    AddWorkingBuilding(bkCowBarn, 3);
    State.CowFemales[3] = 1;
    State.CowMales[5] = 1;
    State.PartnerStatus = psWife;
    State.PartnerPopularity = 7;
    // The two children take different paths in the button hints: Anna is unmarried and shows the
    // household's living standard, while Petr is married and shows his own stored value, 4.
    State.ChildCount = 2;
    State.ChildName[0] = "Anna";
    State.ChildPopularity[0] = 5;
    State.ChildAge[0] = 3;
    State.ChildName[1] = "Petr";
    State.ChildIsMale[1] = 1;
    State.ChildMarried[1] = 1;
    State.ChildLivingStandard[1] = 4;
    State.ChildAge[1] = 19;
    State.ChildPopularity[1] = 9;
    State.DogAge = 3;
    // Debt and rate give the yearly interest checked on the money tab: 20000 at 10 percent is
    // 2000.
    State.Debt = 20000;
    State.InterestRate = 10;
    State.CompanyValue = 50000;
    State.PlotPrice = 50000;
    State.PartyExists[ptGovernment] = 1;
    State.PartyPopularity[ptGovernment] = 6;
    State.GovTaxRate = 12;
    // The maps are created against the alphabet, while the list is expected as Hory, Rovina, so
    // the order on screen cannot simply be the order of creation.
    WriteFile("Mapy/Rovina.map");
    WriteFile("Mapy/Hory.map");
    // A folder whose name ends like a map file; it must not be offered in the list of plots.
    Folder.MakeFolders("Mapy/Slozka.map");
  }

  // Every shared control of the panel, one line each.
  std::vector<std::string> PanelState() {
    // Hidden controls are described as well, with the text they still hold, so a comparison also
    // catches a change made to a control the tab does not show. The order of the lines is part of
    // the comparison with TRebuildCase.
    std::vector<std::string> Lines;
    for (int N = 9; N <= 20; ++N) Lines.push_back("SpeedButton" + std::to_string(N) + ": " + ButtonState(N));
    const TRadioGroup& Kinds = Form->RadioGroup1;
    // An index of -1 means nothing is chosen; the dash stands in for the item then, since indexing
    // the items with -1 would be out of range.
    Lines.push_back("RadioGroup1: " + Shown(Kinds) + " '" + Kinds.Caption() + "' " +
                    (Kinds.ItemIndex() >= 0 ? Kinds.Items()[Kinds.ItemIndex()] : "-"));
    Lines.push_back("RadioGroup2: " + Shown(Form->RadioGroup2) + " " + std::to_string(Form->RadioGroup2.ItemIndex()));
    Lines.push_back("Label1: " + Shown(Form->Label1) + " '" + Form->Label1.Caption() + "'");
    Lines.push_back("SpinEdit1: " + Shown(Form->SpinEdit1) + " " + Form->SpinEdit1.Text());
    Lines.push_back("Label29: " + Shown(Form->Label29) + " '" + Form->Label29.Caption() + "'");
    Lines.push_back("Imagem: " + Shown(Form->Imagem));
    // Only the numbers of visible boxes are joined, so a box left open by another tab lengthens
    // this line, and a tab without boxes gives a bare "boxes:".
    std::string Boxes = "boxes:";
    for (int Box = 2; Box <= 13; ++Box)
      if (Form->GroupBox(Box)->Visible()) Boxes += " " + std::to_string(Box);
    Lines.push_back(Boxes);
    return Lines;
  }
};

// One tab's expectation: its number, the first line its rebuild logs, and the result of PanelState
// in that function's order.
struct TRebuildCase {
  int Tab;
  const char* Log;
  std::vector<std::string> Panel;
};

// The living standard is asked of the game instead of being written as a number, because an
// unmarried child's hint follows the household. It is read from State at the moment of the call.
std::string UnmarriedChildHint() {
  return "Jméno:Anna Obliba:5 Pohlaví:žena Věk:3 Manžel/ka:ne Živ.úroveň:" + std::to_string(GetLivingStandard());
}

TEST_F(SidePanelRebuildTest, EachTabSetsEverySharedControl) {
  // The table is built once, on the state of the first SetUp, and stays valid because the loop
  // below sets up the same state again. Lines without "shown" hold what the animals tab left
  // behind: on tab 1 button 14 is hidden but keeps 'Zabití dospělých'. Lines without "enabled" are
  // commands that are off.
  const std::vector<TRebuildCase> Cases = {
      {0, "Přepnuto na panel Zvířata",
       {"SpeedButton9: shown enabled g1 'Stav' stav.bmp", "SpeedButton10: shown g0 'Páření' pareni.bmp",
        "SpeedButton11: shown g0 'Zabití mláďat' zabitm.bmp", "SpeedButton12: shown enabled g0 'Koupit 1 samce' samec.bmp",
        "SpeedButton13: shown enabled g0 'Dokoupit samice' samice.bmp",
        "SpeedButton14: shown enabled g0 'Zabití dospělých' zabitv.bmp",
        "SpeedButton15: shown enabled g3 'Postavit budovu' postavit.bmp",
        "SpeedButton16: shown enabled g2 'Velká budova?' bvelka.bmp", "SpeedButton17: enabled down g2 '' ",
        "SpeedButton18: enabled g2 '' ", "SpeedButton19: enabled g0 '' ", "SpeedButton20: enabled g3 '' ",
        "RadioGroup1: shown 'Typ zvířete:' Kráva", "RadioGroup2: hidden 0", "Label1: shown 'Počet:'", "SpinEdit1: shown 0",
        "Label29: hidden ''", "Imagem: hidden", "boxes: 2"}},
      {1, "Přepnuto na panel Budovy",
       {"SpeedButton9: enabled g1 'Stav' stav.bmp", "SpeedButton10: shown enabled g1 'Zatravnění' zatravnit.bmp",
        "SpeedButton11: shown enabled g1 'Odstřelení' odstrelit.bmp", "SpeedButton12: shown enabled g1 'Spálení' spalit.bmp",
        "SpeedButton13: shown enabled g1 'Zavodnění' zavodnit.bmp", "SpeedButton14: enabled g1 'Zabití dospělých' zabitv.bmp",
        "SpeedButton15: shown enabled g1 'Postavit budovu' postavit.bmp",
        "SpeedButton16: shown enabled g2 'Velká budova?' bvelka.bmp", "SpeedButton17: enabled down g2 '' ",
        "SpeedButton18: enabled g2 '' ", "SpeedButton19: enabled g0 '' ", "SpeedButton20: enabled g3 '' ",
        "RadioGroup1: shown 'Typ budovy:' Elektrárna", "RadioGroup2: hidden 0", "Label1: hidden 'Počet:'",
        "SpinEdit1: hidden 0", "Label29: hidden ''", "Imagem: hidden", "boxes: 4 12"}},
      {2, "Přepnuto na panel Rodina",
       {"SpeedButton9: shown enabled g0 'Koupit dárek' darekk.bmp",
        "SpeedButton10: shown enabled g0 'Rozvést se' rozvestse.bmp", "SpeedButton11: shown enabled g0 'Nové dítě' diten.bmp",
        "SpeedButton12: shown enabled g1 '" + UnmarriedChildHint() + "' dite1.bmp",
        "SpeedButton13: shown enabled g1 'Jméno:Petr Obliba:9 Pohlaví:muž Věk:19 Manžel/ka:ano Živ.úroveň:4' dite2.bmp",
        "SpeedButton14: enabled g1 'Zabití dospělých' zabitv.bmp", "SpeedButton15: enabled g1 'Postavit budovu' postavit.bmp",
        "SpeedButton16: enabled g1 'Velká budova?' bvelka.bmp",
        "SpeedButton17: shown enabled g2 'Střední dárek (10000Kč)' dareks.bmp",
        "SpeedButton18: shown enabled g2 'Velký dárek (20000Kč)' darekv.bmp",
        "SpeedButton19: shown enabled down g2 'Malý dárek (5000Kč)' darekm.bmp",
        "SpeedButton20: shown enabled down g3 'Utratit psa' pes.bmp", "RadioGroup1: hidden 'Dárek:' Oblečení",
        "RadioGroup2: hidden 0", "Label1: shown 'Obliba: 7'", "SpinEdit1: hidden 0", "Label29: shown '3'", "Imagem: shown",
        "boxes:"}},
      {3, "Přepnuto na panel Peníze",
       {"SpeedButton9: shown enabled down g1 'Tento rok' penizet.bmp", "SpeedButton10: shown g1 'Minulý rok' penizem.bmp",
        "SpeedButton11: shown enabled g1 'Celkem' penizec.bmp", "SpeedButton12: shown enabled g1 'Životní úroveň' zu.bmp",
        "SpeedButton13: shown enabled g0 'Půjčit si peníze' pujcit.bmp",
        "SpeedButton14: shown enabled g0 'Vrátit peníze' vratit.bmp",
        "SpeedButton15: shown enabled g0 'Půjčit si co nejvíc peněz' pujcitv.bmp",
        "SpeedButton16: shown enabled g0 'Vrátit všechny peníze' vratitv.bmp", "SpeedButton17: enabled down g2 '' ",
        "SpeedButton18: enabled g2 '' ", "SpeedButton19: enabled g0 '' ", "SpeedButton20: enabled g3 '' ",
        "RadioGroup1: hidden 'Typ zvířete:' Kráva", "RadioGroup2: hidden 0", "Label1: hidden 'Počet:'",
        "SpinEdit1: hidden 0", "Label29: hidden ''", "Imagem: hidden", "boxes: 5 6"}},
      {4, "Přepnuto na panel Zaměstnanci",
       {"SpeedButton9: shown enabled down g1 'Dělník' delnik.bmp", "SpeedButton10: shown enabled g1 'Do elektrárny' elektr.bmp",
        "SpeedButton11: shown enabled g1 'Do vodárny' vodar.bmp", "SpeedButton12: shown enabled g1 'Veterinář' veter.bmp",
        // The workers' view leaves firing off: no worker is free.
        "SpeedButton13: shown enabled g0 'Najmout' najmout.bmp", "SpeedButton14: shown g0 'Propustit' propustit.bmp",
        "SpeedButton15: shown g0 'Propustit všechny volné' propustitv.bmp",
        "SpeedButton16: shown enabled g0 'Všechny platy na požadovanou výši' pmin.bmp", "SpeedButton17: enabled down g2 '' ",
        "SpeedButton18: enabled g2 '' ", "SpeedButton19: enabled g0 '' ", "SpeedButton20: enabled g3 '' ",
        "RadioGroup1: hidden 'Typ zvířete:' Kráva", "RadioGroup2: hidden 0", "Label1: shown 'Počet:'", "SpinEdit1: shown 1",
        "Label29: hidden ''", "Imagem: hidden", "boxes: 8"}},
      {5, "Přepnuto na panel Ostatní",
       {"SpeedButton9: shown enabled g0 'Koupit pozemek' pozemekk.bmp", "SpeedButton10: shown g0 'Prodat pozemek' pozemekp.bmp",
        "SpeedButton11: shown enabled g0 'Darovat peníze' darovat.bmp", "SpeedButton12: shown enabled g0 'Noviny' noviny.bmp",
        "SpeedButton13: shown enabled g1 'Jídlo' jidlo.bmp", "SpeedButton14: shown enabled g0 'Inspekce statiků' statici.bmp",
        "SpeedButton15: enabled g3 'Postavit budovu' postavit.bmp", "SpeedButton16: enabled g2 'Velká budova?' bvelka.bmp",
        "SpeedButton17: enabled down g2 '' ", "SpeedButton18: enabled g2 '' ", "SpeedButton19: enabled g0 '' ",
        "SpeedButton20: enabled g3 '' ", "RadioGroup1: hidden 'Typ zvířete:' Kráva", "RadioGroup2: hidden 0",
        "Label1: hidden 'Počet:'", "SpinEdit1: hidden 0", "Label29: hidden ''", "Imagem: hidden", "boxes: 9 10"}},
  };
  for (const TRebuildCase& Case : Cases) {
    SCOPED_TRACE(Case.Log);
    // Each case starts from a fresh form and state, so nothing carries over from the case before.
    TearDown();
    SetUp();
    // The animals tab always comes first, which fixes the leftover texts that hidden controls are
    // expected to keep.
    Rebuild(0);
    // Drops the lines logged so far; otherwise the first line read below would belong to the
    // rebuild of tab 0.
    NewLogTexts();
    Rebuild(Case.Tab);
    const std::vector<std::string> Log = NewLogTexts();
    ASSERT_FALSE(Log.empty());
    EXPECT_EQ(Log.front(), Case.Log);
    EXPECT_EQ(PanelState(), Case.Panel);
    EXPECT_EQ(GetCurrentDir(), ProgramDir());
  }
}

TEST_F(SidePanelRebuildTest, TheTabsFillTheirFigures) {
  Rebuild(3);
  EXPECT_EQ(Form->Label56.Caption(), "20000Kč");
  EXPECT_EQ(Form->Label57.Caption(), "10%");
  // The interest in crowns: 20000 * 10 / 100 = 2000.
  EXPECT_EQ(Form->Label58.Caption(), "2000Kč");

  Rebuild(5);
  EXPECT_EQ(Form->Label86.Caption(), "Cena:50000Kč");
  // Names appear sorted and without their extension, and the folder Slozka.map is left out.
  EXPECT_EQ(Form->ListBox1.Items().All(), (std::vector<std::string>{"Hory", "Rovina"}));
  EXPECT_EQ(Form->ListBox1.ItemIndex(), 0);
  EXPECT_EQ(Form->Label90.Caption(), "Obec:0");
  EXPECT_TRUE(Form->Label91.Visible());
  EXPECT_EQ(Form->Label91.Caption(), "Vláda:6");
  EXPECT_FALSE(Form->Label92.Visible());
  EXPECT_EQ(Form->Label114.Caption(), "Vláda: 12%");
  EXPECT_FALSE(Form->Label115.Visible());
  EXPECT_FALSE(Form->Button4.Enabled());
  EXPECT_EQ(Form->Button4.Caption(), "Vstoupit do EFS");

  // With the inspection done, button 14 turns from ordering an inspection into repairing
  // everything. The existing EFS party and the membership switch Button4 on and turn its caption
  // from joining to leaving.
  State.InspectionDone = 1;
  State.Year = 2;
  State.PartyExists[ptEfs] = 1;
  State.EfsMember = 1;
  Rebuild(5);
  EXPECT_EQ(ButtonState(14), "shown enabled g0 'Opravit vše' opravitvse.bmp");
  EXPECT_TRUE(Form->Button4.Enabled());
  EXPECT_EQ(Form->Button4.Caption(), "Vystoupit z EFS");
  EXPECT_EQ(Form->Button4.Hint(), "Už mě nebaví pořád platit daně");
  Rebuild(3);
  EXPECT_TRUE(Form->SpeedButton10.Enabled()) << "from the second year there is a last year";
}

TEST_F(SidePanelRebuildTest, TheFamilyTabFollowsThePartnerTheChildrenAndTheDog) {
  State.PartnerStatus = psSingle;
  State.ChildCount = 0;
  State.DogAge = 0;
  // A choice left from before the rebuild; it is expected to be back at 0 afterwards.
  Form->RadioGroup2.SetItemIndex(3);
  Rebuild(2);
  EXPECT_EQ(ButtonState(9), "shown enabled g0 'Jít tam!' jittam.bmp");
  EXPECT_EQ(ButtonState(20), "shown enabled g3 'Koupit psa' pes.bmp");
  EXPECT_TRUE(Form->RadioGroup2.Visible());
  EXPECT_EQ(Form->RadioGroup2.ItemIndex(), 0);
  EXPECT_FALSE(Form->SpeedButton10.Visible());

  State.PartnerStatus = psFiancee;
  // Each row after the first breaks one condition for a new child: four children still allow a
  // fifth, but five children, a fertility value of 2 or a pregnancy each switch the command off.
  const struct {
    int Children, Fertility, Pregnancy;
    bool NewChildAllowed;
  } Rows[] = {{4, 0, 0, true}, {5, 0, 0, false}, {1, 2, 0, false}, {1, 0, 1, false}};
  for (const auto& Row : Rows) {
    State.ChildCount = static_cast<uint8_t>(Row.Children);
    State.PartnerFertility = static_cast<uint8_t>(Row.Fertility);
    State.Pregnancy = static_cast<uint8_t>(Row.Pregnancy);
    Rebuild(2);
    EXPECT_EQ(Form->SpeedButton11.Enabled(), Row.NewChildAllowed) << Row.Children << Row.Fertility << Row.Pregnancy;
    // Child number n has button 11 + n, so one child shows button 12 and five children reach
    // button 16.
    EXPECT_EQ(Form->SpeedButton(11 + Row.Children)->Visible(), true);
  }
  // State is still that of the last row, a pregnant fiancee with one child; the gift command is
  // now the wedding, and the gift sizes are wedding sizes.
  EXPECT_EQ(ButtonState(9), "shown enabled g0 'Vzít se' vzitse.bmp");
  EXPECT_EQ(ButtonState(19), "shown enabled down g2 'Malá svatba (kolem 1000Kč)' svatbam.bmp");
}

TEST_F(SidePanelRebuildTest, EveryRebuildClampsThePopularities) {
  // Popularity runs from 0 to 10. Values slightly above come down to 10, as 12 and 11 do, while
  // very high ones become 0, as a byte that wrapped below zero would need: 0 - 6 gives 250.
  State.PartnerPopularity = 250;
  State.ChildPopularity[0] = 250;
  State.ChildPopularity[1] = 12;
  State.PartyPopularity[ptVillage] = 11;
  State.PartyPopularity[ptGovernment] = 241;
  State.PartyPopularity[ptChurch] = 250;  // no church: left as it is
  for (int Tab = 0; Tab < 6; ++Tab) {
    Rebuild(Tab);
    EXPECT_EQ(State.PartnerPopularity, 0);
    EXPECT_EQ(State.ChildPopularity[0], 0);
    EXPECT_EQ(State.ChildPopularity[1], 10);
    EXPECT_EQ(State.PartyPopularity[ptVillage], 10);
    EXPECT_EQ(State.PartyPopularity[ptGovernment], 0);
    EXPECT_EQ(State.PartyPopularity[ptChurch], 250);
  }
}

TEST_F(SidePanelRebuildTest, AnArmedTerrainToolStaysPressedAcrossRefreshesButNotOnOtherTabs) {
  Rebuild(1);
  Form->SpeedButton10.Click();
  ASSERT_EQ(State.MapCommand, mcGrassOver);
  // The refresh sets the buttons anew, so the pressed look has to be restored from the armed
  // command.
  RefreshScreen();
  EXPECT_TRUE(Form->SpeedButton10.Down());
  EXPECT_EQ(State.MapCommand, mcGrassOver);

  Form->TabControl1.UserSelectTab(3);
  // On the money tab the same button is 'Minulý rok', so staying pressed would show a choice
  // nobody made.
  EXPECT_FALSE(Form->SpeedButton10.Down());
  EXPECT_EQ(State.MapCommand, mcGrassOver) << "the tool stays armed while another tab is shown";
}

// The count field, the dog's age, the dog and the three choices share one row under the commands.
TEST_F(SidePanelRebuildTest, TheSecondRowStandsOnOneLine) {
  const struct {
    const char* Name;
    int Left;
  } Row[] = {{"Label1", 8},          {"SpinEdit1", 48},      {"Label29", 137},       {"SpeedButton20", 104},
             {"SpeedButton19", 168}, {"SpeedButton17", 200}, {"SpeedButton18", 232}};
  for (const auto& Control : Row) {
    const TControl* Found = Form->FindComponentAs<TControl>(Control.Name);
    // Stops before the pointer is used if the form has no control of that name and type.
    ASSERT_NE(Found, nullptr) << Control.Name;
    EXPECT_EQ(Found->Left(), Control.Left) << Control.Name;
    EXPECT_EQ(Found->Top(), 152) << Control.Name;
  }
}

TEST_F(SidePanelRebuildTest, TheTerrainToolsAreEnabledByTheirCost) {
  const struct {
    int Button;
    int64_t Cost;
  } Tools[] = {{10, 5000}, {11, 100000}, {12, 1000}, {13, 50000}};
  // Prices are scaled by the index in percent: at 120 the tool for 5000 costs 6000.
  State.PriceIndex = 120;
  for (const auto& Tool : Tools) {
    // Money is set to the exact price and then to one crown less, so for the first tool 6000
    // enables the button and 5999 does not.
    for (const int64_t Short : {0, 1}) {
      State.Money = Tool.Cost * 120 / 100 - Short;
      Rebuild(1);
      EXPECT_EQ(Form->SpeedButton(Tool.Button)->Enabled(), Short == 0) << Tool.Button << " " << State.Money;
    }
  }
}

// With no kind chosen no kind sets the animal commands: the rebuild itself switches back on what
// the tab before switched off.
TEST_F(SidePanelRebuildTest, TheAnimalCommandsComeOnWithNoKindChosen) {
  State.Money = 0;
  Rebuild(1);
  // Both buttons must really be off here, or finding them enabled after the next rebuild would
  // prove nothing.
  ASSERT_FALSE(Form->SpeedButton10.Enabled());
  ASSERT_FALSE(Form->SpeedButton15.Enabled());
  Form->RadioGroup1.SetItemIndex(-1);
  Rebuild(0);
  // With a cow chosen, buttons 10 and 11 are off in the table above; here no kind is there to
  // switch them off.
  for (int N = 9; N <= 16; ++N) EXPECT_TRUE(Form->SpeedButton(N)->Enabled()) << N;
}

TEST_F(SidePanelRebuildTest, AMissingPictureIsLoggedAndTheRebuildGoesOn) {
  // Button 10 loses its picture, so button 11 and the log line of the chosen animal show whether
  // the rebuild got past the failure.
  std::filesystem::remove(Folder.Path() / "Bmp/Menu/pareni.bmp");
  Rebuild(0);
  const std::vector<std::string> Log = NewLogTexts();
  EXPECT_TRUE(LogsAnError(Log));
  EXPECT_EQ(ButtonState(11), "shown g0 'Zabití mláďat' zabitm.bmp") << "the steps after the missing picture ran";
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Změna zvířete na: 0"), Log.end());
}

TEST_F(SidePanelRebuildTest, APictureChangedOnDiskBetweenRebuildsIsNoticedAtTheNext) {
  const std::string Pareni = "Bmp\\Menu\\pareni.bmp";
  TSpeedButton& Button = *Form->SpeedButton(10);
  Rebuild(0);
  const std::optional<TFileStamp> First = Button.GlyphStamp();
  // An empty stamp would differ from a later one anyway, so the first picture must have been
  // stamped for the comparison to mean anything.
  ASSERT_TRUE(First);
  WriteFile("Bmp/Menu/pareni.bmp", "another picture, of another size");
  Rebuild(0);
  EXPECT_NE(Button.GlyphStamp(), First);
  // The path is relative and so resolves against the program folder, which the rebuild has left
  // current.
  EXPECT_EQ(Button.GlyphStamp(), RegularFileStamp(Pareni));

  std::filesystem::remove(Folder.Path() / "Bmp/Menu/pareni.bmp");
  // Clears what earlier rebuilds logged, so an error found below comes from the rebuild after the
  // picture was removed.
  NewLogTexts();
  Rebuild(0);
  const std::vector<std::string> Log = NewLogTexts();
  EXPECT_TRUE(LogsAnError(Log));
}

TEST_F(SidePanelRebuildTest, TheRebuildMakesTheProgramFolderCurrentAgain) {
  // Relative paths such as Bmp\Menu\pareni.bmp would be looked up in the wrong place from here.
  SetCurrentDir((Folder.Path() / "Bmp").string());
  Rebuild(5);
  EXPECT_EQ(GetCurrentDir(), ProgramDir());
}

// The program folder is current, but another one was put in its place.
TEST_F(SidePanelRebuildTest, TheRebuildEntersTheProgramFolderNowAtItsPath) {
  // The original folder is kept beside its old place under this name, so that it can be put back
  // at the end.
  const std::filesystem::path Moved = Folder.Path().string() + ".stara";
  Rebuild(5);
  // The process still stands in the folder that was moved away, though the program's path now
  // leads to a new, empty one. The rebuild therefore has to enter the folder by its path again and
  // also cope with finding no pictures or maps there.
  std::filesystem::rename(Folder.Path(), Moved);
  std::filesystem::create_directory(Folder.Path());
  Rebuild(5);
  EXPECT_EQ(GetCurrentDir(), ProgramDir());
  // The order matters: the replacement must go before the original can take its name back, and the
  // current folder is then entered anew because the one the process stood in was deleted.
  std::filesystem::remove_all(Folder.Path());
  std::filesystem::rename(Moved, Folder.Path());
  SetCurrentDir(ProgramDir());
}

TEST_F(SidePanelRebuildTest, TheFamilyTabStaysInFrontWhileAChoiceIsOpen) {
  Rebuild(2);
  Form->TabControl1.SetTabIndex(2);
  // The flag alone holds the tab, without a search being started; UserSelectTab answers false when
  // the switch is refused.
  Form->GirlSearchUnderway = true;
  EXPECT_FALSE(Form->TabControl1.UserSelectTab(0));
  EXPECT_EQ(Form->TabControl1.TabIndex(), 2);

  Form->GirlSearchUnderway = false;
  // The open child name box is the second lock and must work by itself, which is why the search
  // flag was cleared first.
  Form->GroupBox11.Show();
  EXPECT_FALSE(Form->TabControl1.UserSelectTab(4));

  Form->GroupBox11.Hide();
  EXPECT_TRUE(Form->TabControl1.UserSelectTab(4));
  // The count field is 0 on the animals tab and 1 on the staff tab, so 1 shows that the click also
  // rebuilt the panel.
  EXPECT_EQ(Form->SpinEdit1.Value(), 1) << "the switch rebuilt the staff tab";
  Form->GirlSearchUnderway = true;
  EXPECT_TRUE(Form->TabControl1.UserSelectTab(0)) << "the lock holds on the family tab only";
}

}  // namespace
