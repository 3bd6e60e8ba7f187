// A save or a load that cannot be carried out names its real cause in the box and in the log: a
// folder that cannot be written, a full disk, a state that could not be read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "platform/disk_faults.h"
#include "platform/host.h"
#include "files/position_fixture.h"
#include "support/log_reader.h"
#include "state/files/position.h"

namespace fs = std::filesystem;

namespace {

bool Logged(const std::vector<std::string>& Log, const std::string& Text) {
  return std::find(Log.begin(), Log.end(), Text) != Log.end();
}

constexpr const char* SaveFailed = "Pozici \"Hra\" se nepodařilo uložit! Uložení nebylo provedeno, dříve uložené pozice zůstaly beze změny.\n";
constexpr const char* LoadFailed = "Uloženou hru se nepodařilo nahrát!\n";

class PositionRefusalTest : public SavedPositionTest {
 protected:
  void TearDown() override {
    StopDiskFaults();
    SavedPositionTest::TearDown();
  }

  // The one box shown, "" when there was none or more.
  std::string OnlyBox() const { return ScriptedHost.Boxes.size() == 1 ? ScriptedHost.Boxes[0].Text : ""; }

  // The operation refused, with the box Box and the log line LogLine, and nothing changed.
  void ExpectRefused(const std::function<bool()>& Operation, const std::string& Box, const std::string& LogLine) {
    EXPECT_FALSE(Operation());
    EXPECT_EQ(OnlyBox(), Box);
    EXPECT_TRUE(Logged(NewLogTexts(), LogLine)) << LogLine;
    EXPECT_EQ(FieldDifferences(GameBefore, State, TFields::All), std::vector<std::string>{});
    EXPECT_EQ(SavedFiles(), FilesBefore);
    EXPECT_EQ(FolderEntriesOfSave(), (std::vector<std::string>{"Hra", "Workdir"}));
  }
};

// "Save" read-only, the positions and the working folder in it writable. Permissions do not bind
// root, so each case runs in a child process that gives up root first and tells its outcome by
// its exit code (what it saw goes to its error output).
TEST_F(PositionRefusalTest, AReadOnlySaveFolderIsNamedAsTheCause) {
  for (const auto& Entry : fs::recursive_directory_iterator(ProgramDir.Path()))
    fs::permissions(Entry.path(), Entry.is_directory() ? fs::perms::all : fs::perms::owner_read | fs::perms::owner_write |
                                                                              fs::perms::group_read | fs::perms::group_write |
                                                                              fs::perms::others_read | fs::perms::others_write);
  fs::permissions(ProgramDir.Path(), fs::perms::all);
  fs::permissions(ProgramDir.Path() / "Save", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  struct TCase {
    const char* Label;
    std::function<bool()> Operation;
    std::string Box;
  };
  const TCase Cases[] = {
      {"load", [] { return LoadGameFromSlot("Hra"); },
       LoadFailed + std::string("Složka Save není zapisovatelná: Save\\.Workdir.nove")},
      {"save over", [] { return SaveGameToSlot("Hra"); },
       SaveFailed + std::string("Složka Save není zapisovatelná: Save\\.ukladani.Hra")},
      {"new save", [] { return SaveGameToSlot("Nova"); },
       "Nemohu vytvořit adresář \"Nova\"! Uložení nebylo provedeno! Zkuste změnit název pozice!\nSložka Save není "
       "zapisovatelná: Save\\.ukladani.Nova"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    EXPECT_EXIT(
        {
          constexpr uid_t Nobody = 65534;
          if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) std::_Exit(2);
          const bool Refused = !Case.Operation();
          const std::string Cause = Case.Box.substr(Case.Box.find('\n') + 1);
          const std::vector<std::string> Log = LogTexts();
          const bool CauseLogged = Logged(Log, Cause) || Logged(Log, "Uložení hry se nezdařilo: " + Cause);
          std::cerr << OnlyBox() << "\n";
          std::_Exit(Refused && OnlyBox() == Case.Box && CauseLogged ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
  EXPECT_EQ(SavedFiles(), FilesBefore);
}

TEST_F(PositionRefusalTest, AFullDiskIsNamedAsTheCause) {
  FailDiskSteps(dsNeedingRoom, ENOSPC, "");
  ExpectRefused([] { return LoadGameFromSlot("Hra"); }, LoadFailed + std::string("Disk je plný: Save\\.Workdir.nove"),
                "Nelze nahrát uložená hra!");
  ScriptedHost.Boxes.clear();
  ExpectRefused([] { return SaveGameToSlot("Hra"); }, SaveFailed + std::string("Disk je plný: Save\\.ukladani.Hra"),
                "Uložení hry se nezdařilo: Disk je plný: Save\\.ukladani.Hra");
}

// A state that the loader would refuse is refused at save time, before anything is written,
// naming the file and the field; the player is not told that the game was saved.
TEST_F(PositionRefusalTest, AStateThatCouldNotBeReadBackIsNotSaved) {
  struct TCase {
    const char* Label;
    std::function<void(TGameState&)> Spoil;
    const char* Cause;
  };
  const TCase Cases[] = {
      {"negative debt", [](TGameState& S) { S.Debt = -1713; },
       "Stav hry nelze uložit do souboru money.sav: Debt je -1713, povoleno 0..1000000000000000."},
      {"season", [](TGameState& S) { S.Season = 5; }, "Stav hry nelze uložit do souboru other1.sav: Season je 5, povoleno 1..4."},
      {"building beyond the plots", [](TGameState& S) { S.Buildings[1].Plot = 4; },
       "Stav hry nelze uložit do souboru buildings.sav: budova stojí na pozemku č.4, pozemků je 3."},
      {"news item", [](TGameState& S) { S.NewsLists[2].push_back(22); },
       "Stav hry nelze uložit do souboru news.sav: číslo zprávy je 22, povoleno 0..21."},
      {"herd", [](TGameState& S) { S.GoatMales[3] = -1; },
       "Stav hry nelze uložit do souboru animals.sav: GoatMales je -1, povoleno 0..1000000."},
  };
  const TGameState Sound = GameBefore;
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Label);
    State = Sound;
    Case.Spoil(State);
    GameBefore = State;
    ScriptedHost.Boxes.clear();
    ExpectRefused([] { return SaveGameToSlot("Hra"); }, SaveFailed + std::string(Case.Cause),
                  "Uložení hry se nezdařilo: " + std::string(Case.Cause));
    EXPECT_FALSE(Logged(NewLogTexts(), "Hra byla uložena"));
  }
}

}  // namespace
