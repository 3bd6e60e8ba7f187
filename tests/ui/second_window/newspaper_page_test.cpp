// The newspaper page: a topic's headlines and an item's text from the data files, deleting an
// item, and the announcement of a new item by each setting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "platform/host.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "ui/second_window/dialog_pages.h"

namespace {

using Lines = std::vector<std::string>;
using Items = std::vector<uint16_t>;

// Feeds the newspaper page with small data files and item lists, then checks the headlines, the
// text, the buttons and the log. Choosing a topic turns its list in State.NewsLists into headlines
// and selects the newest, which in turn loads the text; deleting changes the list and goes through
// the same display again. Most tests work directly on the page shown by SetUp, while those about
// opening and announcing go through the modal dialog.
constexpr int LinesInFiles = 10;

// Line n of each file belongs to item n; item 3's headline is written in code page 1250.
std::string DataFile(const std::string& Prefix) {
  std::string File;
  // The numbers start at 0, so the first line belongs to item 0. The two escapes are single bytes
  // of the code page, and the page must show them as the letters of "Zpráva tři".
  for (int N = 0; N < LinesInFiles; ++N)
    File += (N == 3 && Prefix == "Titulek" ? std::string("Zpr\xE1va t\xF8i") : Prefix + " " + std::to_string(N)) + "\r\n";
  return File;
}

class NewspaperPageTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    WriteFile("Data/Newsn.dat", DataFile("Titulek"));
    WriteFile("Data/Newst.dat", DataFile("Text"));
    // Every list begins with a 0 that is not shown as an item. Real items start at index 1, so the
    // headline at position P is element P + 1 of the list.
    for (auto& Topic : State.NewsLists) Topic = {0};
    Second->GroupBox1.Show();
  }
  void ChooseTopic(int Topic) { Second->ListBox1.UserSelect(Topic); }
  Lines Headlines() const { return Second->ListBox2.Items().All(); }
  Lines Text() const { return Second->Memo1.Lines().All(); }
};

TEST_F(NewspaperPageTest, ATopicListsItsItemsOldestFirstAndShowsTheNewest) {
  // Oldest first means the order of the list, not of the numbers: 5 stands last and is therefore
  // the newest, shown at position 2.
  State.NewsLists[ntWorld] = {0, 3, 7, 5};
  NewLogTexts();
  ChooseTopic(ntWorld);

  EXPECT_EQ(Headlines(), (Lines{"Zpráva tři", "Titulek 7", "Titulek 5"}));
  EXPECT_EQ(Second->ListBox2.ItemIndex(), 2);
  EXPECT_TRUE(Second->Memo1.Visible());
  EXPECT_EQ(Text(), Lines{"Text 5"});
  EXPECT_TRUE(Second->Button2.Enabled());
  // The item's line comes before the topic's, because the newest item is selected while the choice
  // of the topic is still being handled.
  EXPECT_EQ(NewLogTexts(), (Lines{"Vybrána zpráva č.2 v tématu č.1 v novinách", "Vybráno téma č.1 v novinách"}));

  Second->ListBox2.UserSelect(0);
  EXPECT_EQ(Text(), Lines{"Text 3"});
  EXPECT_EQ(NewLogTexts(), Lines{"Vybrána zpráva č.0 v tématu č.1 v novinách"});
}

TEST_F(NewspaperPageTest, ATopicWithoutItemsShowsNothingToDelete) {
  State.NewsLists[ntWorld] = {0, 3};
  // A topic with an item is chosen first, so that the next choice has a headline, a text and an
  // enabled button to clear away.
  ChooseTopic(ntWorld);
  ChooseTopic(ntSport);
  EXPECT_EQ(Headlines(), Lines{});
  EXPECT_FALSE(Second->Memo1.Visible());
  EXPECT_FALSE(Second->Button2.Enabled());
}

// Chosen counts headlines and Before counts the leading 0 as well: position 1 in {0, 1, 2, 4}
// removes the element at index 2.
struct TDeleteCase {
  const char* Name;
  Items Before;
  int Chosen;  // position in the headline list
  Items After;
  Lines HeadlinesAfter;
  Lines TextAfter;  // the newest remaining item's text
};

TEST_F(NewspaperPageTest, DeletingAnItemKeepsTheOthersInTheirOrder) {
  // After a deletion the newest remaining item is selected, not the neighbour of the deleted one:
  // with 2 gone, the text of 4 is shown. Deleting the only item leaves {0}, never an empty list.
  const TDeleteCase Cases[] = {
      {"the second of three", {0, 1, 2, 4}, 1, {0, 1, 4}, {"Titulek 1", "Titulek 4"}, {"Text 4"}},
      {"the newest", {0, 1, 2, 4}, 2, {0, 1, 2}, {"Titulek 1", "Titulek 2"}, {"Text 2"}},
      {"the only one", {0, 6}, 0, {0}, {}, {}},
  };
  for (const TDeleteCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    State.NewsLists[ntHome] = Case.Before;
    ChooseTopic(ntHome);
    Second->ListBox2.UserSelect(Case.Chosen);
    // Drops the lines logged by the choices above, so that the first new line is the one about the
    // deletion.
    NewLogTexts();

    Second->Button2.Click();

    EXPECT_EQ(State.NewsLists[ntHome], Case.After);
    EXPECT_EQ(Headlines(), Case.HeadlinesAfter);
    EXPECT_TRUE(Second->ListBox2.Visible());
    EXPECT_EQ(Second->Memo1.Visible(), !Case.TextAfter.empty());
    if (!Case.TextAfter.empty()) {
      EXPECT_EQ(Text(), Case.TextAfter);
    }
    EXPECT_EQ(Second->Button2.Enabled(), !Case.HeadlinesAfter.empty());
    EXPECT_EQ(NewLogTexts().front(), "Vymazána zpráva v novinách");
  }
}

TEST_F(NewspaperPageTest, AnItemBeyondTheFilesShowsEmptyLines) {
  // The files end with item 9, and 65535 is the largest number an entry can hold. Such items keep
  // an empty row, so the positions in the headline list still match the item list.
  State.NewsLists[ntEconomy] = {0, 2, 400, 65535};
  ChooseTopic(ntEconomy);
  EXPECT_EQ(Headlines(), (Lines{"Titulek 2", "", ""}));
  EXPECT_EQ(Text(), Lines{""});
}

TEST_F(NewspaperPageTest, MissingDataFilesAreLoggedAndShowNothing) {
  std::filesystem::remove(Folder.Path() / "Data/Newsn.dat");
  std::filesystem::remove(Folder.Path() / "Data/Newst.dat");
  State.NewsLists[ntHome] = {0, 1};
  NewLogTexts();
  ChooseTopic(ntHome);
  EXPECT_EQ(Headlines(), Lines{""});
  EXPECT_EQ(Text(), Lines{""});
  const Lines Log = NewLogTexts();
  // One error for each missing file, which leaves two lines for the selected item and the topic.
  ASSERT_EQ(Log.size(), 4u);
  EXPECT_EQ(Log[0].rfind("V aplikaci nastala chyba: ", 0), 0u) << Log[0];
  EXPECT_EQ(Log[1].rfind("V aplikaci nastala chyba: ", 0), 0u) << Log[1];
}

TEST_F(NewspaperPageTest, OpeningChoosesTheAnnouncedTopicAndOkReleasesTheSidePanelButton) {
  State.NewsLists[ntCuriosities] = {0, 8};
  State.AnnouncedNewsTopic = ntCuriosities;
  // A speed button stays down only as a member of a group, so the group index has to be set before
  // SetDown.
  Form->SpeedButton12.SetGroupIndex(12);
  Form->SpeedButton12.SetDown(true);
  Host.QueueModal([this](TForm&) {
    EXPECT_EQ(Second->Caption(), "Noviny");
    EXPECT_EQ(Second->ListBox1.ItemIndex(), ntCuriosities);
    EXPECT_EQ(Headlines(), Lines{"Titulek 8"});
    EXPECT_TRUE(Second->Button2.Enabled());
    Second->Button1.Click();
  });
  ShowDialogPage(NewspaperPage);
  // Nothing left in the queue proves that the script, with all its checks, really ran.
  EXPECT_EQ(Host.PendingModals(), 0u);
  EXPECT_FALSE(Second->Visible());
  EXPECT_FALSE(Form->SpeedButton12.Down());
}

TEST_F(NewspaperPageTest, EachPageIsShownAloneCaptionedAndCentred) {
  const char* Captions[] = {"Noviny", "Výběr postavy", "Uložení", "Nastavení"};
  // The page constants run from 1 to 4 without a gap: the same number picks the group box, and one
  // less picks the caption.
  for (int Page = NewspaperPage; Page <= SettingsPage; ++Page) {
    SCOPED_TRACE(Page);
    NewLogTexts();
    Host.QueueModal([&](TForm&) {
      for (int N = 1; N <= 4; ++N) EXPECT_EQ(Second->GroupBox(N)->Visible(), N == Page);
      EXPECT_EQ(Second->Caption(), Captions[Page - 1]);
      // The position is worked out for a screen of 1024 by 768, with half of the window on each
      // side of the middle.
      EXPECT_EQ(Second->Left(), 1024 / 2 - Second->Width() / 2);
      EXPECT_EQ(Second->Top(), 768 / 2 - Second->Height() / 2);
      EXPECT_TRUE(Second->Modal());
    });
    ShowDialogPage(Page);
    const Lines Log = NewLogTexts();
    EXPECT_EQ(Log.front(), "Formulář 2 nastaven");
    EXPECT_EQ(Log.back(), "Formulář 2 ukončen");
  }
  EXPECT_EQ(Host.ModalForms.size(), 4u);
}

// Setting 0 shows a box, 1 plays a sound, 2 opens the newspaper and 3 does none of these.
struct TNoticeCase {
  uint8_t Setting;
  size_t Boxes;
  Lines Waves;
  size_t Newspapers;
};

TEST_F(NewspaperPageTest, ANewItemIsAnnouncedAsTheSettingSays) {
  for (const TNoticeCase& Case : {TNoticeCase{0, 1, {}, 0}, TNoticeCase{1, 0, {"Zvuky\\zprava.wav"}, 0},
                                  TNoticeCase{2, 0, {}, 1}, TNoticeCase{3, 0, {}, 0}}) {
    SCOPED_TRACE(int(Case.Setting));
    Host.Boxes.clear();
    Host.Waves.clear();
    Host.ModalForms.clear();
    Config.NewsNotice = Case.Setting;
    State.NewsLists[ntEconomy] = {0, 2};
    // No topic has the number -1, so the later check fails if the page never opened.
    int TopicShown = -1;
    if (Case.Newspapers) Host.QueueModal([&](TForm&) { TopicShown = Second->ListBox1.ItemIndex(); });
    NewLogTexts();

    AnnounceNews(ntEconomy);

    // The topic is remembered and the log line written under every setting, even 3, so a newspaper
    // opened later still starts at the announced topic.
    EXPECT_EQ(State.AnnouncedNewsTopic, ntEconomy);
    EXPECT_EQ(NewLogTexts().front(), "Ohlášena zpráva v novinách");
    ASSERT_EQ(Host.Boxes.size(), Case.Boxes);
    if (Case.Boxes) {
      EXPECT_EQ(Host.Boxes[0].Text, "Soused ti řekl, že v novinách je nějaká důležitá zpráva.");
      EXPECT_EQ(Host.Boxes[0].Caption, "Zpráva");
      EXPECT_EQ(Host.Boxes[0].Flags, MB_ICONINFORMATION);
    }
    EXPECT_EQ(Host.Waves, Case.Waves);
    EXPECT_EQ(Host.ModalForms.size(), Case.Newspapers);
    if (Case.Newspapers) {
      EXPECT_EQ(TopicShown, ntEconomy);
    }
  }
}

}  // namespace
