// The animals tab's commands: the information view, mating, killing young and adult animals and
// buying animals. Their buttons are enabled only when the command is allowed, and each command
// checks the same rule again, since a button may be left enabled from a state changed since.
#include <numeric>
#include <string>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/animals/adult_killing.h"
#include "state/animals/killing.h"
#include "state/buildings/capacity.h"
#include "state/buildings/places.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/economy/money.h"
#include "ui/main_window/form1.h"
#include "ui/window_screen.h"
#include "ui/screen.h"
#include "ui/side_panel/animals/rules.h"
#include "ui/side_panel/tabs/commands.h"

namespace {

// A non-member of the EFS pays more for animals and gets less for young ones.
constexpr double NonMemberBuyFactor = 1.1;
constexpr double NonMemberYoungFactor = 0.8;

bool EfsMember() { return State.EfsMember != 0; }

void Inform(const std::string& Text, const char* Caption) {
  Application->MessageBox(Text, Caption, MB_ICONINFORMATION);
}

// GroupBox2's visibility alone picks the direction, so the two boxes swap places on each press.
void SwitchInfoView(TForm1& Form) {
  if (Form.GroupBox2.Visible()) {
    Form.GroupBox2.Hide();
    Form.GroupBox3.Show();
    WriteLog("Zobrazeny informace o počtu zvířat");
  } else {
    Form.GroupBox3.Hide();
    Form.GroupBox2.Show();
    WriteLog("Zobrazeny informace zvířeti");
  }
}

// The litter comes from the females of FirstMatingAge and older, summed in 64 bits because of the
// int64_t{0} start value. The herd must have at least FirstMatingAge age slots, or the start
// iterator would pass the end.
void MateAnimals(uint8_t Kind) {
  WriteLog("Zpáření zvířat typu " + IntToStr(Kind));
  const TAnimalTabRules& Rules = AnimalTabRules(Kind);
  const TAnimalHerd Herd = HerdOf(Kind);
  const int64_t Females = std::accumulate(Herd.Females.begin() + Rules.FirstMatingAge, Herd.Females.end(), int64_t{0});
  const int64_t Litter = Rules.Litter(Females);
  // This write also blocks a second mating: AllowedAnimalCommands wants the counter at 0 before it
  // allows Mate.
  MatingCounter(Herd) = static_cast<int32_t>(Litter);
  const char* Outcome = Herd.ExpectedYoung ? "Páření proběhlo v pořádku. Narodí se " : "Páření proběhlo v pořádku. Narodilo se ";
  Inform(Outcome + IntToStr(Litter) + " " + Rules.YoungNoun + ".", "Páření");
  RefreshScreen();
}

// Asked 0 stands for all the young. With a price of 50, a non-member gets Round(50 * 0.8) = 40 a
// head, so 7 young bring 280, and at 10 food each they add 70 food.
void KillYoung(uint8_t Kind, int32_t Asked) {
  WriteLog("Zabita mláďata typu " + IntToStr(Kind));
  const TAnimalTabRules& Rules = AnimalTabRules(Kind);
  int32_t& Young = *HerdOf(Kind).Young;
  // Count is a copy, so the sums and the message below keep the full number after Young, a
  // reference into the herd, is reduced.
  const int64_t Count = Asked != 0 ? Asked : Young;
  const int64_t UnitPrice = EfsMember() ? State.AnimalYoungPrice[Kind] : Round(State.AnimalYoungPrice[Kind] * NonMemberYoungFactor);
  const int64_t Revenue = UnitPrice * Count;
  AddMoney(mkAnimalSale, Revenue);
  const int64_t Food = Count * Rules.FoodPerYoung;
  State.Food += static_cast<int32_t>(Food);
  Young -= static_cast<int32_t>(Count);
  Inform("Zabilo se celkem " + IntToStr(Count) + " " + Rules.YoungNoun + ", vytěžená hodnota je " + IntToStr(Revenue) +
             " a bylo z nich " + IntToStr(Food) + " jídla.",
         "Zabití mláďat");
  RefreshScreen();
}

// The place is taken first: a result of 1 from ReduceFreeCapacity ends the purchase before the
// herd, the money or the log changes.
void BuyMale(uint8_t Kind) {
  if (ReduceFreeCapacity(Kind, 1, -1) == 1) return;
  WriteLog("Koupen 1 samec typu " + IntToStr(Kind));
  ++HerdOf(Kind).Males[0];
  const int32_t ListPrice = State.AnimalMalePrice[Kind];
  AddMoney(mkAnimalPurchase, -(EfsMember() ? ListPrice : Round(ListPrice * NonMemberBuyFactor)));
  // The company value grows by the list price, for a non-member too, although he pays a tenth
  // more.
  State.CompanyValue += ListPrice;
  RefreshScreen();
}

// Asked below 1 means as many females as there are free places.
void BuyFemales(uint8_t Kind, int32_t Asked) {
  int64_t Count = Asked >= 1 ? Asked : GetFreeCapacity(Kind);
  // What TakePlaces returns is taken off the order, so herd, price and company value all use the
  // reduced count: 5 asked with 2 returned buys 3.
  Count -= TakePlaces(Kind, Count);
  WriteLog("Dokoupeno " + IntToStr(Count) + " samic typu " + IntToStr(Kind));
  HerdOf(Kind).Females[0] += static_cast<int32_t>(Count);
  const int64_t ListPrice = State.AnimalFemalePrice[Kind];
  // The surcharge is rounded once on the whole sum, not per head as for the young: 3 females at 33
  // cost a non-member Round(108.9) = 109, where rounding each to 36 would give 108.
  AddMoney(mkAnimalPurchase, -(EfsMember() ? ListPrice * Count : Round(ListPrice * NonMemberBuyFactor * Count)));
  State.CompanyValue += ListPrice * Count;
  RefreshScreen();
}

// Works the rule out afresh from the current free places and state, not from the button's enabled
// look. Buttons 9, 15 and 16 also pass through the default.
bool AnimalCommandAllowed(int Button, uint8_t Kind, int32_t Count) {
  const TAnimalCommands Allowed = AllowedAnimalCommands(Kind, Count, GetFreeCapacity(Kind));
  switch (Button) {
    case 10: return Allowed.Mate;
    case 11: return Allowed.KillYoung;
    case 12: return Allowed.BuyMale;
    case 13: return Allowed.BuyFemales;
    // Killing adults tells of a count above the herd itself, and the building loss drives it.
    default: return true;
  }
}

}  // namespace

void RunAnimalsTabButton(TForm1& Form, int Button, TObject*) {
  const int Item = Form.RadioGroup1.ItemIndex();
  // The range is checked before the cast, since an unselected list's -1 would turn into 255 as a
  // uint8_t.
  if (Item < 0 || Item >= AnimalKindCount) return;
  const uint8_t Kind = static_cast<uint8_t>(Item);
  const int32_t Count = Form.SpinEdit1.Value();
  if (!AnimalCommandAllowed(Button, Kind, Count)) {
    // A button left enabled: the row now shows what is allowed, and nothing happens.
    Form.RadioGroup1Click(&Form.SpinEdit1);
    return;
  }
  switch (Button) {
    case 9: SwitchInfoView(Form); break;
    case 10: MateAnimals(Kind); break;
    case 11: KillYoung(Kind, Count); break;
    case 12: BuyMale(Kind); break;
    case 13: BuyFemales(Kind, Count); break;
    case 14: KillAdults(Kind, Count); break;
    case 15: ToggleBuildTool(Form, true); break;
    case 16: ToggleLargeSize(Form); break;
    default: break;
  }
}

void TWindowScreen::ShowAdultsToKill(uint8_t Kind, int32_t Count) {
  if (!Form1) return;
  // The tab comes first because SpinEdit1Change and RadioGroup1Click both branch on its index; the
  // count is in place before the kind, whose display reads it.
  Form1->TabControl1.SetTabIndex(0);
  Form1->SpinEdit1.SetValue(Count);
  Form1->RadioGroup1.SetItemIndex(Kind);
}
