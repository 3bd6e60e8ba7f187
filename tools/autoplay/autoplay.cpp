#include "autoplay.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "game_invariants.h"
#include "platform/host.h"
#include "platform/rtl.h"
#include "state/economy/money.h"
#include "state/files/position.h"
#include "state/game_state.h"
#include "state/internal_error.h"
#include "state/kinds.h"
#include "state/land/map_command.h"
#include "state/land/terrain.h"
#include "turn/frame/guard.h"

namespace {

constexpr int LastYear = 50;
constexpr int TilePixels = 32;
constexpr int ViewWidth = MapColumns * TilePixels, ViewHeight = MapRows * TilePixels;
// Enough for any quarter of a kept game: wages, upkeep, fines and the worst nightmare of a rich farm.
constexpr int64_t LowMoney = 100000000000;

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

}  // namespace

uint32_t TAutoplay::Draw(uint32_t Below) {
  // A small generator of our own (splitmix64), so that a seed replays the same game anywhere.
  uint64_t Z = (RandomState_ += 0x9E3779B97F4A7C15ULL);
  Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBULL;
  return Below == 0 ? 0 : static_cast<uint32_t>((Z ^ (Z >> 31)) % Below);
}

void TAutoplay::Check(const std::string& After) {
  if (!GameIsRunning()) return;
  if (const auto Promise = BrokenInvariant())
    Broken("game seed " + std::to_string(GameSeed_) + ", after " + After + ": " + *Promise);
}

void TAutoplay::ClickSidePanel() {
  TTabControl& Tabs = Harness_.Window.TabControl1;
  if (Draw(4) == 0) {
    Tabs.UserSelectTab(static_cast<int>(Draw(Tabs.Tabs().Count())));
    return;
  }
  std::vector<TControl*> Controls;
  for (TComponent* Component : Harness_.Window.Components())
    if (auto* Control = dynamic_cast<TControl*>(Component))
      if (OnSidePanel(Control, Tabs) && Control->AcceptsInput()) Controls.push_back(Control);
  if (Controls.empty()) return;
  TControl* Chosen = Controls[Draw(static_cast<uint32_t>(Controls.size()))];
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
  // Now and then a command of its own, as the tools and the events arm them.
  if (Draw(3) == 0) State.MapCommand = static_cast<uint8_t>(Draw(mcFirstFreeEmpty));
  Harness_.Window.DXDraw1.UserClickAt(static_cast<int>(Draw(ViewWidth)), static_cast<int>(Draw(ViewHeight)));
}

void TAutoplay::UseMapPopup() {
  TDXDraw& View = Harness_.Window.DXDraw1;
  const int X = static_cast<int>(Draw(ViewWidth)), Y = static_cast<int>(Draw(ViewHeight));
  View.UserMouseMove(X, Y);
  // The menu's items can be clicked only while it is open: not when it is detached or switched
  // off (a placement prompt, the girl search, the menu screen).
  const TPopupMenu* Menu = View.PopupMenu();
  if (!View.AcceptsInput() || !Menu || !Menu->AutoPopup()) return;
  View.UserContextMenu(X, Y);
  std::vector<TMenuItem*> Items;
  CollectItems(Harness_.Window.PopupMenu1.Items(), Items);
  if (!Items.empty()) Items[Draw(static_cast<uint32_t>(Items.size()))]->Click();
}

// A load must give back the very game that was saved.
void TAutoplay::SaveAndLoad() {
  const std::string Name = "Hra " + std::to_string(Draw(3));
  if (!SaveGameToSlot(Name)) Broken("game seed " + std::to_string(GameSeed_) + ": a save failed");
  const std::string Saved = Harness_.StateDigest();
  if (!LoadGameFromSlot(Name)) Broken("game seed " + std::to_string(GameSeed_) + ": a load failed");
  if (Harness_.StateDigest() != Saved)
    Broken("game seed " + std::to_string(GameSeed_) + ": a load was not equal to its save");
  ++Figures_.SavesAndLoads;
}

// The gifts, the large ones first while the plot still has room for their blocks: each is armed
// and every tile is clicked in a random order until it stands.
void TAutoplay::PlaceGifts() {
  std::vector<uint8_t> Commands;
  for (const uint8_t First : {uint8_t{bkLargeCowBarn}, uint8_t{bkCowBarn}})
    for (uint8_t Kind = First; Kind < First + LargeKindOffset; ++Kind)
      for (const uint8_t Base : {mcFirstFreeEmpty, mcFirstFreeStocked}) Commands.push_back(Base + Kind);
  for (const uint8_t Command : Commands) {
    if (!GameIsRunning()) return;
    std::vector<int> Tiles(TileCount);
    for (int Tile = 1; Tile <= TileCount; ++Tile) Tiles[Tile - 1] = Tile;
    for (size_t i = Tiles.size(); i > 1; --i) std::swap(Tiles[i - 1], Tiles[Draw(static_cast<uint32_t>(i))]);
    const int32_t BuildingsBefore = State.Buildings.Count();
    State.MapCommand = Command;
    Doing_ = "placing gift command " + std::to_string(Command);
    for (const int Tile : Tiles) {
      if (State.MapCommand != Command || !GameIsRunning()) break;
      Harness_.Window.DXDraw1.UserClickAt((Tile - 1) % MapColumns * TilePixels + TilePixels / 2,
                                          (Tile - 1) / MapColumns * TilePixels + TilePixels / 2);
      ++Figures_.Inputs;
      Check(Doing_);
    }
    if (GameIsRunning() && State.Buildings.Count() > BuildingsBefore) ++Figures_.GiftsPlaced;
    State.MapCommand = mcNone;
  }
}

// Keys and clicks queued behind a turn's boxes: the turn's keys, a map click, a tab button.
void TAutoplay::QueuedInput() {
  // "Do menu" (F6) and "Konec" (F7) end a game that is to be kept alive only in the others.
  static constexpr TShortCut Keys[] = {VK_F2, VK_F4, VK_F5, VK_F6, VK_F7};
  switch (Draw(4)) {
    case 0: Harness_.Window.KeyDown(Keys[Draw(KeepAlive_ ? 3 : 5)]); break;
    case 1: Harness_.Window.DXDraw1.UserClickAt(static_cast<int>(Draw(ViewWidth)), static_cast<int>(Draw(ViewHeight))); break;
    case 2: ClickSidePanel(); break;
    default: return;  // nothing was queued
  }
  ++Figures_.QueuedInputs;
}

void TAutoplay::PlayQuarter() { Harness_.Window.A1.Execute(); }

void TAutoplay::RandomInput() {
  for (int Answer = 0; Answer < 4; ++Answer) {
    static constexpr int Answers[] = {IDYES, IDNO, IDOK, IDCANCEL};
    Harness_.Host.QueueAnswer(Answers[Draw(4)]);
  }
  const uint32_t Kind = Draw(12);
  Doing_ = "random input of kind " + std::to_string(Kind);
  switch (Kind) {
    case 0: case 1: case 2: case 3: ClickSidePanel(); break;
    case 4: case 5: ClickMap(); break;
    case 6: case 7: UseMapPopup(); break;
    case 8: Harness_.Window.A2.Execute(); break;  // the next plot
    case 9: if (Draw(8) == 0) SaveAndLoad(); break;
    default: PlayQuarter(); break;  // F4 pressed between the inputs
  }
  ++Figures_.Inputs;
}

void TAutoplay::PlayGame(uint32_t Seed, bool KeepAlive) {
  GameSeed_ = Seed;
  RandomState_ = Seed;
  KeepAlive_ = KeepAlive;
  Harness_.StartNewGame();
  Harness_.Host.DuringPump = [this] { QueuedInput(); };
  RandSeed = Seed;
  ++Figures_.Games;
  bool GiftsBooked = false;
  while (GameIsRunning() && State.Year <= Options_.LastYearPlayed) {
    if (KeepAlive && State.Money < LowMoney) AddMoney(mkOther, LowMoney);
    // Nobody at the lowest levels of popularity, where the village and the parties end games.
    if (KeepAlive)
      for (uint8_t& Popularity : State.PartyPopularity) Popularity = std::max<uint8_t>(Popularity, 5);
    if (KeepAlive && !GiftsBooked) {
      PlaceGifts();
      GiftsBooked = true;
    }
    for (int Input = 0; Input < Options_.InputsPerQuarter && GameIsRunning(); ++Input) {
      RandomInput();
      Check("a random input");
    }
    if (!GameIsRunning()) break;
    Doing_ = "the quarter turn";
    PlayQuarter();
    Check("a quarter");
  }
  // Turns start from F4 inside boxes too: the calendar tells how many quarters were played.
  Figures_.Quarters += (State.Year - 1) * 4 + (State.Season - 1);
  if (State.Year >= LastYear)
    ++Figures_.YearFifty;
  else
    ++Figures_.Bankruptcies;
}

TAutoplayFigures TAutoplay::Play() {
  for (int Game = 0; Game < Options_.Games; ++Game) {
    const uint32_t Seed = Options_.Seed + static_cast<uint32_t>(Game);
    try {
      PlayGame(Seed, Options_.KeepHalfAlive && Game % 2 == 1);
    } catch (const std::exception& Error) {
      Broken("game seed " + std::to_string(Seed) + ", during " + Doing_ + ": " + Error.what());
    }
  }
  return Figures_;
}
