/*
 * Runs the search for a partner as a small state machine on the family tab, with
 * GirlSearchUnderway telling whether it is open. GoToPlace opens it and draws the left girl's
 * portrait; LookAtGirl draws the others when they are first looked at. AskGirl then ends it,
 * either through TakeFiancee or, on a refusal, through EndGirlSearch. CandidatePortraits in the
 * game state carries the girls between these steps, with 0 for one not drawn yet. Opening and
 * closing both go through SetSearchOpen, so that the flag and the prompt locks change together.
 */
#include "ui/side_panel/girl_search.h"

#include <array>
#include <string>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/economy/living_standard.h"
#include "state/economy/money.h"
#include "state/family/dating.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/message_boxes.h"
#include "state/portraits.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/prompt_locks.h"
#include "ui/pictures.h"
#include "ui/screen.h"
#include "ui/side_panel/look.h"
#include "ui/side_panel/tabs/tabs.h"

namespace {

const char* const Caption = "Hledání dívky";
const char* const AskHint = "Tu chci";

// The girls' buttons: left, middle, right.
constexpr std::array<int, 3> GirlButtons{19, 17, 18};
constexpr std::array<const char*, 3> LookLogs{"Přepnuto na dívku nalevo", "Přepnuto na prostřední dívku",
                                              "Přepnuto na dívku napravo"};

// Falls back to place 0 when nothing is selected, so the result can always index the place texts.
int Place(TForm1& Form) {
  const int Item = Form.RadioGroup2.ItemIndex();
  return Item >= 0 && Item < DatingPlaceCount ? Item : 0;
}

// The flag is set before the locks are applied, so they are worked out with the search already in
// its new state.
void SetSearchOpen(TForm1& Form, bool Open) {
  Form.GirlSearchUnderway = Open;
  ApplyPromptLocks(Form, OpenPrompts(Form));
}

void ShowPortrait(TForm1& Form, int Portrait) { LoadPictureOrLog(Form.Imagem, PartnerPortraitFileName(Portrait)); }

// Portraits count from 1, which leaves 0 free to mean "not drawn yet" in CandidatePortraits.
int DrawPortrait() { return Random(State.PartnerPortraitCount) + 1; }

// Undrawn girls hold 0 and so never match a drawn portrait.
bool TakenByAnother(int Girl, int Portrait) {
  for (int Other = 0; Other < 3; ++Other)
    if (Other != Girl && State.CandidatePortraits[Other] == Portrait) return true;
  return false;
}

// A portrait unlike the other two girls', when there are enough portraits for three; the
// generator is reseeded once, and the redraws run on from it.
int DrawDistinctPortrait(int Girl) {
  int Portrait = DrawPortrait();
  // Without this return the loop below might never find a free portrait when there are too few.
  if (State.PartnerPortraitCount < MinPartnerPortraits) return Portrait;
  bool Reseeded = false;
  while (TakenByAnother(Girl, Portrait)) {
    if (!Reseeded) Randomize();
    Reseeded = true;
    Portrait = DrawPortrait();
  }
  return Portrait;
}

// The girl whose button is down, or -1.
int ChosenGirl(TForm1& Form) {
  for (int Girl = 0; Girl < 3; ++Girl)
    if (Form.SpeedButton(GirlButtons[Girl])->Down()) return Girl;
  return -1;
}

// Serves both the arrival and a rebuild of the tab, so it sets pictures and visibility but draws
// no girl and leaves CandidatePortraits alone.
void ShowSearchButtons(TForm1& Form) {
  Form.RadioGroup2.Hide();
  Form.SpeedButton9.SetHint(AskHint);
  LoadMenuPicture(Form.SpeedButton9, "tuchci");
  Form.SpeedButton10.Show();
  Form.SpeedButton10.SetHint("Odejít");
  LoadMenuPicture(Form.SpeedButton10, "odejit");
  for (int Girl = 0; Girl < 3; ++Girl) {
    TSpeedButton& Button = *Form.SpeedButton(GirlButtons[Girl]);
    Button.Show();
    LoadMenuPicture(Button, "zena" + IntToStr(Girl + 1));
  }
  // The newborn's name box, when open, lies over the picture.
  Form.Imagem.SetVisible(!Form.GroupBox11.Visible());
  // A child's button would take over the command row and rebuild the tab half way.
  for (int N = 12; N <= 16; ++N) Form.SpeedButton(N)->SetEnabled(false);
}

void ShowGirlHints(TForm1& Form) {
  const TDatingPlaceTexts& Texts = DatingPlaceTexts(Place(Form));
  for (int Girl = 0; Girl < 3; ++Girl) Form.SpeedButton(GirlButtons[Girl])->SetHint(Texts.GirlHints[Girl]);
}

// The search is opened and the buttons are switched before messages are processed, so input
// handled there already meets the search's locks.
void GoToPlace(TForm1& Form) {
  WriteLog("Příchod na vybrané místo k hledání manželky");
  SetSearchOpen(Form, true);
  ShowSearchButtons(Form);
  // Clears the girls of an earlier search; LookAtGirl draws a new portrait only where it finds 0.
  for (int Girl = 0; Girl < 3; ++Girl) State.CandidatePortraits[Girl] = 0;
  Application->ProcessMessages();
  // The left girl is shown at once, so she is drawn here and LookAtGirl leaves her out of its
  // drawing.
  State.CandidatePortraits[0] = static_cast<uint8_t>(DrawPortrait());
  ShowPortrait(Form, State.CandidatePortraits[0]);
  ShowInformation(DatingPlaceTexts(Place(Form)).Arrival, Caption);
  ShowGirlHints(Form);
}

// Expects the girl's traits to be drawn already, since it logs them. The base cost is 100 to 1000
// in steps of 100: a draw of 4 gives 500, which becomes 1000 at a party and 1500 at an exhibition.
void TakeFiancee(TForm1& Form, int Place, int Girl) {
  Application->ProcessMessages();
  int32_t Cost = (Random(10) + 1) * 100;
  if (Place == dpParty) Cost += 500;
  if (Place == dpExhibition) Cost += 1000;
  ShowInformation("Ta dívka tě doopravdy chce. Celé úsilí o ni stálo " + IntToStr(Cost) + " korun.", Caption);
  ShowInformation("Zasnoubili jste se, ale není to závazné. Můžeš ji kdykoli opustit.", Caption);
  AddMoney(mkOther, -Cost);
  WriteLog("Dívka tě chtěla, stálo tě to " + IntToStr(Cost) + " Kč");
  WriteLog("Vlastnosti dívky - životní úroveň: " + IntToStr(State.PartnerLivingStandard) +
           " krása: " + IntToStr(State.PartnerBeauty) + " inteligence: " + IntToStr(State.PartnerIntelligence) +
           " výchozí obliba: " + IntToStr(State.PartnerPopularity));
  State.PartnerStatus = psFiancee;
  State.PartnerPortrait = State.CandidatePortraits[Girl];
  // Nobody knows yet whether she is fertile: a former partner's test says nothing of her.
  State.PartnerFertility = 0;
  // The search is closed after the portrait has been copied and before the refresh, so the screen
  // is redrawn for a fiancée and not for an open search.
  SetSearchOpen(Form, false);
  RefreshScreen();
}

// The outcome is settled in one draw. With no girl's button down, ChosenGirl gives -1, nothing is
// drawn and the refusal follows.
void AskGirl(TForm1& Form) {
  WriteLog("Dívky vybrána");
  Application->ProcessMessages();
  const int Where = Place(Form);
  ShowInformation(DatingPlaceTexts(Where).Choosing, Caption);
  const int Girl = ChosenGirl(Form);
  bool Accepted = false;
  if (Girl >= 0) {
    const TGirl Asked = static_cast<TGirl>(Girl);
    // Two results, 0 and 1, mean yes, so a range of 10 gives a chance of 2 in 10 and a larger
    // range a smaller one.
    Accepted = Random(AcceptanceRange(Where, Asked, GetLivingStandard())) <= 1;
    // Traits are drawn only after a yes, so a refusal leaves the partner's figures as they were.
    if (Accepted) DrawAcceptedGirlTraits(Where, Asked);
  }
  if (Accepted) {
    TakeFiancee(Form, Where, Girl);
  } else {
    ShowInformation("Bohužel tě ta dívka nechtěla. Můžeš to zkusit někdy jindy nebo jinde.", Caption);
    // A refusal therefore also costs the place's LeavingCost and shows its leaving text.
    EndGirlSearch(Form);
  }
}

}  // namespace

bool GirlSearchOpen(TForm1& Form) { return Form.GirlSearchUnderway; }

void GoOrAskGirl(TForm1& Form) {
  if (GirlSearchOpen(Form))
    AskGirl(Form);
  else
    GoToPlace(Form);
}

// Does nothing outside a search. A girl keeps her portrait once drawn, so going back to her shows
// the same face.
void LookAtGirl(TForm1& Form, int Girl) {
  if (!GirlSearchOpen(Form)) return;
  Form.SpeedButton(GirlButtons[Girl])->SetDown(true);
  if (Girl != grLeft && State.CandidatePortraits[Girl] == 0)
    State.CandidatePortraits[Girl] = static_cast<uint8_t>(DrawDistinctPortrait(Girl));
  ShowPortrait(Form, State.CandidatePortraits[Girl]);
  WriteLog(LookLogs[Girl]);
}

// The text and cost are those of the place still selected in RadioGroup2, which ShowSearchButtons
// hides during the search. The search is closed before the refresh, so the screen is rebuilt
// without it.
void EndGirlSearch(TForm1& Form) {
  const TDatingPlaceTexts& Texts = DatingPlaceTexts(Place(Form));
  ShowInformation(Texts.Leaving, Caption);
  AddMoney(mkOther, -Texts.LeavingCost);
  SetSearchOpen(Form, false);
  WriteLog("Dívka tě odmítla");
  RefreshScreen();
}

// Takes the left girl's portrait from the state and draws nothing new, so a rebuild does not
// change the girls.
void ShowGirlSearch(TForm1& Form) {
  ShowSearchButtons(Form);
  ShowGirlHints(Form);
  ShowPortrait(Form, State.CandidatePortraits[0]);
}

// Unlike EndGirlSearch it shows no message, takes no money and does not refresh the screen. It can
// be called at any time, since without an open search it returns at once.
void CloseGirlSearchSilently(TForm1& Form) {
  if (!GirlSearchOpen(Form)) return;
  Form.SpeedButton9.SetHint("Jít tam!");
  for (int Girl = 0; Girl < 3; ++Girl) State.CandidatePortraits[Girl] = 0;
  SetSearchOpen(Form, false);
}

// Whether a place can be visited depends on the living standard at the moment of the click, so the
// button is set anew with each choice.
void TForm1::RadioGroup2Click(TObject*) {
  const int Where = Place(*this);
  WriteLog("Změna místa hledání manželky na: " + IntToStr(Where));
  SpeedButton9.SetEnabled(DatingPlaceIsOpen(Where, GetLivingStandard()));
}
