// The main window's controls reached by number: the same ones the names reach.
#include <gtest/gtest.h>

#include <string>

#include "ui/main_window/form1.h"

namespace {

// The range starts below the first number and ends past the last control checked, so numbers
// without a control are compared too: there both lookups have to agree on null.
TEST(NumberedControls, EachNumberReachesTheControlOfThatNameAndNoneOutsideThem) {
  TForm1 Form;
  for (int N = -1; N <= 22; ++N) {
    const std::string Number = std::to_string(N);
    EXPECT_EQ(Form.SpeedButton(N), Form.FindComponentAs<TSpeedButton>("SpeedButton" + Number)) << N;
    EXPECT_EQ(Form.GroupBox(N), Form.FindComponentAs<TGroupBox>("GroupBox" + Number)) << N;
  }
  // The loop alone would also pass if both lookups gave null for each number.
  EXPECT_NE(Form.SpeedButton(20), nullptr);
  EXPECT_NE(Form.GroupBox(14), nullptr);
}

TEST(NumberedControls, TheAgeTableRowsAreTheLabelsOfTheirAges) {
  TForm1 Form;
  for (size_t Age = 0; Age < Form.AgeTable.size(); ++Age) {
    // Age 0 stands in Label10, Label10a and Label10b, age 3 in Label13 and its two companions.
    const std::string Row = "Label" + std::to_string(10 + Age);
    EXPECT_EQ(Form.AgeTable[Age][0], Form.FindComponentAs<TLabel>(Row)) << Age;
    EXPECT_EQ(Form.AgeTable[Age][1], Form.FindComponentAs<TLabel>(Row + "a")) << Age;
    EXPECT_EQ(Form.AgeTable[Age][2], Form.FindComponentAs<TLabel>(Row + "b")) << Age;
  }
}

}  // namespace
