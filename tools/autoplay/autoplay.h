#pragma once
// Whole games played with random input: answers to the boxes, clicks on the side panel and its
// tabs, map commands and clicks, the map popup, plot switches, saves and loads, and the quarter
// turn, with keys and clicks also queued behind the turn's boxes; after every input and every
// quarter the game must keep its promises.
#include <cstdint>
#include <string>

#include "game_harness.h"

struct TAutoplayOptions {
  uint32_t Seed = 1;
  int Games = 1;
  int InputsPerQuarter = 6;
  // Every second game is kept alive to year 50: money is booked in whenever it runs low, and
  // each of the gift commands (29..76) is armed and clicked until it is placed.
  bool KeepHalfAlive = false;
  // A game is left after this year (a short run in the test suite stops early).
  int LastYearPlayed = 50;
};

struct TAutoplayFigures {
  int64_t Games = 0, Quarters = 0, Inputs = 0, QueuedInputs = 0, SavesAndLoads = 0, GiftsPlaced = 0;
  int64_t Bankruptcies = 0, YearFifty = 0, Revivals = 0;
};

class TAutoplay {
 public:
  explicit TAutoplay(const TAutoplayOptions& Options) : Options_(Options) {}
  // Plays the games; a broken promise ends the program with the game's seed and the promise.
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
  void PlaceGifts();
  bool PlaceGiftOnShownPlot(uint8_t Command);
  void ShowNewPlot(bool WithPond);
  void ClickTile(int Tile);
  void ClickHint();
  void SaveBackup();
  bool Revive();
  void Check(const std::string& After);
  // Ends the program with the game's seed and What: a broken promise.
  [[noreturn]] void Fail(const std::string& What) const;
  uint32_t Draw(uint32_t Below);

  TAutoplayOptions Options_;
  TAutoplayFigures Figures_;
  TGameHarness Harness_;
  uint64_t RandomState_ = 0;
  uint32_t GameSeed_ = 0;
  bool KeepAlive_ = false;
  bool HasBackup_ = false;
  bool GiftsBooked_ = false;
  int RoundsWithoutQuarter_ = 0;
  std::string Doing_;  // the input under way, for the message of a broken promise
};
