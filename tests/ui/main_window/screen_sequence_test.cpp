// The frame timer's screen sequence: logos, intro, menu and game over, on a virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <ostream>

#include "main_window_fixture.h"
#include "platform/cp1250.h"
#include "state/game_state.h"
#include "support/log_reader.h"
#include "ui/screen.h"
#include "support/printed_name.h"

namespace {

using Lines = std::vector<std::string>;

// Drives the start-up and game over screens with a virtual clock and checks stage, timer interval,
// log and draw calls after each step. Stages 1 and 2 show the logos, 3 loads the intro, 4 scrolls
// it, 5 opens the menu and stops the timer, and 6 is game over, which leads back to 5. Each stage
// sets the wait before the next, so the tests must pass the right time in the right order.
// Pictures, text and sound are files a test writes first; leaving one out tests its absence.
class ScreenSequenceTest : public MainWindowTest {
 protected:
  // Tests of a missing picture do not call this but write their own smaller set.
  void LayOutPictures() {
    for (const char* Name : {"Logo1.jpg", "Logo2.jpg", "Gameover.jpg", "Credits.jpg"})
      WriteFile(std::string("Animace/") + Name);
  }
  // The text is put together in UTF-8 and stored in code page 1250 with CR LF line ends. A count
  // of 0 still writes a file, an empty one, which is a different case from no file.
  void WriteIntro(int LineCount) {
    std::string Text;
    for (int N = 0; N < LineCount; ++N) Text += "Řádek " + std::to_string(N) + "\r\n";
    WriteFile("Data/Intro.dat", Utf8ToCp1250(Text));
  }
  // From start-up to the first intro scroll tick is 1 + 6000 + 6000 ms.
  void RunToIntroScroll() {
    Tick(1);
    Tick(6000);
    // Leaves stage 4 with the text loaded and the interval at 90 ms, before the first scroll step
    // has drawn.
    Tick(6000);
  }
  void ScrollWholeIntro() {
    // The text moves up one pixel a step, from 369 to -620, which takes 990 steps or 89100 ms.
    for (int N = 0; N < 990; ++N) Tick(90);
  }
  std::vector<std::string> TextCalls() {
    Lines Texts;
    for (const std::string& Call : NewDrawCalls())
      if (Call.rfind("text ", 0) == 0) Texts.push_back(Call);
    return Texts;
  }
};

// Each step: the time that passes, then what that tick did.
struct TStageStep {
  // The interval in force before the step, so it equals IntervalAfter of the step before.
  uint32_t Wait;
  int StageAfter;
  int IntervalAfter;
  Lines Log;
  Lines Drawn;
};

TEST_F(ScreenSequenceTest, LogosIntroAndMenuFollowInOrderAtTheirIntervals) {
  LayOutPictures();
  WriteIntro(30);
  WriteFile("Animace/Intro.wav");
  const std::vector<TStageStep> Steps{
      {1, 2, 6000, {"Zobrazeno logo firmy"}, {"picture Animace\\Logo1.jpg", "flip"}},
      {6000, 3, 6000, {"Zobrazeno logo hry"}, {"picture Animace\\Logo2.jpg", "flip"}},
      {6000, 4, 90, {"Puštěn mluvený záznam intra", "Nahrán text intra"}, {}},
  };
  for (const TStageStep& Step : Steps) {
    SCOPED_TRACE(Step.StageAfter);
    // Stops one millisecond short to show that the stage has not changed yet; for the first step
    // that is Tick(0).
    Tick(Step.Wait - 1);
    EXPECT_EQ(State.ScreenStage, Step.StageAfter - 1) << "a tick came early";
    Tick(1);
    EXPECT_EQ(State.ScreenStage, Step.StageAfter);
    EXPECT_EQ(Form->DXTimer1.Interval(), Step.IntervalAfter);
    EXPECT_EQ(NewLogTexts(), Step.Log);
    EXPECT_EQ(NewDrawCalls(), Step.Drawn);
  }
  // The recording is rewound before it plays.
  EXPECT_EQ(Media.Calls, (Lines{"open Animace\\Intro.wav", "display DXDraw1", "rewind", "play"}));

  ScrollWholeIntro();
  EXPECT_EQ(State.ScreenStage, 5);
  // The interval drops from 90 to 1, so the menu does not wait for another scroll step.
  EXPECT_EQ(Form->DXTimer1.Interval(), 1);
  EXPECT_TRUE(State.IntroText.empty());
  EXPECT_EQ(NewLogTexts(), Lines{"Intro dokončeno"});

  Draw.Clear();
  Tick(1);
  // The menu is the end of the sequence; the timer stays off until something starts it again.
  EXPECT_FALSE(Form->DXTimer1.Enabled());
  EXPECT_EQ(NewLogTexts(), Lines{"Spušteno menu hry"});
  EXPECT_EQ(NewDrawCalls(), (Lines{"fill 0", "picture Animace\\Logo2.jpg", "flip"}));
  EXPECT_EQ(Form->ClientWidth(), 789);
  EXPECT_EQ(Form->ClientHeight(), 428);
  // Centred on a screen 1024 pixels wide.
  EXPECT_EQ(Form->Left(), 1024 / 2 - Form->Width() / 2);
  for (int N = 1; N <= 6; ++N) EXPECT_TRUE(Form->BitBtn(N)->Visible()) << N;
  EXPECT_FALSE(Form->ListBox2.Visible());
}

TEST_F(ScreenSequenceTest, TheIntroWritesTwentyFiveLinesFromTheBottomToAboveTheTop) {
  LayOutPictures();
  WriteIntro(30);
  RunToIntroScroll();
  Draw.Clear();
  Tick(90);
  const Lines First = TextCalls();
  ASSERT_EQ(First.size(), 25u);
  EXPECT_EQ(First.front(), "text 0,369 Řádek 0");
  EXPECT_EQ(First.back(), "text 0," + std::to_string(25 * 24 + 369) + " Řádek 24");
  const TCanvasState Canvas = Draw.Calls[1].Canvas;
  EXPECT_EQ(Canvas.Font.Name, "Times New Roman");
  EXPECT_EQ(Canvas.Font.Height, 21);
  EXPECT_TRUE(Canvas.Font.Bold);
  EXPECT_EQ(Canvas.Font.Color, clWhite);
  EXPECT_EQ(Canvas.Font.Charset, EASTEUROPE_CHARSET);
  EXPECT_EQ(Canvas.BrushColor, clBlack);

  // With the step above this makes 989, so the Tick(90) after the clear is the 990th and last: 369
  // - 989 = -620.
  for (int N = 1; N < 989; ++N) Tick(90);
  Draw.Clear();
  Tick(90);
  const Lines Last = TextCalls();
  ASSERT_EQ(Last.size(), 25u);
  EXPECT_EQ(Last.front(), "text 0,-620 Řádek 0");
  // The last step still draws the text and then moves on to the menu stage.
  EXPECT_EQ(State.ScreenStage, 5);
}

// A short or missing intro text still scrolls its time and ends in the menu (-1: no file).
class IntroTextLengthTest : public ScreenSequenceTest, public testing::WithParamInterface<int> {};

TEST_P(IntroTextLengthTest, ScrollsWhatThereIsAndEndsInTheMenu) {
  const int LineCount = GetParam();
  // -1 writes no file, while 0 writes an empty one.
  if (LineCount >= 0) WriteIntro(LineCount);
  LayOutPictures();
  RunToIntroScroll();
  Draw.Clear();
  Tick(90);
  // Without the max, -1 would turn into a huge unsigned size.
  EXPECT_EQ(TextCalls().size(), static_cast<size_t>(std::max(LineCount, 0)));
  // Starts at 1 because one of the 990 steps has already run.
  for (int N = 1; N < 990; ++N) Tick(90);
  Tick(1);
  EXPECT_EQ(State.ScreenStage, 5);
  EXPECT_FALSE(Form->DXTimer1.Enabled());
  EXPECT_TRUE(Form->BitBtn1.Visible());
}

// A test name may not contain a minus sign, so -1 gets a name in words.
INSTANTIATE_TEST_SUITE_P(ShortAndMissing, IntroTextLengthTest, testing::Values(3, 0, -1), [](const auto& Info) { return Info.param < 0 ? std::string("no_file") : std::to_string(Info.param) + "_lines"; });

struct TMissingPicture {
  const char* File;
  const char* StageLog;
};

void PrintTo(const TMissingPicture& Case, std::ostream* Out) { *Out << Case.File; }

// A picture that is not there is logged; the stage goes on as if it had been shown.
class MissingPictureTest : public ScreenSequenceTest, public testing::WithParamInterface<TMissingPicture> {};

TEST_P(MissingPictureTest, IsLoggedAndTheSequenceStillReachesTheMenu) {
  for (const char* Name : {"Logo1.jpg", "Logo2.jpg"})
    if (std::string(Name) != GetParam().File) WriteFile(std::string("Animace/") + Name);
  WriteIntro(25);
  RunToIntroScroll();
  // Takes the whole log, not just the new lines, as the logo stages are already past.
  const Lines Log = LogTexts();
  const auto Stage = std::find(Log.begin(), Log.end(), GetParam().StageLog);
  ASSERT_NE(Stage, Log.end());
  // The line before this one is read next, so the stage line must not be the first.
  ASSERT_NE(Stage, Log.begin());
  // The error stands directly before the stage's own line. Only its opening is compared, as the
  // rest depends on the failure.
  EXPECT_EQ((Stage - 1)->rfind("V aplikaci nastala chyba: ", 0), 0u) << *(Stage - 1);
  ScrollWholeIntro();
  Tick(1);
  EXPECT_EQ(State.ScreenStage, 5);
  EXPECT_FALSE(Form->DXTimer1.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Logos, MissingPictureTest,
                         testing::Values(TMissingPicture{"Logo1.jpg", "Zobrazeno logo firmy"},
                                         TMissingPicture{"Logo2.jpg", "Zobrazeno logo hry"}), TPrintedName());

TEST_F(ScreenSequenceTest, AMissingGameOverPictureStillLeadsToTheMenu) {
  WriteFile("Animace/Logo2.jpg");
  EnterGameScreen();
  ShowGameOver();
  Tick(1);
  const Lines Log = NewLogTexts();
  // The first line is "Gameover" from ShowGameOver; the error and the stage line come from the
  // tick.
  ASSERT_EQ(Log.size(), 3u);
  EXPECT_EQ(Log[1].rfind("V aplikaci nastala chyba: ", 0), 0u) << Log[1];
  EXPECT_EQ(Log[2], "Zobrazen obrázek gameover");
  // The missing picture still holds the screen for its full 5000 ms.
  Tick(5000);
  EXPECT_EQ(NewLogTexts(), Lines{"Spušteno menu hry"});
}

// Tested is the file written to the test folder and Played the path the device must receive. For
// stage 6 the two differ in letter case, so the file has to be found regardless of case.
struct TAnimationCase {
  int Stage;
  const char* Tested;
  const char* Played;
  const char* Log;
};

void PrintTo(const TAnimationCase& Case, std::ostream* Out) { *Out << "stage " << Case.Stage; }

class AnimationTest : public ScreenSequenceTest, public testing::WithParamInterface<TAnimationCase> {};

TEST_P(AnimationTest, IsPlayedInsteadOfThePicture) {
  const TAnimationCase& Case = GetParam();
  WriteFile(Case.Tested);
  // Sets the stage directly, so the single tick runs just the stage under test.
  State.ScreenStage = static_cast<uint8_t>(Case.Stage);
  Tick(1);
  EXPECT_EQ(Media.Calls, (Lines{std::string("open ") + Case.Played, "display DXDraw1", "play"}));
  EXPECT_EQ(NewDrawCalls(), Lines{});
  EXPECT_EQ(NewLogTexts(), Lines{Case.Log});
  // The logos go on to the next stage, but game over at 6 returns to the menu stage, 5.
  EXPECT_EQ(State.ScreenStage, Case.Stage == 6 ? 5 : Case.Stage + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, AnimationTest,
    testing::Values(TAnimationCase{1, "Animace/Logo1.avi", "Animace\\Logo1.avi", "Spuštěna animace loga firmy"},
                    TAnimationCase{2, "Animace/Logo2.avi", "Animace\\Logo2.avi", "Spuštěna animace loga hry"},
                    TAnimationCase{6, "Animace/gameover.AVI", "Animace\\GameOver.avi", "Spuštěna animace gameover"}), TPrintedName());

// Milliseconds that pass before the click: before the company logo, then in each stage in turn.
class SkipByClickTest : public ScreenSequenceTest, public testing::WithParamInterface<uint32_t> {};

TEST_P(SkipByClickTest, GoesToTheMenuAtTheNextTick) {
  LayOutPictures();
  WriteIntro(25);
  WriteFile("Animace/Intro.wav");
  Tick(GetParam());
  NewLogTexts();
  // Read before the click, while the player still shows whether the intro recording was started.
  // Only then is a "stop" expected.
  const bool IntroSounding = !Form->MediaPlayer1.FileName().empty();
  Media.Calls.clear();
  Form->DXDraw1.UserClickAt(100, 100);
  EXPECT_EQ(NewLogTexts(), Lines{"Intro zastaveno uživatelem"});
  EXPECT_EQ(State.ScreenStage, 5);
  EXPECT_EQ(Media.Calls, IntroSounding ? Lines{"stop"} : Lines{});
  // One millisecond is enough even when the stage had 6000 still to wait, so the click must also
  // shorten the interval.
  Tick(1);
  EXPECT_EQ(NewLogTexts(), Lines{"Spušteno menu hry"});
  EXPECT_FALSE(Form->DXTimer1.Enabled());
}

// 0 is before any tick, 1 shows the first logo, 6001 the second, 12001 loads the intro text and
// 12091 is the first scroll step.
INSTANTIATE_TEST_SUITE_P(EveryStage, SkipByClickTest, testing::Values(0u, 1u, 6001u, 12001u, 12091u), [](const auto& Info) { return "after_" + std::to_string(Info.param) + "_ms"; });

TEST_F(ScreenSequenceTest, AClickOnTheGameOverScreenGoesToTheMenuAtOnce) {
  LayOutPictures();
  EnterGameScreen();
  ShowGameOver();
  Tick(1);
  NewLogTexts();
  Form->DXDraw1.UserClickAt(100, 100);
  EXPECT_EQ(NewLogTexts(), Lines{"Intro zastaveno uživatelem"});
  // Without the click the menu would come only after 5000 ms.
  Tick(1);
  EXPECT_EQ(NewLogTexts(), Lines{"Spušteno menu hry"});
}

TEST_F(ScreenSequenceTest, GameOverLeavesTheGameAndShowsItsScreenForFiveSecondsBeforeTheMenu) {
  LayOutPictures();
  EnterGameScreen();
  // The popup menu, the building and the window size below are set so that their removal or change
  // can be seen afterwards.
  Form->DXDraw1.SetPopupMenu(&Form->PopupMenu1);
  State.Buildings.Append(TBuilding{25, 100, 0, 0, 0, 18, 1, 0, 0});
  Form->MediaPlayer1.SetFileName("Hudba\\a.wav");
  Form->SetClientSize(789, 448);

  ShowGameOver();
  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Text, "No a je tu konec hry. Pro tebe ovšem ten špatný. Zkus to znovu!");
  EXPECT_EQ(Host.Boxes[0].Caption, "GameOver");
  EXPECT_EQ(Host.Boxes[0].Flags, 64);
  EXPECT_EQ(NewLogTexts(), Lines{"Gameover"});
  EXPECT_FALSE(State.Buildings.Exists());
  EXPECT_EQ(Form->DXDraw1.PopupMenu(), nullptr);
  EXPECT_FALSE(Form->GroupBox1.Visible());
  EXPECT_FALSE(Form->TabControl1.Visible());
  EXPECT_FALSE(Form->StatusBar1.Visible());
  EXPECT_EQ(Form->ClientWidth(), 520);
  EXPECT_EQ(Form->ClientHeight(), 428);
  EXPECT_EQ(State.ScreenStage, 6);

  Tick(1);
  EXPECT_EQ(NewLogTexts(), Lines{"Zobrazen obrázek gameover"});
  EXPECT_EQ(NewDrawCalls(), (Lines{"picture Animace\\Gameover.jpg", "flip"}));
  // 4999 ms bring nothing, and one more brings the menu: five seconds to the millisecond.
  Tick(4999);
  EXPECT_TRUE(NewLogTexts().empty());
  Tick(1);
  EXPECT_EQ(NewLogTexts(), Lines{"Spušteno menu hry"});
  EXPECT_TRUE(Form->BitBtn1.Visible());
}

// A gift armed by the turn that lost the game must not lock the next game's controls.
TEST_F(ScreenSequenceTest, GameOverEndsAWaitingGiftPlacement) {
  EnterGameScreen();
  // The command comes first and the call then opens the prompt for it, which locks the controls.
  State.MapCommand = 29;
  BeginFreeBuildingPlacement();
  // Makes sure the lock is really on; otherwise the checks after the game over would pass without
  // proving anything.
  ASSERT_FALSE(Form->A1.Enabled());
  ShowGameOver();
  EXPECT_EQ(State.MapCommand, 0);
  EXPECT_TRUE(Form->A1.Enabled());
  EXPECT_TRUE(Form->TabControl1.Enabled());
  EXPECT_FALSE(Form->LabelHint.Visible());
}

TEST_F(ScreenSequenceTest, IntroButtonRunsTheWholeSequenceAgain) {
  LayOutPictures();
  State.ScreenStage = 5;
  Tick(1);
  // Opens the template list so that its hiding below is a real change.
  Form->BitBtn1.Click();
  NewLogTexts();
  Form->BitBtn3.Click();
  EXPECT_EQ(NewLogTexts(), Lines{"Začátek opakování intra"});
  for (int N = 1; N <= 6; ++N) EXPECT_FALSE(Form->BitBtn(N)->Visible()) << N;
  EXPECT_FALSE(Form->ListBox2.Visible());
  // Back from the menu's 789 to the width of the intro screens.
  EXPECT_EQ(Form->ClientWidth(), 520);
  EXPECT_EQ(Form->ClientHeight(), 428);
  Tick(1);
  EXPECT_EQ(NewLogTexts(), Lines{"Zobrazeno logo firmy"});
  EXPECT_EQ(State.ScreenStage, 2);
}

class CreditsTest : public ScreenSequenceTest, public testing::WithParamInterface<bool> {};

// Without the picture a second black fill takes its place, and the screen is flipped all the same.
TEST_P(CreditsTest, StayUntilAClickBringsTheMenuBack) {
  const bool PictureThere = GetParam();
  WriteFile("Animace/Logo2.jpg");
  if (PictureThere) WriteFile("Animace/Credits.jpg");
  State.ScreenStage = 5;
  Tick(1);
  NewLogTexts();
  Draw.Clear();
  Form->BitBtn4.Click();
  EXPECT_EQ(NewDrawCalls(), PictureThere ? (Lines{"fill 0", "picture Animace\\Credits.jpg", "flip"})
                                         : (Lines{"fill 0", "fill 0", "flip"}));
  EXPECT_EQ(NewLogTexts().back(), "Credits zapnuty");
  EXPECT_FALSE(Form->BitBtn4.Visible());
  EXPECT_EQ(Form->ClientWidth(), 520);
  // Longer than any interval of the sequence, so a timer left running would have logged something.
  Tick(10000);
  EXPECT_TRUE(NewLogTexts().empty()) << "the timer stays off";

  // The same kind of click that skips the intro here closes the credits, and the menu is drawn
  // again at once, with no tick needed.
  Form->DXDraw1.UserClickAt(10, 10);
  EXPECT_EQ(NewLogTexts(), Lines{"Vypnuty Creditsy"});
  EXPECT_EQ(NewDrawCalls(), (Lines{"fill 0", "picture Animace\\Logo2.jpg", "flip"}));
  EXPECT_EQ(Form->ClientWidth(), 789);
  EXPECT_TRUE(Form->BitBtn4.Visible());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutPicture, CreditsTest, testing::Bool(), [](const auto& Info) { return std::string(Info.param ? "with_picture" : "without_picture"); });

}  // namespace
