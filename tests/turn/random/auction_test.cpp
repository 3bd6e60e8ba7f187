/*
 * Plays the village auction by queueing the player's answers and comparing the boxes that follow.
 * Each yes leads one question deeper, and a no ends the event with its own text. Four times yes
 * brings the masterpiece home, which sets State.HasMasterpiece, costs the family's affection and
 * keeps the event from returning. Answers have to be queued before the event runs, because it asks
 * its questions within the one call.
 */
#include <array>
#include <string>
#include <vector>

#include "platform/host.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn/random/random_events.h"
#include "turn_fixture.h"

namespace {

using AuctionTest = TurnTest;

constexpr const char* Green = "Zahlédl si, jak se něco děje na návsi. Půjdeš se tam podívat?";
constexpr const char* Auction = "Šel si tedy na náves. Zjistil si, že to je nějaká dražba.";
constexpr const char* Bid =
    "Slyšíš: \"Další tu máme na řadě tento kubistický skvost. Vyvolávací cena 200 000Kč. Kdo dá míň?\" Přihlásíš se?";
constexpr const char* OneCrown = "Přihlásil ses! Kolik dáš? Dáš jednu korunu?";
constexpr const char* Sold = "Řekneš tedy: \"Dám jednu korunu.\" \"Výborně prodáno tomu pánovi vzadu za jednu korunu.\"";
constexpr const char* TakeHome =
    "Podíváš se tedy, co si vydražil. Velice ses toho lekl. Je to velice odporné. Odneseš to domů?";

TEST_F(AuctionTest, EachNoEndsTheEventWithItsOwnBoxAndNoMoneyChangesHands) {
  struct TCase {
    std::vector<int> Answers;
    std::vector<std::string> Boxes;
  } const Cases[] = {
      {{IDNO}, {Green, "Nešel si tam tedy. Potom ses dozvěděl, že tam byla nějaká dražba."}},
      {{IDYES, IDNO},
       {Green, Auction, Bid,
        "Nepřihlásil ses. Nakonec to dostal někdo jiný za jednu korunu. Když si to potom později uviděl, velice ses "
        "toho lekl."}},
      {{IDYES, IDYES, IDNO},
       {Green, Auction, Bid, OneCrown,
        "Dal si tedy 10 000Kč. Někdo tě ovšem přebil jednou korunou. Když si to potom později uviděl, velice ses toho "
        "lekl."}},
      {{IDYES, IDYES, IDYES, IDNO},
       {Green, Auction, Bid, OneCrown, Sold, TakeHome,
        "Radši si takovou zrůdnost honem rychle vyhodil. Možná že si udělal dobře, ale možná taky ne."}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Answers.size() << " answers");
    // Host.Boxes keeps growing over the cases, so the place of this case's first box has to be
    // remembered.
    const size_t First = Host.Boxes.size();
    for (int Answer : Case.Answers) Host.QueueAnswer(Answer);
    const int64_t Money = State.Money;
    RunAuctionEvent(27);
    EXPECT_EQ(NewBoxTexts(), Case.Boxes);
    EXPECT_EQ(Host.Boxes[First].Caption, "Náves");
    // The caption changes once the player has gone to look; a refusal at the first question never
    // gets that far.
    EXPECT_EQ(Host.Boxes.back().Caption, Case.Answers.size() == 1 ? "Náves" : "Skvost");
    EXPECT_EQ(State.Money, Money);
    EXPECT_EQ(State.HasMasterpiece, 0);
  }
  // Refusing leaves no trace in the log at any of the four questions.
  EXPECT_TRUE(NewLogTexts().empty());
}

TEST_F(AuctionTest, TheMasterpieceAtHomeFrightensTheWifeAndEveryChild) {
  State.PartnerStatus = psWife;
  // The lowest value, so that a loss of 1 wraps the byte to 255.
  State.PartnerPopularity = 0;
  State.ChildCount = 2;
  // With two children only the first two lose 2: 5 becomes 3, and 1 wraps to 255. The three 9s lie
  // beyond ChildCount and must stay.
  State.ChildPopularity.Items = {5, 1, 9, 9, 9};
  // The first child is married and loses popularity all the same.
  State.ChildMarried.Items = {1, 0, 0, 0, 0};
  Host.QueueAnswers({IDYES, IDYES, IDYES, IDYES});
  RunAuctionEvent(27);
  const std::vector<std::string> Boxes = NewBoxTexts();
  // Six boxes lead up to taking it home, then come one for everybody, one for the wife and one for
  // the children.
  ASSERT_EQ(Boxes.size(), 9u);
  EXPECT_EQ(Boxes[6], "No tedy, odnesl si to domů. Každý, kdo to poprvé uviděl, se toho velice lekl.");
  EXPECT_EQ(Boxes[7], "Manželka, když přišla domů, se toho převelice lekla. Její obliba se snižuje o 1. Nakonec to ale "
                      "uznala.");
  EXPECT_EQ(Boxes[8], "Děti se toho vylekali ještě víc. Jejich obliba se snižuje o 2.");
  EXPECT_EQ(State.PartnerPopularity, 255);  // not clamped here
  EXPECT_EQ(State.ChildPopularity.Items, (std::array<uint8_t, 5>{3, 255, 9, 9, 9}));
  EXPECT_EQ(State.HasMasterpiece, 1);
  EXPECT_EQ(NewLogTexts(), std::vector<std::string>{"Dostal jsi kubistický skvost"});

  // Never again once it is at home.
  RunAuctionEvent(27);
  EXPECT_TRUE(NewBoxTexts().empty());
}

TEST_F(AuctionTest, ASinglePlayerTakesItHomeWithNoOneToFrighten) {
  Host.QueueAnswers({IDYES, IDYES, IDYES, IDYES});
  RunAuctionEvent(27);
  // The general box is the last one, so neither the wife's nor the children's message follows.
  EXPECT_EQ(NewBoxTexts().back(), "No tedy, odnesl si to domů. Každý, kdo to poprvé uviděl, se toho velice lekl.");
  EXPECT_EQ(State.HasMasterpiece, 1);
  RunAuctionEvent(26);
  EXPECT_TRUE(NewBoxTexts().empty());
}

}  // namespace
