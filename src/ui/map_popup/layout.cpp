// The map popup's items: captions, columns, map commands and handlers.
#include <array>
#include <string>

#include "state/land/map_command.h"
#include "ui/main_window/form1.h"
#include "ui/map_popup/items.h"

namespace {

// The item names end in these letters, in kind order.
constexpr char BuildItemLetters[BuildItemCount + 1] = "KOPHSREVTULC";

// Both build submenus share these captions, indexed by small kind like BuildItemLetters. The
// letter after each & is that kind's letter there, so no two items of a submenu compete for the
// same access key.
constexpr std::array<const char*, BuildItemCount> BuildCaptions = {
    "&Krávy", "K&ozy", "&Prasata", "&Husy", "&Slepice", "K&rálíci",
    "&Elektrárna", "&Vodárna", "Ve&terina", "&Ubytovna", "Sk&lad", "&Chrám"};

// The power station opens the second column of each build submenu.
constexpr int FirstKindOfSecondColumn = 6;

// The tag is the first command of the size plus the kind, so the mc codes of each size must run
// without gaps in kind order: the large item of kind 7 gets mcFirstLargeBuild + 7.
void LayOutBuildItems(TForm1& Form, bool Large) {
  const uint8_t FirstCommand = Large ? mcFirstLargeBuild : mcFirstSmallBuild;
  for (int Kind = 0; Kind < BuildItemCount; ++Kind) {
    TMenuItem& Item = BuildItem(Form, Large, Kind);
    Item.SetCaption(BuildCaptions[Kind]);
    // True for kind 6 alone, which leaves kinds 0..5 in the first column and 6..11 in the second.
    Item.SetBreak(Kind == FirstKindOfSecondColumn);
    Item.SetTag(FirstCommand + Kind);
  }
}

void SetCaptions(std::initializer_list<std::pair<TMenuItem*, const char*>> Captions) {
  for (const auto& [Item, Caption] : Captions) Item->SetCaption(Caption);
}

}  // namespace

// Finds the item by its component name: small kind 7 gives "PMPM" + 'V', the item PMPMV. SmallKind
// must be 0..11 and the form must own a component of that name, since the result is dereferenced
// at once.
TMenuItem& BuildItem(TForm1& Form, bool Large, int SmallKind) {
  const std::string Name = std::string(Large ? "PMPV" : "PMPM") + BuildItemLetters[SmallKind];
  return *Form.FindComponentAs<TMenuItem>(Name);
}

void TForm1::LayOutPopupMenu() {
  SetCaptions({{&PMT, "Za&travnit"}, {&PMO, "&Odstřelit"}, {&PMV, "Za&vodnit"}, {&PMS, "&Spálit"},
               {&PMP, "&Postavit"}, {&PMPM, "&Malá budova"}, {&PMPV, "&Velká budova"},
               {&PMP2, "&Připojit"}, {&PMP2V, "&Vše"}, {&N1, "-"}, {&PMP2E, "&Elektřina"},
               {&PMP2O, "V&oda"}, {&PMP2Z, "&Zaměstnanci"}, {&PMV2, "&Vyprázdnit"},
               {&PMO2, "&Odpojit"}, {&PMO2V, "&Vše"}, {&N2, "-"}, {&PMO2E, "&Elektřina"},
               {&PMO2O, "V&oda"}, {&PMO2Z, "&Zaměstnanci"}, {&PMB, "Z&bourat"},
               {&PMR, "Op&ravit"}});
  PMT.SetTag(mcGrassOver);
  PMO.SetTag(mcBlast);
  PMV.SetTag(mcIrrigate);
  PMS.SetTag(mcBurn);
  LayOutBuildItems(*this, false);
  LayOutBuildItems(*this, true);
}

// The items that got a tag in LayOutPopupMenu share MapCommandItemClick; the other commands have a
// handler each. The closures keep the form's address, so they are valid only while the form lives.
void TForm1::BindPopupMenuHandlers() {
  const auto Bind = [this](void (TForm1::*Handler)(TObject*)) {
    return [this, Handler](TObject* Sender) { (this->*Handler)(Sender); };
  };
  PopupMenu1.OnPopup = Bind(&TForm1::PopupMenu1Popup);
  for (TMenuItem* Item : {&PMT, &PMO, &PMV, &PMS}) Item->OnClick = Bind(&TForm1::MapCommandItemClick);
  for (const bool Large : {false, true})
    for (int Kind = 0; Kind < BuildItemCount; ++Kind)
      BuildItem(*this, Large, Kind).OnClick = Bind(&TForm1::MapCommandItemClick);
  PMP2E.OnClick = Bind(&TForm1::PMP2EClick);
  PMP2O.OnClick = Bind(&TForm1::PMP2OClick);
  PMP2Z.OnClick = Bind(&TForm1::PMP2ZClick);
  PMP2V.OnClick = Bind(&TForm1::PMP2VClick);
  PMO2E.OnClick = Bind(&TForm1::PMO2EClick);
  PMO2O.OnClick = Bind(&TForm1::PMO2OClick);
  PMO2Z.OnClick = Bind(&TForm1::PMO2ZClick);
  PMO2V.OnClick = Bind(&TForm1::PMO2VClick);
  PMV2.OnClick = Bind(&TForm1::PMV2Click);
  PMB.OnClick = Bind(&TForm1::PMBClick);
  PMR.OnClick = Bind(&TForm1::PMRClick);
  LabelHint.OnClick = Bind(&TForm1::LabelHintClick);
}
