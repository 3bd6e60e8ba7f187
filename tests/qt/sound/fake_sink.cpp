/*
 * Stands in for a sound device whose writer advances only as far as a test allows. Pass() grants
 * frames, WaitForRoom() holds the writer until a full period is granted, and Write() uses up the
 * grant and wakes Pass(), which hands over the samples.
 */
#include "sound/fake_sink.h"

#include <chrono>
#include <utility>

#include <gtest/gtest.h>

bool TFakeSink::WaitForRoom() {
  std::unique_lock Hold(Lock_);
  Changed_.wait(Hold, [&] { return Interrupted_ || Allowed_ >= Period; });
  return !Interrupted_;
}

bool TFakeSink::Write(const int16_t* Samples, size_t Frames) {
  const std::lock_guard Hold(Lock_);
  Written_.insert(Written_.end(), Samples, Samples + 2 * Frames);
  // Unsigned, so a write without a prior successful WaitForRoom() could wrap it round to a huge
  // grant.
  Allowed_ -= Frames;
  Changed_.notify_all();
  return true;
}

void TFakeSink::Interrupt() {
  const std::lock_guard Hold(Lock_);
  Interrupted_ = true;
  Changed_.notify_all();
}

std::vector<int16_t> TFakeSink::Pass(size_t Frames) {
  EXPECT_EQ(Frames % Period, 0u) << "the output writes whole periods";
  std::unique_lock Hold(Lock_);
  Allowed_ += Frames;
  Changed_.notify_all();
  // Only a safety net: the thread writes a period in microseconds.
  if (!Changed_.wait_for(Hold, std::chrono::seconds(30), [&] { return Allowed_ < Period; }))
    ADD_FAILURE() << "the output's thread stopped writing";
  return std::exchange(Written_, {});
}

std::unique_ptr<TSoundSink> NoSoundDevice() { return nullptr; }
