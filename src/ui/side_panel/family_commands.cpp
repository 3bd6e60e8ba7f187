// The family tab's commands: weddings and gifts by the choice that is down, the children's
// buttons with their gifts and abandoning, breaking up, divorce and the child wish.
#include <array>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/family/abandon_child.h"
#include "state/family/child_wish.h"
#include "state/family/divorce.h"
#include "state/family/gifts.h"
#include "state/family/wedding.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/message_boxes.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"
#include "ui/side_panel/girl_search.h"
#include "ui/side_panel/look.h"
#include "ui/side_panel/tabs/commands.h"

namespace {

// NoChild is both the number of child buttons and the answer for none selected. Slots 0 to 4 are
// buttons 12 to 16, so slot 2 is button 14.
constexpr int FirstChildButton = 12, NoChild = 5;
constexpr int64_t CheapestChildGift = 1000;

// The choices left, middle and right and what each means for a wedding or a gift.
struct TChoice {
  int Button;
  TFamilyChoice Size;
  const char* WeddingLog;
  const char* GiftLog;
};
// The rows stand left to right, which is why the button numbers run 19, 17, 18. RunChoice uses the
// position as an index, so the order must match the handlers at the end.
constexpr std::array<TChoice, 3> Choices{{
    {19, fcSmall, "Přepnuto na malou svatbu", "Přepnuto na malý dárek"},
    {17, fcMedium, "Přepnuto na střední svatbu", "Přepnuto na střední dárek"},
    {18, fcLarge, "Přepnuto na velkou svatbu", "Přepnuto na velký dárek"},
}};

std::optional<TFamilyChoice> ChoiceDown(TForm1& Form) {
  for (const TChoice& Choice : Choices)
    if (Form.SpeedButton(Choice.Button)->Down()) return Choice.Size;
  // Nothing is chosen while none of the three is down, so callers must test the result before they
  // use a size.
  return std::nullopt;
}

// The gift list is shown while a child is selected.
bool ChildSelected(TForm1& Form) { return Form.RadioGroup1.Visible(); }

// The first child button that is down (slot 0..4), NoChild when none.
int SelectedChild(TForm1& Form) {
  for (int Slot = 0; Slot < NoChild; ++Slot)
    if (Form.SpeedButton(FirstChildButton + Slot)->Down()) return Slot;
  return NoChild;
}

// Serves the partner only; a selected child's gift goes through BuyChildGift. A fiancée with a
// size chosen leads to the wedding and leaves at once, without the refresh that ends the other
// paths.
void MarryOrGift(TForm1& Form) {
  const std::optional<TFamilyChoice> Size = ChoiceDown(Form);
  if (State.PartnerStatus == psFiancee) {
    if (Size) {
      MarryFiancee(*Size);
      return;
    }
  } else {
    WriteLog("Koupen dárek manželce");
    if (Size) GiveWifeGift(*Size);
  }
  RefreshScreen();
}

void BuyChildGift(TForm1& Form) {
  const int Child = SelectedChild(Form);
  WriteLog("Koupen dárek dítěti č. " + IntToStr(Child));
  if (Child != NoChild) {
    const uint8_t Gift = static_cast<uint8_t>(Form.RadioGroup1.ItemIndex());
    // Nothing is given without a yes. The gain is worked out from the child's popularity as it
    // stands before the gift.
    if (AskYesNo(ChildGiftQuestion(Gift), "Dítě"))
      GiveChildGift(ChildGiftGain(Gift, State.ChildPopularity[Child]), Child, ChildGiftPrice(Gift));
  }
  RefreshScreen();
}

void GiveChildAway(TForm1& Form) {
  const int Child = SelectedChild(Form);
  // With no child button down the question is skipped and the screen is only refreshed; this also
  // keeps NoChild from being used as a slot.
  if (Child != NoChild) {
    const char* const Caption = "Opuštění dítěte";
    const std::string Question = State.ChildIsMale[Child] == 1
                                     ? "Opravdu chceš opustit svého syna, který se jmenuje "
                                     : "Opravdu chceš opustit svoji dceru, která se jmenuje ";
    if (AskYesNo(Question + State.ChildName[Child] + "?", Caption))
      AbandonChild(Child);
    else
      ShowInformation("Vydím, že ses umoudřil.", Caption);
  }
  RefreshScreen();
}

void LeaveFiancee(TForm1& Form) {
  // A refusal leaves before anything in the state has changed.
  if (!AskYesNo("Opravdu chceš opustit svoji snoubenku?", "Snoubenka")) return;
  ShowInformation("Opustil si svoji snoubenku. Měl by sis začít hledat jinou.", "Snoubenka");
  State.PartnerStatus = psSingle;
  State.PartnerFertility = 0;
  WriteLog("Opuštěna snoubenka");
  // The tab is rebuilt last, so that it already finds the player single.
  Form.TabControl1Change(&Form.SpeedButton10);
}

void AskForDivorce() {
  if (!AskYesNo("Opravdu se chceš nechat rozvést?", "Rozvod")) return;
  Randomize();
  // The draw, 0 to 4, is made only after the player has agreed.
  RunDivorce(Random(5), false);
}

void LeaveOrPart(TForm1& Form) {
  // The same button serves children and partner. The child comes first, so while one is selected
  // the partner is left alone whatever the status.
  if (ChildSelected(Form)) {
    GiveChildAway(Form);
    return;
  }
  switch (State.PartnerStatus) {
    // For a single player there is no one to leave, so the button ends the search for a girl.
    case psSingle: EndGirlSearch(Form); break;
    case psFiancee: LeaveFiancee(Form); break;
    case psWife: AskForDivorce(); break;
    default: break;
  }
}

void SelectChild(TForm1& Form, int Slot) {
  TSpeedButton& Button = *Form.SpeedButton(FirstChildButton + Slot);
  const std::string Log = "Přepnuto na " + IntToStr(Slot + 1) + ".dítě";
  // The third child's button logs before it looks at itself, on release too.
  if (Slot == 2) WriteLog(Log);
  // A click that releases the button selects no one: the controls are not set up for a child and
  // the screen is refreshed instead.
  if (!Button.Down()) {
    RefreshScreen();
    return;
  }
  if (Slot != 2) WriteLog(Log);
  // This is what puts the tab into child mode: ChildSelected reads the list's visibility, so from
  // here on buttons 9 and 10 act on the child and not on the partner.
  Form.RadioGroup1.Show();
  Form.RadioGroup2.Hide();
  Form.SpeedButton10.Show();
  Form.SpeedButton10.SetHint("Opustit");
  LoadMenuPicture(Form.SpeedButton10, "opustit");
  // A child's gift is picked from the list, so the three sizes have no use here.
  for (const TChoice& Choice : Choices) Form.SpeedButton(Choice.Button)->Hide();
  // It can only switch the button off: with 999 it is disabled, with 1000 it stays as it was.
  if (State.Money < CheapestChildGift) Form.SpeedButton9.SetEnabled(false);
}

void ChooseSize(TForm1& Form, const TChoice& Choice) {
  // Pressed again by code, so that a click on the size already chosen cannot leave it released.
  Form.SpeedButton(Choice.Button)->SetDown(true);
  const bool Wedding = State.PartnerStatus == psFiancee;
  WriteLog(Wedding ? Choice.WeddingLog : Choice.GiftLog);
  const int64_t Threshold = Wedding ? WeddingThreshold(Choice.Size) : WifeGiftThreshold(Choice.Size);
  // Having exactly the threshold is enough. The button is set both ways, so going from a size too
  // dear to a cheaper one enables it again.
  Form.SpeedButton9.SetEnabled(State.Money >= Threshold);
}

// SpeedButton17..19 on the family tab: a girl to look at, or a size to choose.
void RunChoice(TForm1& Form, int Index) {
  if (State.PartnerStatus == psSingle)
    LookAtGirl(Form, Index);
  else
    ChooseSize(Form, Choices[Index]);
}

}  // namespace

void RunFamilyTabButton(TForm1& Form, int Button, TObject*) {
  switch (Button) {
    case 9:
      // A selected child is tested before the partner's status, in the same order as in
      // LeaveOrPart.
      if (ChildSelected(Form))
        BuyChildGift(Form);
      else if (State.PartnerStatus == psSingle)
        GoOrAskGirl(Form);
      else
        MarryOrGift(Form);
      break;
    case 10: LeaveOrPart(Form); break;
    case 11: TryForChild(); break;
    default:
      // Buttons 12 to 16 become slots 0 to 4; a number outside that range does nothing.
      if (Button >= FirstChildButton && Button < FirstChildButton + NoChild) SelectChild(Form, Button - FirstChildButton);
      break;
  }
}

// The second argument is the place from left to right, not the button's number: it picks the girl
// for a single player and the row of Choices otherwise.
void TForm1::SpeedButton19Click(TObject*) { RunChoice(*this, 0); }
void TForm1::SpeedButton17Click(TObject*) { RunChoice(*this, 1); }
void TForm1::SpeedButton18Click(TObject*) { RunChoice(*this, 2); }
