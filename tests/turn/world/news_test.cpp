/*
 * Publishes one item and looks at the topic's list at two moments, from the message pump and from
 * the box, to pin the order: pump first, then append, then announce. The log must name both steps,
 * and the other topics must keep their starting list.
 */
#include "turn/world/news.h"

#include <string>
#include <vector>

#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "turn_fixture.h"

namespace {

using Items = std::vector<uint16_t>;
using NewsTest = TurnTest;

TEST_F(NewsTest, AnItemIsAppendedToItsTopicLoggedAndThenAnnounced) {
  // With this setting the neighbour's box appears, which the test needs for its second look.
  Config.NewsNotice = 0;
  State.NewsLists[ntWorld] = {0, 3, 4, 5};
  Items SeenAtThePump;
  Host.OnProcessMessages = [&] { SeenAtThePump = State.NewsLists[ntWorld]; };
  Items SeenAtTheBox;
  Host.OnBox = [&](const TMessageBoxRecord&) { SeenAtTheBox = State.NewsLists[ntWorld]; };

  PublishNews(ntWorld, 7);

  EXPECT_EQ(SeenAtThePump, (Items{0, 3, 4, 5}));
  EXPECT_EQ(SeenAtTheBox, (Items{0, 3, 4, 5, 7}));
  EXPECT_EQ(State.NewsLists[ntWorld], (Items{0, 3, 4, 5, 7}));
  EXPECT_EQ(NewLogTexts(), (std::vector<std::string>{"Přidána zpráva do novin - obor: 1 zpráva č.7",
                                                      "Ohlášena zpráva v novinách"}));
  EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{"Soused ti řekl, že v novinách je nějaká důležitá zpráva."});
  EXPECT_EQ(State.AnnouncedNewsTopic, ntWorld);
  for (uint8_t Topic : {ntHome, ntEconomy, ntCuriosities, ntSport}) EXPECT_EQ(State.NewsLists[Topic], Items{0});
}

}  // namespace
