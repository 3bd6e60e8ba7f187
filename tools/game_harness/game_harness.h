#pragma once
// A running game without a screen for the fuzzers and the autoplay: a program folder of its own,
// a host that answers every box, the main window's controls, and the checks both tools make.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/clock.h"
#include "platform/scripted_host.h"
#include "ui/main_window/form1.h"
#include "ui/second_window/form2.h"

// The scripted host with a hook in every message pump: where the keys and clicks a real player
// queued behind a turn's boxes reach the program (a modal box itself lets none through, but its
// loop keeps the timers running).
class TPlayHost : public TScriptedHost {
 public:
  int MessageBox(const std::string& Text, const std::string& Caption, int Flags) override;
  void ProcessMessages() override;
  std::function<void()> DuringPump;

 private:
  bool Pumping_ = false;
};

// Time as the harness lets it pass: a fixed date and a tick count that moves on a little at every
// reading, so that the timers fire in the same places in every run and a seed replays its game.
class TSteppingClock : public TClock {
 public:
  TDateTimeParts Now() override { return {2026, 1, 1, 12, 0, 0, 0}; }
  uint32_t TickCount() override { return Ticks_ += TickStep; }

 private:
  static constexpr uint32_t TickStep = 16;
  uint32_t Ticks_ = 0;
};

class TGameHarness {
 public:
  TGameHarness();
  ~TGameHarness();
  TGameHarness(const TGameHarness&) = delete;
  TGameHarness& operator=(const TGameHarness&) = delete;

  // A new game with its five starting buildings placed and an empty "Save" beside its working
  // map; the log and the host's records are emptied.
  void StartNewGame();

  // Relative path -> content of every file under "Save"; folders map to "/".
  std::map<std::string, std::string> SavedEntries() const;
  // Every saved variable of State as the state files hold it, then the terrain shown and the
  // unsaved variables a load must keep: equal digests, equal games.
  std::string StateDigest() const;
  // Makes a folder, or writes a file, under the program folder ("/" between parts).
  void MakeFolder(const std::string& RealPath) const;
  void WriteFile(const std::string& RealPath, const std::string& Content) const;

  TSteppingClock Time;
  TPlayHost Host;
  TForm1 Window;
  TForm2 Second;

 private:
  std::string Folder_;
  std::string Previous_;
};

// What and the last lines of the game's log on stderr: a broken promise.
void ReportBroken(const std::string& What);
// Reports the broken promise and ends the program.
[[noreturn]] void Broken(const std::string& What);
