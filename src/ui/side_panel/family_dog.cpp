// The dog button of the family tab: a dog bought, or put down by the player himself.
#include "platform/rtl.h"
#include "state/economy/money.h"
#include "state/economy/price_index.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/message_boxes.h"
#include "ui/main_window/form1.h"

namespace {

// The title shared by all the boxes of the dog button.
const char* const Caption = "Pes";

void BuyDog(TForm1& Form) {
  // The age also tells whether there is a dog: 0 means none. Starting at 1 makes the next click
  // lead to PutDogDown.
  State.DogAge = 1;
  // Computed once, so the sum booked and the sum shown are the same.
  const int64_t Cost = IndexedAmount(1000);
  AddMoney(mkFamily, -Cost);
  ShowInformation("Koupil sis tedy psa. Stál " + IntToStr(Cost) + "Kč.", Caption);
  Form.Label29.Show();
  Form.Label29.SetCaption("1");
  Form.Label29.SetHint("Věk psa");
  // Set by code so that the button stays down as long as there is a dog.
  Form.SpeedButton20.SetDown(true);
  Form.SpeedButton20.SetHint("Utratit psa");
  WriteLog("Pes koupen");
}

void PutDogDown(TForm1& Form) {
  if (!AskYesNo("Opravdu chceš utratit svého psa?", Caption)) {
    // The dog lives on, so the button is pressed down again, undoing the release by the click.
    Form.SpeedButton20.SetDown(true);
    return;
  }
  // The decision is final here. The next question only settles whether the description is shown,
  // and a no to it does not save the dog.
  State.DogAge = 0;
  ShowInformation(
      "Chtěl si nechat svého psa utratit u veterináře, ale bylo to moc drahé a tak ses rozhodl, že ho utratíš sám.",
      Caption);
  if (AskYesNo("Tato pasáž není vhodná pro děti, ochránce zvířat a citlivé osoby. Chcete ji zobrazit?", Caption)) {
    ShowInformation("Nu tedy odchytil si psa. Rozhodl ses pro useknutí hlavy sekyrou. Položil si psovu hlavu na "
                    "špalek a sekl!",
                    Caption);
    ShowInformation("Bohužel ses netrefil do krku, ale pouze do břicha. Krev všude stříkala, vnitřnosti vytékaly, "
                    "pes úpěl a tak si sekl podruhé.",
                    Caption);
    ShowInformation("Konečně ses trefil do krku a ukončil si psovo trápení. Krev ještě pomalu vytékala z jeho těla. "
                    "Potom si ho vyhodil na smetiště.",
                    Caption);
  }
  ShowInformation("Tvůj pes již nežije. Můžeš si koupit nového.", Caption);
  // The button and the age label go back to the state without a dog, undoing what BuyDog set.
  Form.SpeedButton20.SetDown(false);
  Form.SpeedButton20.SetHint("Koupit psa");
  Form.Label29.Hide();
  WriteLog("Pes utracen");
}

}  // namespace

void TForm1::SpeedButton20Click(TObject*) {
  // The age decides, not the button's position, which the click has already changed.
  if (State.DogAge == 0)
    BuyDog(*this);
  else
    PutDogDown(*this);
}
