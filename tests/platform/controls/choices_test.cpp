// Which assignments and which user actions run the change and click handlers of the value controls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include <ostream>

#include "platform/controls/controls.h"

namespace {

// Runs small pieces of control use against a fresh TValueForm, whose handlers append
// "Sender.Event=value" to one shared Log. The first table compares the whole log in order, so a
// surplus handler call fails just like a missing one. The second table applies one item change to
// a list box and a combo box and expects the same selection in both, with nothing logged. The
// closing tests check index bounds of the string list and how a spin edit reads text it cannot
// accept.
std::string NameOf(TObject* Sender) { return dynamic_cast<TComponent*>(Sender)->Name(); }

// One of each value control; handlers write "Sender.Event=value as the handler sees it".
struct TValueForm {
  TForm Form{"Form"};
  TSpinEdit Spin{&Form, "Spin"};
  TRadioGroup Radio{&Form, "Radio"};
  TListBox List{&Form, "List"};
  TTabControl Tabs{&Form, "Tabs"};
  TEdit Edit{&Form, "Edit"};
  TComboBox Combo{&Form, "Combo"};
  TCheckBox Check{&Form, "Check"};
  std::vector<std::string> Log;
  bool AllowTabChange = true;

  TValueForm() {
    Spin.SetMinValue(0);
    Spin.SetMaxValue(100);
    Spin.SetMaxLength(3);
    Radio.Items().Assign({"Kráva", "Koza", "Prase"});
    List.Items().Assign({"Mapa1", "Mapa2", "Mapa3"});
    Tabs.Tabs().Assign({"Zvířata", "Budovy", "Rodina"});
    Combo.Items().Assign({"Žádné", "Katolík"});
    Edit.SetMaxLength(4);
    // The handlers are attached after the ranges and items are set, so filling the controls leaves
    // the log empty.
    Spin.OnChange = [this](TObject* S) { Write(S, "change", std::to_string(Spin.Value())); };
    Radio.OnClick = [this](TObject* S) { Write(S, "click", std::to_string(Radio.ItemIndex())); };
    List.OnClick = [this](TObject* S) { Write(S, "click", std::to_string(List.ItemIndex())); };
    // Runs before the switch, so it still reads the old tab index; clearing Allow keeps that tab.
    Tabs.OnChanging = [this](TObject* S, bool& Allow) {
      Write(S, "changing", std::to_string(Tabs.TabIndex()));
      Allow = AllowTabChange;
    };
    Tabs.OnChange = [this](TObject* S) { Write(S, "change", std::to_string(Tabs.TabIndex())); };
    Edit.OnChange = [this](TObject* S) { Write(S, "change", Edit.Text()); };
    Combo.OnChange = [this](TObject* S) { Write(S, "change", Combo.Text()); };
    Check.OnClick = [this](TObject* S) { Write(S, "click", Check.Checked() ? "1" : "0"); };
  }
  // Cases also call this directly to put a control's state in the log, as in "Radio.index=2",
  // where it is compared together with the handler entries.
  void Write(TObject* Sender, const std::string& Event, const std::string& Value) {
    Log.push_back(NameOf(Sender) + "." + Event + "=" + Value);
  }
};

struct THandlerCase {
  const char* Name;
  std::function<void(TValueForm&)> Act;
  std::vector<std::string> Log;
};

void PrintTo(const THandlerCase& Case, std::ostream* Out) { *Out << Case.Name; }

const THandlerCase HandlerCases[] = {
    {"SpinNewValueRunsChange", [](TValueForm& F) { F.Spin.SetValue(5); }, {"Spin.change=5"}},
    {"SpinSameValueRunsNothing", [](TValueForm& F) { F.Spin.SetValue(0); }, {}},
    {"SpinValueClampedToMax", [](TValueForm& F) { F.Spin.SetValue(250); }, {"Spin.change=100"}},
    {"SpinClampedToCurrentRunsNothing",
     [](TValueForm& F) {
       // 101 is clamped to 100 before it is compared with the current value, so nothing has
       // changed and no handler runs.
       F.Spin.SetValue(100);
       F.Log.clear();
       F.Spin.SetValue(101);
     },
     {}},
    {"SpinWithoutRangeIsNotClamped",
     [](TValueForm& F) {
       // With both bounds at 0 there is no range at all, so -7 is kept instead of being clamped to
       // 0.
       F.Spin.SetMaxValue(0);
       F.Spin.SetValue(-7);
     },
     {"Spin.change=-7"}},
    {"SpinTypedTextCutToMaxLength", [](TValueForm& F) { F.Spin.UserSetText("12345"); }, {"Spin.change=100"}},
    {"SpinTypedNonNumberReadsMinValue", [](TValueForm& F) { F.Spin.UserSetText("x"); }, {"Spin.change=0"}},
    {"SpinArrowStepsByTheIncrement",
     [](TValueForm& F) {
       // Two steps of 20 from 0 give 40, and one step back gives 20; each call reports once,
       // however many steps it makes.
       F.Spin.SetIncrement(20);
       F.Spin.UserStep(2);
       F.Spin.UserStep(-1);
     },
     {"Spin.change=40", "Spin.change=20"}},
    {"SpinArrowFromAnEmptyTextStartsAtTheLeast",
     [](TValueForm& F) {
       // An empty text counts as the minimum, so one step up gives 10 + 1 = 11. The log is cleared
       // because emptying the text may already have been reported.
       F.Spin.SetMinValue(10);
       F.Spin.UserSetText("");
       F.Log.clear();
       F.Spin.UserStep(1);
     },
     {"Spin.change=11"}},
    {"SpinArrowStopsAtTheEndOfTheRange",
     [](TValueForm& F) {
       // The step to 101 is clamped back to 100, which equals the current value, so the handler
       // stays quiet.
       F.Spin.SetValue(100);
       F.Log.clear();
       F.Spin.UserStep(1);
     },
     {}},
    {"RadioNewIndexRunsClick", [](TValueForm& F) { F.Radio.SetItemIndex(1); }, {"Radio.click=1"}},
    {"RadioSameIndexRunsNothing",
     [](TValueForm& F) {
       // The first selection is a real change and logs a click; clearing it leaves only the
       // repeated one to be judged.
       F.Radio.SetItemIndex(2);
       F.Log.clear();
       F.Radio.SetItemIndex(2);
     },
     {}},
    {"RadioIndexPastEndClampedToLast", [](TValueForm& F) { F.Radio.SetItemIndex(9); }, {"Radio.click=2"}},
    {"RadioNewCaptionsKeepIndexSilently",
     [](TValueForm& F) {
       // A radio group keeps its index when its items are replaced, unlike a list box, whose
       // selection drops to -1. Item 2 therefore stays selected under its new caption.
       F.Radio.SetItemIndex(2);
       F.Log.clear();
       F.Radio.Items().Assign({"Elektrárna", "Vodárna", "Veterina"});
       F.Write(&F.Radio, "index", std::to_string(F.Radio.ItemIndex()));
     },
     {"Radio.index=2"}},
    {"RadioUserPickRunsClick", [](TValueForm& F) { F.Radio.UserSelect(0); }, {"Radio.click=0"}},
    {"ListIndexFromCodeRunsNothing", [](TValueForm& F) { F.List.SetItemIndex(1); }, {}},
    {"ListUserSelectRunsClick", [](TValueForm& F) { F.List.UserSelect(2); }, {"List.click=2"}},
    {"ListUserSelectOfSelectedItemRunsClickAgain",
     [](TValueForm& F) {
       // A pick by the user runs the handler even when the item is already selected, so a list's
       // click handler must cope with repeats.
       F.List.SetItemIndex(1);
       F.List.UserSelect(1);
     },
     {"List.click=1"}},
    {"TabIndexFromCodeRunsNothing", [](TValueForm& F) { F.Tabs.SetTabIndex(2); }, {}},
    {"UserTabSwitchAsksThenChanges",
     [](TValueForm& F) {
       // The changing handler sees the old tab 0 and the change handler the new tab 2. The
       // SetTabIndex call itself logs nothing.
       F.Tabs.SetTabIndex(0);
       F.Tabs.UserSelectTab(2);
     },
     {"Tabs.changing=0", "Tabs.change=2"}},
    {"VetoedTabSwitchStaysAndRunsNoChange",
     [](TValueForm& F) {
       // The refused switch still runs the changing handler, but the index stays at 2 and no
       // change is logged.
       F.Tabs.SetTabIndex(2);
       F.AllowTabChange = false;
       F.Tabs.UserSelectTab(0);
       F.Write(&F.Tabs, "index", std::to_string(F.Tabs.TabIndex()));
     },
     {"Tabs.changing=2", "Tabs.index=2"}},
    {"EditNewTextFromCodeRunsChange", [](TValueForm& F) { F.Edit.SetText("Pozice"); }, {"Edit.change=Pozice"}},
    {"EditTypedTextCutToMaxLengthInCharacters", [](TValueForm& F) { F.Edit.UserSetText("Žluťoučký"); },
     {"Edit.change=Žluť"}},
    {"CodePageEditKeepsOnlyWhatTheCodePageHolds",
     [](TValueForm& F) {
       // Letters outside the code page are dropped before the text is cut to four characters.
       // Cutting first would leave only "Řů" and lose the final x.
       F.Edit.SetCp1250Only(true);
       F.Edit.UserSetText("名Ř前ů😀x");
     },
     {"Edit.change=Řůx"}},
    {"CodePageEditTypedOnlyForeignLettersKeepsItsText",
     [](TValueForm& F) {
       // Nothing typed survives the filter, so the input is ignored and no change to an empty text
       // is reported.
       F.Edit.SetCp1250Only(true);
       F.Edit.UserSetText("名前");
     },
     {}},
    {"ComboIndexFromCodeRunsNothing", [](TValueForm& F) { F.Combo.SetItemIndex(1); }, {}},
    {"ComboUserSelectRunsChangeWithText", [](TValueForm& F) { F.Combo.UserSelect(1); }, {"Combo.change=Katolík"}},
    {"CheckFromCodeRunsNothing", [](TValueForm& F) { F.Check.SetChecked(true); }, {}},
    {"CheckClickTogglesThenRunsClick", [](TValueForm& F) { F.Check.Click(); }, {"Check.click=1"}},
};

class HandlerRules : public testing::TestWithParam<THandlerCase> {};

TEST_P(HandlerRules, RunExactlyTheseHandlers) {
  TValueForm Form;
  // A fresh form for each case, so no value or log entry carries over from another row.
  GetParam().Act(Form);
  EXPECT_EQ(Form.Log, GetParam().Log);
}

INSTANTIATE_TEST_SUITE_P(Table, HandlerRules, testing::ValuesIn(HandlerCases),
                         [](const testing::TestParamInfo<THandlerCase>& Info) { return Info.param.Name; });

// What the item list does to the selection of a list box (the combo box follows the same rule).
struct TSelectionCase {
  const char* Name;
  int SelectedBefore;
  // Applied to the list box and the combo box in turn, so it may rely only on the three items both
  // hold.
  std::function<void(TStrings&)> Change;
  // -1 means that nothing is selected.
  int SelectedAfter;
};

void PrintTo(const TSelectionCase& Case, std::ostream* Out) { *Out << Case.Name; }

// The selection belongs to the item and not to its position: with item 2 selected, deleting item 0
// moves the index to 1. Assign drops it even when there are as many items as before.
const TSelectionCase SelectionCases[] = {
    {"ClearDropsSelection", 1, [](TStrings& S) { S.Clear(); }, -1},
    {"AssignDropsSelection", 1, [](TStrings& S) { S.Assign({"a", "b", "c"}); }, -1},
    {"DeletingSelectedDropsSelection", 1, [](TStrings& S) { S.Delete(1); }, -1},
    {"DeletingEarlierKeepsSelectedItem", 2, [](TStrings& S) { S.Delete(0); }, 1},
    {"DeletingLaterKeepsIndex", 0, [](TStrings& S) { S.Delete(2); }, 0},
    {"AddingKeepsIndex", 2, [](TStrings& S) { S.Add("Mapa4"); }, 2},
};

class ListSelection : public testing::TestWithParam<TSelectionCase> {};

TEST_P(ListSelection, FollowsItemChanges) {
  TValueForm Form;
  Form.List.SetItemIndex(GetParam().SelectedBefore);
  // Gives the combo box the same three items as the list. This must come before its index is set,
  // because Assign drops the selection.
  Form.Combo.Items().Assign({"Mapa1", "Mapa2", "Mapa3"});
  Form.Combo.SetItemIndex(GetParam().SelectedBefore);
  GetParam().Change(Form.List.Items());
  GetParam().Change(Form.Combo.Items());
  EXPECT_EQ(Form.List.ItemIndex(), GetParam().SelectedAfter);
  EXPECT_EQ(Form.Combo.ItemIndex(), GetParam().SelectedAfter);
  // The combo's text follows its selection and becomes empty when the selected item goes.
  EXPECT_EQ(Form.Combo.Text(), GetParam().SelectedAfter < 0 ? "" : Form.Combo.Items()[GetParam().SelectedAfter]);
  // Neither the item changes nor the selections made from code may run a handler.
  EXPECT_TRUE(Form.Log.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ListSelection, testing::ValuesIn(SelectionCases),
                         [](const testing::TestParamInfo<TSelectionCase>& Info) { return Info.param.Name; });

TEST(StringsIndex, OutsideTheListThrows) {
  TStrings Items;
  Items.Add("a");
  // With one item, 0 is the only valid index, so the count itself is already outside.
  EXPECT_THROW(Items[1], std::out_of_range);
  EXPECT_THROW(Items.Set(-1, "b"), std::out_of_range);
  EXPECT_THROW(Items.Delete(1), std::out_of_range);
  // The failed calls must leave the list as it was.
  EXPECT_EQ(Items.Count(), 1);
}

TEST(SpinEditValue, OutsideRangeTextReadsClamped) {
  TSpinEdit Spin(nullptr, "Spin");
  Spin.SetMinValue(1);
  Spin.SetMaxValue(999999999);
  // A readable number below the range is raised to the minimum of 1.
  Spin.UserSetText("0");
  EXPECT_EQ(Spin.Value(), 1);
  Spin.UserSetText("99999999999");  // past int: not a number
  // Text that cannot be read as an int gives the minimum, not the maximum, although the digits
  // stand for a value above the range.
  EXPECT_EQ(Spin.Value(), 1);
}

}  // namespace
