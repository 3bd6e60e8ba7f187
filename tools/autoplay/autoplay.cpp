#include "autoplay.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "game_invariants.h"
#include "platform/draw/timer.h"
#include "platform/host.h"
#include "platform/rtl.h"
#include "state/economy/money.h"
#include "state/files/position.h"
#include "state/game_state.h"
#include "state/internal_error.h"
#include "state/screen_door.h"
#include "state/kinds.h"
#include "state/land/map_command.h"
#include "state/land/map_file.h"
#include "state/land/plot_purchase.h"
#include "state/land/terrain.h"
#include "turn/frame/guard.h"
#include "ui/main_window/prompt_locks.h"

namespace {

constexpr int LastYear = 50;
constexpr int TilePixels = 32;
constexpr int ViewWidth = MapColumns * TilePixels, ViewHeight = MapRows * TilePixels;
// Enough for any quarter of a kept game: wages, upkeep, fines and the worst nightmare of a rich farm.
constexpr int64_t LowMoney = 100000000000;
// Rounds of input and F4 after which a game that has not moved on counts as stuck.
constexpr int StuckRounds = 300;
// Endings of one kept game after which it counts as stuck in them.
constexpr int MaxRevivals = 500;
const char* const BackupName = "Záloha";
constexpr int GiftCommandCount = mcLastFreeStocked - mcFirstFreeEmpty + 1;

bool OnSidePanel(const TControl* Control, const TControl& Panel) {
  for (const TControl* Up = Control; Up; Up = Up->Parent())
    if (Up == &Panel) return Up != Control;
  return false;
}

void CollectItems(const std::vector<TMenuItem*>& Items, std::vector<TMenuItem*>& Found) {
  for (TMenuItem* Item : Items) {
    if (!Item->Visible() || !Item->Enabled()) continue;
    if (Item->Items().empty())
      Found.push_back(Item);
    else
      CollectItems(Item->Items(), Found);
  }
}

int QuarterNumber() { return State.Year * 4 + State.Season; }

// A box as an ending's cause: its caption and the start of its text, cut at a whole letter.
std::string Told(const TMessageBoxRecord& Box) {
  constexpr size_t Shown = 60;
  size_t Cut = std::min(Box.Text.size(), Shown);
  while (Cut < Box.Text.size() && (static_cast<uint8_t>(Box.Text[Cut]) & 0xC0) == 0x80) ++Cut;
  return Box.Caption + ": " + Box.Text.substr(0, Cut);
}

}  // namespace

uint32_t TAutoplay::Draw(uint32_t Below) {
  // A small generator of our own (splitmix64), so that a seed replays the same game anywhere.
  uint64_t Z = (RandomState_ += 0x9E3779B97F4A7C15ULL);
  Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBULL;
  return Below == 0 ? 0 : static_cast<uint32_t>((Z ^ (Z >> 31)) % Below);
}

// Thrown past the game's own handlers (it is no std::exception) to the loop over the games.
namespace {
struct TLeftGame {};
}  // namespace

void TAutoplay::Fail(const std::string& What) const {
  ReportBroken("game seed " + std::to_string(GameSeed_) + ": " + What);
  throw TLeftGame{};
}

void TAutoplay::Check(const std::string& After) {
  if (!GameIsRunning()) return;
  std::optional<std::string> Promise = BrokenInvariant();
  // A gift's prompt with no gift armed could never be placed nor cancelled.
  if (!Promise && Harness_->Window.LabelHint.Visible() && State.InitialBuildingsLeft == 0 && !GiftPlacementPending())
    Promise = "the gift's prompt stands with map command " + std::to_string(State.MapCommand);
  // A prompt's locks outlive it: the turn could never run again.
  const TOpenPrompts Open = OpenPrompts(Harness_->Window);
  if (!Promise && !Harness_->Window.A1.Enabled() && !Open.GiftPlacement && !Open.ChildName && !Open.GirlSearch &&
      State.InitialBuildingsLeft == 0)
    Promise = "F4 is off with no prompt open (tab " + std::to_string(Harness_->Window.TabControl1.TabIndex()) + ", \"" +
              Harness_->Window.SpeedButton9.Hint() + "\" on its first button)";
  if (Promise) Fail("after " + After + ": " + *Promise);
}

void TAutoplay::ClickSidePanel() {
  TTabControl& Tabs = Harness_->Window.TabControl1;
  if (Draw(4) == 0) {
    Tabs.UserSelectTab(static_cast<int>(Draw(Tabs.Tabs().Count())));
    return;
  }
  std::vector<TControl*> Controls;
  for (TComponent* Component : Harness_->Window.Components())
    if (auto* Control = dynamic_cast<TControl*>(Component))
      if (OnSidePanel(Control, Tabs) && Control->AcceptsInput()) Controls.push_back(Control);
  if (Controls.empty()) return;
  TControl* Chosen = Controls[Draw(static_cast<uint32_t>(Controls.size()))];
  Doing_ += ", " + Chosen->Name() + " on tab " + std::to_string(Tabs.TabIndex());
  if (auto* Spin = dynamic_cast<TSpinEdit*>(Chosen)) {
    const int64_t Span = int64_t{Spin->MaxValue()} - Spin->MinValue() + 1;
    const int64_t Value = Draw(2) == 0 ? Draw(1000) : Draw(static_cast<uint32_t>(std::min<int64_t>(Span, 1u << 31)));
    Spin->UserSetValue(static_cast<int>(Spin->MinValue() + std::min<int64_t>(Value, Span - 1)));
  } else if (auto* Radio = dynamic_cast<TRadioGroup*>(Chosen)) {
    Radio->UserSelect(static_cast<int>(Draw(static_cast<uint32_t>(Radio->Items().Count()))));
  } else if (auto* List = dynamic_cast<TListBox*>(Chosen)) {
    List->UserSelect(static_cast<int>(Draw(static_cast<uint32_t>(List->Items().Count()))));
  } else if (auto* Edit = dynamic_cast<TEdit*>(Chosen)) {
    Edit->UserSetText(Draw(2) == 0 ? "Jan" : "Ondřej 名");
  } else {
    Chosen->Click();
  }
}

void TAutoplay::ClickMap() {
  // Now and then a terrain or build command, as the side panel's tools arm them: only while the
  // tools can be reached (a gift's prompt keeps its own command).
  if (Draw(3) == 0 && Harness_->Window.TabControl1.Enabled())
    State.MapCommand = static_cast<uint8_t>(Draw(mcFirstFreeEmpty));
  Harness_->Window.DXDraw1.UserClickAt(static_cast<int>(Draw(ViewWidth)), static_cast<int>(Draw(ViewHeight)));
}

void TAutoplay::UseMapPopup() {
  TDXDraw& View = Harness_->Window.DXDraw1;
  const int X = static_cast<int>(Draw(ViewWidth)), Y = static_cast<int>(Draw(ViewHeight));
  View.UserMouseMove(X, Y);
  // The menu's items can be clicked only while it is open: not when it is detached or switched
  // off (a placement prompt, the girl search, the menu screen).
  const TPopupMenu* Menu = View.PopupMenu();
  if (!View.AcceptsInput() || !Menu || !Menu->AutoPopup()) return;
  View.UserContextMenu(X, Y);
  std::vector<TMenuItem*> Items;
  CollectItems(Harness_->Window.PopupMenu1.Items(), Items);
  if (!Items.empty()) Items[Draw(static_cast<uint32_t>(Items.size()))]->Click();
}

// Every save must load, and give back the very game that was saved.
void TAutoplay::SaveAndCheck(const std::string& Name) {
  if (!SaveGameToSlot(Name)) Fail("the save of \"" + Name + "\" failed");
  const std::string Saved = Harness_->StateDigest();
  if (!LoadGameFromSlot(Name)) Fail("the save of \"" + Name + "\" did not load");
  if (Harness_->StateDigest() != Saved) Fail("the load of \"" + Name + "\" was not equal to its save");
}

void TAutoplay::SaveAndLoad() {
  SaveAndCheck("Hra " + std::to_string(Draw(3)));
  // The screen follows the loaded game, as after a load from the menu: the side panel's buttons
  // are enabled for the loaded debt and money, not for the game before.
  RefreshScreen();
  ++Figures_.SavesAndLoads;
}

void TAutoplay::ClickTile(int Tile) {
  Harness_->Window.DXDraw1.UserClickAt((Tile - 1) % MapColumns * TilePixels + TilePixels / 2,
                                      (Tile - 1) / MapColumns * TilePixels + TilePixels / 2);
  ++Figures_.Inputs;
  Check(Doing_);
}

// Every tile of the plot on screen is clicked in a random order until the armed gift stands.
bool TAutoplay::PlaceGiftOnShownPlot(uint8_t Command) {
  std::vector<int> Tiles(TileCount);
  for (int Tile = 1; Tile <= TileCount; ++Tile) Tiles[Tile - 1] = Tile;
  for (size_t i = Tiles.size(); i > 1; --i) std::swap(Tiles[i - 1], Tiles[Draw(static_cast<uint32_t>(i))]);
  const int32_t BuildingsBefore = State.Buildings.Count();
  State.MapCommand = Command;
  for (const int Tile : Tiles) {
    if (State.MapCommand != Command || !GameIsRunning()) break;
    ClickTile(Tile);
  }
  const bool Placed = GameIsRunning() && State.Buildings.Count() > BuildingsBefore;
  State.MapCommand = mcNone;
  return Placed;
}

// A new all-grass plot on screen, with a pond of five by five tiles for a waterworks.
void TAutoplay::ShowNewPlot(bool WithPond) {
  AddPlotFromTemplate(TMapBytes{});
  SwitchToPlot(State.PlotCount);
  RefreshScreen();
  if (!WithPond) return;
  State.MapCommand = mcIrrigate;
  for (int Row = 2; Row <= 6; ++Row)
    for (int Column = 2; Column <= 6; ++Column) ClickTile((Row - 1) * MapColumns + Column);
  State.MapCommand = mcNone;
}

// The gifts, the large ones first while a plot still has room for their blocks: each is armed
// and placed on the plot on screen, or else on a new plot bought for it.
void TAutoplay::PlaceGifts() {
  for (const uint8_t First : {uint8_t{bkLargeCowBarn}, uint8_t{bkCowBarn}})
    for (uint8_t Kind = First; Kind < First + LargeKindOffset; ++Kind)
      for (const uint8_t Base : {mcFirstFreeEmpty, mcFirstFreeStocked}) {
        if (!GameIsRunning()) return;
        const uint8_t Command = Base + Kind;
        Doing_ = "placing gift command " + std::to_string(Command);
        bool Placed = PlaceGiftOnShownPlot(Command);
        if (!Placed && GameIsRunning() && State.PlotCount < MaxPlotCount) {
          ShowNewPlot(Kind == bkWaterworks || Kind == bkLargeWaterworks);
          Placed = PlaceGiftOnShownPlot(Command);
        }
        if (Placed) ++Figures_.GiftsPlaced;
      }
}

// Keys and clicks queued behind a turn's boxes: the turn's keys, a map click, a tab button.
void TAutoplay::QueuedInput() {
  // "Do menu" (F6) and "Konec" (F7) end a game that is to be kept alive only in the others.
  static constexpr TShortCut Keys[] = {VK_F2, VK_F4, VK_F5, VK_F6, VK_F7};
  const std::string Doing = Doing_;
  switch (Draw(4)) {
    case 0: Harness_->Window.KeyDown(Keys[Draw(KeepAlive_ ? 3 : 5)]); break;
    case 1: Harness_->Window.DXDraw1.UserClickAt(static_cast<int>(Draw(ViewWidth)), static_cast<int>(Draw(ViewHeight))); break;
    case 2: ClickSidePanel(); break;
    default: return;  // nothing was queued
  }
  Doing_ = Doing;
  ++Figures_.QueuedInputs;
}

void TAutoplay::PlayQuarter() { Harness_->Window.A1.Execute(); }

// The hint of a gift placement cancels it: the way on when the gift finds no room.
void TAutoplay::ClickHint() {
  if (Harness_->Window.LabelHint.Visible()) Harness_->Window.LabelHint.Click();
}

void TAutoplay::RandomInput() {
  for (int Answer = 0; Answer < 4; ++Answer) {
    static constexpr int Answers[] = {IDYES, IDNO, IDOK, IDCANCEL};
    Harness_->Host.QueueAnswer(Answers[Draw(4)]);
  }
  const uint32_t Kind = Draw(13);
  Doing_ = "random input of kind " + std::to_string(Kind);
  switch (Kind) {
    case 0: case 1: case 2: case 3: ClickSidePanel(); break;
    case 4: case 5: ClickMap(); break;
    case 6: case 7: UseMapPopup(); break;
    case 8: Harness_->Window.A2.Execute(); break;  // the next plot
    case 9: if (Draw(8) == 0) SaveAndLoad(); break;
    case 10: ClickHint(); break;
    default: PlayQuarter(); break;  // F4 pressed between the inputs
  }
  ++Figures_.Inputs;
}

// Each year of a kept game is saved, so that one an event ends can go on as a player would.
void TAutoplay::SaveBackup() {
  SaveAndCheck(BackupName);
  // The screen follows the loaded game, as after a load from the menu.
  RefreshScreen();
  HasBackup_ = true;
}

// The box before "GameOver" tells what ended the game; without one the player left it.
void TAutoplay::CountEnding() {
  const std::vector<TMessageBoxRecord>& Boxes = Harness_->Host.Boxes;
  std::string Cause = "left by \"Do menu\" or \"Konec\"";
  for (size_t Box = Boxes.size(); Box-- > BoxesCounted_;)
    if (Boxes[Box].Caption == "GameOver") {
      Cause = Box > BoxesCounted_ ? Told(Boxes[Box - 1]) : "GameOver";
      break;
    }
  BoxesCounted_ = Boxes.size();
  ++Figures_.Endings[Cause];
}

// The game-over screen clicked away, the backup chosen in the menu's list of positions and
// started with a click on the view.
bool TAutoplay::Revive() {
  if (!HasBackup_) return false;
  if (++RevivalsOfGame_ > MaxRevivals) Fail("a kept game ended " + std::to_string(MaxRevivals) + " times");
  TForm1& Window = Harness_->Window;
  Doing_ = "reviving from the backup";
  Window.DXDraw1.UserClickAt(10, 10);
  // The menu comes up with the timer's next ticks.
  for (int Tick = 0; Tick < 100 && !Window.BitBtn2.AcceptsInput(); ++Tick) RunDueTimers();
  Window.BitBtn2.Click();
  const int Backup = Window.ListBox2.Items().IndexOf(BackupName);
  if (Backup < 0) Fail("the backup is not in the menu");
  Window.ListBox2.UserSelect(Backup);
  Window.DXDraw1.UserClickAt(10, 10);
  if (!GameIsRunning()) Fail("the backup did not start");
  ++Figures_.Revivals;
  Check(Doing_);
  return true;
}

// What keeps a kept game going: money for any quarter and every gift placed once. The parties
// are left as the game moves them, so that their events may end it.
void TAutoplay::KeepGameAlive() {
  if (State.Money < LowMoney) AddMoney(mkOther, LowMoney);
  if (GiftsBooked_) return;
  PlaceGifts();
  GiftsBooked_ = true;
  if (GameIsRunning()) SaveBackup();
}

// The inputs between two quarters, then F4. A game that no input moves on is stuck: a player
// could never reach the next quarter.
void TAutoplay::PlayRound() {
  const int QuarterBefore = QuarterNumber();
  for (int Input = 0; Input < Options_.InputsPerQuarter && GameIsRunning(); ++Input) {
    RandomInput();
    Check(Doing_);
    Watchdog_.Pet(GameSeed_);
  }
  if (GameIsRunning()) {
    Doing_ = "the quarter turn";
    PlayQuarter();
    Check(Doing_);
    if (KeepAlive_ && GameIsRunning() && State.Season == ssSpring) SaveBackup();
    if (Options_.AfterEachQuarter && GameIsRunning()) Options_.AfterEachQuarter();
  }
  Figures_.Quarters += std::max(0, QuarterNumber() - QuarterBefore);
  RoundsWithoutQuarter_ = QuarterNumber() == QuarterBefore ? RoundsWithoutQuarter_ + 1 : 0;
  if (RoundsWithoutQuarter_ == StuckRounds)
    Fail("no quarter has passed in " + std::to_string(StuckRounds) + " rounds of input (screen stage " + std::to_string(State.ScreenStage) + ", map command " +
           std::to_string(State.MapCommand) + ", F4 " + (Harness_->Window.A1.Enabled() ? "on" : "off") +
           ", the hint " + (Harness_->Window.LabelHint.Visible() ? "shown" : "hidden") + ", tab " +
           std::to_string(Harness_->Window.TabControl1.TabIndex()) + ", \"" + Harness_->Window.SpeedButton9.Hint() +
           "\" on its first button, the child's name box " + (Harness_->Window.GroupBox11.Visible() ? "open" : "closed") + ")");
}

void TAutoplay::PlayGame(uint32_t Seed, bool KeepAlive) {
  GameSeed_ = Seed;
  RandomState_ = Seed;
  KeepAlive_ = KeepAlive;
  GiftsBooked_ = HasBackup_ = false;
  RoundsWithoutQuarter_ = RevivalsOfGame_ = 0;
  BoxesCounted_ = 0;
  // Windows of its own: nothing a game left on a control reaches the next one.
  Harness_.reset();
  Harness_ = std::make_unique<TGameHarness>();
  Harness_->StartNewGame();
  Harness_->Host.DuringPump = [this] { QueuedInput(); };
  RandSeed = Seed;
  ++Figures_.Games;
  if (KeepAlive) ++Figures_.KeptGames;
  const int64_t GiftsBefore = Figures_.GiftsPlaced;
  while (State.Year <= Options_.LastYearPlayed) {
    if (!GameIsRunning()) {
      CountEnding();
      if (!(KeepAlive && State.Year < LastYear && Revive())) break;
    }
    if (KeepAlive) KeepGameAlive();
    PlayRound();
    Watchdog_.Pet(Seed);
  }
  if (State.Year >= LastYear) {
    ++Figures_.YearFifty;
    if (KeepAlive) ++Figures_.KeptToYearFifty;
  } else {
    ++Figures_.EndedEarly;
  }
  if (KeepAlive && (State.Year < Options_.LastYearPlayed || GiftsBefore + GiftCommandCount != Figures_.GiftsPlaced))
    Fail("a kept game left in year " + std::to_string(State.Year) + " with " +
         std::to_string(Figures_.GiftsPlaced - GiftsBefore) + " gifts placed");
}

TAutoplayFigures TAutoplay::Play() {
  for (int Game = 0; Game < Options_.Games; ++Game) {
    const uint32_t Seed = Options_.Seed + static_cast<uint32_t>(Game);
    try {
      PlayGame(Seed, Options_.KeepQuarterAlive && Game % 4 == 3);
    } catch (const TLeftGame&) {
      ++Figures_.BrokenGames;
    } catch (const std::exception& Error) {
      ReportBroken("game seed " + std::to_string(Seed) + ": during " + Doing_ + ": " + Error.what());
      ++Figures_.BrokenGames;
    }
  }
  return Figures_;
}
