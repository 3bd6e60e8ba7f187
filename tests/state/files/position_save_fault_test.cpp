// A save that cannot be carried out leaves the running game, the earlier position of that name
// and the working maps as they were, and tells the player.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/host.h"
#include "files/position_fixture.h"
#include "state/files/position.h"

namespace {

constexpr const char* CannotCreate = "\"! Uložení nebylo provedeno! Zkuste změnit název pozice!";

// Writes beyond Limit bytes fail (EFBIG) while the object lives; root is bound by it too.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t Limit) {
    getrlimit(RLIMIT_FSIZE, &Previous_);
    PreviousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit Lowered{Limit, Previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &Lowered);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Previous_);
    std::signal(SIGXFSZ, PreviousHandler_);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit Previous_{};
  void (*PreviousHandler_)(int) = nullptr;
};

class PositionSaveFaultTest : public SavedPositionTest {
 protected:
  void SetUp() override {
    SavedPositionTest::SetUp();
    Screen.SaveProgressBars = 0;
  }

  void ExpectNothingChanged() {
    EXPECT_EQ(FieldDifferences(GameBefore, State, TFields::All), std::vector<std::string>{});
    EXPECT_EQ(SavedFiles(), FilesBefore);
  }

  void ExpectOneErrorBox(const std::string& Text) {
    ASSERT_EQ(ScriptedHost.Boxes.size(), 1u);
    EXPECT_EQ(ScriptedHost.Boxes[0].Caption, "Uložení");
    EXPECT_EQ(ScriptedHost.Boxes[0].Flags, MB_ICONERROR);
    EXPECT_NE(ScriptedHost.Boxes[0].Text.find(Text), std::string::npos) << ScriptedHost.Boxes[0].Text;
  }
};

TEST_F(PositionSaveFaultTest, ForbiddenNamesAreRefusedBeforeAnythingIsWritten) {
  std::vector<std::string> Names = ForbiddenPositionNames();
  Names.insert(Names.end(), NamesNoNewPositionMayHave().begin(), NamesNoNewPositionMayHave().end());
  for (const std::string& Name : Names) {
    ScriptedHost.Boxes.clear();
    EXPECT_FALSE(SaveGameToSlot(Name)) << Name;
    ExpectOneErrorBox("Nemohu vytvořit adresář \"" + Name + CannotCreate);
    ExpectNothingChanged();
    EXPECT_EQ(Screen.SaveProgressBars, 0);  // nothing saving stands behind the box
  }
}

TEST_F(PositionSaveFaultTest, AFileStandingWhereThePositionMustBeIsLeftAlone) {
  ProgramDir.WriteRaw("Save/Jaro", "cizí soubor");
  FilesBefore = SavedFiles();
  EXPECT_FALSE(SaveGameToSlot("Jaro"));
  ExpectOneErrorBox("Nemohu vytvořit adresář \"Jaro" + std::string(CannotCreate));
  ExpectNothingChanged();
  EXPECT_EQ(Screen.SaveProgressBars, 0);  // nothing saving stands behind the box
}

TEST_F(PositionSaveFaultTest, ANameTheFileSystemRefusesEndsInTheBox) {
  const std::string Long(300, 'x');
  EXPECT_FALSE(SaveGameToSlot(Long));
  ExpectOneErrorBox("Nemohu vytvořit adresář \"" + Long + CannotCreate);
  ExpectNothingChanged();
  EXPECT_EQ(Screen.SaveProgressBars, 0);  // nothing saving stands behind the box
}

TEST_F(PositionSaveFaultTest, AWriteFailingHalfWayKeepsTheEarlierPosition) {
  {
    const TFileSizeLimit Limit(300);  // the maps fit, "animals.sav" does not
    EXPECT_FALSE(SaveGameToSlot("Hra"));
  }
  ExpectOneErrorBox("Pozici \"Hra\" se nepodařilo uložit!");
  // Told in Czech, not in the system's English "File too large".
  ExpectOneErrorBox("\nSoubor je příliš velký: Save\\.ukladani.Hra\\animals.sav");
  ExpectNothingChanged();
}

TEST_F(PositionSaveFaultTest, ADamagedWorkingMapStopsTheSaveAndThePlotShownStays) {
  std::string Damaged = PlotMap(2, 2);
  Damaged[10] = 36;
  ProgramDir.WriteRaw("Save/Workdir/Mapa2.sav", Damaged);
  FilesBefore = SavedFiles();
  EXPECT_FALSE(SaveGameToSlot("Hra"));
  ExpectOneErrorBox("Pozici \"Hra\" se nepodařilo uložit!");
  ExpectNothingChanged();  // plot 3 still shown, although plot 1 was read in between
  EXPECT_EQ(NewLogTexts().back().rfind("Uložení hry se nezdařilo: ", 0), 0u);
}

TEST_F(PositionSaveFaultTest, ANewPositionFailingHalfWayLeavesNoFolder) {
  {
    const TFileSizeLimit Limit(300);
    EXPECT_FALSE(SaveGameToSlot("Nová"));
  }
  ExpectOneErrorBox("Pozici \"Nová\" se nepodařilo uložit!");
  ExpectNothingChanged();
  EXPECT_EQ(ListSavedPositions(), std::vector<std::string>{"Hra"});
}

}  // namespace
