// The family tab: the girl search for a single player, the fiancée's or wife's commands, the
// children's buttons and the dog.
#include <algorithm>
#include <array>
#include <string>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/economy/living_standard.h"
#include "state/log.h"
#include "state/economy/price_index.h"
#include "ui/main_window/form1.h"
#include "ui/side_panel/girl_search.h"
#include "ui/side_panel/look.h"
#include "ui/side_panel/tabs/tabs.h"

namespace {

// Children occupy SpeedButton12..16, so a sixth would land on SpeedButton17, which is one of the
// partner's choices.
constexpr int MaxChildren = 5;

// The buttons whose hint and picture follow the partner: the three commands and the choices
// left, middle and right.
constexpr std::array<int, 6> PartnerButtons{9, 10, 11, 19, 17, 18};

std::string GiftHint(const char* Size, int32_t Base) {
  return std::string(Size) + " dárek (" + IntToStr(IndexedAmount(Base)) + "Kč)";
}

// Hints and Pictures run parallel to PartnerButtons, not to the button numbers: entry 3 belongs to
// SpeedButton19, entry 4 to 17 and entry 5 to 18. Changing the order of one list means changing
// all three.
void ShowPartnerCommands(TForm1& Form, const std::array<std::string, 6>& Hints, const std::array<const char*, 6>& Pictures) {
  Form.RadioGroup2.Hide();
  // BuildFamilyTab has just hidden the count row and buttons 10..19, so what the partner needs is
  // shown again here. SpeedButton9 is already visible.
  Form.Label1.Show();
  Form.Label1.SetCaption("Obliba: " + IntToStr(State.PartnerPopularity));
  for (int N : {10, 11, 17, 18, 19}) Form.SpeedButton(N)->Show();
  for (size_t I = 0; I < PartnerButtons.size(); ++I) {
    TSpeedButton& Button = *Form.SpeedButton(PartnerButtons[I]);
    Button.SetHint(Hints[I]);
    LoadMenuPicture(Button, Pictures[I]);
  }
  // The newborn's name box, when open, lies over the portrait.
  Form.Imagem.SetVisible(!Form.GroupBox11.Visible());
}

void ShowDogButton(TForm1& Form) {
  TSpeedButton& Dog = Form.SpeedButton20;
  Dog.Show();
  LoadMenuPicture(Dog, "pes");
  // An age of 0 stands for having no dog. Label29 then stays hidden, as HideCountRow left it.
  if (State.DogAge != 0) {
    Form.Label29.Show();
    Form.Label29.SetCaption(IntToStr(State.DogAge));
    Form.Label29.SetHint("Věk psa");
    Dog.SetDown(true);
    Dog.SetHint("Utratit psa");
  } else {
    Dog.SetDown(false);
    Dog.SetHint("Koupit psa");
  }
}

void ShowPartnerOrSearch(TForm1& Form) {
  switch (State.PartnerStatus) {
    case psSingle:
      // A search in progress keeps its own view across rebuilds; otherwise the choice of places
      // returns to its first entry.
      if (GirlSearchOpen(Form)) {
        ShowGirlSearch(Form);
        break;
      }
      Form.RadioGroup2.Show();
      Form.RadioGroup2.SetItemIndex(0);
      Form.SpeedButton9.SetHint("Jít tam!");
      LoadMenuPicture(Form.SpeedButton9, "jittam");
      break;
    case psFiancee:
      ShowPartnerCommands(Form,
                          {"Vzít se", "Rozejít se", "Nové dítě", "Malá svatba (kolem 1000Kč)",
                           "Střední svatba (kolem 10 000Kč)", "Velká svatba (kolem 50 000Kč)"},
                          {"vzitse", "rozejitse", "diten", "svatbam", "svatbas", "svatbav"});
      break;
    case psWife:
      ShowPartnerCommands(Form,
                          {"Koupit dárek", "Rozvést se", "Nové dítě", GiftHint("Malý", 5000),
                           GiftHint("Střední", 10000), GiftHint("Velký", 20000)},
                          {"darekk", "rozvestse", "diten", "darekm", "dareks", "darekv"});
      break;
    default:
      break;
  }
}

}  // namespace

// The order matters: everything is first hidden and reset, then the dog, partner and children
// bring back their own controls. Moving a reset after them would wipe out what they have shown.
void BuildFamilyTab(TForm1& Form) {
  WriteLog("Přepnuto na panel Rodina");
  Form.RadioGroup1.Hide();
  Form.Imagem.Hide();
  // GroupBox11 is not among the boxes this call handles, so an open name box survives the rebuild.
  ShowOnlyFigureBoxes(Form, {});
  HideCountRow(Form);
  Form.SpeedButton9.Show();
  SetKindList(Form.RadioGroup1, "Dárek:", {"Oblečení", "CD-man", "Kolo", "Hifi věž", "Pentium III", "Pentium IV"});
  Form.RadioGroup1.SetItemIndex(0);
  ResetButtons(Form, 9, 19);
  ShowButtons(Form, 10, 19, false);
  // Buttons 9..11 are plain commands in group 0, the children's 12..16 share group 1 and the
  // choices 17..19 share group 2, so one child and one size can be latched at the same time.
  for (int N = 9; N <= 19; ++N) Form.SpeedButton(N)->SetGroupIndex(N <= 11 ? 0 : N <= 16 ? 1 : 2);
  ShowDogButton(Form);
  ShowPartnerOrSearch(Form);
  const int Children = std::min<int>(State.ChildCount, MaxChildren);
  for (int Child = 0; Child < Children; ++Child) Form.ShowChildButton(Child);
  // This has to follow ResetButtons, which may switch the button on again. Children is already
  // capped, so a ChildCount of 7 also compares equal to 5 here.
  if (Children == MaxChildren || State.PartnerFertility == 2 || State.Pregnancy > 0) Form.SpeedButton11.SetEnabled(false);
  // The left choice starts pressed, which needs the nonzero group index set above to latch.
  Form.SpeedButton19.SetDown(true);
}

// Child counts from 0 and must stay below MaxChildren, as nothing is checked here. Child 2 gets
// SpeedButton14 and the picture "dite3".
void TForm1::ShowChildButton(int Child) {
  TSpeedButton& Button = *SpeedButton(12 + Child);
  Button.Show();
  LoadMenuPicture(Button, "dite" + IntToStr(Child + 1));
  const bool Married = State.ChildMarried[Child] == 1;
  // A married child has a living standard of its own; an unmarried one shares the player's.
  const int Standard = Married ? State.ChildLivingStandard[Child] : GetLivingStandard();
  Button.SetHint("Jméno:" + State.ChildName[Child] + " Obliba:" + IntToStr(State.ChildPopularity[Child]) +
                 " Pohlaví:" + (State.ChildIsMale[Child] == 1 ? "muž" : "žena") + " Věk:" + IntToStr(State.ChildAge[Child]) +
                 " Manžel/ka:" + (Married ? "ano" : "ne") + " Živ.úroveň:" + IntToStr(Standard));
}
