/*
 * Builds whole games that differ by seed, and compares game states and saved files. MakeRichGame
 * fills State and writes one working map per plot, while the FieldChecks table drives both
 * FieldDifferences and FieldNames, so the two agree on which fields count as saved. FilesUnder
 * takes a snapshot of a folder as a map from path to bytes. SavedPositionTest joins these: game 1
 * lies saved as "Hra", game 2 is the live one, and GameBefore and FilesBefore hold the state a
 * test can compare with afterwards.
 */
#include "files/position_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "state/files/position.h"
#include "state/kinds.h"

namespace fs = std::filesystem;

namespace {

// One row per compared field. Same is a plain function pointer, so a row's lambda can capture
// nothing.
struct TFieldCheck {
  const char* Name;
  bool Saved;
  bool (*Same)(const TGameState& A, const TGameState& B);
};

// A list that exists but is empty differs from one that does not exist. The counts are compared
// first, so the loop indexes both lists within range; the order of the buildings matters.
bool SameBuildings(const TGameState& A, const TGameState& B) {
  if (A.Buildings.Exists() != B.Buildings.Exists() || A.Buildings.Count() != B.Buildings.Count())
    return false;
  for (int32_t i = 0; i < A.Buildings.Count(); ++i)
    if (!(A.Buildings[i] == B.Buildings[i])) return false;
  return true;
}

// clang-format off
#define SAVED(Field) {#Field, true, [](const TGameState& A, const TGameState& B) { return A.Field == B.Field; }},
// Both macros end in a comma, so rows stand side by side without one, and the name is made from
// the field itself and cannot drift from it.
#define UNSAVED(Field) {#Field, false, [](const TGameState& A, const TGameState& B) { return A.Field == B.Field; }},

// A field without a row here is never compared, so a new field of TGameState needs one, on the
// side that matches whether a position stores it. Buildings has its own row because it is compared
// by SameBuildings instead of ==. The row order is the order of the names returned below.
const TFieldCheck FieldChecks[] = {
    UNSAVED(PreviewIsSavedGame) UNSAVED(ScreenStage) UNSAVED(IntroScroll) UNSAVED(IntroText)
    UNSAVED(GameStartTicks)
    SAVED(CowFemales) SAVED(CowMales) SAVED(GoatFemales) SAVED(GoatMales) SAVED(PigFemales)
    SAVED(PigMales) SAVED(GooseFemales) SAVED(GooseMales) SAVED(HenFemales) SAVED(HenMales)
    SAVED(RabbitFemales) SAVED(RabbitMales) SAVED(CowYoungExpected) SAVED(CowYoung)
    SAVED(GoatYoungExpected) SAVED(GoatYoung) SAVED(PigYoungExpected) SAVED(PigYoung)
    SAVED(GooseYoung) SAVED(HenYoung) SAVED(RabbitYoung)
    SAVED(AnimalFemalePrice) SAVED(AnimalMalePrice) SAVED(AnimalYoungPrice)
    SAVED(LargeBuildingPrice) SAVED(SmallBuildingPrice)
    {"Buildings", true, SameBuildings},
    SAVED(EmployeeCount) SAVED(FreeWorkUnits) SAVED(EmployeeWage) SAVED(EmployeeWageDemand)
    SAVED(PartnerStatus) SAVED(PartnerPortrait) SAVED(PartnerIntelligence) SAVED(PartnerBeauty)
    SAVED(PartnerLivingStandard) SAVED(Pregnancy) SAVED(PartnerFertility) SAVED(ChildCount)
    SAVED(RelativesHelpLeft) SAVED(ChildAge) SAVED(ChildBirthSeason) SAVED(PartnerPopularity)
    SAVED(ChildPopularity) SAVED(ChildIsMale) SAVED(ChildMarried) SAVED(ChildHelpLeft)
    SAVED(ChildLivingStandard) SAVED(ChildName) UNSAVED(FatherInLawHelpLeft) SAVED(DogAge)
    SAVED(StoryFlag1) SAVED(RussiaStoryStage) SAVED(EfsTaxRate) SAVED(GovTaxRate)
    SAVED(UsaStoryStage) SAVED(SanStoryStage) SAVED(PartyPopularity) SAVED(KostejVisits)
    SAVED(EfsSubsidy) SAVED(DatingPlaceOpen) SAVED(StoryFlag11) SAVED(PartyExists)
    SAVED(EfsMember) SAVED(KostejBanished) SAVED(IljaRefused) SAVED(HasMasterpiece)
    SAVED(BabaJagaPresent) SAVED(InspectionDone) SAVED(AdviserPost) SAVED(NewsLists)
    SAVED(Money) SAVED(YearBalance) SAVED(LastYearBalance) SAVED(TotalByKind) SAVED(YearByKind)
    SAVED(LastYearByKind) SAVED(Debt) SAVED(CompanyValue)
    SAVED(PlayerName) SAVED(CompanyName) SAVED(Religion) SAVED(PlayerPortrait) SAVED(Season)
    SAVED(Year) SAVED(CurrentPlot) SAVED(PlotCount) SAVED(InterestRate) SAVED(FoodBuyPrice)
    SAVED(FoodSellPrice) SAVED(PlotPrice) SAVED(Food) SAVED(PriceIndex) SAVED(ElectricitySupply)
    SAVED(WaterSupply) SAVED(TerrainMap)
    UNSAVED(MapCommand) UNSAVED(InitialBuildingsLeft) UNSAVED(SavedFreeCommand)
    UNSAVED(SelectedTile) UNSAVED(SelectedBuilding) UNSAVED(ProfilePortrait)
    UNSAVED(PlayerPortraitCount) UNSAVED(PartnerPortraitCount) UNSAVED(CandidatePortraits)
    UNSAVED(AnnouncedNewsTopic)
};

#undef SAVED
#undef UNSAVED
// clang-format on

}  // namespace

std::vector<std::string> FieldDifferences(const TGameState& A, const TGameState& B, TFields Kind) {
  std::vector<std::string> Names;
  for (const TFieldCheck& Check : FieldChecks) {
    // Kind All takes every row; otherwise the row's flag must match the kind. With TFields::Saved,
    // Money gives true == true and is compared, while MapCommand gives true == false and is
    // skipped.
    const bool Wanted = Kind == TFields::All || (Kind == TFields::Saved) == Check.Saved;
    if (Wanted && !Check.Same(A, B)) Names.push_back(Check.Name);
  }
  return Names;
}

// Uses the same filter and order as FieldDifferences, so the two lists are equal exactly when
// every selected field differs.
std::vector<std::string> FieldNames(TFields Kind) {
  std::vector<std::string> Names;
  for (const TFieldCheck& Check : FieldChecks)
    if (Kind == TFields::All || (Kind == TFields::Saved) == Check.Saved) Names.push_back(Check.Name);
  return Names;
}

// Covers the empty name, characters Windows bars from file names, names that act as paths, dots or
// spaces at either end, control characters, and the working folder's own name in several mixes of
// case. The literals are split before "b" because a hex escape would otherwise take that letter as
// another digit.
const std::vector<std::string>& ForbiddenPositionNames() {
  // clang-format off
  static const std::vector<std::string> Names = {
      "", "Hra?", "a|b", "a\"b", "a*b", "a/b", "a:b", "a<b", "a>b", "a\\b",
      "..\\Hra", "..", ".", "...", " Hra", "Hra ", ".Hra", "Hra.",
      "a\tb", "a\nb", "a\x7f" "b", "a\xc2\x85" "b",  // DEL, the C1 control NEL
      "Workdir", "WORKDIR", "wOrKdIr"};
  // clang-format on
  return Names;
}

const std::vector<std::string>& NamesNoNewPositionMayHave() {
  // a lone no-break space, no-break spaces at either end, letters the code page lacks, no UTF-8
  static const std::vector<std::string> Names = {"\xc2\xa0", "\xc2\xa0Hra", "Hra\xc2\xa0",
                                                 "\xe5\x90\x8d\xe5\x89\x8d", "Hra\xe9", "Hra\xff\xfe"};
  // The lone \xe9 opens a three-byte UTF-8 sequence that never continues, and \xff and \xfe occur
  // in no UTF-8 text.
  return Names;
}

// Gives 192 bytes, one per tile, each from 0 to 35. Seed 1, plot 2, tile 1 is (7 + 10 + 11) % 36 =
// 28, and tile 3 wraps from 42 to 6. The same tile shifts by 5 with the next plot and by 11 with
// the next seed, so a map mixed up between plots or games shows.
std::string PlotMap(int Seed, int Plot) {
  std::string Bytes;
  for (int Tile = 1; Tile <= 192; ++Tile)
    Bytes.push_back(static_cast<char>((Tile * 7 + Plot * 5 + Seed * 11) % 36));
  return Bytes;
}

// Folders are left out, so an empty one leaves no trace here. Root must exist, or the iterator
// throws.
std::map<std::string, std::string> FilesUnder(const fs::path& Root) {
  std::map<std::string, std::string> Files;
  for (const auto& Entry : fs::recursive_directory_iterator(Root)) {
    if (!Entry.is_regular_file()) continue;
    // Binary mode matters: map bytes run from 0 to 35 and include 10, 13 and 26, which text mode
    // on Windows may translate or take as the end of the file.
    std::ifstream In(Entry.path(), std::ios::binary);
    Files[fs::relative(Entry.path(), Root).generic_string()] =
        std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
  }
  return Files;
}

void PositionTest::SetUp() {
  StateTest::SetUp();
  ProgramDir.MakeFolders("Save/Workdir");
}

// Plots must be at least 1, since one plot is shown. Seeds of the same parity share all the Seed %
// 2 flags, so two games meant to differ in these need an odd and an even seed, such as 1 and 2.
// Maps of plots above Plots from an earlier call stay on the disk.
void PositionTest::MakeRichGame(int Seed, int Plots) {
  TGameState& S = State;
  const int K = Seed * 100;  // every number of one game differs from those of another

  S.PreviewIsSavedGame = uint8_t(Seed % 2);
  S.ScreenStage = uint8_t(4 + Seed);
  S.IntroScroll = K + 1;
  S.IntroText = {"Úvod č." + std::to_string(Seed)};
  S.GameStartTicks = K + 2;

  FillFrom(S.CowFemales, K + 10);
  FillFrom(S.CowMales, K + 21);
  FillFrom(S.GoatFemales, K + 32);
  FillFrom(S.GoatMales, K + 40);
  FillFrom(S.PigFemales, K + 48);
  FillFrom(S.PigMales, K + 57);
  FillFrom(S.GooseFemales, K + 66);
  FillFrom(S.GooseMales, K + 74);
  FillFrom(S.HenFemales, K + 82);
  FillFrom(S.HenMales, K + 86);
  FillFrom(S.RabbitFemales, K + 90);
  FillFrom(S.RabbitMales, K + 95);
  S.CowYoungExpected = K + 3;
  S.CowYoung = K + 4;
  S.GoatYoungExpected = K + 5;
  S.GoatYoung = K + 6;
  S.PigYoungExpected = K + 7;
  S.PigYoung = K + 8;
  S.GooseYoung = K + 9;
  // Too large for 16 bits, so a narrower store would change it.
  S.HenYoung = 100000 * Seed;
  S.RabbitYoung = K + 11;
  FillFrom(S.AnimalFemalePrice, 4000 * Seed);
  FillFrom(S.AnimalMalePrice, 5000 * Seed);
  FillFrom(S.AnimalYoungPrice, 8000 * Seed);
  FillFrom(S.LargeBuildingPrice, 450000 * Seed);
  FillFrom(S.SmallBuildingPrice, 50000 * Seed);

  S.Buildings.Create();
  // One house, then three buildings for each plot: 3 plots append 10. The last value of a
  // warehouse, 10001 for Seed 1, needs both of its bytes.
  S.Buildings.Append({bkHouse, 100, uint8_t(Seed), uint8_t(Seed + 1), 0, 18, 1, 0, 0});
  for (int Plot = 1; Plot <= Plots; ++Plot) {
    const auto P = static_cast<uint8_t>(Plot);
    S.Buildings.Append({uint8_t(bkHenHouse + Seed), uint8_t(90 - Plot), 0, 1, 2, uint8_t(40 + Plot), P, 0,
                        uint16_t(50 * Seed)});
    S.Buildings.Append(
        {bkLargeWarehouse, uint8_t(60 + Seed), 0, 0, 0, uint8_t(100 + Plot), P, 0, uint16_t(10000 + Seed)});
    S.Buildings.Append({bkTemple, 77, 1, 1, 1, uint8_t(150 + Seed), P, 0, 1});
  }

  FillFrom(S.EmployeeCount, Seed);
  FillFrom(S.FreeWorkUnits, Seed + 4);
  FillFrom(S.EmployeeWage, 2000 * Seed);
  FillFrom(S.EmployeeWageDemand, 2100 * Seed);

  S.PartnerStatus = uint8_t(Seed);  // fiancée or wife
  S.PartnerPortrait = uint8_t(Seed + 2);
  S.PartnerIntelligence = uint8_t(Seed + 6);
  S.PartnerBeauty = uint8_t(Seed + 7);
  S.PartnerLivingStandard = uint8_t(Seed + 3);
  S.Pregnancy = uint8_t(Seed);
  S.PartnerFertility = uint8_t(Seed);
  S.ChildCount = uint8_t(Seed + 1);
  S.RelativesHelpLeft = uint8_t(Seed + 1);
  // The slots past ChildCount are filled too: Seed 1 counts 2 children, yet the third slot has age
  // 1 and a name. FieldChecks compares the whole arrays.
  S.ChildAge = {{18, 12, uint8_t(Seed), 0, 0}};
  S.ChildBirthSeason = {{1, 3, uint8_t(Seed), 0, 0}};
  S.PartnerPopularity = uint8_t(Seed + 6);
  S.ChildPopularity = {{9, 7, uint8_t(Seed), 0, 0}};
  S.ChildIsMale = {{1, 0, uint8_t(Seed % 2), 0, 0}};
  S.ChildMarried = {{1, uint8_t(Seed % 2), 0, 0, 0}};
  S.ChildHelpLeft = {{uint8_t(Seed), 0, 0, 0, 0}};
  S.ChildLivingStandard = {{uint8_t(Seed + 4), 0, 0, 0, 0}};
  S.ChildName = {{"Václav " + std::to_string(Seed), "Růžena", "Ondřej", "", ""}};
  S.FatherInLawHelpLeft = uint8_t(Seed + 1);
  S.DogAge = uint8_t(Seed + 2);

  S.StoryFlag1 = uint8_t(Seed % 2);
  S.RussiaStoryStage = uint8_t(Seed);
  S.EfsTaxRate = uint8_t(Seed + 4);
  S.GovTaxRate = uint8_t(Seed + 5);
  S.UsaStoryStage = uint8_t(Seed + 1);
  S.SanStoryStage = uint8_t(Seed + 2);
  FillFrom(S.PartyPopularity, Seed);
  S.KostejVisits = uint8_t(Seed);
  S.EfsSubsidy = uint8_t(Seed);
  // The second and last flags are opposites, so Seed 1 gives 1,1,1,0,1,0 and Seed 2 gives
  // 1,0,1,0,1,1.
  S.DatingPlaceOpen = {{1, uint8_t(Seed % 2), 1, 0, 1, uint8_t(1 - Seed % 2)}};
  S.StoryFlag11 = uint8_t(Seed % 2);
  S.PartyExists = {{1, 1, 0, 1, uint8_t(Seed % 2), 1, 0}};
  S.EfsMember = uint8_t(Seed % 2);
  S.KostejBanished = uint8_t(Seed % 2);
  S.IljaRefused = uint8_t(Seed % 2);
  S.HasMasterpiece = uint8_t(Seed % 2);
  S.BabaJagaPresent = uint8_t(Seed % 2);
  S.InspectionDone = uint8_t(Seed % 2);
  S.AdviserPost = uint8_t(Seed % 2);
  // Element 0 holds each topic's count, as after a save.
  S.NewsLists[ntHome] = {3, 0, 18, uint16_t(18 + Seed)};
  S.NewsLists[ntWorld] = {4, 3, 4, 6, uint16_t(11 + Seed)};
  // The same for every seed, as are the two empty lists below; NewsLists as a whole still differs
  // through the home and world lists.
  S.NewsLists[ntEconomy] = {1, 2};
  S.NewsLists[ntCuriosities] = {0};
  S.NewsLists[ntSport] = {0};

  S.Money = 1234567LL * Seed;
  FillFrom(S.TotalByKind, -50000 * Seed);
  FillFrom(S.YearByKind, 7000 * Seed);
  FillFrom(S.LastYearByKind, 9000 * Seed);
  // The sum of eight numbers rising by one from the start given to YearByKind: 7000 to 7007 make
  // 56028 for Seed 1. The next line does the same from 9000.
  S.YearBalance = 8 * 7000LL * Seed + 28;
  S.LastYearBalance = 8 * 9000LL * Seed + 28;
  S.Debt = 300000LL * Seed;
  // Above 4294967296, so it fits only in 64 bits.
  S.CompanyValue = 5000000000LL + Seed;

  S.PlayerName = "Jiří Novák " + std::to_string(Seed);
  S.CompanyName = "Statek U Lípy " + std::to_string(Seed);
  S.Religion = uint8_t(Seed + 2);
  S.PlayerPortrait = uint8_t(Seed + 3);
  S.Season = uint8_t(Seed + 1);
  S.Year = 10 + Seed;
  S.PlotCount = uint8_t(Plots);
  // Seed 1 with 3 plots shows plot 2, Seed 2 shows plot 3; the minimum keeps the shown plot among
  // those that exist.
  S.CurrentPlot = uint8_t(std::min(Plots, Seed + 1));
  S.InterestRate = uint8_t(5 + Seed);
  S.FoodBuyPrice = uint8_t(80 + Seed);
  S.FoodSellPrice = uint8_t(75 + Seed);
  S.PlotPrice = 2500000 + Seed;
  S.Food = 500 + Seed;
  S.PriceIndex = 100 + Seed;
  S.ElectricitySupply = 5 + Seed;
  S.WaterSupply = 6 + Seed;

  // These fields are UNSAVED rows in FieldChecks. They get values by seed all the same, so that a
  // load or save that touches them can be noticed.
  S.MapCommand = uint8_t(Seed + 30);
  S.InitialBuildingsLeft = uint8_t(Seed % 2);
  S.SavedFreeCommand = uint8_t(Seed + 40);
  S.SelectedTile = uint8_t(Seed + 50);
  S.SelectedBuilding = Seed;
  S.ProfilePortrait = uint8_t(Seed + 1);
  S.PlayerPortraitCount = uint8_t(Seed + 7);
  S.PartnerPortraitCount = uint8_t(Seed + 8);
  S.CandidatePortraits = {{uint8_t(Seed), uint8_t(Seed + 1), uint8_t(Seed + 2)}};
  S.AnnouncedNewsTopic = uint8_t(Seed);

  for (int Plot = 1; Plot <= Plots; ++Plot)
    ProgramDir.WriteRaw("Save/Workdir/Mapa" + std::to_string(Plot) + ".sav", PlotMap(Seed, Plot));
  // The shown plot's terrain equals its working map on the disk. TerrainMap counts tiles from 1
  // and the string from 0, hence Tile - 1.
  const std::string Shown = PlotMap(Seed, S.CurrentPlot);
  for (int Tile = 1; Tile <= 192; ++Tile) S.TerrainMap[Tile] = static_cast<uint8_t>(Shown[Tile - 1]);
}

// Looks at one level only and lists files and folders alike, including names that begin with a
// dot.
std::vector<std::string> PositionTest::FolderEntriesOfSave() const {
  std::vector<std::string> Names;
  for (const auto& Entry : std::filesystem::directory_iterator(ProgramDir.Path() / "Save"))
    Names.push_back(Entry.path().filename().string());
  // Directory iteration has no set order, so the names are sorted to compare with a fixed list.
  std::sort(Names.begin(), Names.end());
  return Names;
}

void SavedPositionTest::SetUp() {
  PositionTest::SetUp();
  MakeRichGame(1, 3);
  // A failed assertion here ends SetUp, and GoogleTest then skips the test body.
  ASSERT_TRUE(SaveGameToSlot("Hra"));
  // Replaces the live game and the working maps after the save, so the position and the game in
  // play differ and a load has something to change.
  MakeRichGame(2, 3);
  // Both snapshots must come after the second game is made, or they would describe the first one.
  GameBefore = State;
  FilesBefore = SavedFiles();
  NewLogTexts();
}
