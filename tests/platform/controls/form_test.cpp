// Forms: client size and frame, centring on the screen, finding controls by built names, keys
// through the action list, and modal showing and closing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/scripted_host.h"

namespace {

// Writes down which size properties a form reported, in order.
struct TSizeView : TControlView {
  std::vector<std::string> Changes;
  // Other properties are let through unrecorded, so the expected list holds nothing but the order
  // of the two size reports.
  void Changed(TComponent&, TControlProperty Property) override {
    if (Property == TControlProperty::Width) Changes.push_back("width");
    if (Property == TControlProperty::Height) Changes.push_back("height");
  }
};

class FormTest : public testing::Test {
 protected:
  // The installed host is a member of this fixture, so TearDown must uninstall it before the
  // fixture is destroyed. Forms made in a test body are already gone by then.
  void SetUp() override { SetHost(&Host); }
  void TearDown() override { SetHost(nullptr); }
  TScriptedHost Host;
};

TEST_F(FormTest, ClientSizeSetsHeightFirstAndAddsTheFrame) {
  TSizeView View;  // outlives the form
  TForm Form("Form1");
  Form.SetView(&View);
  Form.SetClientSize(789, 448);
  // Comparing the whole list checks the order and also that neither size is reported twice.
  EXPECT_EQ(View.Changes, (std::vector<std::string>{"height", "width"}));
  EXPECT_EQ(Form.ClientWidth(), 789);
  EXPECT_EQ(Form.ClientHeight(), 448);
  EXPECT_EQ(Form.Width(), 789 + 6);
  EXPECT_EQ(Form.Height(), 448 + 26);
}

TEST_F(FormTest, BorderStyleKeepsTheClientSize) {
  TForm Form("Form2");
  Form.SetClientSize(369, 329);
  // The client area is what stays fixed here: the outer height has to give way and end below 329 +
  // 26 = 355.
  Form.SetBorderStyle(bsToolWindow);
  EXPECT_EQ(Form.ClientWidth(), 369);
  EXPECT_EQ(Form.ClientHeight(), 329);
  EXPECT_LT(Form.Height(), 329 + 26);  // a tool window's title is narrower
}

struct TCentreCase {
  int ScreenWidth, ScreenHeight, ClientWidth, ClientHeight;
  int Left, Top;
};

// Left = screen width div 2 - outer width div 2 (outer = client + 6 by client + 26).
const TCentreCase CentreCases[] = {
    {1024, 768, 789, 448, 512 - 397, 384 - 237},  // the game screen
    {1024, 768, 520, 428, 512 - 263, 384 - 227},  // the logos
    {1023, 767, 298, 213, 511 - 152, 383 - 119},  // odd screen: both halves round down
    {640, 480, 789, 448, 320 - 397, 240 - 237},   // wider than the screen: off the left edge
};

TEST_F(FormTest, CentringUsesOuterSizeAndIntegerHalves) {
  for (const TCentreCase& Case : CentreCases) {
    Host.Width = Case.ScreenWidth;
    Host.Height = Case.ScreenHeight;
    TForm Form("Form");
    // The size must be set before centring. In the first row the outer size is 795 by 474, whose
    // halves are 397 and 237, so Left is 115 and Top is 147. Halving the difference instead, (1024
    // - 795) div 2, would give 114. The last row gives Left = -77, so the result is not clamped to
    // the screen.
    Form.SetClientSize(Case.ClientWidth, Case.ClientHeight);
    Form.CenterOnScreen();
    EXPECT_EQ(Form.Left(), Case.Left) << Case.ScreenWidth << " " << Case.ClientWidth;
    EXPECT_EQ(Form.Top(), Case.Top) << Case.ScreenHeight << " " << Case.ClientHeight;
  }
}

// A form with controls named the way the game builds names.
struct TNamedForm : TForm {
  // Names count from 1 and the vectors from 0, so "BitBtn3" is BitBtns[2] and "A8" is Actions[7].
  TNamedForm() : TForm("Form1") {
    for (int N = 1; N <= 6; ++N) BitBtns.push_back(std::make_unique<TBitBtn>(this, "BitBtn" + std::to_string(N)));
    for (int N = 1; N <= 8; ++N) Actions.push_back(std::make_unique<TAction>(this, "A" + std::to_string(N), List));
  }
  // Declaration order matters. GroupBox2 is built before the two controls that take it as parent,
  // and List before the constructor body hands it to the actions. Destruction runs backwards, so
  // the actions go before their list.
  TGroupBox GroupBox2{this, "GroupBox2"};
  TLabel Label90{this, "Label90", &GroupBox2};
  TSpeedButton SpeedButton9{this, "SpeedButton9", &GroupBox2};
  TActionList List{this, "ActionList1"};
  std::vector<std::unique_ptr<TBitBtn>> BitBtns;
  std::vector<std::unique_ptr<TAction>> Actions;
};

TEST_F(FormTest, FindComponentMatchesBuiltNamesRegardlessOfCase) {
  TNamedForm Form;
  EXPECT_EQ(Form.FindComponent("BitBtn" + std::to_string(3)), Form.BitBtns[2].get());
  EXPECT_EQ(Form.FindComponent("Speedbutton" + std::to_string(9)), &Form.SpeedButton9);
  EXPECT_EQ(Form.FindComponent("GROUPBOX2"), &Form.GroupBox2);
  EXPECT_EQ(Form.FindComponent("label90"), &Form.Label90);
  EXPECT_EQ(Form.FindComponent("A" + std::to_string(8)), Form.Actions[7].get());
  EXPECT_EQ(Form.FindComponentAs<TLabel>("Label90"), &Form.Label90);
  // Asking for the wrong type gives null just as an unknown name does, so a caller can't tell the
  // two apart.
  EXPECT_EQ(Form.FindComponentAs<TLabel>("SpeedButton9"), nullptr);  // wrong kind
  EXPECT_EQ(Form.FindComponent("BitBtn7"), nullptr);
  // The whole name has to match: "BitBtn" begins six names here and still finds nothing.
  EXPECT_EQ(Form.FindComponent("BitBtn"), nullptr);
  EXPECT_EQ(Form.FindComponent(""), nullptr);
}

TEST_F(FormTest, DestroyedComponentIsNoLongerFound) {
  // The label dies while its form lives on. Its destruction must take it out of both the name
  // search and the control list, or the form would keep a dangling pointer.
  TForm Form("Form");
  { TLabel Passing(&Form, "Passing"); }
  EXPECT_EQ(Form.FindComponent("Passing"), nullptr);
  EXPECT_TRUE(Form.Controls().empty());
}

TEST_F(FormTest, FunctionKeysRunEnabledActionsOnly) {
  TNamedForm Form;
  std::vector<std::string> Ran;
  for (int N = 0; N < 8; ++N) {
    // The function key codes are consecutive, so A1 gets F1 and A8 gets F8.
    Form.Actions[N]->SetShortCut(VK_F1 + N);
    Form.Actions[N]->OnExecute = [&Ran](TObject* Sender) { Ran.push_back(dynamic_cast<TAction*>(Sender)->Name()); };
  }
  // Index 3 is A4, the action on F4. A disabled action makes KeyDown return false, the same answer
  // as for a key without an action.
  Form.Actions[3]->SetEnabled(false);
  EXPECT_TRUE(Form.KeyDown(VK_F1));
  EXPECT_FALSE(Form.KeyDown(VK_F4));
  EXPECT_TRUE(Form.KeyDown(VK_F8));
  EXPECT_FALSE(Form.KeyDown(0x41));  // a letter key has no action
  EXPECT_EQ(Ran, (std::vector<std::string>{"A1", "A8"}));
  EXPECT_FALSE(Form.Actions[3]->Execute());
}

// Offers both ways out of a modal showing: Ok goes through Close and its query, while Save sets
// the result directly. Scripts find the controls by the quoted names, not by the member names.
struct TDialog : TForm {
  TDialog() : TForm("Form2") {
    Ok.OnClick = [this](TObject*) { Close(); };
    Save.OnClick = [this](TObject*) { SetModalResult(mrOk); };
  }
  TButton Ok{this, "Button1"};
  TButton Save{this, "Button6"};
  TEdit Name{this, "Edit3"};
};

TEST_F(FormTest, ShowModalRunsTheScriptOnTheShownForm) {
  TDialog Dialog;
  int Activations = 0;
  Dialog.OnActivate = [&](TObject*) { ++Activations; };
  // The script is queued first because ShowModal is what runs it. It receives a plain TForm, hence
  // the lookups by name.
  Host.QueueModal([](TForm& Form) {
    EXPECT_TRUE(Form.Visible());
    EXPECT_TRUE(Form.Modal());
    Form.FindComponentAs<TEdit>("Edit3")->UserSetText("Pozice");
    Form.FindComponentAs<TButton>("Button6")->Click();
  });
  EXPECT_EQ(Dialog.ShowModal(), mrOk);
  EXPECT_EQ(Dialog.Name.Text(), "Pozice");
  EXPECT_FALSE(Dialog.Visible());
  EXPECT_FALSE(Dialog.Modal());
  EXPECT_EQ(Activations, 1);
  EXPECT_EQ(Host.ModalForms, (std::vector<std::string>{"Form2"}));
}

TEST_F(FormTest, CloseEndsModalWithCancelUnlessVetoed) {
  TDialog Dialog;
  bool Allow = false;
  // Allow is captured by reference, so the script can change the answer between two attempts to
  // close.
  Dialog.OnCloseQuery = [&](TObject* Sender, bool& CanClose) {
    EXPECT_EQ(Sender, &Dialog);
    CanClose = Allow;
  };
  Host.QueueModal([&](TForm& Form) {
    EXPECT_FALSE(Form.Close());
    // A refused close must leave the result at mrNone and the form on screen, still modal.
    EXPECT_EQ(Form.ModalResult(), mrNone);
    EXPECT_TRUE(Form.Visible());
    Allow = true;
    // The click runs Close through the same query, which now agrees. The result and the hiding are
    // visible at once, before ShowModal returns.
    Dialog.Ok.Click();
    EXPECT_EQ(Form.ModalResult(), mrCancel);
    EXPECT_FALSE(Form.Visible());
  });
  EXPECT_EQ(Dialog.ShowModal(), mrCancel);
}

TEST_F(FormTest, UnscriptedModalReturnsCancelAndIsCounted) {
  TDialog Dialog;
  EXPECT_EQ(Dialog.ShowModal(), mrCancel);
  EXPECT_EQ(Host.UnscriptedModals, 1);
}

TEST_F(FormTest, FocusGoesOnlyToAControlThatTakesInput) {
  TDialog Dialog;
  Dialog.Name.SetFocus();
  EXPECT_EQ(Dialog.ActiveControl(), &Dialog.Name);
  EXPECT_TRUE(Dialog.Name.Focused());
  Dialog.Ok.SetVisible(false);
  // A hidden control refuses the focus, and the refusal leaves the earlier active control in place
  // instead of clearing it.
  Dialog.Ok.SetFocus();
  EXPECT_EQ(Dialog.ActiveControl(), &Dialog.Name);
}

}  // namespace
