/*
 * Runs rows of the vet station phase for chosen station counts and rolls, with the draws and the
 * answers to questions scripted in advance. A table checks boxes, bookings and popularity, often
 * just below and just at the count where a row starts to apply. A separate test covers the gift of
 * a station, which leaves a map command behind. The last test enters through RunVetEvents instead
 * of RunRow, so that the roll and the log line come from the phase itself.
 */
#include <string>
#include <vector>

#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_command.h"
#include "turn/events/vet_station.h"
#include "turn/frame/event_context.h"
#include "turn/frame/phases.h"
#include "reaction_table_fixture.h"

namespace {

using VetStationEventsTest = ReactionTableTest;


// Comes before either answer, so the rows that ask it expect two boxes: this one, then the reply
// to IDYES or IDNO.
const char* const Question = "Dav sousedů postižených epidemií tě prosí o pomoc. Pomůžeš jim bezplatně?";
// A std::string because the rows join it to a literal with +, which two literals do not allow. The
// ending depends on the station count; 14, 15, 24 and 25 are tried as its edges.
const std::string Nose = "Starosta se kouknul darovanému koni na zuby a ten mu ukousl nos. ";

struct TVetCase {
  int64_t N;
  int32_t R;
  // Range and value of each draw. The golden eggs number draw + 2: {3, 1} gives 3 eggs at 10000,
  // booked as 30000. With ten stations {3, 2} gives 4, sold at 50000 each for 200000.
  std::vector<TDraw> Draws;
  std::vector<int> Answers;
  // The amounts that grow with the count are written out. The injections fit count * 500 * (5 +
  // draw): 3 * 500 * 7 = 10500 and 12 * 500 * 9 = 54000. The mayor's back at 15 stations fits 15 *
  // (5000 + draw), from 75000 to 149985.
  std::vector<std::string> Boxes, Bookings;
  // True where the money has already changed when the first box appears. A row that asks a
  // question first has it false, since the payment depends on the answer.
  bool BookedBeforeBox = false;
  // Values put in place before the row. Roll 13 needs both a dog and 15 stations: 15 without a dog
  // and 14 with one show nothing.
  uint8_t DogAge = 0, Government = 5;
  // Thanks for free help add 4 to the village and 2 to the government: 5 and 5 become 9 and 7,
  // while a government at 9 stops at 10.
  uint8_t VillageAfter = 5, GovernmentAfter = 5;
};

// The same roll means different rows for no station, one to nine, and ten or more. Within a class
// a row can ask for a higher count: roll 7 is silent at 1 and pays at 2, roll 8 needs 3, and roll
// 9 needs 5.
TEST_F(VetStationEventsTest, EachClassOfStationCountRunsItsRowsUnderTheirConditions) {
  const TVetCase Cases[] = {
      // No station.
      {0, 0, {}, {}, {"Starosta se zranil při nošení dříví do lesa. Naštěstí to přežil a u vás v obci se vžilo nové přísloví."}, {}},
      {0, 5, {}, {}, {"Kdyby jsi postavil veterinu, mohli by se u tebe léčit zvířata i lidé."}, {}},
      {0, 7, {}, {}, {}, {}},
      {0, 8, {}, {}, {}, {}},
      {0, 9, {}, {}, {}, {}},
      {0, 29, {}, {}, {}, {}},
      // One to nine.
      {1, 0, {}, {}, {"Kdo jinému jámu kopá, sám do ní padá. Soused spadl do jámy, kterou na tebe kopal a zemřel."}, {}},
      {1, 1, {}, {}, {"Kdo jinému jámu kopá, sám do ní padá. Soused spadl do jámy, kterou na tebe kopal a ty jsi ho vyléčil ve své veterině. Dal ti 25000Kč."},
       {Booked(25000)}},
      {1, 2, {{3, 1}}, {}, {"Do tvé veteriny se přiletěla léčit zlatá slepice. Tvůj veterinář jí pomohl a ona snesla 3 zlatých vajec, každé za 10000Kč."},
       {Booked(30000)}},
      {1, 2, {{3, 2}}, {}, {"Do tvé veteriny se přiletěla léčit zlatá slepice. Tvůj veterinář jí pomohl a ona snesla 4 zlatých vajec, každé za 10000Kč."},
       {Booked(40000)}},
      {3, 3, {}, {}, {"Starosta se zranil při nošení dříví do lesa. Ty jsi mu za 13000 trochu pomohl a u vás v obci se vžilo nové přísloví."},
       {Booked(13000)}},
      {9, 6, {}, {}, {"Chudé vdově onemocněly obě její kozy. Přišla do tvé veteriny a tys jí jednu zachránil. Dala ti půl svého majetku: 10000Kč."},
       {Booked(10000)}},
      {1, 7, {}, {}, {}, {}},
      {2, 7, {}, {}, {"Lidé z okolí se ve tvých veterinách léčí. Platí za to 12000Kč."}, {Booked(12000)}},
      {1, 8, {}, {}, {}, {}},
      {2, 8, {}, {}, {}, {}},
      {3, 8, {{5, 2}}, {}, {"Několik malomocných přišlo prosit do tvých veterin o smrtící injekci. Veterinář jim je za 10500Kč dal."},
       {Booked(10500)}},
      {3, 8, {{5, 4}}, {}, {"Několik malomocných přišlo prosit do tvých veterin o smrtící injekci. Veterinář jim je za 13500Kč dal."},
       {Booked(13500)}},
      {1, 9, {}, {}, {}, {}},
      {4, 9, {}, {}, {}, {}},
      {5, 9, {}, {}, {"Tvoje veteriny léčí lidi z celého okolí. Obliba u obce se ti zvedla o 2."}, {}, false, 0, 5, 7},
      {1, 10, {}, {}, {}, {}},
      {5, 10, {}, {IDYES}, {Question, "Radostně ti děkují. Obliba u obce se ti zvedla u obce o 4 a u vlády o 2."}, {},
       false, 0, 9, 9, 10},
      {9, 10, {}, {IDNO}, {Question, "Zaplatili ti za pomoc 50000 Kč."}, {Booked(50000)}},
      {9, 11, {}, {}, {}, {}},
      // Ten and more.
      {10, 1, {{3, 2}}, {}, {"Do tvé veteriny se přiletěla léčit zlatá slepice. Tvůj veterinář jí pomohl a ona snesla 4 zlatých vajec. Šikovný veterinář z nich vychoval zlatá kuřata. Prodal jsi je jako unikát a máš 50000 za jedno."},
       {Booked(200000)}},
      {12, 7, {{5, 0}}, {}, {"Několik malomocných přišlo prosit do tvých veterin o smrtící injekci. Veterinář jim je za 30000Kč dal."},
       {Booked(30000)}},
      {12, 7, {{5, 4}}, {}, {"Několik malomocných přišlo prosit do tvých veterin o smrtící injekci. Veterinář jim je za 54000Kč dal."},
       {Booked(54000)}},
      {10, 8, {}, {}, {"Tvoje veteriny léčí lidi z celého okolí. Obliba u obce se ti zvedla o 3."}, {}, false, 0, 5, 8},
      {10, 9, {}, {IDYES}, {Question, "Radostně ti děkují. Obliba u obce se ti zvedla u obce o 4 a u vlády o 2."}, {},
       false, 0, 5, 9, 7},
      {24, 10, {}, {}, {"Přišel k tobě kdosi s leprou. Než jsi stihl něco udělat byla z něj hromádka neštěstí..."}, {}},
      {25, 10, {}, {}, {"Přišel k tobě kdosi s leprou. Tvůj veterinář ho honem ošetřil a z malomocného se vyklubal milionář, který ti s radostí dal 1 000 000 Kč."},
       {Booked(1000000)}, true},
      {10, 11, {}, {}, {Nose + "Tvůj veterinář mu ho nebyl schopen přišít."}, {}},
      {14, 11, {}, {}, {Nose + "Tvůj veterinář mu ho nebyl schopen přišít."}, {}},
      {15, 11, {}, {}, {Nose + "Tvůj veterinář mu ho jakž takž přišil a starosta ti dal 25000 Kč."}, {Booked(25000)}, true},
      {24, 11, {}, {}, {Nose + "Tvůj veterinář mu ho krásně přišil a starosta ti dal 50000 Kč."}, {Booked(50000)}, true},
      {25, 11, {}, {}, {Nose + "Tvůj veterinář mu ho naprosto dokonale přišil a starosta ti dal 100000 Kč."}, {Booked(100000)}, true},
      {14, 12, {}, {}, {}, {}},
      {15, 12, {{5000, 0}}, {}, {"Jak si starosta ustlal, tak si lehl. Když jsi mu ve veterině spravil páteř dal ti z radosti 75000 Kč."},
       {Booked(75000)}},
      {15, 12, {{5000, 4999}}, {}, {"Jak si starosta ustlal, tak si lehl. Když jsi mu ve veterině spravil páteř dal ti z radosti 149985 Kč."},
       {Booked(149985)}},
      {15, 13, {}, {}, {}, {}},
      {15, 13, {}, {}, {"Souseda pokousal tvůj pes, kterého chtěl ukrást. Ty jsi ho ošetřil ve veterině a on ti dal 50000 Kč."},
       {Booked(50000)}, false, 1},
      {14, 13, {}, {}, {}, {}, false, 1},
      {19, 14, {}, {}, {}, {}},
      {20, 14, {}, {}, {"Jedné bohaté ženě onemocněl osel a když jsi mu ve své veterině pomohl, dala ti za záchranu manžela 250000 Kč."},
       {Booked(250000)}},
      {10, 15, {}, {}, {}, {}, false, 0, 10, 5, 10},
      {20, 15, {}, {}, {}, {}, false, 0, 6, 5, 6},
      {30, 15, {}, {}, {}, {}, false, 0, 10, 5, 10},
      {29, 16, {}, {}, {}, {}},
      {30, 16, {}, {}, {"V místní škole propukla v hodině biologie epidemie eboly a jen díky zásahu tvých veterinářů se ji povedlo potlačit. Premiér ti slavnostně předal odměnu 5 000 000 a obliba u vlády se ti zvýšila o 3."},
       {Booked(5000000)}, false, 0, 9, 5, 10},
      {29, 17, {}, {}, {}, {}},
      {30, 17, {}, {}, {"Přijel k tobě na návštěvu bohatý strýček z Asie a přivezl SARS. Za to, že jsi mu pomohl, ti dal 1 000 000 Kč."},
       {Booked(1000000)}},
      {30, 18, {}, {}, {}, {}},
  };
  for (const TVetCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "n " << Case.N << ", r " << Case.R);
    // The fill comes first, since it would overwrite the government's value set on the next line.
    State.PartyPopularity.Fill(5);
    State.PartyPopularity[ptGovernment] = Case.Government;
    State.DogAge = Case.DogAge;
    // Money is not set back between rows, so it is read anew each time and only a change within
    // the row counts.
    const int64_t Before = State.Money;
    const TRowOutcome Outcome = RunRow(VetStationPhase, Case.N, Case.R, Case.Draws, Case.Answers);
    EXPECT_EQ(Outcome.Boxes, Case.Boxes);
    EXPECT_EQ(Outcome.Bookings, Case.Bookings);
    for (const std::string& Caption : Outcome.Captions) EXPECT_EQ(Caption, "Veterina");
    // Without a booking the money does not move, and the order of booking and box has no meaning.
    if (!Case.Bookings.empty()) {
      EXPECT_EQ(Outcome.MoneyAtFirstBox != Before, Case.BookedBeforeBox);
    }
    EXPECT_EQ(State.PartyPopularity[ptVillage], Case.VillageAfter);
    EXPECT_EQ(State.PartyPopularity[ptGovernment], Case.GovernmentAfter);
    // No row of this table may leave a map command; the gift that does is tested below.
    EXPECT_EQ(State.MapCommand, mcNone);
  }
}

// The ministry's gift does not ask whether the government exists; the prompt waits for the
// end of the turn.
TEST_F(VetStationEventsTest, TheMinistryGivesALargeStationToPlaceAfterTheTurn) {
  // Both ends of the range in which the gift is made. The table shows that 10 and 30 stations get
  // nothing on the same roll, even with the government at 10.
  for (int64_t N : {20, 29}) {
    SCOPED_TRACE(N);
    // Cleared on each pass, so that the second count cannot pass on the command left by the first.
    State.MapCommand = mcNone;
    State.PartyExists[ptGovernment] = 0;
    // The lowest value seen to bring the gift; at 6 the table expects none.
    State.PartyPopularity[ptGovernment] = 7;
    const TRowOutcome Outcome = RunRow(VetStationPhase, N, 15);
    EXPECT_EQ(Outcome.Boxes, std::vector<std::string>{"Ministersvo zdravotnictví se rozhodlo, že ti zdarma postaví velkou "
                                                      "veterinu. Vyčkej do konce čtvrtletí!"});
    // The command is a base plus the kind of building, so it carries what is to be placed.
    EXPECT_EQ(State.MapCommand, mcFirstFreeEmpty + bkLargeVetStation);
    EXPECT_EQ(Screen.GiftPrompts, 1);
    // Set back for the next pass, which again expects exactly one prompt.
    Screen.GiftPrompts = 0;
  }
}

// With no station standing, roll 3 shows a box and roll 29 shows none, yet both have to leave the
// log line with count and roll.
TEST_F(VetStationEventsTest, ThePhaseCountsTheWorkingStationsAndLogsEveryTurn) {
  const std::pair<int32_t, std::vector<std::string>> Rolls[] = {
      {3, {"Sousedovi onemocněla kráva, kterou má za manželku. Umřela."}}, {29, {}}};
  for (const auto& [Roll, Boxes] : Rolls) {
    SCOPED_TRACE(Roll);
    // The roll is a draw from 30 and has to be queued before the phase runs.
    SetNextDraws({{30, Roll}});
    RunVetEvents();
    EXPECT_EQ(TurnEvents.EventCount, 0);
    const std::vector<std::string> Log = NewLogTexts();
    // Guards the call to back(), which is undefined on an empty vector.
    ASSERT_FALSE(Log.empty());
    EXPECT_EQ(Log.back(), "Veterina - počet: 0 náhoda č." + IntToStr(Roll));
    EXPECT_EQ(NewBoxTexts(), Boxes);
  }
}

}  // namespace
