// The party box: the donation's recipient chosen by its label, the donation, and joining or
// leaving the EFS. The recipient is remembered as Label99's caption.
#include <array>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/economy/donation.h"
#include "state/economy/efs_entry.h"
#include "state/economy/living_standard.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"
#include "ui/side_panel/amounts/amounts.h"
#include "ui/side_panel/other_tab.h"

namespace {

// Caption is both the text shown in Label99 and the key by which ChosenRecipient finds the party
// again.
struct TRecipientLabel {
  const char* Caption;
  const char* Log;
};

// Indexed by party number, so the rows must keep the order of the pt constants. The captions must
// also stay distinct: the lookup returns the first row that matches, and a repeated caption would
// send the money to the earlier party.
constexpr std::array<TRecipientLabel, PartyCount> RecipientLabels{{
    {"Kč obci.", "Přepnuto na darování peněz obci"},
    {"Kč vládě.", "Přepnuto na darování peněz vládě"},
    {"Kč EFS.", "Přepnuto na darování peněz EFS"},
    {"Kč církvi.", "Přepnuto na darování peněz církvi"},
    {"Kč Rusku.", "Přepnuto na darování peněz Rusku"},
    {"Kč USA.", "Přepnuto na darování peněz USA"},
    {"Kč SAN.", "Přepnuto na darování peněz SAN"},
    {"Kč UFu.", "Přepnuto na darování peněz UFu"},
}};

constexpr int LeastDonation = 1000;
const char* const EfsCaption = "EFS";

void ChooseRecipient(TForm1& Form, uint8_t Party) {
  Form.Label99.SetCaption(RecipientLabels[Party].Caption);
  WriteLog(RecipientLabels[Party].Log);
}

// Compares the label's text with each caption exactly. Text that matches no row gives nothing, and
// DonateFromField then gives no money.
std::optional<uint8_t> ChosenRecipient(const TForm1& Form) {
  for (uint8_t Party = 0; Party < PartyCount; ++Party)
    if (Form.Label99.Caption() == RecipientLabels[Party].Caption) return Party;
  return std::nullopt;
}

bool Asked(const std::string& Question) {
  return Application->MessageBox(Question, EfsCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Enough popularity lets the player in at once, without a question or a fee. Otherwise the fee
// follows from the living standard and has to be agreed to first; any answer but Yes returns
// before membership, money or log change.
void JoinEfs() {
  if (State.PartyPopularity[ptEfs] >= FreeEfsEntryPopularity) {
    Application->MessageBox("Protože máte u EFS velkou oblibu, přijali Vás bez poplatku.", EfsCaption,
                            MB_ICONINFORMATION);
    State.EfsMember = 1;
  } else {
    const int64_t Fee = EfsEntryFee(GetLivingStandard());
    if (!Asked("Vstupní poplatek k přijetí do EFS u Vás činí: " + IntToStr(Fee) + "Kč. Chcete opravdu vstoupit?"))
      return;
    State.EfsMember = 1;
    AddMoney(mkOther, -Fee);
  }
  WriteLog("Vstoupeno do EFS");
}

// A popularity of 0 wraps here; the rebuild right after brings it back to 0.
void LeaveEfs() {
  if (!Asked("Opravdu chcete vystoupit z EFS a mít tím dražší zvířata?")) return;
  State.EfsMember = 0;
  --State.PartyPopularity[ptEfs];
  WriteLog("Vystoupeno z EFS");
}

}  // namespace

// Takes the caption from the table, so that ChosenRecipient can match it without any click on a
// recipient label.
void ResetDonationRecipient(TForm1& Form) { Form.Label99.SetCaption(RecipientLabels[ptVillage].Caption); }

void DonateFromField(TForm1& Form) {
  const std::optional<int64_t> Typed = TypedNumber(Form.SpinEdit4);
  // An unreadable entry or one below the minimum gives nothing: 999 only turns the field into
  // 1000, and the player has to give the command again to donate that.
  if (!Typed || *Typed < LeastDonation) {
    Form.SpinEdit4.SetValue(LeastDonation);
    return;
  }
  const std::optional<uint8_t> Party = ChosenRecipient(Form);
  if (!Party) return;
  const int32_t Amount = Form.SpinEdit4.Value();
  WriteLog("Darovány peníze uskupení: " + IntToStr(Amount) + " Kč");
  DonateMoney(Amount, *Party);
  RefreshScreen();
}

void TForm1::Label90Click(TObject*) { ChooseRecipient(*this, ptVillage); }
void TForm1::Label91Click(TObject*) { ChooseRecipient(*this, ptGovernment); }
void TForm1::Label92Click(TObject*) { ChooseRecipient(*this, ptEfs); }
void TForm1::Label93Click(TObject*) { ChooseRecipient(*this, ptChurch); }
void TForm1::Label94Click(TObject*) { ChooseRecipient(*this, ptRussia); }
void TForm1::Label95Click(TObject*) { ChooseRecipient(*this, ptUsa); }
void TForm1::Label96Click(TObject*) { ChooseRecipient(*this, ptSan); }
void TForm1::Label97Click(TObject*) { ChooseRecipient(*this, ptUfo); }

void TForm1::Button4Click(TObject*) {
  if (State.EfsMember == 0)
    JoinEfs();
  else
    LeaveEfs();
  // Runs after a declined question too. The rebuild clamps the popularities before it draws the
  // tab, so a value that LeaveEfs has just wrapped from 0 to 255 is 0 again by the time it is
  // shown.
  TabControl1Change(&Button4);
}
