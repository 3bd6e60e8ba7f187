/*
 * Checks the portrait count that decides whether the game can go on. CountPortraits looks in
 * Bmp/Lidi for H1.jpg, H2.jpg and so on for players and M1.jpg onwards for partners, and stores
 * both counts in State. Without a first file of either kind it shows a fatal box, logs the name,
 * asks Application to end and returns false. LayOut gives each case a fresh folder and clears
 * those traces.
 */
#include "state/portraits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host.h"
#include "state/game_state.h"
#include "support/state_fixture.h"

namespace {

struct TPortraitCase {
  const char* Name;
  std::vector<std::string> Files;  // under "Bmp/Lidi/"
  bool Goes;
  uint8_t Players, Partners;
  std::string MissingFirst;  // the fatal box's file, when one is missing
  bool TooFewPartnersLogged;
};

std::vector<std::string> Numbered(char Letter, int From, int To) {
  std::vector<std::string> Names;
  for (int N = From; N <= To; ++N) Names.push_back(Letter + std::to_string(N) + ".jpg");
  return Names;
}

std::vector<std::string> operator+(std::vector<std::string> A, const std::vector<std::string>& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

// In the first case H8 is missing, so the count is 7 although H9 exists. Without M1 the player
// count must read 0 even though H1 to H4 are there. 256 files stop at 255, where a uint8_t would
// otherwise wrap to 0.
const TPortraitCase Cases[] = {
    {"counted up to the first gap, any letter case",
     std::vector<std::string>{"H1.jpg", "h2.JPG"} + Numbered('H', 3, 7) + Numbered('H', 9, 9) +
         Numbered('M', 1, 3),
     true, 7, 3, "", false},
    {"no player portrait", Numbered('M', 1, 4), false, 0, 0, "H1.jpg", false},
    {"no partner portrait", Numbered('H', 1, 4), false, 0, 0, "M1.jpg", false},
    {"too few partners for the girl search", Numbered('H', 1, 2) + Numbered('M', 1, 2), true, 2, 2,
     "", true},
    {"at most 255", Numbered('H', 1, 256) + Numbered('M', 1, 3), true, 255, 3, "", false},
};

class CountPortraitsTest : public StateTest {
 protected:
  void TearDown() override {
    // The end request lives in the shared Application and would otherwise reach the next test.
    Application->ResetTerminated();
    StateTest::TearDown();
  }
  // Only these portraits in "Bmp/Lidi"; no box, log line or end request left from before.
  void LayOut(const std::vector<std::string>& Files) {
    std::filesystem::remove_all(ProgramDir.Path() / "Bmp");
    ProgramDir.MakeFolders("Bmp/Lidi");
    for (const std::string& File : Files) ProgramDir.WriteRaw("Bmp/Lidi/" + File, "jpeg");
    ScriptedHost.Boxes.clear();
    NewLogTexts();
    Application->ResetTerminated();
  }
};

TEST_F(CountPortraitsTest, CountsThePortraitsOrEndsTheGameWithoutTheFirstOne) {
  for (const TPortraitCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    LayOut(Case.Files);

    EXPECT_EQ(CountPortraits(), Case.Goes);

    EXPECT_EQ(State.PlayerPortraitCount, Case.Players);
    // The partner count is left unchecked after a fatal end.
    if (Case.Goes) {
      EXPECT_EQ(State.PartnerPortraitCount, Case.Partners);
    }
    const std::vector<std::string> Log = NewLogTexts();
    const auto Logged = [&](const std::string& Text) {
      return std::find(Log.begin(), Log.end(), Text) != Log.end();
    };
    if (Case.MissingFirst.empty()) {
      EXPECT_TRUE(ScriptedHost.Boxes.empty());
      EXPECT_FALSE(Application->Terminated());
    } else {
      // ASSERT rather than EXPECT, because Boxes[0] is read next.
      ASSERT_EQ(ScriptedHost.Boxes.size(), 1u);
      EXPECT_EQ(ScriptedHost.Boxes[0].Text,
                "V adresári \"Bmp\\Lidi\" se nenachází žádný obrázek se jménem \"" +
                    Case.MissingFirst + "\". Program se ukončuje.");
      EXPECT_EQ(ScriptedHost.Boxes[0].Caption, "Fatální chyba!");
      EXPECT_EQ(ScriptedHost.Boxes[0].Flags, 16);
      EXPECT_TRUE(Logged("Nenalezen soubor " + Case.MissingFirst + "!"));
      EXPECT_TRUE(Application->Terminated());
    }
    // Compared in both directions, so the warning must also be absent when there are three or more
    // partners.
    EXPECT_EQ(Logged("Málo obrázků dívek: 2, hledání dívky jich potřebuje 3"),
              Case.TooFewPartnersLogged);
  }
}

}  // namespace
