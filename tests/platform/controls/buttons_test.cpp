// How speed buttons latch, release and run their handlers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include <ostream>

#include "platform/controls/controls.h"

namespace {

// Three speed buttons A, B, C in one group box, and D in another box; every handler writes
// "Name:down" or "Name:up" as it sees the button's Down state, with the Sender's name.
struct TPanel {
  // Constructed before the boxes and buttons, which take its address in their own initializers.
  TForm Form{"Form"};
  TGroupBox Box{&Form, "Box"};
  TGroupBox OtherBox{&Form, "OtherBox"};
  TSpeedButton A{&Form, "A", &Box};
  TSpeedButton B{&Form, "B", &Box};
  TSpeedButton C{&Form, "C", &Box};
  TSpeedButton D{&Form, "D", &OtherBox};
  TActionList Actions{&Form, "Actions"};
  TAction Act{&Form, "Act", Actions};
  std::vector<std::string> Log;

  TPanel() {
    for (TSpeedButton* Button : {&A, &B, &C, &D}) {
      Button->OnClick = [this, Button](TObject* Sender) {
        // The name comes from the Sender but the state from the captured button, so a direct call
        // with another sender logs "Box:up" for button A.
        Log.push_back(dynamic_cast<TComponent*>(Sender)->Name() + ":" + (Button->Down() ? "down" : "up"));
      };
      // Lets a grouped button be released by a click; the case about the opposite rule switches it
      // off again for A.
      Button->SetAllowAllUp(true);
    }
    Act.OnExecute = [this](TObject* Sender) { Log.push_back("execute:" + dynamic_cast<TComponent*>(Sender)->Name()); };
  }
  // D moves too, although it sits in the other box, so a case can tell the same group from the
  // same parent.
  void Group(int G) {
    for (TSpeedButton* Button : {&A, &B, &C, &D}) Button->SetGroupIndex(G);
  }
  std::string DownStates() const {
    std::string States;
    for (const TSpeedButton* Button : {&A, &B, &C, &D}) States += Button->Down() ? '1' : '0';
    return States;
  }
};

struct TButtonCase {
  const char* Name;
  // Runs before the log is cleared, so only what Act causes is compared.
  std::function<void(TPanel&)> Arrange;
  std::function<void(TPanel&)> Act;
  const char* Down;  // A, B, C, D after the act
  std::vector<std::string> Log;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the bytes of the
// struct.
void PrintTo(const TButtonCase& Case, std::ostream* Out) { *Out << Case.Name; }

void Nothing(TPanel&) {}

const TButtonCase ButtonCases[] = {
    {"PushButtonRunsHandlerAndStaysUp", Nothing, [](TPanel& P) { P.A.Click(); }, "0000", {"A:up"}},
    {"PushButtonCannotBeSetDown", Nothing, [](TPanel& P) { P.A.SetDown(true); }, "0000", {}},
    {"GroupClickLatchesBeforeHandler", [](TPanel& P) { P.Group(2); }, [](TPanel& P) { P.A.Click(); }, "1000",
     {"A:down"}},
    {"GroupClickReleasesOthersUnderSameParentOnly",
     [](TPanel& P) {
       // B and D can both be down because they have different parents: "0101" before the click.
       // Clicking A releases B but not D, which gives "1001".
       P.Group(2);
       P.B.SetDown(true);
       P.D.SetDown(true);
     },
     [](TPanel& P) { P.A.Click(); }, "1001", {"A:down"}},
    {"AllowAllUpClickOnDownReleases",
     [](TPanel& P) {
       // The click raises A before its handler runs, so the handler already sees it up.
       P.Group(2);
       P.A.SetDown(true);
     },
     [](TPanel& P) { P.A.Click(); }, "0000", {"A:up"}},
    {"WithoutAllowAllUpDownButtonStaysDown",
     [](TPanel& P) {
       // With AllowAllUp off, neither the click nor SetDown(false) can raise A. The click still
       // runs the handler, which is the one entry expected.
       P.Group(2);
       P.A.SetAllowAllUp(false);
       P.A.SetDown(true);
     },
     [](TPanel& P) {
       P.A.Click();
       P.A.SetDown(false);
     },
     "1000", {"A:down"}},
    {"OtherGroupIsLeftAlone",
     [](TPanel& P) {
       // C shares the box with A but not its group, so latching A leaves it down.
       P.Group(2);
       P.C.SetGroupIndex(3);
       P.C.SetDown(true);
     },
     [](TPanel& P) { P.A.Click(); }, "1010", {"A:down"}},
    {"SetDownFromCodeLatchesWithoutHandler",
     [](TPanel& P) {
       // Latching A from code still releases B, as a click would, but no handler runs for either
       // button.
       P.Group(1);
       P.B.SetDown(true);
     },
     [](TPanel& P) { P.A.SetDown(true); }, "1000", {}},
    {"SetDownFalseFromCodeReleasesWithoutHandler",
     [](TPanel& P) {
       P.Group(1);
       P.A.SetDown(true);
     },
     [](TPanel& P) { P.A.SetDown(false); }, "0000", {}},
    {"NewGroupIndexKeepsDownAndReleasesNewGroup",
     [](TPanel& P) {
       // A is down in group 1 and C in group 2. Moving A into group 2 keeps A down and releases C,
       // so the newcomer wins.
       P.Group(1);
       P.A.SetDown(true);
       P.C.SetGroupIndex(2);
       P.C.SetDown(true);
     },
     [](TPanel& P) { P.A.SetGroupIndex(2); }, "1000", {}},
    {"GroupZeroKeepsDownTakenIntoIt",
     [](TPanel& P) {
       // Leaving the group does not release A, and a click on a group 0 button does not change its
       // state, so the handler sees it down.
       P.Group(1);
       P.A.SetDown(true);
     },
     [](TPanel& P) {
       P.A.SetGroupIndex(0);
       P.A.Click();
     },
     "1000", {"A:down"}},
    {"HiddenButtonIgnoresClick", [](TPanel& P) { P.A.SetVisible(false); }, [](TPanel& P) { P.A.Click(); }, "0000",
     {}},
    {"DisabledButtonIgnoresClick",
     [](TPanel& P) {
       P.Group(2);
       P.A.SetEnabled(false);
     },
     [](TPanel& P) { P.A.Click(); }, "0000", {}},
    {"ButtonInDisabledBoxIgnoresClick",
     [](TPanel& P) {
       // A keeps its own enabled flag; the click is refused because of its parent.
       P.Group(2);
       P.Box.SetEnabled(false);
     },
     [](TPanel& P) { P.A.Click(); }, "0000", {}},
    {"HandlerCalledDirectlyGetsOtherSender", Nothing, [](TPanel& P) { P.A.OnClick(&P.Box); }, "0000", {"Box:up"}},
    {"BoundButtonExecutesActionWithActionAsSender", [](TPanel& P) { P.A.SetAction(&P.Act); },
     [](TPanel& P) { P.A.Click(); }, "0000", {"execute:Act"}},
    {"BoundButtonFollowsDisabledAction",
     [](TPanel& P) {
       // Disabled after binding, so the button has to follow a later change of the action. Its own
       // OnClick does not run in its place.
       P.A.SetAction(&P.Act);
       P.Act.SetEnabled(false);
     },
     [](TPanel& P) { P.A.Click(); }, "0000", {}},
};

class SpeedButtonRules : public testing::TestWithParam<TButtonCase> {};

TEST_P(SpeedButtonRules, DownStatesAndHandlers) {
  TPanel Panel;
  GetParam().Arrange(Panel);
  // Drops anything logged while arranging, so the expected log holds the act alone.
  Panel.Log.clear();
  GetParam().Act(Panel);
  EXPECT_EQ(Panel.DownStates(), GetParam().Down);
  EXPECT_EQ(Panel.Log, GetParam().Log);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, SpeedButtonRules, testing::ValuesIn(ButtonCases),
                         [](const testing::TestParamInfo<TButtonCase>& Info) { return Info.param.Name; });

TEST(SpeedButtonAction, HintAndEnabledFollowTheAction) {
  TPanel Panel;
  // Set before the binding, so SetAction itself must copy the hint; the later changes must arrive
  // through the existing binding.
  Panel.Act.SetHint("Další čtvrtletí");
  Panel.A.SetAction(&Panel.Act);
  EXPECT_EQ(Panel.A.Hint(), "Další čtvrtletí");
  Panel.Act.SetEnabled(false);
  EXPECT_FALSE(Panel.A.Enabled());
  Panel.Act.SetEnabled(true);
  Panel.Act.SetHint("Uložit");
  EXPECT_TRUE(Panel.A.Enabled());
  EXPECT_EQ(Panel.A.Hint(), "Uložit");
}

TEST(SpeedButtonAction, ActionDestroyedFirstUnbindsItsButtons) {
  TForm Form("Form");
  TSpeedButton Button(&Form, "Button");
  {
    // The inner scope destroys the action and then its list while the button lives on, so the
    // button must not keep a pointer to the action.
    TActionList List(&Form, "List");
    TAction Action(&Form, "Action", List);
    Button.SetAction(&Action);
  }
  EXPECT_EQ(Button.Action(), nullptr);
  int Clicks = 0;
  Button.OnClick = [&](TObject*) { ++Clicks; };
  // With the action gone, the click reaches the button's own OnClick again; a bound button would
  // execute the action.
  Button.Click();
  EXPECT_EQ(Clicks, 1);
}

}  // namespace
