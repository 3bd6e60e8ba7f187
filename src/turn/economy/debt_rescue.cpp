// A negative balance at the end of the quarter: the family helps while it still will, then the
// bank lends against the farm's value; when it will not, the player is bankrupt.
#include <cstdint>
#include <string>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/economy/held_arithmetic.h"
#include "state/economy/money.h"
#include "turn/frame/phases.h"
#include "turn/frame/boxes.h"
#include "state/screen_door.h"

namespace {

constexpr const char* GiftCaption = "Dar";

// What a household of living standard 0..10 can spare: 5, 20, 45, 100, 250 ... 13750 Kč. Whole
// numbers all the way, held at the 64-bit bound for a standard the rules never reach.
int64_t GiftFactor(uint8_t LivingStandard) {
  const int64_t Power = HeldPower(5, LivingStandard / 3 + 1);
  return HeldProduct(HeldProduct(Power, LivingStandard % 3 + 1), LivingStandard + 1);
}

int ChildSlotsInUse() { return State.ChildCount < 5 ? State.ChildCount : 5; }

bool ChildCanHelp(int Slot) { return State.ChildMarried[Slot] && State.ChildHelpLeft[Slot] > 0; }

bool AnyDonorLeft() {
  if (State.FatherInLawHelpLeft > 0 || State.RelativesHelpLeft > 0) return true;
  for (int Slot = 0; Slot < ChildSlotsInUse(); ++Slot)
    if (ChildCanHelp(Slot)) return true;
  return false;
}

// The father-in-law gives less each time he is asked; he gives whatever became of the marriage.
void AskFatherInLaw() {
  if (State.Money >= 0 || State.FatherInLawHelpLeft == 0) return;
  const int64_t Gift =
      HeldProduct(HeldProduct(GiftFactor(State.PartnerLivingStandard), State.FatherInLawHelpLeft), State.PriceIndex);
  AddMoney(mkFamily, Gift);
  ShowInformation("Tvůj tchán zjistil, že jste v dluzích a poskytl ti tuto částku: " + IntToStr(Gift) +
                      "Kč. Příště už ale tak velkorysý nebude.",
                  GiftCaption);
  --State.FatherInLawHelpLeft;
  WriteLog("Peníze půjčeny od tchána");
}

void AskChild(int Slot) {
  if (!ChildCanHelp(Slot) || State.Money >= 0) return;
  const int64_t Gift = GiftFactor(State.ChildLivingStandard[Slot]);
  const std::string Giver = State.ChildIsMale[Slot] ? "Tvůj syn ti dal " : "Tvoje dcera ti dala ";
  ShowInformation(Giver + IntToStr(Gift) + "Kč, protože ví, že si v dluzích.", GiftCaption);
  AddMoney(mkFamily, Gift);
  --State.ChildHelpLeft[Slot];
  WriteLog("Peníze půjčeny od dětí");
}

void AskRelatives() {
  if (State.Money >= 0 || State.RelativesHelpLeft == 0) return;
  const int64_t Gift = int64_t{State.PriceIndex} * 1000;
  AddMoney(mkOther, Gift);
  ShowInformation("Tvoji příbuzní a dobří lidé zjistili, že jsi v dluzích a tak se složili na " +
                      IntToStr(Gift) + "Kč. Snad ti to bude stačit.",
                  GiftCaption);
  --State.RelativesHelpLeft;
  WriteLog("Peníze půjčeny od příbuzných a dobrých přátel");
}

// Each donor gives at most once a round.
void AskFamilyRound() {
  AskFatherInLaw();
  for (int Slot = 0; Slot < ChildSlotsInUse(); ++Slot) AskChild(Slot);
  AskRelatives();
}

// The bank lends only while the debt after the loan stays below the farm's value.
bool BankWillLend() { return State.CompanyValue + State.Money > State.Debt; }

void BorrowFromBank() {
  const int64_t Loan = -State.Money;
  State.Debt += Loan;
  AddMoney(mkOther, Loan);
  ShowWarning("Na vyrovnání všech dluhů sis musel půjčit od banky peníze.", "Banka");
  WriteLog("Peníze půjčeny od banky, už je půjčeno: " + IntToStr(State.Debt) + " Kč");
}

void GoBankrupt() {
  const bool Married = State.PartnerStatus == psWife;
  const auto Tell = [](const std::string& Text) { ShowInformation(Text, "Konec"); };
  Tell("Banka už ti peníze nepůjčí. Neměl bys čím ručit.");
  Tell(Married ? "Tvůj tchán už ti také nepůjčí." : "Možná by ti půjčil tchán, kdybys nějakého měl.");
  Tell("No prostě už nemáš peníze. Nemůžeš splácet dluhy.");
  Tell("Z příbuzenstva už také nikdo nemůže půjčit.");
  Tell("Banka ti vše zexekuovala.");
  if (Married) Tell("Manželka utekla.");
  if (State.ChildCount > 0) {
    if (Married)
      Tell("A vzala si s sebou děti.");
    else if (State.PartnerStatus == psFiancee)
      Tell("Tvoje snoubenka odešla i s dětmi.");
    else
      Tell("Děti poslali do dětského domova.");
  }
  Tell("A tebe zavřeli až zčernáš! Pěkný konec viď?");
  WriteLog("Krach!");
  ShowGameOver();
}

}  // namespace

void RescueFromDebt() {
  while (State.Money < 0 && AnyDonorLeft()) AskFamilyRound();
  if (State.Money >= 0) return;
  if (BankWillLend())
    BorrowFromBank();
  else
    GoBankrupt();
}
