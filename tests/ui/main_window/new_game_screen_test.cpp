/*
 * Starts new games from a prepared terrain map and checks the state, the status bar, the controls,
 * the log and the working folder they leave behind. The map is put straight into State.TerrainMap,
 * as if a template had been previewed; PrepareGameStart and then ResetStateForNewGame turn it into
 * a game and save it as the first working map. From there one test places the starting buildings
 * by clicks, and another spoils the state and starts again to separate what is reset from what is
 * kept. The working folder must exist before the reset, which writes to it.
 */
#include "state/new_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "state/buildings/capacity.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_command.h"
#include "ui/screen.h"
#include "window_state_fixture.h"

namespace {

// Tile numbers counted from 1. Tile 40 is row 2, column 7 and tile 120 is row 7, column 7, both
// well clear of the tiles 35 and 60 to 63 that are built on.
constexpr uint8_t RockTile = 40, WaterTile = 120;

// A template of grass in all four looks, one rock and one water tile.
std::string TemplateBytes() {
  std::string Bytes(192, '\0');
  // Codes 0 to 3 are the four looks of grass. The rock and the water are set after the loop, which
  // would otherwise overwrite them.
  for (int Tile = 1; Tile <= 192; ++Tile) Bytes[Tile - 1] = static_cast<char>(Tile % 4);
  Bytes[RockTile - 1] = 17;
  Bytes[WaterTile - 1] = 5;
  return Bytes;
}

// Stands in for choosing a template in the menu. The bytes count from 0 and TerrainMap from 1, so
// byte 0 goes to tile 1; Bytes must hold at least 192.
void PreviewTemplate(const std::string& Bytes) {
  for (int Tile = 1; Tile <= 192; ++Tile)
    State.TerrainMap[Tile] = static_cast<uint8_t>(Bytes[Tile - 1]);
}

// The texts of Wanted appear in Texts in this order (others may come between).
bool LoggedInOrder(const std::vector<std::string>& Texts, const std::vector<std::string>& Wanted) {
  auto At = Texts.begin();
  for (const std::string& Text : Wanted) {
    // The search goes on from the last match, so a text that appears just before its predecessor
    // does not count.
    At = std::find(At, Texts.end(), Text);
    if (At == Texts.end()) return false;
    // Steps past the match; a text wanted twice must therefore be logged twice.
    ++At;
  }
  return true;
}

// Adds up the counts of all age groups in 64 bits.
template <typename TArray>
int64_t Total(const TArray& Counts) {
  int64_t Sum = 0;
  for (auto Count : Counts) Sum += Count;
  return Sum;
}

class NewGameTest : public WindowStateTest {
 protected:
  void SetUp() override {
    WindowStateTest::SetUp();
    // ResetStateForNewGame saves the map here and fails if the folder is missing.
    ProgramDir.MakeFolders("Save/Workdir");
    PreviewTemplate(TemplateBytes());
  }
  // Goes as far as the reset and no further: the building list is empty and no placement has
  // begun.
  void StartNewGame() {
    PrepareGameStart();
    ResetStateForNewGame();
  }
};

// Eight clicks give five buildings. The house is refused on tiles 40 and 120 and stands on 35; the
// hen house is refused on 120 and stands on 60; the other three follow on 61 to 63. A refused
// click keeps the same building waiting for the next one.
TEST_F(NewGameTest, FromTheTemplateToARunningFarmInFiveClicks) {
  StartNewGame();
  BeginHousePlacement();  // as the confirmed character choice does
  EXPECT_EQ(Window.LabelHint.Caption(), "Klikněte na místo na mapě, kam chcete postavit váš dům");

  // The house refused on a block with rock and on water, the hen house refused on water.
  for (uint8_t Tile : {RockTile, WaterTile, uint8_t{35}, WaterTile, uint8_t{60}, uint8_t{61},
                       uint8_t{62}, uint8_t{63}})
    ApplyMapCommand(Tile);

  ASSERT_EQ(State.Buildings.Count(), 5);
  const uint8_t Kinds[] = {bkHouse, bkHenHouse, bkRabbitHutch, bkDormitory, bkWarehouse};
  const uint8_t Tiles[] = {35, 60, 61, 62, 63};
  for (int I = 0; I < 5; ++I) {
    EXPECT_EQ(State.Buildings[I].Kind, Kinds[I]);
    // For the house this is the clicked tile in the middle of its block, not a corner.
    EXPECT_EQ(State.Buildings[I].Tile, Tiles[I]);
    EXPECT_TRUE(IsWorking(State.Buildings[I]));
  }
  // The same value and money as straight after the reset, so the starting buildings are neither
  // paid for nor added to the company's value.
  EXPECT_EQ(State.CompanyValue, 200820);
  EXPECT_EQ(State.Money, 100000);
  EXPECT_EQ(State.Debt, 0);
  EXPECT_EQ(State.YearBalance, 0);
  // The groups 10, 5 and 3 make 18 females, and two males go with them.
  EXPECT_EQ(Total(State.HenFemales), 18);
  EXPECT_EQ(Total(State.HenMales), 2);
  EXPECT_EQ(Total(State.RabbitFemales), 18);
  EXPECT_EQ(Total(State.RabbitMales), 2);
  // The starting buildings hold exactly the starting animals and the one worker.
  EXPECT_EQ(GetFreeCapacity(bkHenHouse) + 20, GetMaxCapacity(bkHenHouse));
  // The 20 are the 18 females and 2 males counted above.
  EXPECT_EQ(GetFreeCapacity(bkRabbitHutch) + 20, GetMaxCapacity(bkRabbitHutch));
  EXPECT_EQ(GetFreeCapacity(bkDormitory) + State.EmployeeCount[ekWorker],
            GetMaxCapacity(bkDormitory));

  // A2 is missing from the list because there is a single plot and so no next one to go to.
  EXPECT_EQ(ControlsOn(), "popup panel A1 A3 A4 A5 A6 A7 A8");
  EXPECT_EQ(Window.DXDraw1.PopupMenu(), &Window.PopupMenu1);
  // The three refused clicks raise no message box either.
  EXPECT_TRUE(ScriptedHost.Boxes.empty());
  // The saved map is the template byte for byte; neither the refused clicks nor the buildings
  // altered it.
  EXPECT_EQ(ProgramDir.ReadRaw("Save/Workdir/Mapa1.sav"), TemplateBytes());
  EXPECT_TRUE(LoggedInOrder(
      NewLogTexts(),
      {"ZAČÁTEK NOVÉ HRY", "Uložena mapa do soboru Save\\Workdir\\Mapa1.sav celkové uložení: ne",
       "Postaven dům", "Postaven malý kurník", "Postavena malá králíkarna",
       "Postavena malá ubytovna", "Postaven malý sklad", "Ukončeny počáteční stavby"}));
}

TEST_F(NewGameTest, SetsTheStartingValues) {
  StartNewGame();
  EXPECT_EQ(State.Money, 100000);
  EXPECT_EQ(State.CompanyValue, 200820);
  EXPECT_EQ(State.PriceIndex, 100);
  EXPECT_EQ(State.InterestRate, 10);
  EXPECT_EQ(State.Year, 1);
  EXPECT_EQ(State.Season, ssSpring);
  EXPECT_EQ(State.Food, 500);
  EXPECT_EQ(State.FoodBuyPrice, 80);
  EXPECT_EQ(State.FoodSellPrice, 75);
  EXPECT_EQ(State.PlotPrice, 2500000);
  EXPECT_EQ(State.CurrentPlot, 1);
  EXPECT_EQ(State.PlotCount, 1);
  EXPECT_EQ(State.ElectricitySupply, 5);
  EXPECT_EQ(State.WaterSupply, 5);
  EXPECT_EQ(State.MapCommand, mcNone);
  // One for each of the house, hen house, rabbit hutch, dormitory and warehouse.
  EXPECT_EQ(State.InitialBuildingsLeft, 5);
  EXPECT_EQ(State.ProfilePortrait, 255);

  using A6 = std::array<int32_t, 6>;
  using A12 = std::array<int32_t, 12>;
  using A4 = std::array<int32_t, 4>;
  EXPECT_EQ(State.AnimalFemalePrice.Items, (A6{4000, 1000, 1000, 150, 40, 500}));
  EXPECT_EQ(State.AnimalMalePrice.Items, (A6{5000, 2000, 1000, 200, 50, 500}));
  EXPECT_EQ(State.AnimalYoungPrice.Items, (A6{8000, 3000, 4000, 500, 75, 200}));
  EXPECT_EQ(State.LargeBuildingPrice.Items,
            (A12{450000, 450000, 450000, 180000, 180000, 180000, 1800000, 1800000, 900000, 900000,
                 400000, 4000000}));
  // The first ten large prices are nine times the small ones, as 450000 to 50000; the last two are
  // eight times, as 400000 to 50000.
  EXPECT_EQ(State.SmallBuildingPrice.Items, (A12{50000, 50000, 50000, 20000, 20000, 20000, 200000,
                                                 200000, 100000, 100000, 50000, 500000}));
  EXPECT_EQ(State.HenFemales.Items, (A4{10, 5, 3, 0}));
  EXPECT_EQ(State.HenMales.Items, (A4{1, 0, 1, 0}));
  EXPECT_EQ(State.RabbitFemales.Items, (std::array<int32_t, 5>{10, 5, 3, 0, 0}));
  EXPECT_EQ(State.RabbitMales.Items, (std::array<int32_t, 5>{1, 0, 1, 0, 0}));
  EXPECT_EQ(State.EmployeeCount.Items, (A4{1, 0, 0, 0}));
  // The one starting worker brings two free work units.
  EXPECT_EQ(State.FreeWorkUnits.Items, (A4{2, 0, 0, 0}));
  EXPECT_EQ(State.EmployeeWage.Items, (A4{2000, 4000, 4000, 3000}));
  // Equal to the wages paid, so no employee starts out asking for more.
  EXPECT_EQ(State.EmployeeWageDemand.Items, (A4{2000, 4000, 4000, 3000}));
  // A fresh news list holds a single 0; it is not empty.
  for (const auto& Items : State.NewsLists) EXPECT_EQ(Items, std::vector<uint16_t>{0});
  // The list is there but holds nothing, which is not the same as having no list.
  EXPECT_TRUE(State.Buildings.Exists());
  EXPECT_EQ(State.Buildings.Count(), 0);
}

TEST_F(NewGameTest, ShowsTheStartingFiguresAndLogsTheStart) {
  StartNewGame();
  // Panels 0 to 6 from the left. The first four and the last are the year, season, money, company
  // value and food of the reset state, and "1/1" is the current plot out of the plots owned.
  const std::vector<std::string> Panels = {"1", "Jaro", "100000", "200820", "3", "1/1", "500"};
  for (int Panel = 0; Panel < static_cast<int>(Panels.size()); ++Panel)
    EXPECT_EQ(Window.StatusBar1.Panels(Panel).Text(), Panels[Panel]) << "panel " << Panel;
  const std::vector<std::string> Texts = NewLogTexts();
  // The range of three below would run past the end of a shorter log.
  ASSERT_GE(Texts.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(Texts.begin(), Texts.begin() + 3),
            (std::vector<std::string>{"", "ZAČÁTEK NOVÉ HRY", "----------------"}));
}

// Everything a game may have changed, made different from a new game's value.
void PlayAWhile() {
  // Several counts go into late slots that a new game leaves at 0, such as HenFemales[3] and
  // RabbitMales[4], so a reset that touches just the first entries is caught.
  State.CowFemales[3] = 4;
  State.GoatMales[1] = 2;
  State.PigFemales[8] = 1;
  State.GooseMales[0] = 6;
  State.HenFemales[3] = 9;
  State.RabbitMales[4] = 3;
  State.CowYoungExpected = State.CowYoung = State.GoatYoungExpected = State.GoatYoung = 2;
  State.PigYoungExpected = State.PigYoung = State.GooseYoung = State.HenYoung = State.RabbitYoung =
      3;
  State.AnimalFemalePrice.Fill(1);
  State.SmallBuildingPrice.Fill(7);
  State.ElectricitySupply = State.WaterSupply = 40;
  State.InspectionDone = 1;
  State.MapCommand = 7;
  State.Year = 12;
  State.Season = ssAutumn;
  State.Money = -5;
  State.Debt = 700;
  State.PriceIndex = 130;
  State.InterestRate = 3;
  State.CompanyValue = 9;
  State.Food = 3;
  State.FoodBuyPrice = State.FoodSellPrice = 1;
  State.YearBalance = State.LastYearBalance = 11;
  State.TotalByKind.Fill(4);
  State.YearByKind.Fill(5);
  State.LastYearByKind.Fill(6);
  State.PartnerStatus = psWife;
  State.DatingPlaceOpen.Fill(1);
  State.PartnerPopularity = State.Pregnancy = State.PartnerFertility = 2;
  State.ChildPopularity.Fill(9);
  State.ChildIsMale.Fill(1);
  State.ChildAge.Fill(18);
  State.ChildBirthSeason.Fill(3);
  State.ChildMarried.Fill(1);
  State.ChildHelpLeft.Fill(2);
  State.ChildLivingStandard.Fill(6);
  State.ChildName.Fill("Pepík");
  State.ChildCount = 5;
  State.StoryFlag1 = State.StoryFlag11 = 1;
  State.RussiaStoryStage = State.UsaStoryStage = State.SanStoryStage = 3;
  State.EfsTaxRate = State.GovTaxRate = 5;
  State.EmployeeCount.Fill(3);
  State.FreeWorkUnits.Fill(1);
  State.EmployeeWage.Fill(9000);
  State.EmployeeWageDemand.Fill(9500);
  State.CurrentPlot = 2;
  State.PlotCount = 3;
  State.PlotPrice = 3000000;
  State.PartyExists.Fill(1);
  State.EfsMember = 1;
  State.PartyPopularity.Fill(10);
  State.KostejVisits = State.EfsSubsidy = State.FatherInLawHelpLeft = State.DogAge = 2;
  State.BabaJagaPresent = State.HasMasterpiece = State.KostejBanished = State.IljaRefused = 1;
  State.AdviserPost = 1;
  State.RelativesHelpLeft = 4;
  // The value once the starting buildings are all placed; the second start must bring back 5.
  State.InitialBuildingsLeft = 0;
  State.ProfilePortrait = 4;
  // Keeps the leading 0 of a fresh list and adds two entries, which the reset has to remove.
  State.NewsLists[ntWorld] = {0, 5, 7};
  State.Buildings.Create();
  State.Buildings.Append(TBuilding{bkHouse, 90, 0, 0, 0, 35, 1, 0, 0});
}

TEST_F(NewGameTest, ASecondNewGameStartsCleanAndKeepsWhatIsKept) {
  StartNewGame();
  // A copy taken right after the first start, before anything is spoiled. The second start is
  // measured against it, so the starting values need not be repeated here; SetsTheStartingValues
  // checks the main ones.
  const TGameState First = State;

  PlayAWhile();
  // Kept through a new game: the last partner's portrait and looks, the settings, the menu's mode.
  State.PartnerPortrait = 3;
  // Values that differ from one another, so a mix-up between these fields would also show.
  State.PartnerIntelligence = 7;
  State.PartnerBeauty = 8;
  State.PartnerLivingStandard = 4;
  State.PlayerName = "Franta";
  State.PreviewIsSavedGame = 1;
  State.CandidatePortraits.Fill(2);
  State.AnnouncedNewsTopic = 3;
  Config.PlayMusic = 1;
  // Puts the same terrain in again, as the menu does before each start.
  PreviewTemplate(TemplateBytes());
  StartNewGame();

// Adds the field's name to a failure, and goes on after one, so a single run lists each field that
// was not reset. A field added to the state needs a line here and one in PlayAWhile; without the
// latter the comparison passes trivially.
#define EXPECT_AS_FIRST(Field) EXPECT_EQ(State.Field, First.Field) << #Field
  EXPECT_AS_FIRST(CowFemales);
  EXPECT_AS_FIRST(GoatMales);
  EXPECT_AS_FIRST(PigFemales);
  EXPECT_AS_FIRST(GooseMales);
  EXPECT_AS_FIRST(HenFemales);
  EXPECT_AS_FIRST(RabbitMales);
  // These are compared with a plain 0 in one loop, so a failure shows the value but not which
  // count it came from.
  for (auto Young : {State.CowYoungExpected, State.CowYoung, State.GoatYoungExpected,
                     State.GoatYoung, State.PigYoungExpected, State.PigYoung, State.GooseYoung,
                     State.HenYoung, State.RabbitYoung})
    EXPECT_EQ(Young, 0);
  EXPECT_AS_FIRST(AnimalFemalePrice);
  EXPECT_AS_FIRST(SmallBuildingPrice);
  EXPECT_AS_FIRST(ElectricitySupply);
  EXPECT_AS_FIRST(WaterSupply);
  EXPECT_AS_FIRST(InspectionDone);
  EXPECT_AS_FIRST(MapCommand);
  EXPECT_AS_FIRST(Year);
  EXPECT_AS_FIRST(Season);
  EXPECT_AS_FIRST(Money);
  EXPECT_AS_FIRST(Debt);
  EXPECT_AS_FIRST(PriceIndex);
  EXPECT_AS_FIRST(InterestRate);
  EXPECT_AS_FIRST(CompanyValue);
  EXPECT_AS_FIRST(Food);
  EXPECT_AS_FIRST(FoodBuyPrice);
  EXPECT_AS_FIRST(FoodSellPrice);
  EXPECT_AS_FIRST(YearBalance);
  EXPECT_AS_FIRST(LastYearBalance);
  EXPECT_AS_FIRST(TotalByKind);
  EXPECT_AS_FIRST(YearByKind);
  EXPECT_AS_FIRST(LastYearByKind);
  EXPECT_AS_FIRST(PartnerStatus);
  EXPECT_AS_FIRST(DatingPlaceOpen);
  EXPECT_AS_FIRST(PartnerPopularity);
  EXPECT_AS_FIRST(Pregnancy);
  EXPECT_AS_FIRST(PartnerFertility);
  EXPECT_AS_FIRST(ChildPopularity);
  EXPECT_AS_FIRST(ChildIsMale);
  EXPECT_AS_FIRST(ChildAge);
  EXPECT_AS_FIRST(ChildBirthSeason);
  EXPECT_AS_FIRST(ChildMarried);
  EXPECT_AS_FIRST(ChildHelpLeft);
  EXPECT_AS_FIRST(ChildLivingStandard);
  EXPECT_AS_FIRST(ChildName);
  EXPECT_AS_FIRST(ChildCount);
  EXPECT_AS_FIRST(StoryFlag1);
  EXPECT_AS_FIRST(StoryFlag11);
  EXPECT_AS_FIRST(RussiaStoryStage);
  EXPECT_AS_FIRST(UsaStoryStage);
  EXPECT_AS_FIRST(SanStoryStage);
  EXPECT_AS_FIRST(EfsTaxRate);
  EXPECT_AS_FIRST(GovTaxRate);
  EXPECT_AS_FIRST(EmployeeCount);
  EXPECT_AS_FIRST(FreeWorkUnits);
  EXPECT_AS_FIRST(EmployeeWage);
  EXPECT_AS_FIRST(EmployeeWageDemand);
  EXPECT_AS_FIRST(CurrentPlot);
  EXPECT_AS_FIRST(PlotCount);
  EXPECT_AS_FIRST(PlotPrice);
  EXPECT_AS_FIRST(PartyExists);
  EXPECT_AS_FIRST(EfsMember);
  EXPECT_AS_FIRST(PartyPopularity);
  EXPECT_AS_FIRST(KostejVisits);
  EXPECT_AS_FIRST(EfsSubsidy);
  EXPECT_AS_FIRST(FatherInLawHelpLeft);
  EXPECT_AS_FIRST(DogAge);
  EXPECT_AS_FIRST(BabaJagaPresent);
  EXPECT_AS_FIRST(HasMasterpiece);
  EXPECT_AS_FIRST(KostejBanished);
  EXPECT_AS_FIRST(IljaRefused);
  EXPECT_AS_FIRST(AdviserPost);
  EXPECT_AS_FIRST(RelativesHelpLeft);
  EXPECT_AS_FIRST(InitialBuildingsLeft);
  EXPECT_AS_FIRST(ProfilePortrait);
  EXPECT_AS_FIRST(NewsLists);
#undef EXPECT_AS_FIRST
  // The house that PlayAWhile put on the list must be gone.
  EXPECT_EQ(State.Buildings.Count(), 0);

  // From here on the values set before the second start must still be there.
  EXPECT_EQ(State.PartnerPortrait, 3);
  EXPECT_EQ(State.PartnerIntelligence, 7);
  EXPECT_EQ(State.PartnerBeauty, 8);
  EXPECT_EQ(State.PartnerLivingStandard, 4);
  EXPECT_EQ(State.PlayerName, "Franta");
  EXPECT_EQ(State.PreviewIsSavedGame, 1);
  EXPECT_EQ(State.CandidatePortraits.Items, (std::array<uint8_t, 3>{2, 2, 2}));
  EXPECT_EQ(State.AnnouncedNewsTopic, 3);
  EXPECT_EQ(Config.PlayMusic, 1);
}

// The old maps differ in the case of their names and must be found all the same. Numbers 1 to 3
// follow on from each other, 4 is missing, and 5 lies beyond the gap.
TEST_F(NewGameTest, ReplacesTheWorkingMapsOfAnEarlierGame) {
  for (const char* Name : {"Mapa1.sav", "mapa2.sav", "MAPA3.SAV", "Mapa5.sav"})
    ProgramDir.WriteRaw(std::string("Save/Workdir/") + Name, "old");

  StartNewGame();

  // The first map is not just removed but written anew from the current terrain.
  EXPECT_EQ(ProgramDir.ReadRaw("Save/Workdir/Mapa1.sav"), TemplateBytes());
  EXPECT_FALSE(FileExists("Save\\Workdir\\Mapa2.sav"));
  EXPECT_FALSE(FileExists("Save\\Workdir\\Mapa3.sav"));
  // After the first gap nothing is looked for.
  EXPECT_EQ(ProgramDir.ReadRaw("Save/Workdir/Mapa5.sav"), "old");
}

TEST_F(NewGameTest, AWorkingFolderThatCannotBeWrittenStopsTheStart) {
  // Removes the whole Save folder that SetUp made, so the map has nowhere to go.
  std::filesystem::remove_all(ProgramDir.Path() / "Save");
  // Stands outside the EXPECT_THROW, so the error has to come from the reset, where the map is
  // saved, and not from the preparation.
  PrepareGameStart();
  EXPECT_THROW(ResetStateForNewGame(), EInOutError);
}

}  // namespace
