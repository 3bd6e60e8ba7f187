/*
 * Checks names by kind number: a large kind lies 12 above its small twin (temples are 11 and 23),
 * while 9, 21, 24, 25 and 255 give an empty name.
 */
#include "state/buildings/kind_names.h"

#include <gtest/gtest.h>

TEST(GetBuildingKindName, NamesEachSizeAndLeavesDormitoriesAndOthersNameless) {
  const struct { int Kind; const char* Name; } Cases[] = {
      {0, "malý kravín"},       {5, "malá králíkarna"}, {9, ""},  {10, "malý sklad"},
      {11, "malý chrám"},       {12, "velký kravín"},   {18, "velká elektrárna"}, {21, ""},
      {23, "velký chrám"},      {24, ""},               {25, ""}, {255, ""}};
  for (const auto& Case : Cases)
    EXPECT_EQ(GetBuildingKindName(static_cast<uint8_t>(Case.Kind)), Case.Name) << Case.Kind;
}
