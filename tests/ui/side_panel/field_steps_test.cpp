/*
 * Compares the range and increment of the panel's six amount fields with a table of expected
 * values, finding each field by its component name.
 */
#include <gtest/gtest.h>

#include "side_panel/side_panel_fixture.h"

namespace {

struct TFieldRange {
  const char* Name;
  int Min, Max, Step;
};

class AmountFieldStepsTest : public SidePanelTest {};

// The arrows of each amount field step by its own increment within its range.
TEST_F(AmountFieldStepsTest, EachFieldHasItsRangeAndStep) {
  const TFieldRange Fields[] = {
      {"SpinEdit1", 0, 999999999, 1},      {"SpinEdit2", 1000, 999999999, 1000},
      {"SpinEdit3", 1000, 999999, 100},    {"SpinEdit4", 1000, 999999999, 1000},
      {"SpinEdit5", 0, 9999, 1},           {"SpinEdit6", 100, 999999, 100},
  };
  for (const TFieldRange& Field : Fields) {
    SCOPED_TRACE(Field.Name);
    const TSpinEdit* Spin = Form->FindComponentAs<TSpinEdit>(Field.Name);
    // Guards the reads below against a null pointer; a failure here leaves the test, so later
    // fields go unchecked.
    ASSERT_NE(Spin, nullptr);
    EXPECT_EQ(Spin->MinValue(), Field.Min);
    EXPECT_EQ(Spin->MaxValue(), Field.Max);
    EXPECT_EQ(Spin->Increment(), Field.Step);
  }
}

}  // namespace
