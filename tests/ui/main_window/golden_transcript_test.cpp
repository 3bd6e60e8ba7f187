// A year of four turns on the main window compared with a transcript kept under golden/: the log
// lines without their time, every box with its answer, and a digest of the state after each
// turn. Any change in the order of draws, bookings or texts shows here.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/log_reader.h"
#include "turn_window_fixture.h"

namespace {

namespace fs = std::filesystem;

// The path comes from this source file's own location, so the golden files are found whatever the
// working folder is, as long as the path the compiler recorded can still be reached.
fs::path GoldenPath(const std::string& Name) {
  return fs::path(__FILE__).parent_path() / "golden" / (Name + ".txt");
}

// Binary mode keeps the line ends as they are, so the comparison is byte for byte. A file that
// cannot be opened gives an empty string, which is why the test asserts that the file exists
// first.
std::string ReadFile(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

template <class TArray>
std::string Joined(const TArray& Values) {
  // The separator is left out while the text is still empty: 12, 3, 2, 1 becomes "12 3 2 1", with
  // no space at either end.
  std::string Text;
  for (const auto& Value : Values) Text += (Text.empty() ? "" : " ") + IntToStr(Value);
  return Text;
}

// The int casts make small integer fields print as numbers, since a stream writes a uint8_t as a
// character. The random seed is part of the digest so that an extra or missing draw shows even
// when no other value has changed.
std::string StateDigest(TForm1& Window) {
  const TGameState& S = State;
  std::ostringstream Out;
  Out << "  calendar: year " << S.Year << ", season " << int(S.Season) << "\n"
      << "  money " << S.Money << ", debt " << S.Debt << ", company " << S.CompanyValue
      << ", food " << S.Food << ", year balance " << S.YearBalance << "\n"
      << "  year by kind: " << Joined(S.YearByKind) << "\n"
      << "  total by kind: " << Joined(S.TotalByKind) << "\n"
      << "  food prices: buy " << int(S.FoodBuyPrice) << ", sell " << int(S.FoodSellPrice)
      << ", price index " << S.PriceIndex << ", inspection " << int(S.InspectionDone) << "\n"
      << "  staff count " << Joined(S.EmployeeCount) << "; free " << Joined(S.FreeWorkUnits)
      << "; wage " << Joined(S.EmployeeWage) << "; demand " << Joined(S.EmployeeWageDemand) << "\n"
      << "  help left: father-in-law " << int(S.FatherInLawHelpLeft) << ", relatives "
      << int(S.RelativesHelpLeft) << ", children " << Joined(S.ChildHelpLeft) << "\n"
      << "  screen stage " << int(S.ScreenStage) << ", buildings " << S.Buildings.Count()
      << ", random seed " << RandSeed << "\n"
      << "  status bar:";
  for (int Panel = 0; Panel < 7; ++Panel) Out << " [" << Window.StatusBar1.Panels(Panel).Text() << "]";
  Out << "\n";
  return Out.str();
}

// Log lines and boxes in the order they happened.
class TTranscript {
 public:
  // The hook keeps a pointer to this object, so the transcript must stay in place and alive while
  // the host can still show boxes. Waiting log lines are taken before the box is written, which
  // puts them ahead of it as they happened.
  explicit TTranscript(TTurnHost& Host) {
    Host.OnBox = [this](const TMessageBoxRecord& Box) {
      TakeNewLogLines();
      Text_ += "box: " + Box.Caption + " | flags " + IntToStr(Box.Flags) + " | answer " +
               IntToStr(Box.Answer) + " | " + Box.Text + "\n";
    };
  }
  void Heading(const std::string& Line) { Text_ += Line + "\n"; }
  void TakeNewLogLines() {
    const std::vector<std::string> Lines = LogTexts();
    for (; LinesTaken_ < Lines.size(); ++LinesTaken_) Text_ += "log: " + Lines[LinesTaken_] + "\n";
  }
  void Digest(TForm1& Window) { Text_ += StateDigest(Window); }
  const std::string& Text() const { return Text_; }

 private:
  std::string Text_;
  size_t LinesTaken_ = 0;
};

struct TScenario {
  const char* Name;
  std::function<void(TTurnHost&)> Prepare;
};

// GoogleTest finds this by the argument's type and prints the scenario's name, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const TScenario& Scenario, std::ostream* Out) { *Out << Scenario.Name; }

// A farm short of money with underpaid staff, a family that still helps and a bank that lends.
void PrepareTroubledFarm(TTurnHost& Host) {
  TGameState& S = State;
  Config.ShowMinorEvents = 1;
  S.EmployeeCount.Items = {12, 3, 2, 1};
  S.FreeWorkUnits.Items = {4, 0, 1, 0};
  S.EmployeeWageDemand.Items = {3100, 4300, 6100, 3400};
  S.PartnerStatus = psWife;
  S.PartnerLivingStandard = 4;
  S.PartnerPopularity = 6;
  S.FatherInLawHelpLeft = 1;
  S.ChildCount = 2;
  S.ChildName.Items = {"Petr", "Jana", "", "", ""};
  S.ChildPopularity.Items = {7, 6, 0, 0, 0};
  S.ChildIsMale[0] = 1;
  S.ChildMarried[0] = 1;
  S.ChildLivingStandard[0] = 3;
  S.ChildHelpLeft[0] = 1;
  S.ChildHelpLeft[1] = 2;  // not married: no help
  S.RelativesHelpLeft = 1;
  S.Money = 3000;
  S.Debt = 100000;
  S.EfsSubsidy = 1;
  S.PartyExists[ptGovernment] = 1;
  S.GovTaxRate = 10;
  S.EfsMember = 1;
  S.EfsTaxRate = 5;
  // The year and the total start equal, and the balance below is their sum: 40000 - 5000 = 35000.
  // Changing one of these amounts means changing the balance with it.
  S.YearByKind[mkAnimalSale] = S.TotalByKind[mkAnimalSale] = 40000;
  S.YearByKind[mkAnimalFeed] = S.TotalByKind[mkAnimalFeed] = -5000;
  S.YearBalance = 35000;
  S.InspectionDone = 1;
  S.FoodSellPrice = 70;
  S.FoodBuyPrice = 90;
  // The answers belong to the boxes in the order they come up, so a question added or dropped in a
  // turn shifts the ones after it.
  Host.QueueAnswers({IDNO, IDYES, IDNO, IDNO, IDYES, IDNO, IDYES, IDNO});
}

class GoldenTranscriptTest : public TurnWindowTest, public testing::WithParamInterface<TScenario> {};

TEST_P(GoldenTranscriptTest, AYearOfFourTurnsMatchesItsTranscript) {
  GetParam().Prepare(Host);
  TTranscript Transcript(Host);
  // The turns share one state, so a difference in an early turn usually spreads to the later
  // digests; look at the first one that differs.
  for (int Turn = 1; Turn <= 4; ++Turn) {
    Transcript.Heading("== turn " + IntToStr(Turn));
    RunTurn();
    // Picks up what was logged after the turn's last box, or the whole turn's log if no box came
    // up.
    Transcript.TakeNewLogLines();
    Transcript.Heading("-- state after turn " + IntToStr(Turn));
    Transcript.Digest(Window);
  }

  // A changed turn writes its new transcript where BRUMO_GOLDEN_OUT says, to be checked by hand
  // before it replaces the golden one.
  if (const char* Folder = std::getenv("BRUMO_GOLDEN_OUT"))
    std::ofstream(fs::path(Folder) / (std::string(GetParam().Name) + ".txt"), std::ios::binary) << Transcript.Text();
  // The new transcript is written before this point, so a scenario that has no golden file yet
  // still gets one to check before the assertion stops the test.
  const fs::path Golden = GoldenPath(GetParam().Name);
  ASSERT_TRUE(fs::exists(Golden)) << Golden;
  EXPECT_EQ(ReadFile(Golden), Transcript.Text());
}

// The name serves as the test's suffix and as the golden file's name, so it must be unique and
// keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenarios, GoldenTranscriptTest,
                         testing::Values(TScenario{"fresh_year", [](TTurnHost&) {}},
                                         TScenario{"troubled_year", PrepareTroubledFarm}),
                         [](const testing::TestParamInfo<TScenario>& Info) { return std::string(Info.param.Name); });

}  // namespace
