#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "family_panel_fixture.h"
#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "support/next_draws.h"
#include "support/windows/game_controls_probe.h"
#include "support/worth.h"
#include "ui/side_panel/tabs/tabs.h"

namespace {

class GirlSearchTest : public FamilyPanelTest {};

TEST_F(GirlSearchTest, ThePlacesOpenByInvitationAndStanding) {
  Rebuild(tabFamily);
  State.DatingPlaceOpen[dpParty] = 1;
  // One step below what the party asks for: the invitation alone does not open it.
  State.Money = WorthAtLivingStandard(4);
  Form->RadioGroup2.SetItemIndex(dpParty);
  EXPECT_FALSE(Form->SpeedButton9.Enabled());
  State.Money = WorthAtLivingStandard(5);
  // The button is judged anew when the choice changes, so after the money is raised the test moves
  // to the neighbours and then back to the party.
  Form->RadioGroup2.SetItemIndex(dpNeighbours);
  EXPECT_TRUE(Form->SpeedButton9.Enabled());
  Form->RadioGroup2.SetItemIndex(dpParty);
  EXPECT_TRUE(Form->SpeedButton9.Enabled());
  // No invitation to the cinema was set, and it stays shut although the standard is now enough for
  // the party.
  Form->RadioGroup2.SetItemIndex(dpCinema);
  EXPECT_FALSE(Form->SpeedButton9.Enabled());
  const std::vector<std::string> Log = NewLogTexts();
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Změna místa hledání manželky na: 5"), Log.end());
}

TEST_F(GirlSearchTest, GoingThereLocksTheTurnTheMapAndTheChildren) {
  // A child is needed to see its button locked: the text expected for button 12 says "shown"
  // without "enabled".
  State.ChildCount = 1;
  State.ChildName[0] = "Anna";
  GoToThePub();
  EXPECT_EQ(ButtonState(9), "shown enabled g0 'Tu chci' tuchci.bmp");
  EXPECT_EQ(ButtonState(10), "shown enabled g0 'Odejít' odejit.bmp");
  EXPECT_EQ(ButtonState(19), "shown enabled down g2 'Tahle vypadá docela pěkně, ale asi je chudá' zena1.bmp");
  EXPECT_EQ(ButtonState(12), "shown g1 'Jméno:Anna Obliba:0 Pohlaví:žena Věk:0 Manžel/ka:ne Živ.úroveň:2' dite1.bmp");
  EXPECT_FALSE(Form->A1.Enabled());
  EXPECT_FALSE(MapTakesClicks());
  EXPECT_TRUE(Form->Imagem.Visible());
  EXPECT_FALSE(Form->RadioGroup2.Visible());
  // Portraits are numbered from 1, so 0 would mean that none was drawn for the girl on the left.
  EXPECT_NE(State.CandidatePortraits[0], 0);
  EXPECT_EQ(NewBoxes().back(), "Hledání dívky: Šel si tedy do hospody. Bylo tam narváno jako obvykle. Zběžně si se "
                               "podíval po lidech a uviděl si tři dívky.");
}

TEST_F(GirlSearchTest, TheThreeGirlsHaveThreeDifferentPortraits) {
  // Three portraits for three girls is the tightest case: each must be used exactly once, whereas
  // with five a repeat could stay hidden by luck.
  WritePartnerPortraits(3);
  GoToThePub();
  Form->SpeedButton17.Click();
  Form->SpeedButton18.Click();
  const auto& P = State.CandidatePortraits;
  EXPECT_NE(P[0], P[1]);
  EXPECT_NE(P[1], P[2]);
  EXPECT_NE(P[0], P[2]);
  EXPECT_TRUE(Form->SpeedButton18.Down());
  EXPECT_EQ(Form->Imagem.Picture(), "Bmp\\Lidi\\M" + std::to_string(P[2]) + ".jpg");
  EXPECT_EQ(NewLogTexts().back(), "Přepnuto na dívku napravo");
}

// Two portraits cannot make three different girls: repeats are allowed and the search goes on.
TEST_F(GirlSearchTest, TooFewPortraitsAllowRepeatsInsteadOfHanging) {
  // With one portrait each draw can only give 1, so waiting for a different number would never
  // end.
  WritePartnerPortraits(1);
  GoToThePub();
  Form->SpeedButton17.Click();
  Form->SpeedButton18.Click();
  EXPECT_EQ(State.CandidatePortraits[1], 1);
  EXPECT_EQ(State.CandidatePortraits[2], 1);
}

TEST_F(GirlSearchTest, LeavingCostsThePlacesFixedPriceAndGivesTheMapBack) {
  State.DatingPlaceOpen[dpPark] = 1;
  // At index 300 a scaled price would be 300; the 100 charged below shows that leaving is not
  // scaled.
  State.PriceIndex = 300;
  Rebuild(tabFamily);
  Form->RadioGroup2.SetItemIndex(dpPark);
  Form->SpeedButton9.Click();
  // Taken after the place is entered, so that only the cost of leaving is measured.
  const int64_t Before = State.Money;
  Form->SpeedButton10.Click();
  EXPECT_EQ(State.Money, Before - 100);
  EXPECT_TRUE(Form->A1.Enabled());
  EXPECT_TRUE(MapTakesClicks());
  EXPECT_EQ(Form->SpeedButton9.Hint(), "Jít tam!");
  EXPECT_TRUE(Form->RadioGroup2.Visible());
}

// At the pub with standard 4 the left girl's odds are Random(4): 2 and 3 say no, 1 says yes.
TEST_F(GirlSearchTest, ARefusalEndsTheSearchAtTheLeavingPrice) {
  for (const int32_t Draw : {2, 3}) {
    SCOPED_TRACE(Draw);
    State.Money = WorthAtLivingStandard(4);
    GoToThePub();
    const int64_t Before = State.Money;
    SetNextDraws({{4, Draw}});
    Form->SpeedButton9.Click();
    EXPECT_EQ(State.PartnerStatus, psSingle);
    EXPECT_EQ(State.Money, Before - 100);
    EXPECT_TRUE(MapTakesClicks());
    EXPECT_TRUE(Form->A1.Enabled());
  }
}

// A rebuild can leave all three girls up (a click always puts one down). A draw that would
// accept her is ready, but with nobody chosen no acceptance is drawn at all.
TEST_F(GirlSearchTest, NoGirlDownMeansNoAcceptance) {
  GoToThePub();
  for (TSpeedButton* Girl : {&Form->SpeedButton19, &Form->SpeedButton17, &Form->SpeedButton18}) Girl->SetDown(false);
  SetNextDraws({{4, 0}});  // whatever the girl's range, this draw comes out 0: she would say yes
  Form->SpeedButton9.Click();
  EXPECT_EQ(State.PartnerStatus, psSingle);
  EXPECT_EQ(NewBoxes().back(), "Hledání dívky: Šel si tedy pryč, ale dal sis alespoň pár piv. To tě stojí 100Kč.");
  EXPECT_EQ(Random(4), 0);  // the accepting draw is still the next one
}

// A yes: traits drawn (standard Random(2), beauty Random(3) + 6, wits Random(6) + 3), the
// effort's cost drawn, the girl's portrait kept; whatever a former partner's test said, nobody
// knows yet whether she is fertile.
TEST_F(GirlSearchTest, AnAcceptedGirlBecomesTheFiancee) {
  State.Money = WorthAtLivingStandard(4);
  State.PartnerFertility = 2;
  GoToThePub();
  const int64_t Before = State.Money;
  // In the order they are drawn: 1 of 4 is a yes, standard is 1, beauty 2 + 6 = 8, wits 0 + 3 = 3,
  // and the last draw of 4 makes the cost (4 + 1) * 100 = 500.
  SetNextDraws({{4, 1}, {2, 1}, {3, 2}, {6, 0}, {10, 4}});
  Form->SpeedButton9.Click();
  EXPECT_EQ(State.PartnerStatus, psFiancee);
  EXPECT_EQ(State.PartnerLivingStandard, 1);
  EXPECT_EQ(State.PartnerBeauty, 8);
  EXPECT_EQ(State.PartnerIntelligence, 3);
  EXPECT_EQ(State.PartnerPopularity, 5);
  EXPECT_EQ(State.PartnerFertility, 0);
  EXPECT_EQ(State.PartnerPortrait, State.CandidatePortraits[0]);
  EXPECT_EQ(State.Money, Before - 500);
  EXPECT_TRUE(MapTakesClicks());
  EXPECT_TRUE(Form->A1.Enabled());
  EXPECT_EQ(Form->SpeedButton9.Hint(), "Vzít se");
}

TEST_F(GirlSearchTest, AtTheExhibitionTheEffortCostsAThousandMore) {
  State.Money = WorthAtLivingStandard(7);
  State.DatingPlaceOpen[dpExhibition] = 1;
  Rebuild(tabFamily);
  Form->RadioGroup2.SetItemIndex(dpExhibition);
  Form->SpeedButton9.Click();
  const int64_t Before = State.Money;
  SetNextDraws({{4, 0}, {5, 0}, {7, 0}, {3, 0}, {10, 9}});
  Form->SpeedButton9.Click();
  // The last draw of 9 gives (9 + 1) * 100 = 1000, and the exhibition adds its own 1000.
  EXPECT_EQ(State.Money, Before - 2000);
}

// "Do menu" during the search: the menu's map clicks must work, so the search ends silently.
TEST_F(GirlSearchTest, LeavingTheGameScreenEndsTheSearchWithoutACost) {
  GoToThePub();
  const int64_t Before = State.Money;
  // Entering the pub showed a box of its own; it is dropped here so that the empty list below
  // speaks for the ending alone.
  NewBoxes();
  Form->HideGameScreen();
  EXPECT_TRUE(static_cast<bool>(Form->DXDraw1.OnClick));
  EXPECT_TRUE(Form->A1.Enabled());
  EXPECT_NE(Form->SpeedButton9.Hint(), "Tu chci");
  EXPECT_EQ(State.Money, Before);
  EXPECT_TRUE(NewBoxes().empty());
}

TEST_F(GirlSearchTest, TheTabCannotBeLeftDuringTheSearch) {
  GoToThePub();
  // Starts as true, so that the false expected below can only come from the handler.
  bool Allowed = true;
  Form->TabControl1Changing(&Form->TabControl1, Allowed);
  EXPECT_FALSE(Allowed);
}

}  // namespace
