#pragma once
// Whole games played with random input: answers to the boxes, clicks on the side panel and its
// tabs, map commands and clicks, the map popup, plot switches, saves and loads, and the quarter
// turn, with keys and clicks also queued behind the turn's boxes; after every input and every
// quarter the game must keep its promises. Every game has windows of its own.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game_harness.h"
#include "watchdog.h"

struct TAutoplayOptions {
  uint32_t Seed = 1;
  int Games = 1;
  int InputsPerQuarter = 6;
  // Every fourth game is kept alive to year 50: money is booked in whenever it runs low, each of
  // the gift commands (29..76) is armed and clicked until it is placed, and a game that an event
  // ends goes on from its last spring's save.
  bool KeepQuarterAlive = false;
  // A game is left after this year (a short run in the test suite stops early).
  int LastYearPlayed = 50;
  // A game that finishes no input in this time is reported as hanging.
  int HangSeconds = 300;
  // Runs after every quarter turn of a running game (the fuzzer's seeds are saved from here).
  std::function<void()> AfterEachQuarter;
};

struct TAutoplayFigures {
  int64_t Games = 0, Quarters = 0, Inputs = 0, QueuedInputs = 0, SavesAndLoads = 0, GiftsPlaced = 0;
  int64_t EndedEarly = 0, YearFifty = 0, KeptGames = 0, KeptToYearFifty = 0, Revivals = 0;
  // Games left at a broken promise, each reported with its seed.
  int64_t BrokenGames = 0;
  // Every ending of a game, by the caption and text of the box that told it, or left by "Do
  // menu" or "Konec"; kept games are counted at each ending they went on from.
  std::map<std::string, int64_t> Endings;
};

class TAutoplay {
 public:
  explicit TAutoplay(const TAutoplayOptions& Options) : Options_(Options), Watchdog_(Options.HangSeconds) {}
  // Plays the games; a broken promise is reported with the game's seed and the promise, and the
  // next game goes on in windows of its own.
  TAutoplayFigures Play();

 private:
  void PlayGame(uint32_t Seed, bool KeepAlive);
  void KeepGameAlive();
  void PlayRound();
  void RandomInput();
  void PlayQuarter();
  void QueuedInput();
  void ClickSidePanel();
  void ClickMap();
  void UseMapPopup();
  void SaveAndLoad();
  void SaveAndCheck(const std::string& Name);
  void CountEnding();
  void PlaceGifts();
  bool PlaceGiftOnShownPlot(uint8_t Command);
  void ShowNewPlot(bool WithPond);
  void ClickTile(int Tile);
  void ClickHint();
  void SaveBackup();
  bool Revive();
  void Check(const std::string& After);
  // Reports the game's seed and What, a broken promise, and leaves the game.
  [[noreturn]] void Fail(const std::string& What) const;
  uint32_t Draw(uint32_t Below);

  TAutoplayOptions Options_;
  TWatchdog Watchdog_;
  TAutoplayFigures Figures_;
  std::unique_ptr<TGameHarness> Harness_;
  uint64_t RandomState_ = 0;
  uint32_t GameSeed_ = 0;
  bool KeepAlive_ = false;
  bool HasBackup_ = false;
  bool GiftsBooked_ = false;
  int RoundsWithoutQuarter_ = 0;
  int RevivalsOfGame_ = 0;
  size_t BoxesCounted_ = 0;  // the host's boxes up to the last ending counted
  std::string Doing_;  // the input under way, for the message of a broken promise
};
