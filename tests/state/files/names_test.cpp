// Which names a position may have.
#include <gtest/gtest.h>

#include "files/position_fixture.h"
#include "state/files/position.h"

namespace {

using PositionNameTest = PositionTest;

// Both ways in must refuse: the check of a new name, and the step from name to folder, which
// returns no value instead of a path.
TEST_F(PositionNameTest, ForbiddenNamesAreRefused) {
  for (const std::string& Name : ForbiddenPositionNames()) {
    EXPECT_FALSE(IsValidPositionName(Name)) << Name;
    EXPECT_FALSE(PositionFolder(Name).has_value()) << Name;
  }
}

TEST_F(PositionNameTest, NamesThatWouldNotComeBackAreRefusedForNewPositionsOnly) {
  for (const std::string& Name : NamesNoNewPositionMayHave()) {
    EXPECT_FALSE(IsValidPositionName(Name)) << Name;
    EXPECT_EQ(PositionFolder(Name), "Save\\" + Name);  // an older position of that name still loads
  }
}

TEST_F(PositionNameTest, OrdinaryNamesAreAccepted) {
  // Several sit just inside the rules: "Workdir1" and "workdir.old" only begin like the reserved
  // name, and the no-break space, refused at either end of a name, is allowed within it.
  const std::string Names[] = {"Hra", "Workdir1", "Moje.hra", "Statek Růžena", "a", "1",
                               std::string(50, 'x'), "workdir.old", "Hra (2)", "Můj\xc2\xa0statek",
                               "Žluťoučký kůň"};
  for (const std::string& Name : Names) {
    EXPECT_TRUE(IsValidPositionName(Name)) << Name;
    EXPECT_EQ(PositionFolder(Name), "Save\\" + Name);
  }
}

}  // namespace
