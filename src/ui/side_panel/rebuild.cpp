// The side panel rebuilt for the tab in front, after a switch of tabs and after every change of
// state, and the lock that keeps the family tab in front while a choice there is open.
#include <algorithm>
#include <array>
#include <exception>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/stamp_round.h"
#include "ui/main_window/form1.h"
#include "state/family/popularity.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "ui/side_panel/girl_search.h"
#include "ui/side_panel/tabs/tabs.h"

namespace {

constexpr std::array<void (*)(TForm1&), 6> TabBuilders{BuildAnimalsTab, BuildBuildingsTab, BuildFamilyTab,
                                                      BuildMoneyTab,   BuildStaffTab,     BuildOtherTab};

// File dialogs and searches may have moved the current folder; every relative game path needs
// the program folder.
void ReturnToProgramDir() {
  try {
    SetCurrentDir(ProgramDir());
  } catch (const std::exception& E) {
    Application->HandleException(E);
  }
}

}  // namespace

void TForm1::TabControl1Change(TObject*) {
  ClampPopularities();
  const int Tab = TabControl1.TabIndex();
  // A search lives on the family tab of a single player: rebuilt there it shows again (the family
  // tab's own rebuild does that); any other tab in front, or a partner found, and it is over.
  if (GirlSearchUnderway && (Tab != tabFamily || State.PartnerStatus != psSingle)) CloseGirlSearchSilently(*this);
  bool InProgramDir;
  {
    // The tab's button pictures: a picture changed on disk since the last rebuild is loaded anew.
    const TFileStampRound Pictures;
    if (Tab >= 0 && Tab < static_cast<int>(TabBuilders.size())) TabBuilders[Tab](*this);
    InProgramDir = Pictures.StartedIn(ProgramDir());
  }
  if (!InProgramDir) ReturnToProgramDir();
}

void TForm1::TabControl1Changing(TObject*, bool& AllowChange) {
  const bool ChoiceOpen = GirlSearchUnderway || GroupBox11.Visible();
  AllowChange = !(TabControl1.TabIndex() == tabFamily && ChoiceOpen);
}

void ShowOnlyFigureBoxes(TForm1& Form, std::initializer_list<int> Shown) {
  // Each box set once: a box that stays up is not taken down and put up again.
  for (int Box : {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13})
    Form.GroupBox(Box)->SetVisible(std::find(Shown.begin(), Shown.end(), Box) != Shown.end());
  for (int Box : Shown) Form.GroupBox(Box)->Show();
}

void HideCountRow(TForm1& Form) {
  Form.Label1.Hide();
  Form.Label29.Hide();
  Form.SpinEdit1.Hide();
}

void ShowCountRow(TForm1& Form, int Value) {
  Form.Label1.Show();
  Form.Label1.SetCaption("Počet:");
  Form.Label29.Hide();
  Form.SpinEdit1.Show();
  Form.SpinEdit1.SetValue(Value);
}

void ShowButtons(TForm1& Form, int From, int To, bool Shown) {
  for (int N = From; N <= To; ++N) Form.SpeedButton(N)->SetVisible(Shown);
}

void ResetButtons(TForm1& Form, int From, int To, bool SwitchOn) {
  for (int N = From; N <= To; ++N) {
    TSpeedButton& Button = *Form.SpeedButton(N);
    Button.SetDown(false);
    if (SwitchOn) Button.SetEnabled(true);
    Button.Show();
  }
}

void SetKindList(TRadioGroup& Group, const char* Caption, const std::vector<std::string>& Items) {
  if (Caption) Group.SetCaption(Caption);
  if (Group.Items().All() != Items) Group.Items().Assign(Items);
}
