// The character choice: the player's portrait, name, company and religion, confirmed by "Ok".
#include <string>

#include "platform/files.h"
#include "platform/host.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/message_boxes.h"
#include "state/land/map_file.h"
#include "state/portraits.h"
#include "state/buildings/temple_demolition.h"
#include "ui/second_window/dialog_pages.h"
#include "ui/second_window/form2.h"
#include "ui/pictures.h"
#include "ui/screen.h"
#include "ui/window_screen.h"

namespace {

// Before the first map click of a new game all five starting buildings are still to be placed.
constexpr uint8_t AllStartingBuildingsLeft = 5;

// Decides both whether the player is asked about the temples and whether they are demolished, so
// the two steps agree.
bool IsWithoutReligion(uint8_t Religion) { return Religion == rlNone || Religion == rlAtheist; }

// The list index is the religion code. An index outside the list, such as -1 for no choice,
// becomes rlNone, so the result can index ReligionText.
uint8_t ChosenReligion(const TComboBox& Religions) {
  const int Index = Religions.ItemIndex();
  return Index >= 0 && Index < ReligionCount ? static_cast<uint8_t>(Index) : uint8_t{rlNone};
}

// A player who keeps temples and now gives up religion is asked first; no keeps the page open.
bool TemplesMayGo(uint8_t NewReligion) {
  // State.Religion must still hold the old religion here, so this runs before Button4Click stores
  // the new one. The test looks for buildings of whatever kind, not for temples.
  if (!IsWithoutReligion(NewReligion) || !ReligionHasTemples(State.Religion) || State.Buildings.Count() == 0)
    return true;
  return Application->MessageBox(
             "Vybral jste si, že budete ateista nebo bez vyznání. To bude mít za následek zbourání všech "
             "vašich chrámů (dostanete pětinu peněz). Chcete to tak nechat?",
             "Výběr hráče", MB_YESNO + MB_ICONQUESTION) == IDYES;
}

// The plot on screen keeps its terrain, and plot 1 is shown. False after a box when the map
// cannot be written: the choice is then not taken, and the page stays open.
bool ShowFirstPlot() {
  try {
    SaveMapFile(WorkingMapFileName(State.CurrentPlot), false);
    State.CurrentPlot = 1;
    LoadMapFile(WorkingMapFileName(1));
    return true;
  } catch (const EInOutError& Error) {
    ShowFileFailure("Výběr hráče nebyl potvrzen, mapu pozemku nelze uložit!", "Výběr hráče", Error);
    return false;
  }
}

}  // namespace

// Portraits are numbered from 1. With 10 of them, going back from 1 gives 10 and going forward
// from 10 gives 1.
void ChangeCharacterPicture(bool Backward) {
  if (Backward)
    State.ProfilePortrait = State.ProfilePortrait < 2 ? State.PlayerPortraitCount : State.ProfilePortrait - 1;
  else
    State.ProfilePortrait = State.ProfilePortrait >= State.PlayerPortraitCount ? 1 : State.ProfilePortrait + 1;
  // The number has already moved on by now; without a window only the picture is left out.
  if (!Form2) return;
  try {
    Form2->Imagecl.LoadFromFile(PlayerPortraitFileName(State.ProfilePortrait));
    WriteLog("Náhrán další obrázek při výběru hráče");
  } catch (const EInOutError& E) {
    Application->HandleException(E);
  }
}

void TForm2::Button3Click(TObject*) { ChangeCharacterPicture(true); }
void TForm2::Button5Click(TObject*) { ChangeCharacterPicture(false); }

void TForm2::Button4Click(TObject*) {
  const uint8_t Religion = ChosenReligion(ComboBox1);
  if (!TemplesMayGo(Religion)) return;
  // The terrain is written first, so that a full disk leaves nothing of the choice taken.
  if (!ShowFirstPlot()) return;
  State.PlayerPortrait = State.ProfilePortrait;
  State.PlayerName = Edit1.Text();
  State.CompanyName = Edit2.Text();
  State.Religion = Religion;
  const std::string ReligionName(ReligionText[Religion]);
  ShowStatusPanel(spPlayerName, State.PlayerName);
  ShowStatusPanel(spCompanyName, State.CompanyName);
  ShowStatusPanel(spReligion, ReligionName);
  if (IsWithoutReligion(Religion)) DemolishTemplesOfGivenUpReligion();
  ClosePage();
  if (State.InitialBuildingsLeft == AllStartingBuildingsLeft) BeginHousePlacement();
  WriteLog("Potvrzen výběr hráče - jméno: " + State.PlayerName + " jméno společnosti: " + State.CompanyName +
           " náboženství: " + ReligionName);
}

void TWindowScreen::OfferCharacterChange() {
  if (!Form2) return;
  Form2->Edit1.SetText(State.PlayerName);
  Form2->Edit2.SetText(State.CompanyName);
  Form2->ComboBox1.SetItemIndex(State.Religion);
  // Browsing moves ProfilePortrait alone, and "Ok" copies it to PlayerPortrait. Resetting it here
  // drops what was left from earlier browsing.
  State.ProfilePortrait = State.PlayerPortrait;
  LoadPictureOrLog(Form2->Imagecl, PlayerPortraitFileName(State.PlayerPortrait));
  // Comes last because the page is modal: the controls must be filled before it opens.
  ShowDialogPage(CharacterPage);
}
