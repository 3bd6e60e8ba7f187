// A disabled or hidden container blocks every kind of user input to the controls inside it,
// at any depth, without touching their own flags.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <ostream>

#include "platform/controls/controls.h"

namespace {

// The side panel: a tab control holding a group box that holds one control of each input kind.
struct TSidePanel {
  TForm Form{"Form"};
  TTabControl Tabs{&Form, "Tabs"};
  // Nested in Tabs, which sits on the form, so blocking any of the three must reach the controls
  // in this box.
  TGroupBox Box{&Form, "Box", &Tabs};
  TSpeedButton Button{&Form, "Button", &Box};
  TSpinEdit Spin{&Form, "Spin", &Box};
  TRadioGroup Radio{&Form, "Radio", &Box};
  TListBox List{&Form, "List", &Box};
  TEdit Edit{&Form, "Edit", &Box};
  TCheckBox Check{&Form, "Check", &Box};
  // Tabs is itself one of the containers to block, so tab switching as an input needs a second
  // control inside the box.
  TTabControl InnerTabs{&Form, "InnerTabs", &Box};
  TLabel Label{&Form, "Label", &Box};
  TPopupMenu Menu{&Form, "Menu"};
  int Handled = 0;

  TSidePanel() {
    // Two entries each, so there is always another one to switch to.
    Tabs.Tabs().Assign({"a", "b"});
    InnerTabs.Tabs().Assign({"a", "b"});
    Radio.Items().Assign({"a", "b"});
    List.Items().Assign({"a", "b"});
    Label.SetPopupMenu(&Menu);
    // One counter serves every handler; a test sees how many inputs got through, not which ones.
    auto Count = [this](TObject*) { ++Handled; };
    Button.OnClick = Spin.OnChange = Radio.OnClick = List.OnClick = Edit.OnChange = Check.OnClick = Label.OnClick =
        InnerTabs.OnChange = Menu.OnPopup = Count;
  }
  // Every user input once; returns how many handlers ran.
  int TryEveryInput() {
    Handled = 0;
    Button.Click();
    // The spin, radio, edit and inner tab inputs choose a value other than the current one,
    // because an equal value may run no handler. That keeps the count the same when the method is
    // called again on the same panel.
    Spin.UserSetValue(Spin.Value() + 1);
    Radio.UserSelect(Radio.ItemIndex() == 0 ? 1 : 0);
    List.UserSelect(0);
    Edit.UserSetText(Edit.Text() + "x");
    Check.Click();
    InnerTabs.UserSelectTab(InnerTabs.TabIndex() == 1 ? 0 : 1);
    Label.Click();
    // The right click opens the label's popup menu, whose OnPopup is the ninth handler.
    Label.UserContextMenu(10, 10);
    return Handled;
  }
};

// Must equal the number of inputs in TryEveryInput: seven controls used once each, then the
// label's click and its context menu.
constexpr int EveryInput = 9;

struct TBlockCase {
  const char* Name;
  std::function<void(TSidePanel&)> Block;
};

void PrintTo(const TBlockCase& Case, std::ostream* Out) { *Out << Case.Name; }

// Covers the direct parent, the container above it and the form, to show that the block works at
// each depth.
const TBlockCase BlockCases[] = {
    {"DisabledGroupBox", [](TSidePanel& P) { P.Box.SetEnabled(false); }},
    {"HiddenGroupBox", [](TSidePanel& P) { P.Box.SetVisible(false); }},
    {"DisabledTabControlAbove", [](TSidePanel& P) { P.Tabs.SetEnabled(false); }},
    {"HiddenTabControlAbove", [](TSidePanel& P) { P.Tabs.SetVisible(false); }},
    {"DisabledForm", [](TSidePanel& P) { P.Form.SetEnabled(false); }},
};

class BlockedContainer : public testing::TestWithParam<TBlockCase> {};

TEST_P(BlockedContainer, BlocksInputButKeepsChildFlags) {
  TSidePanel Panel;
  GetParam().Block(Panel);
  EXPECT_EQ(Panel.TryEveryInput(), 0);
  // The block must come from looking up the parents; if the children's own flags were changed,
  // enabling the box again could not restore them.
  for (const TControl* Child : Panel.Box.Controls()) {
    EXPECT_TRUE(Child->Enabled()) << Child->Name();
    EXPECT_TRUE(Child->Visible()) << Child->Name();
  }
  // The values are unchanged too, so the input was refused and not merely left unreported.
  EXPECT_EQ(Panel.Spin.Value(), 0);
  EXPECT_FALSE(Panel.Check.Checked());
  EXPECT_EQ(Panel.List.ItemIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(Table, BlockedContainer, testing::ValuesIn(BlockCases),
                         [](const testing::TestParamInfo<TBlockCase>& Info) { return Info.param.Name; });

TEST(OpenContainer, EveryInputReachesItsHandler) {
  TSidePanel Panel;  // the form itself is hidden: that is the window system's business
  EXPECT_EQ(Panel.TryEveryInput(), EveryInput);
}

TEST(OpenContainer, InputComesBackWhenTheBoxIsEnabledAgain) {
  TSidePanel Panel;
  Panel.Box.SetEnabled(false);
  // Blocked attempts in between must leave nothing behind that stops later input.
  Panel.TryEveryInput();
  Panel.Box.SetEnabled(true);
  EXPECT_EQ(Panel.TryEveryInput(), EveryInput);
}

struct TPopupView : TControlView {
  int Popups = 0;
  // The comparison adds 1 for a popup report and 0 for any other property.
  void Changed(TComponent&, TControlProperty Property) override { Popups += Property == TControlProperty::Popup; }
};

TEST(PopupMenu, RightClickNeedsAutoPopupAndTellsTheView) {
  // Declared before the panel so that it is destroyed after it: a component reports its own
  // destruction to its view.
  TPopupView View;
  TSidePanel Panel;
  Panel.Menu.SetView(&View);
  // Without AutoPopup the right click neither reaches the view nor runs OnPopup, which is why
  // Handled ends at 1 after two clicks.
  Panel.Menu.SetAutoPopup(false);
  Panel.Label.UserContextMenu(100, 200);
  EXPECT_EQ(View.Popups, 0);
  Panel.Menu.SetAutoPopup(true);
  Panel.Label.UserContextMenu(100, 200);
  EXPECT_EQ(View.Popups, 1);
  EXPECT_EQ(Panel.Menu.PopupX(), 100);
  EXPECT_EQ(Panel.Menu.PopupY(), 200);
  EXPECT_EQ(Panel.Handled, 1);  // OnPopup ran first
}

TEST(MenuItem, HiddenOrDisabledItemOrParentIgnoresClick) {
  TForm Form("Form");
  TPopupMenu Menu(&Form, "PopupMenu1");
  TMenuItem Connect(&Form, "PMP2", Menu);
  TMenuItem All(&Form, "PMP2V", Connect);
  int Clicks = 0;
  TObject* LastSender = nullptr;
  All.OnClick = Connect.OnClick = [&](TObject* Sender) {
    ++Clicks;
    LastSender = Sender;
  };
  All.Click();
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(LastSender, &All);
  Connect.Click();  // opens its submenu only
  EXPECT_EQ(Clicks, 1);
  // Each function switches one flag of the item or its parent. The flag is restored after the
  // click, so every round tests a single obstacle and Clicks stays at 1.
  for (auto Block : std::initializer_list<std::function<void(bool)>>{
           [&](bool On) { Connect.SetVisible(On); }, [&](bool On) { Connect.SetEnabled(On); },
           [&](bool On) { All.SetVisible(On); }, [&](bool On) { All.SetEnabled(On); }}) {
    Block(false);
    All.Click();
    Block(true);
  }
  EXPECT_EQ(Clicks, 1);
  // The lookup by name ignores case.
  EXPECT_EQ(Form.FindComponent("pmp2v"), &All);
}

}  // namespace
