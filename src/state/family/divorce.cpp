/*
 * Plays out a divorce as a chain of message boxes that ends in a fixed settlement, a court hearing
 * or neither. RunDivorce saves what the court will need, makes the player single and chooses
 * between SettleWithoutCourt and GoToCourt by the wife's living standard and intelligence. On the
 * way to court, BribeDialogue picks a branch by the living standards of both; the branch asks,
 * draws, books any bribe at once and returns a score. HoldDivorceCourt receives that score, while
 * an empty one means no hearing. The wife's traits are read from State throughout, so they must
 * stay untouched until the end.
 */
#include "state/family/divorce.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/rtl.h"
#include "state/economy/living_standard.h"
#include "state/economy/money.h"
#include "state/family/children.h"
#include "state/family/divorce_court.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/message_boxes.h"
#include "state/screen_door.h"

namespace {

const char* const Caption = "Rozvod";

// The texts of the bribe dialogue.
const char* const AskRich = "Jsi dost bohatý na to, aby si využil svých určitých vlivů! Chceš podplatit soudce?";
const char* const AskPoor = "Sice nemáš tolik peněz, ale můžeš se pokusit podplatit soudce. Dáš mu 50000Kč?";
const char* const Fair = "No tedy dobrá, hrajeme čistou hru. Uvidíme, co z toho bude!";
const char* const Refused = "Oou! A další oou! Soudce nejde podplatit. To bude stát trochu víc!";
const char* const Bribed = "Výborně! Soudce šel krásně podplatit. Teď už jenom, co na to manželka!";
const char* const Caught =
    "Oou! Manželka objevila vaši lest. Zpochybnila soudce a požadovala jiného. Bylo ji vyhověno. Ten už nejde "
    "podplatit!";
const char* const Unseen = "Výborně! Manželka nic nezpozorovala! Soudce je nakloněn k tobě!";
const char* const BribedPoor = "Výborně! Soudce šel krásně podplatit. Manželka o tom nic neví.";
const char* const ShePaidMore = "Soudce říkal, že od tvé manželky dostal víc, ale že si to klidně nechá!";
const char* const YouPaidMore =
    "Soudce říkal, že mu tvoje manželka taky dala peníze, ale ty si dal víc a to je pro tebe dobře.";
const char* const NewJudge = "Odhalil si, že tvoje manželka podplatila soudce. Žádáš o nového. Bylo ti vyhověno.";
const char* const BothTriedC =
    "Oou! A další oou! Soudce nejde podplatit. Naštěstí se ho manželka pokusila podplatit taky, takže je to dobré.";
const char* const BothTriedD =
    "Oou! A další oou! Soudce nejde podplatit. Naštěstí se manželka pokusila podplatit taky, takže je to dobré.";
const char* const EqualC = "Výborně! Soudce šel podplatit. Ale manželka dala stejně. Dáš víc(dalších 100000Kč)?";
const char* const SheKnowsNot = "Výborně! Manželka neví, žes podplácel.";
const char* const NoMore = "Výborně! Víc už manželka nedá!";
const char* const SheGaveMore = "Dobře, ale manželka dala víc!";
const char* const Drawn = "Dobře, necháme to nerozhodně!";
const char* const LawyersCaught =
    "Oou! Manželčini právnici objevili vaši lest. Zpochybnili soudce a požadovali jiného. Bylo jim vyhověno. Ten "
    "už nejde podplatit!";
const char* const LawyersUnseen = "Výborně! Manželčini právníci nic nezpozorovali! Soudce je nakloněn k tobě!";
const char* const CampaignRich =
    "Odhalil si, že tvoje manželka podplatila soudce. Podařilo se ti z toho udělat velkou mediální kampaň! "
    "Manželce zůstali jen oči pro pláč. Kampaň stála 10 milion Kč, ale většina peněz se zase vrátila.";
const char* const CampaignPoor =
    "Odhalil si, že tvoje manželka podplatila soudce. Jedné televizi se z toho podařilo udělat velkou mediální "
    "kampaň! Manželce zůstali jen oči pro pláč.";
const char* const OutbidPoor =
    "Výborně! Soudce šel krásně podplatit, ale manželka to zjistila a dala víc. Nebudeš se s ní přetahovat. "
    "Nemáš na to peníze.";

// The auction of band D: the questions in the order they come, what a no to each costs, and what
// a yes to the last one asked costs and brings.
constexpr std::array<const char*, 4> AuctionQuestions{
    "Výborně! Soudce šel podplatit. Ale manželka dala stejně. Dáš víc(dalších 200000Kč)?",
    "Smůla! Manželka tě přebila 500000Kč. Dáš 600000Kč?", "Manželka dala ještě víc - 800000Kč. Dáš 1 milion?",
    "Manželka dala ještě víc - 1500000Kč. Dáš 2 miliony?"};
// Entry i is what a no to question i costs in total: stopping at the second question books 400000,
// with nothing extra for the earlier yes.
constexpr std::array<int64_t, 4> AuctionStopCost{200000, 400000, 600000, 1000000};
struct TAuctionWin {
  int64_t Cost;
  const char* Text;
  int Score;
};
// Entry i applies when exactly i + 1 questions were asked and all got a yes. Cost is the whole
// sum, not an addition to earlier offers, because an auction calls Pay once.
const std::array<TAuctionWin, 4> AuctionWins{{
    {400000, SheKnowsNot, 2}, {600000, NoMore, 1}, {1000000, NoMore, 2}, {2000000, NoMore, 2}}};

// A court score, or none when the dialogue ends without a court.
using TScore = std::optional<int>;

void Say(const char* Text) { ShowInformation(Text, Caption); }
bool Ask(const char* Text) { return AskYesNo(Text, Caption); }
// Callers give the bribe as a positive sum and the sign is turned here. Bribes are booked under
// mkOther, the settlement under mkFamily.
void Pay(int64_t Bribe) { AddMoney(mkOther, -Bribe); }

// Every draw of the dialogue comes right after a reseed from the clock.
int Draw(int Range) {
  Randomize();
  return Random(Range);
}

// Widens the draws of the rich branches. The judge refuses on one value only, so a larger range
// makes that rarer: 1 in 4 instead of 1 in 3 in RichBandAB, 1 in 8 instead of 1 in 6 in RichBandC
// and RichBandD.
bool VeryRich() { return GetLivingStandard() >= 9; }

// The cleverer the wife, the smaller the range and the likelier she finds out: intelligence 4
// gives a chance of 1 in 8, intelligence 10 gives 1 in 2. The maximum keeps the range from turning
// negative above 12. Both callers pay before they come here, so a discovered bribe costs the money
// as well as the score.
TScore WifeCheck() {
  if (Draw(std::max(0, 12 - State.PartnerIntelligence)) == 0) {
    Say(Caught);
    return -1;
  }
  Say(Unseen);
  return 2;
}

TScore RichBandAB() {
  if (!Ask(AskRich)) {
    Say(Fair);
    return 0;
  }
  if (Draw(VeryRich() ? 4 : 3) == 1) {
    Say(Refused);
    return -2;
  }
  Say(Bribed);
  Pay(100000);
  return WifeCheck();
}

TScore PoorBandA() {
  if (!Ask(AskPoor)) {
    Say(Fair);
    return 0;
  }
  // An even chance: -2 with nothing paid, or 2 for 50000. Unlike the rich branch, this one has no
  // WifeCheck after a successful bribe.
  if (Draw(2) == 1) {
    Say(Refused);
    return -2;
  }
  Say(BribedPoor);
  Pay(50000);
  return 2;
}

// The poor player's bribe in bands B, C and D: the fourth draw is the only difference.
TScore PoorBribe(const char* FourthText, int FourthScore) {
  // Each outcome has a chance of 1 in 4. Only the refusal leaves the money alone; the other three
  // cost 50000 even when the score is negative. The default case is draw 3.
  switch (Draw(4)) {
    case 0:
      Say(Refused);
      return -2;
    case 1:
      Say(BribedPoor);
      Pay(50000);
      return 2;
    case 2:
      Say(ShePaidMore);
      Pay(50000);
      return -1;
    default:
      Say(FourthText);
      Pay(50000);
      return FourthScore;
  }
}

TScore PoorBandBC() {
  if (Ask(AskPoor)) return PoorBribe(YouPaidMore, 1);
  Say(Fair);
  // Playing fair is still a gamble here, with equal chances of 0, 1 and -2. Only the 1 is
  // announced by a box; after the other two the player goes on to court without a hint.
  switch (Draw(3)) {
    case 0:
      return 0;
    case 1:
      Say(NewJudge);
      return 1;
    default:
      return -2;
  }
}

TScore RichBandC() {
  if (!Ask(AskRich)) {
    Say(Fair);
    return 0;
  }
  // The range of 8 adds the draws 6 and 7, which join case 3. A very rich player therefore bribes
  // the judge outright in 3 cases of 8 instead of 1 of 6.
  switch (Draw(VeryRich() ? 8 : 6)) {
    case 1:
      Say(Refused);
      return -2;
    case 2:
      Say(BothTriedC);
      return 0;
    case 3:
    case 6:
    case 7:
      Say(Bribed);
      Pay(100000);
      return WifeCheck();
    case 4:
      // A yes raises the bribe to 200000 in all and earns 2; a no still costs the first 100000 and
      // leaves the score level.
      if (Ask(EqualC)) {
        Pay(200000);
        Say(SheKnowsNot);
        return 2;
      }
      Pay(100000);
      Say(Drawn);
      return 0;
    default:  // 0 and 5 name no outcome: the dialogue ends
      return std::nullopt;
  }
}

// r 4..7 asks 1 + (r - 4) questions.
TScore Auction(int Draw) {
  // The parameter Draw is the number already drawn and hides the function of that name. With 6,
  // three questions are asked: three times yes costs 1000000 and scores 2, while a no to the
  // second costs 400000 and scores -1.
  const int Asked = 1 + (Draw - 4);
  for (int Question = 0; Question < Asked; ++Question) {
    if (Ask(AuctionQuestions[Question])) continue;
    Pay(AuctionStopCost[Question]);
    // Before the first raise both sides have offered the same, so stopping there is a tie; at a
    // later question the wife is ahead.
    if (Question == 0) {
      Say(Drawn);
      return 0;
    }
    Say(SheGaveMore);
    return -1;
  }
  const TAuctionWin& Win = AuctionWins[Asked - 1];
  Pay(Win.Cost);
  Say(Win.Text);
  return Win.Score;
}

// Band D without a bribe: the judge's mood, and the wife's own bribe found out.
TScore FairBandD(bool Rich) {
  Say(Fair);
  // The values 0 to 2, 3 to 5 and 6 to 8 give each score a chance of 3 in 10. The remaining 9 is
  // the campaign, which returns no score and so spares the player the court.
  const int R = Draw(10);
  if (R <= 2) return 0;
  if (R <= 5) return -2;
  if (R <= 8) {
    Say(NewJudge);
    return 1;
  }
  Say(Rich ? CampaignRich : CampaignPoor);
  if (Rich) Pay(1000000);
  return std::nullopt;
}

TScore RichBandD() {
  if (!Ask(AskRich)) return FairBandD(true);
  // Below VeryRich the draw ends at 5, so the auction has at most two questions; 6 and 7 bring in
  // the third and fourth.
  const int R = Draw(VeryRich() ? 8 : 6);
  switch (R) {
    case 0:  // names no outcome: the dialogue ends
      return std::nullopt;
    case 1:
      Say(Refused);
      return -2;
    case 2:
      Say(BothTriedD);
      return 0;
    case 3:
      Say(Bribed);
      Pay(200000);
      // A fixed chance of 1 in 4, whatever the wife's intelligence, unlike WifeCheck.
      if (Draw(4) == 0) {
        Say(LawyersCaught);
        return -1;
      }
      Say(LawyersUnseen);
      return 2;
    default:
      return Auction(R);
  }
}

TScore PoorBandD() {
  if (Ask(AskPoor)) return PoorBribe(OutbidPoor, -2);
  return FairBandD(false);
}

TScore BribeDialogue() {
  // The wife's living standard sets the band: A up to 2, B 3 and 4, C 5 and 6, D from 7. Each test
  // relies on the ones before it having failed. With a wife at 4, a player at 7 gets RichBandAB
  // and a player at 6 gets PoorBandBC.
  const int Wealth = State.PartnerLivingStandard;
  const bool Rich = GetLivingStandard() >= 7;
  if (Wealth <= 2) return Rich ? RichBandAB() : PoorBandA();
  if (Wealth <= 4) return Rich ? RichBandAB() : PoorBandBC();
  if (Wealth <= 6) return Rich ? RichBandC() : PoorBandBC();
  return Rich ? RichBandD() : PoorBandD();
}

// A wife who cannot go to court takes a sum (and the child the player wanted to give away).
void SettleWithoutCourt(const char* Reason, int64_t Sum, const TDivorceCase& Case) {
  Say(Reason);
  const std::string Amount = IntToStr(Sum);
  if (Case.WantsToAbandon) {
    ShowInformation("Takže chce po tobě pouze " + Amount +
                        "Kč a to dítě, které si chtěl opustit. S radostí ji vyhovuješ!",
                    Caption);
    RemoveChild(Case.ChildIndex);
  } else {
    ShowInformation("Takže chce po tobě pouze " + Amount + "Kč. S radostí ji vyhovuješ!", Caption);
  }
  AddMoney(mkFamily, -Sum);
}

void GoToCourt(const TDivorceCase& Case) {
  Say("Oou! Váš rozvod se dostal k soudu. No, ať tě ochraňují všichni bozi ze všech náboženství!");
  if (State.PartnerLivingStandard >= 7)
    Say(GetLivingStandard() < 7 ? "Tak tento soud bude velmi zajímavý. Mocné vlivy proti bezbranému!"
                                : "Tak tento soud bude velmi zajímavý. Mocní proti mocným!");
  // The condition tests whether a score is present, not its value, so a score of 0 still goes to
  // court.
  if (const TScore Score = BribeDialogue()) HoldDivorceCourt(*Score, Case);
}

}  // namespace

void RunDivorce(int ChildIndex, bool WantsToAbandon) {
  Say("A je to tady! Rozvod! Právě teď se rozhoduje, kolik ti toho zbude.");
  WriteLog("Začátek rozvodu");
  // Has to be built before the resets below: PartnerFertility is about to be zeroed, and the court
  // gives a point for a wife who was fertile.
  const TDivorceCase Case{ChildIndex, WantsToAbandon, State.PartnerFertility == 1};
  State.PartnerStatus = psSingle;
  State.PartnerFertility = 0;
  State.FatherInLawHelpLeft = 0;
  const int Wealth = State.PartnerLivingStandard, Wits = State.PartnerIntelligence;
  // The cheaper settlement is tested first, so a wife with living standard 2 and intelligence 1,
  // who fits both, takes 10000. Standard 3 with intelligence 1 means 20000, and standard 2 with
  // intelligence 6 means court.
  if (Wealth <= 2 && Wits <= 5)
    SettleWithoutCourt(
        "Manželka je tak chudá, že si nemůže dovolit právníka a není zas tak chytrá, aby se domáhala přidělení.",
        10000, Case);
  else if (Wealth <= 4 && Wits <= 1)
    SettleWithoutCourt("Manželka si sice může dovolit právníka, ale je tak blbá, že ani neví, co to je.", 20000,
                       Case);
  else
    GoToCourt(Case);
  WriteLog("Konec rozvodu");
  RebuildSidePanel();
}
