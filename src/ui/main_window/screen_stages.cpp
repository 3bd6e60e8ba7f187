// The screen sequence of the frame timer: company logo, game logo, intro, main menu, game over,
// and the tick of a running game; the main menu's "Intro" and "Credits" buttons.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/host.h"
#include "state/game_state.h"
#include "state/log.h"
#include "ui/main_window/form1.h"
#include "ui/side_panel/girl_search.h"
#include "ui/screen.h"
#include "ui/window_screen.h"
#include "ui/main_window/screen_stages.h"
#include "ui/fonts.h"

namespace {

constexpr int LogoInterval = 6000;
// From 370 down to -620 the text moves 990 pixels, one per tick, so at 90 ms a tick the intro
// lasts about 89 seconds.
constexpr int IntroInterval = 90;
constexpr int GameOverInterval = 5000;
constexpr int IntroFirstLineTop = 370;
// With the top at -620 the 25th line starts at 24 * 25 - 620 = -20, so the text has all but left
// the screen.
constexpr int IntroLastLineTop = -620;
constexpr int IntroLineHeight = 25;
constexpr int IntroLinesShown = 25;

constexpr int MenuButtonCount = 6;

const char* const MenuBackground = "Animace\\Logo2.jpg";

TFont IntroFont() { return CzechFont("Times New Roman", 21, clWhite, true); }

// The intro text; a missing file is logged and scrolls an empty screen to the menu.
std::vector<std::string> ReadIntroText() {
  try {
    return ReadTextLines("Data\\Intro.dat");
  } catch (const EInOutError& E) {
    Application->HandleException(E);
    return {};
  }
}

}  // namespace

// Each stage handler sets the stage and interval for what follows, so the interval is the time its
// own picture or animation stays up. An unknown stage does nothing.
void TForm1::DXTimer1Timer(TObject*) {
  switch (State.ScreenStage) {
    case ssCompanyLogo:
      ShowLogoStage("Animace\\Logo1.avi", "Animace\\Logo1.jpg", "Spuštěna animace loga firmy",
                    "Zobrazeno logo firmy", ssGameLogo);
      break;
    case ssGameLogo:
      ShowLogoStage("Animace\\Logo2.avi", "Animace\\Logo2.jpg", "Spuštěna animace loga hry",
                    "Zobrazeno logo hry", ssIntroStart);
      break;
    case ssIntroStart: StartIntroStage(); break;
    case ssIntroScroll: ScrollIntroStage(); break;
    case ssMenu: MenuStage(); break;
    case ssGameOver: GameOverStage(); break;
    case ssInGame: InGameTick(); break;
    default: break;
  }
}

void TForm1::ShowLogoStage(const char* Animation, const char* Picture, const char* AnimationLog,
                           const char* PictureLog, uint8_t NextStage) {
  if (FileExists(Animation)) {
    PlayMediaFile(Animation, false);
    WriteLog(AnimationLog);
  } else {
    ShowPicture(Picture);
    WriteLog(PictureLog);
  }
  // The next stage is set at once, whether or not the animation or picture could be opened; the
  // interval alone keeps the logo on screen for six seconds.
  State.ScreenStage = NextStage;
  DXTimer1.SetInterval(LogoInterval);
}

void TForm1::StartIntroStage() {
  State.IntroScroll = IntroFirstLineTop;
  if (FileExists("Animace\\Intro.wav")) {
    PlayMediaFile("Animace\\Intro.wav", true);
    WriteLog("Puštěn mluvený záznam intra");
  }
  State.ScreenStage = ssIntroScroll;
  // The text is read once here and kept in State, because ScrollIntroStage draws it again on every
  // tick.
  State.IntroText = ReadIntroText();
  WriteLog("Nahrán text intra");
  DXTimer1.SetInterval(IntroInterval);
}

void TForm1::ScrollIntroStage() {
  // The whole picture moves up one pixel per tick and is redrawn from black, so no trace of the
  // previous position remains.
  --State.IntroScroll;
  TDXSurface& Surface = DXDraw1.Surface();
  Surface.Fill(clBlack);
  TDXCanvas& Canvas = Surface.Canvas();
  Canvas.Pen.Color = clBlack;
  Canvas.Brush.Color = clBlack;
  Canvas.Font = IntroFont();
  // A shorter text scrolls what it has.
  const int Lines = std::min<int>(IntroLinesShown, static_cast<int>(State.IntroText.size()));
  for (int Line = 0; Line < Lines; ++Line)
    Canvas.TextOut(0, IntroLineHeight * Line + State.IntroScroll, State.IntroText[Line]);
  // The canvas holds the surface's device context, which has to be given back before the flip.
  Canvas.Release();
  DXDraw1.Flip();
  // Frees the text and shortens the interval to 1, so the menu follows at once instead of after
  // another intro tick.
  if (State.IntroScroll <= IntroLastLineTop) {
    State.IntroText.clear();
    State.ScreenStage = ssMenu;
    WriteLog("Intro dokončeno");
    DXTimer1.SetInterval(1);
  }
}

void TForm1::MenuStage() {
  ShowMenuScreen();
  // The menu waits for buttons, not for time. Left running, the timer would build the menu screen
  // again on every tick, since the stage stays ssMenu.
  DXTimer1.SetEnabled(false);
  WriteLog("Spušteno menu hry");
}

void TForm1::GameOverStage() {
  if (FileExists("Animace\\Gameover.avi")) {
    PlayMediaFile("Animace\\GameOver.avi", false);
    WriteLog("Spuštěna animace gameover");
  } else {
    ShowPicture("Animace\\Gameover.jpg");
    WriteLog("Zobrazen obrázek gameover");
  }
  // There is no stage of its own for leaving the game over screen: the next tick, five seconds
  // later, simply runs the menu stage.
  State.ScreenStage = ssMenu;
  DXTimer1.SetInterval(GameOverInterval);
}

void TForm1::InGameTick() {
  UpdateHoverText();
  ChainMusicWhenFinished();
}

void TForm1::ShowPicture(const std::string& FileName) {
  try {
    DXDraw1.Surface().LoadPicture(FileName);
  } catch (const EInOutError& E) {
    // The sequence goes on to the menu without the picture.
    DXDraw1.Surface().Fill(clBlack);
    Application->HandleException(E);
  }
  // Flipped on both paths, so a failed load shows the black surface and not the previous picture.
  DXDraw1.Flip();
}

// Errors are reported and swallowed, so callers go on as if the file were playing. Rewinding needs
// an opened file and therefore stands between Open and Play.
void TForm1::PlayMediaFile(const std::string& FileName, bool RewindFirst) {
  MediaPlayer1.SetFileName(FileName);
  try {
    MediaPlayer1.Open();
    if (RewindFirst) MediaPlayer1.Rewind();
    MediaPlayer1.Play();
  } catch (const std::exception& E) {
    // A logo or intro that cannot be played must not hold the sequence at its stage.
    Application->HandleException(E);
  }
}

void TForm1::SetScreenSize(int Width, int Height) {
  SetClientSize(Width, Height);
  CenterOnScreen();
}

void TForm1::ShowMenuScreen() {
  DXDraw1.Surface().Fill(clBlack);
  ShowPicture(MenuBackground);
  SetScreenSize(MenuScreenWidth, MenuScreenHeight);
  for (int N = 1; N <= MenuButtonCount; ++N) BitBtn(N)->Show();
}

void TForm1::HideMenu() {
  for (int N = 1; N <= MenuButtonCount; ++N) BitBtn(N)->Hide();
  // The list has to go too: while it is visible with an item chosen, DXDraw1Click returns early
  // and a click could not bring the menu back over the credits.
  ListBox2.Hide();
  SetScreenSize(SmallScreenWidth, SmallScreenHeight);
}

// Replays the whole sequence from the company logo. MenuStage switched the timer off, so it is
// enabled again, after the stage is set.
void TForm1::BitBtn3Click(TObject*) {
  WriteLog("Začátek opakování intra");
  HideMenu();
  State.ScreenStage = ssCompanyLogo;
  DXTimer1.SetInterval(1);
  DXTimer1.SetEnabled(true);
}

// The timer stays off here, so the credits remain until a click on the map view calls
// ShowMenuScreen.
void TForm1::BitBtn4Click(TObject*) {
  HideMenu();
  DXDraw1.Surface().Fill(clBlack);
  ShowPicture("Animace\\Credits.jpg");
  WriteLog("Credits zapnuty");
}

void TForm1::HideGameScreen() {
  CloseGirlSearchSilently(*this);
  EndPlacementPrompts();
  // Comes after the prompts are closed, because ApplyPromptLocks attaches the popup menu whenever
  // no girl search is open and would undo an earlier removal.
  DXDraw1.SetPopupMenu(nullptr);
  State.Buildings.Release();
  GroupBox1.Hide();
  TabControl1.Hide();
  StatusBar1.Hide();
}

void TWindowScreen::ShowGameOverScreen() {
  if (!Form1) return;
  Form1->StopMediaPlayer();
  Form1->HideGameScreen();
  Form1->SetScreenSize(SmallScreenWidth, SmallScreenHeight);
  // Only the interval changes here. The next tick runs whatever State.ScreenStage holds, so the
  // caller is responsible for the stage and for a timer that is enabled.
  Form1->DXTimer1.SetInterval(1);
}
