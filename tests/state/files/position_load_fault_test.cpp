// A position that cannot be loaded whole is not loaded at all: the box and the log line, and the
// game state and every file under "Save" as they were.
#include <gtest/gtest.h>

#include <functional>

#include "platform/host.h"
#include "files/position_fixture.h"
#include "state/files/position.h"

namespace {

// Each row of the table pairs a way of damaging a stored position with the name to load. The one
// parameterised test saves a three-plot game, applies the row's damage, fills the state with a
// second game and snapshots state and files. Only then does it try the load, so the damage itself
// belongs to the "before" picture and any difference found afterwards was made by the load.
struct TLoadFault {
  const char* Label;
  std::function<void(const TTempProgramDir& Dir)> Damage;  // applied to the position "Hra"
  const char* Name = "Hra";
};

// Found by googletest through the argument's namespace; failures then print the label, not the raw
// bytes of the struct.
void PrintTo(const TLoadFault& Fault, std::ostream* Out) { *Out << Fault.Label; }

// The capture by value copies File, so the stored function outlives the temporary string it was
// made from.
std::function<void(const TTempProgramDir&)> Remove(const std::string& File) {
  return [=](const TTempProgramDir& Dir) { std::filesystem::remove(Dir.Path() / "Save/Hra" / File); };
}
// The size stays the same, so only the value can be refused. Offset must lie inside the file, as
// the index is not checked.
std::function<void(const TTempProgramDir&)> Patch(const std::string& File, size_t Offset, uint8_t Value) {
  return [=](const TTempProgramDir& Dir) {
    std::string Bytes = Dir.ReadRaw("Save/Hra/" + File);
    Bytes[Offset] = static_cast<char>(Value);
    Dir.WriteRaw("Save/Hra/" + File, Bytes);
  };
}
// One missing byte is the smallest shortfall. An empty file would stay empty, and its row would
// test nothing.
std::function<void(const TTempProgramDir&)> Truncate(const std::string& File) {
  return [=](const TTempProgramDir& Dir) {
    const std::string Bytes = Dir.ReadRaw("Save/Hra/" + File);
    Dir.WriteRaw("Save/Hra/" + File, Bytes.substr(0, Bytes.size() - 1));
  };
}

// In the last three rows nothing is damaged: the name passed to the load is itself the fault.
const TLoadFault LoadFaults[] = {
    {"NoAnimals", Remove("animals.sav")},
    {"NoFamily", Remove("family.sav")},
    {"NoChildren", Remove("children.sav")},
    {"NoBuildings", Remove("buildings.sav")},
    {"NoWorkers", Remove("workers.sav")},
    {"NoWorld", Remove("world.sav")},
    {"NoNews", Remove("news.sav")},
    {"NoMoney", Remove("money.sav")},
    {"NoCompany", Remove("company.sav")},
    {"NoOther1", Remove("other1.sav")},
    {"NoOther2", Remove("other2.sav")},
    {"NoMapOfPlot3", Remove("mapa3.sav")},
    {"TruncatedAnimals", Truncate("animals.sav")},
    {"TruncatedOther2", Truncate("other2.sav")},
    {"TruncatedMap", Truncate("mapa2.sav")},
    {"SixChildren", Patch("family.sav", 7, 6)},
    {"Season9", Patch("other1.sav", 0, 9)},
    {"TerrainCode36", Patch("mapa1.sav", 100, 36)},
    {"BuildingOnPlot4Of3", Patch("buildings.sav", 16, 4)},
    {"NewsItem256", Patch("news.sav", 3, 1)},
    {"NoSuchPosition", [](const TTempProgramDir&) {}, "Podzim"},
    {"WorkingFolder", [](const TTempProgramDir&) {}, "wORKDIR"},
    {"FolderAboveSave", [](const TTempProgramDir&) {}, ".."},
};

class PositionLoadFaultTest : public PositionTest, public testing::WithParamInterface<TLoadFault> {};

TEST_P(PositionLoadFaultTest, LeavesEverythingAsItWas) {
  MakeRichGame(1, 3);
  ASSERT_TRUE(SaveGameToSlot("Hra"));
  GetParam().Damage(ProgramDir);
  MakeRichGame(2, 3);
  const TGameState Before = State;
  const auto FilesBefore = SavedFiles();
  NewLogTexts();
  bool Started = false;

  EXPECT_FALSE(LoadGameFromSlot(GetParam().Name, [&] { Started = true; }));

  EXPECT_FALSE(Started);
  const std::vector<std::string> Log = NewLogTexts();
  ASSERT_GE(Log.size(), 5u);
  // The box names under its text the cause that the log gives.
  ASSERT_EQ(ScriptedHost.Boxes.size(), 1u);
  EXPECT_EQ(ScriptedHost.Boxes[0].Text,
            "V této složce se nenachází platná uložená pozice této hry!!!\n" + Log[Log.size() - 2]);
  EXPECT_EQ(ScriptedHost.Boxes[0].Caption, "Nemohu nahrát hru!");
  EXPECT_EQ(ScriptedHost.Boxes[0].Flags, MB_ICONERROR);
  EXPECT_EQ(std::vector<std::string>(Log.begin(), Log.begin() + 3),
            (std::vector<std::string>{"", "ZAČÁTEK ULOŽENÉ HRY", "-------------------"}));
  EXPECT_EQ(Log.back(), "Nelze nahrát uložená hra!");
  EXPECT_EQ(FieldDifferences(Before, State, TFields::All), std::vector<std::string>{});
  EXPECT_EQ(SavedFiles(), FilesBefore);
}

INSTANTIATE_TEST_SUITE_P(Faults, PositionLoadFaultTest, testing::ValuesIn(LoadFaults),
                         [](const testing::TestParamInfo<TLoadFault>& Info) {
                           // Used as part of the test's name, so labels must be unique and hold
                           // only letters, digits or underscores.
                           return std::string(Info.param.Label);
                         });

}  // namespace
