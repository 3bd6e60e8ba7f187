#pragma once
// Ends the process when the game under way has not finished an input for a while: an endless
// loop is reported with the seed that replays it, where the process would otherwise hang.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class TWatchdog {
 public:
  explicit TWatchdog(int Seconds);
  ~TWatchdog();
  TWatchdog(const TWatchdog&) = delete;
  TWatchdog& operator=(const TWatchdog&) = delete;

  // The game of Seed has moved on.
  void Pet(uint32_t Seed);

 private:
  void Watch();

  const int Seconds_;
  std::atomic<uint32_t> Seed_{0};
  std::atomic<uint64_t> Pets_{0};
  std::mutex Mutex_;
  std::condition_variable Stop_;
  bool Stopping_ = false;
  std::thread Thread_;
};
