/*
 * Checks how an event text is found by its id and filled from TurnEvents and State. The tests set
 * the fields of TurnEvents and compare the whole finished string; the fixture clears those fields
 * before and after each test, because they are global.
 */
#include <string>

#include "state/game_state.h"
#include "state/kinds.h"
#include "support/fresh_state.h"
#include "turn/events/event_texts.h"
#include "turn/frame/event_context.h"

namespace {

class EventTextsTest : public FreshStateTest {
 protected:
  void SetUp() override {
    FreshStateTest::SetUp();
    TurnEvents = TTurnEvents{};
  }
  void TearDown() override { TurnEvents = TTurnEvents{}; }

  // Before goes in as the old content of the string, so an id without a text gives it back.
  static std::string Text(uint8_t Id, std::string Before = "") {
    FormatEventText(Id, Before);
    return Before;
  }
};

struct TTextCase {
  uint8_t Id;
  int64_t Amount, Count;
  uint8_t Kind;
  const char* Name;
  std::string Expected;
};

TEST_F(EventTextsTest, SplicesEachPlaceholderWithNoAddedBlanks) {
  State.AnimalFemalePrice[akCow] = 4000;
  // Row 33 works from several sources: 25 given less 19 placed leaves 6 to sell, at the cow's
  // female price in State. Row 76 reads Kind as a percent and row 36 as a building kind.
  const TTextCase Cases[] = {
      {0, 5000, 0, 0, "", "Dav rozzuřených lidí ti udělal škody za 5000Kč."},
      {33, 19, 25, akCow, "krav",
       "Rusové ti darovali 25 krav. 6 z nich se ti ale nevešlo do budov, takže jsi je prodal, 4000Kč za kus."},
      {36, 0, 0, bkPowerStation, "",
       "Car tě chválí za tvůj postoj k Matičce Rusi a jako odměnu ti Rusové postaví nějakou budovu. Bude to "
       "malá elektrárna. Počkej do konce čtvtletí a pak klikni, kam to chceš postavit!"},
      {64, 0, 0, 0, "",
       "Tvoje děti vyděsilo několik černochů \"převlečných\" za čerty. Obliba u dětí se ti snižuje o 1."},
      {76, 0, 0, 15, "",
       "Promluvil sis s předsedou EFS, s kterým ses zkamarádil, a on ti slíbil, že ti EFS bude prodávat "
       "zvířata o 15% levněji."},
      {86, 50000, 2500, 0, "", "Předseda EFS ti jako dar poslal 2500 jídla a 50000 Kč."},
  };
  for (const TTextCase& Case : Cases) {
    SCOPED_TRACE(int(Case.Id));
    TurnEvents.EventAmount = Case.Amount;
    TurnEvents.EventCount = Case.Count;
    TurnEvents.EventKind = Case.Kind;
    TurnEvents.EventName = Case.Name;
    EXPECT_EQ(Text(Case.Id), Case.Expected);
  }
}

TEST_F(EventTextsTest, AnIdTheTableDoesNotHoldLeavesTheText) {
  // 63 lies just below 64, which has a text, so a gap among the ids counts as missing too.
  for (uint8_t Id : {63, 90, 255}) EXPECT_EQ(Text(Id, "beze změny"), "beze změny") << int(Id);
}

TEST_F(EventTextsTest, ALiteralRowTextUsesTheSamePlaceholders) {
  TurnEvents.EventAmount = 20000;
  TurnEvents.EventName = "malé";
  EXPECT_EQ(SpliceEventText("Měl jsi {N} Štěstí. Máš o {A} Kč více."), "Měl jsi malé Štěstí. Máš o 20000 Kč více.");
  EXPECT_EQ(SpliceEventText("{A}"), "20000");
  // A brace that opens no placeholder is copied as it stands.
  EXPECT_EQ(SpliceEventText("bez hodnot {"), "bez hodnot {");
}

}  // namespace
