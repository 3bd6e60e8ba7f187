// The animals and buildings tabs: the kind list, its figure box and the command row.
#include <array>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/economy/price_index.h"
#include "ui/main_window/form1.h"
#include "ui/side_panel/look.h"
#include "ui/side_panel/tabs/tabs.h"

namespace {

constexpr std::array<TButtonLook, 8> AnimalButtons{{
    {9, 1, "Stav", "stav"},
    {10, 0, "Páření", "pareni"},
    {11, 0, "Zabití mláďat", "zabitm"},
    {12, 0, "Koupit 1 samce", "samec"},
    {13, 0, "Dokoupit samice", "samice"},
    {14, 0, "Zabití dospělých", "zabitv"},
    {15, 3, "Postavit budovu", "postavit"},
    {16, 2, "Velká budova?", "bvelka"},
}};

struct TTerrainTool {
  TButtonLook Look;
  int32_t CostBase;
};

constexpr std::array<TTerrainTool, 4> TerrainTools{{
    {{10, 1, "Zatravnění", "zatravnit"}, 5000},
    {{11, 1, "Odstřelení", "odstrelit"}, 100000},
    {{12, 1, "Spálení", "spalit"}, 1000},
    {{13, 1, "Zavodnění", "zavodnit"}, 50000},
}};

constexpr std::array<TButtonLook, 2> BuildButtons{{
    {15, 1, "Postavit budovu", "postavit"},
    {16, 2, "Velká budova?", "bvelka"},
}};

}  // namespace

void BuildAnimalsTab(TForm1& Form) {
  WriteLog("Přepnuto na panel Zvířata");
  Form.SpeedButton14.Show();
  Form.RadioGroup1.Show();
  SetKindList(Form.RadioGroup1, "Typ zvířete:", {"Kráva", "Koza", "Prase", "Husa", "Slepice", "Králík"});
  Form.RadioGroup2.Hide();
  Form.SpeedButton9.SetDown(false);
  ShowOnlyFigureBoxes(Form, {2});
  ShowCountRow(Form, 0);
  // A kind on show sets the command row (SpeedButton10..15) itself, each button once: switched on
  // here first, every button it then switches off would be switched twice on screen.
  const int Kind = Form.RadioGroup1.ItemIndex();
  const bool KindShown = Kind >= 0 && Kind < AnimalKindCount;
  ResetButtons(Form, 9, 9);
  ResetButtons(Form, 10, 15, !KindShown);
  ResetButtons(Form, 16, 16);
  ShowButtons(Form, 17, 20, false);
  for (const TButtonLook& Look : AnimalButtons) ApplyButtonLook(Form, Look);
  Form.SpeedButton19.SetGroupIndex(0);
  Form.Imagem.Hide();
  Form.RadioGroup1Click(&Form.TabControl1);
}

void BuildBuildingsTab(TForm1& Form) {
  WriteLog("Přepnuto na panel Budovy");
  HideCountRow(Form);
  ShowOnlyFigureBoxes(Form, {4});
  Form.RadioGroup1.Show();
  SetKindList(Form.RadioGroup1, "Typ budovy:", {"Elektrárna", "Vodárna", "Veterina", "Ubytovna", "Sklad", "Chrám"});
  Form.RadioGroup2.Hide();
  ShowButtons(Form, 10, 16, true);
  ShowButtons(Form, 17, 20, false);
  Form.SpeedButton9.Hide();
  Form.SpeedButton14.Hide();
  // The tools keep their Down state: an armed tool stays pressed across the rebuilds after each use.
  Form.SpeedButton14.SetGroupIndex(1);
  for (const TTerrainTool& Tool : TerrainTools) {
    ApplyButtonLook(Form, Tool.Look);
    Form.SpeedButton(Tool.Look.Button)->SetEnabled(IndexedAmount(Tool.CostBase) <= State.Money);
  }
  for (const TButtonLook& Look : BuildButtons) ApplyButtonLook(Form, Look);
  Form.SpeedButton16.SetDown(false);
  Form.SpeedButton19.SetGroupIndex(0);
  Form.Imagem.Hide();
  Form.RadioGroup1Click(&Form.TabControl1);
}
