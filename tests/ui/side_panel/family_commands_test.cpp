/*
 * Plays the commands of the family tab: weddings, gifts, children, separation and the dog. The
 * buttons change their meaning with PartnerStatus and with the child selected: SpeedButton9
 * carries out the choice made with 17 (medium) or 18 (large), and SpeedButton10 breaks off the
 * engagement, divorces or abandons a child. Tests therefore fill State first, rebuild the tab and
 * only then click. Questions take their answers from the queue in Host, and with an empty queue
 * the answer counts as no. Money starts at 100000, which the expected sums are written against.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family_panel_fixture.h"
#include "platform/host.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/screen_door.h"
#include "ui/side_panel/tabs/tabs.h"

namespace {

class FamilyCommandsTest : public FamilyPanelTest {
 protected:
  // Popularity is set to 6 on each call, so a test that needs another value must write it
  // afterwards. The closing Rebuild fits the buttons to the new status; fields changed after it
  // are not yet reflected in them.
  void GivePartner(uint8_t Status, int Wealth, int Wits) {
    State.PartnerStatus = Status;
    State.PartnerPopularity = 6;
    State.PartnerLivingStandard = static_cast<uint8_t>(Wealth);
    State.PartnerIntelligence = static_cast<uint8_t>(Wits);
    Rebuild(tabFamily);
  }
  // Sets ChildCount to Slot + 1, so slots must be filled upwards from 0: slot 2 alone would count
  // three children with two of them left unset. It does not rebuild, so the caller must do so
  // before clicking a child's button.
  void GiveChild(int Slot, bool Son) {
    State.ChildName[Slot] = "Dítě " + std::to_string(Slot);
    State.ChildPopularity[Slot] = 3;
    State.ChildIsMale[Slot] = Son ? 1 : 0;
    State.ChildCount = static_cast<uint8_t>(Slot + 1);
  }
};

TEST_F(FamilyCommandsTest, ASmallWeddingDrivesAProudFianceeAway) {
  GivePartner(psFiancee, 6, 3);
  // No size was chosen, so this is the small wedding the tab starts with. She leaves before
  // anything is paid, hence the untouched money.
  Form->SpeedButton9.Click();
  EXPECT_EQ(State.PartnerStatus, psSingle);
  EXPECT_EQ(State.Money, 100000);
  EXPECT_EQ(Form->SpeedButton9.Hint(), "Jít tam!");
}

TEST_F(FamilyCommandsTest, AMediumWeddingOffendsButTakesPlace) {
  GivePartner(psFiancee, 6, 6);
  Form->SpeedButton17.Click();
  Form->SpeedButton9.Click();
  EXPECT_EQ(State.PartnerStatus, psWife);
  // GivePartner set 6, so the offence costs two points.
  EXPECT_EQ(State.PartnerPopularity, 4);
  // The full price of a medium wedding is 10000, as the threshold test shows with 20000 at price
  // index 200. Her standard of 6 leaves 4000 of it to the player.
  EXPECT_EQ(State.Money, 100000 - 4000);
  EXPECT_EQ(NewBoxes().back(), "Svatba: Z tvé strany na ni byly náklady 4000Kč.");
}

TEST_F(FamilyCommandsTest, HerFamilyPaysAllOfALargeWeddingFromStandardTen) {
  GivePartner(psFiancee, 10, 2);
  Form->SpeedButton18.Click();
  Form->SpeedButton9.Click();
  EXPECT_EQ(State.PartnerStatus, psWife);
  EXPECT_EQ(State.Money, 100000);
  EXPECT_EQ(State.FatherInLawHelpLeft, 3);
}

// The threshold is in plain crowns, the price follows the price index.
TEST_F(FamilyCommandsTest, TheChoiceButtonsTestUnscaledThresholds) {
  State.PriceIndex = 200;
  GivePartner(psFiancee, 0, 9);
  // The money is lowered after GivePartner has rebuilt the tab and before the choice is clicked,
  // because it is the click on the choice that tests the threshold.
  State.Money = 9999;
  Form->SpeedButton17.Click();
  EXPECT_FALSE(Form->SpeedButton9.Enabled());
  EXPECT_EQ(NewLogTexts().back(), "Přepnuto na střední svatbu");
  State.Money = 10000;
  Form->SpeedButton17.Click();  // the button went up: clicked again it goes down
  Form->SpeedButton17.Click();
  EXPECT_TRUE(Form->SpeedButton17.Down());
  EXPECT_TRUE(Form->SpeedButton9.Enabled());
  Form->SpeedButton9.Click();
  // 10000 crowns pass the unscaled threshold, but at index 200 the price is 10000 * 200 / 100 =
  // 20000, so the balance ends at -10000.
  EXPECT_EQ(State.Money, 10000 - 20000);
}

TEST_F(FamilyCommandsTest, AWifesLargeGiftStopsAtTen) {
  GivePartner(psWife, 3, 3);
  // Written after GivePartner, which would put it back to 6. From 8 the gift reaches the limit of
  // 10, and its full price is still paid.
  State.PartnerPopularity = 8;
  Form->SpeedButton18.Click();
  EXPECT_EQ(NewLogTexts().back(), "Přepnuto na velký dárek");
  Form->SpeedButton9.Click();
  EXPECT_EQ(State.PartnerPopularity, 10);
  EXPECT_EQ(State.Money, 100000 - 20000);
}

TEST_F(FamilyCommandsTest, SelectingAChildShowsItsGiftsAndReleasingRebuilds) {
  GivePartner(psWife, 3, 3);
  GiveChild(0, true);
  GiveChild(1, false);
  GiveChild(2, false);
  Rebuild(tabFamily);
  // Clears the lines of the rebuild, so that front() is the line of the selection.
  NewLogTexts();
  Form->SpeedButton12.Click();
  EXPECT_TRUE(Form->RadioGroup1.Visible());
  // With a child selected, SpeedButton10 no longer offers the divorce but the abandoning of that
  // child.
  EXPECT_EQ(ButtonState(10), "shown enabled g0 'Opustit' opustit.bmp");
  EXPECT_FALSE(Form->SpeedButton19.Visible());
  EXPECT_EQ(NewLogTexts().front(), "Přepnuto na 1.dítě");
  Form->SpeedButton12.Click();
  EXPECT_FALSE(Form->RadioGroup1.Visible());
  EXPECT_NE(NewLogTexts().front(), "Přepnuto na 1.dítě");
  // The third child's button logs its line on release too.
  Form->SpeedButton14.Click();
  // Drops the line logged by the press; what front() finds below can only come from the release.
  NewLogTexts();
  Form->SpeedButton14.Click();
  EXPECT_EQ(NewLogTexts().front(), "Přepnuto na 3.dítě");
}

TEST_F(FamilyCommandsTest, AChildsGiftIsOfferedBookedAndCapped) {
  GivePartner(psWife, 3, 3);
  GiveChild(0, false);
  Rebuild(tabFamily);
  Form->SpeedButton12.Click();
  Form->RadioGroup1.SetItemIndex(cgHifi);
  // The answer must be waiting before the click, because the question is asked and answered inside
  // it.
  Host.QueueAnswer(IDYES);
  NewBoxes();
  Form->SpeedButton9.Click();
  // GiveChild set 3, so the hi-fi is worth five points.
  EXPECT_EQ(State.ChildPopularity[0], 8);
  EXPECT_EQ(State.Money, 100000 - 20000);
  EXPECT_EQ(NewBoxes().front(), "Dítě: Hm, hifi věž, tu bych si koupil taky. Bude tě to stát 20000Kč. Chceš to koupit?");
}

TEST_F(FamilyCommandsTest, AbandoningAChildAsksFirst) {
  GivePartner(psSingle, 0, 0);
  GiveChild(0, true);
  Rebuild(tabFamily);
  Form->SpeedButton12.Click();
  // Nothing is queued, so the question is taken as refused: the child stays and a second box
  // closes the matter.
  Form->SpeedButton10.Click();
  EXPECT_EQ(State.ChildCount, 1);
  EXPECT_EQ(NewBoxes(), (std::vector<std::string>{
                            "Opuštění dítěte: Opravdu chceš opustit svého syna, který se jmenuje Dítě 0?",
                            "Opuštění dítěte: Vydím, že ses umoudřil."}));
  // The child is selected again because SpeedButton10 abandons whichever child is chosen at that
  // moment.
  Form->SpeedButton12.Click();
  Host.QueueAnswer(IDYES);
  Form->SpeedButton10.Click();
  EXPECT_EQ(State.ChildCount, 0);
  EXPECT_EQ(State.Money, 100000 - 1000);
}

TEST_F(FamilyCommandsTest, BreakingOffTheEngagementForgetsHerFertility) {
  GivePartner(psFiancee, 3, 3);
  // A known test result, set so that its loss can be seen: 0 stands for not known, and a later
  // fiancée must not inherit the result of this one.
  State.PartnerFertility = 1;
  Host.QueueAnswer(IDYES);
  Form->SpeedButton10.Click();
  EXPECT_EQ(State.PartnerStatus, psSingle);
  EXPECT_EQ(State.PartnerFertility, 0);
  EXPECT_TRUE(Form->RadioGroup2.Visible());
}

TEST_F(FamilyCommandsTest, TheDivorceButtonAsksAndRunsTheDivorce) {
  GivePartner(psWife, 1, 4);
  Host.QueueAnswer(IDYES);
  Form->SpeedButton10.Click();
  EXPECT_EQ(State.PartnerStatus, psSingle);
  EXPECT_EQ(State.Money, 100000 - 10000);
}

TEST_F(FamilyCommandsTest, AFianceeWithAChildWantsNoMoreBeforeTheWedding) {
  GivePartner(psFiancee, 3, 9);
  GiveChild(0, true);
  Rebuild(tabFamily);
  // Empties the list of boxes, since the whole list is compared below and not just its last entry.
  NewBoxes();
  Form->SpeedButton11.Click();
  EXPECT_EQ(NewBoxes(), std::vector<std::string>{"Dítě: Snoubenka již nechce žádné další dítě před svatbou."});
}

TEST_F(FamilyCommandsTest, TheDogIsBoughtAndPutDownForNothing) {
  State.PriceIndex = 150;
  Rebuild(tabFamily);
  Form->SpeedButton20.Click();
  EXPECT_EQ(State.DogAge, 1);
  // The dog's price follows the index: 1000 * 150 / 100 = 1500.
  EXPECT_EQ(State.Money, 100000 - 1500);
  EXPECT_TRUE(Form->Label29.Visible());
  EXPECT_EQ(ButtonState(20), "shown enabled down g3 'Utratit psa' pes.bmp");

  Form->SpeedButton20.Click();  // not now
  EXPECT_EQ(State.DogAge, 1);
  // The click itself released the button, so a refusal has to press it down again to match the dog
  // still living.
  EXPECT_TRUE(Form->SpeedButton20.Down());

  // Putting the dog down asks twice, so two answers are needed; with only one the second question
  // would count as refused.
  Host.QueueAnswers({IDYES, IDYES});
  NewBoxes();
  Form->SpeedButton20.Click();
  EXPECT_EQ(State.DogAge, 0);
  EXPECT_EQ(State.Money, 100000 - 1500);
  EXPECT_EQ(NewBoxes().size(), 7u);  // two questions, the vet, three of the axe, the end
  EXPECT_EQ(ButtonState(20), "shown enabled g3 'Koupit psa' pes.bmp");
  EXPECT_FALSE(Form->Label29.Visible());
}

// A name must be typed: with the field empty "OK" is off and a click on it names nobody.
TEST_F(FamilyCommandsTest, ANewbornIsNamedOnlyWithANameTyped) {
  // A child that is counted but has no name yet is the state in which the name box opens.
  State.ChildCount = 1;
  State.ChildPopularity[0] = 10;
  Rebuild(tabFamily);
  OpenChildNameBox();
  LockGameWhileChildIsNamed();
  Form->Edit1.UserSetText("");
  EXPECT_FALSE(Form->Button1.Enabled());
  // Calls the handler directly, past the disabled button, so that the handler's own check for an
  // empty name is tested too.
  Form->Button1Click(&Form->Button1);
  EXPECT_TRUE(Form->GroupBox11.Visible());
  EXPECT_TRUE(State.ChildName[0].empty());

  Form->Edit1.UserSetText("Vojta");
  EXPECT_TRUE(Form->Button1.Enabled());
  Form->Button1.Click();
  EXPECT_EQ(State.ChildName[0], "Vojta");
  EXPECT_FALSE(Form->GroupBox11.Visible());
  // Naming the child must undo LockGameWhileChildIsNamed, or the game could not go on.
  EXPECT_TRUE(Form->A1.Enabled());
  EXPECT_TRUE(Form->PopupMenu1.AutoPopup());
  EXPECT_TRUE(Form->SpeedButton12.Visible());
}

}  // namespace
