#pragma once
// The other tab's commands that its first command row runs, and the donation recipient a game
// starts with.
class TForm1;

void BuyPlot(TForm1& Form);
void SellShownPlot(TForm1& Form);
// The amount of SpinEdit4 given to the party Label99 names.
void DonateFromField(TForm1& Form);
// The food market shown in place of the party box, or the party box back.
void ToggleFoodMarket(TForm1& Form);
// Label99 back to the village: a party of the last game may not exist in this one.
void ResetDonationRecipient(TForm1& Form);
