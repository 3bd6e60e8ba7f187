/*
 * A second thread wakes every Seconds_ and compares the number of pets with the last one it saw;
 * if none came in between, it reports the seed and ends the process.
 */
#include "watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

TWatchdog::TWatchdog(int Seconds) : Seconds_(Seconds), Thread_([this] { Watch(); }) {}

TWatchdog::~TWatchdog() {
  {
    std::lock_guard<std::mutex> Lock(Mutex_);
    Stopping_ = true;
  }
  Stop_.notify_one();
  Thread_.join();
}

void TWatchdog::Pet(uint32_t Seed) {
  Seed_ = Seed;
  ++Pets_;
}

void TWatchdog::Watch() {
  std::unique_lock<std::mutex> Lock(Mutex_);
  uint64_t Seen = Pets_;
  // A pet just after a check hides a hang until the second check after it, so the report may take
  // nearly twice Seconds_.
  while (!Stop_.wait_for(Lock, std::chrono::seconds(Seconds_), [this] { return Stopping_; })) {
    const uint64_t Now = Pets_;
    if (Now == Seen) {
      std::fprintf(stderr, "HANG: game seed %u: no input finished in %d s\n", Seed_.load(), Seconds_);
      std::fflush(stderr);
      std::_Exit(124);
    }
    Seen = Now;
  }
}
