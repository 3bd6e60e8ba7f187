/*
 * Runs MessageBoxLook over a table of flag values and checks the icon and the yes/no choice it
 * returns for each.
 */
#include "qt/message_box.h"

#include "platform/host.h"
#include "support/printed_name.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TLookCase {
  int Flags;
  QMessageBox::Icon Icon;
  bool YesNo;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside TLookCase.
void PrintTo(const TLookCase& Case, std::ostream* Out) { *Out << "flags " << Case.Flags; }

class MessageBoxLookTest : public testing::TestWithParam<TLookCase> {};

TEST_P(MessageBoxLookTest, FlagsGiveIconAndButtons) {
  const TMessageBoxLook Look = MessageBoxLook(GetParam().Flags);
  EXPECT_EQ(Look.Icon, GetParam().Icon);
  EXPECT_EQ(Look.YesNo, GetParam().YesNo);
}

// The icon is one value, not separate bits: 48 is 32 + 16, yet it gives Warning rather than
// Question or Critical. Adding 4 sets YesNo and leaves the icon as it was, so 36 = 32 + 4 is still
// Question.
INSTANTIATE_TEST_SUITE_P(GameFlags, MessageBoxLookTest,
                         testing::Values(TLookCase{MB_OK, QMessageBox::NoIcon, false},
                                         TLookCase{16, QMessageBox::Critical, false},
                                         TLookCase{32, QMessageBox::Question, false},
                                         TLookCase{48, QMessageBox::Warning, false},
                                         TLookCase{64, QMessageBox::Information, false},
                                         TLookCase{36, QMessageBox::Question, true},
                                         TLookCase{4 + 48, QMessageBox::Warning, true},
                                         TLookCase{4, QMessageBox::NoIcon, true},
                                         TLookCase{4 + 64, QMessageBox::Information, true}), TPrintedName());

}  // namespace
