/*
 * Sums the music and the waves into 32-bit totals and clamps them to 16 bits. Render and the calls
 * that change the sounds share Lock_, so a change falls between two renders and never inside one.
 */
#include "qt/sound/sound_mixer.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int32_t Lowest = std::numeric_limits<int16_t>::min();
constexpr int32_t Highest = std::numeric_limits<int16_t>::max();
}  // namespace

void TSoundMixer::AddWave(std::shared_ptr<const TDecodedWave> Wave) {
  // Built before the lock is taken, so the allocation does not hold up rendering.
  auto Copy = std::make_unique<TPlaying>(std::make_unique<TWaveCursor>(std::move(Wave)), Rate_);
  Copy->Playing = true;
  const std::lock_guard Hold(Lock_);
  Waves_.push_back(std::move(Copy));
}

void TSoundMixer::SetMusic(std::unique_ptr<TFrameSource> Music) {
  auto New = Music ? std::make_unique<TPlaying>(std::move(Music), Rate_) : nullptr;
  std::unique_ptr<TPlaying> Old;  // its file is closed outside the lock
  // Declared after Old, so it is destroyed first: the lock is released before the old music goes.
  const std::lock_guard Hold(Lock_);
  Old = std::move(Music_);
  Music_ = std::move(New);
}

void TSoundMixer::SetMusicPlaying(bool Playing) {
  const std::lock_guard Hold(Lock_);
  if (Music_) Music_->Playing = Playing;
}

void TSoundMixer::RewindMusic() {
  const std::lock_guard Hold(Lock_);
  if (!Music_) return;
  Music_->Resampler.Restart();
  Music_->Frames = 0;
  Music_->Playing = false;
}

TSoundMixer::TMusicProgress TSoundMixer::MusicProgress() const {
  const std::lock_guard Hold(Lock_);
  if (!Music_) return {};
  return {Music_->Frames, Music_->Resampler.Finished()};
}

void TSoundMixer::Render(int16_t* Out, size_t Frames) {
  const std::lock_guard Hold(Lock_);
  // 32 bits hold the sum of tens of thousands of full-scale sounds before it is clamped.
  Mix_.assign(Frames * 2, 0);
  // AddTo returns only the frames the sound still had, so the count stops at its real end; paused
  // music does not advance.
  if (Music_ && Music_->Playing) Music_->Frames += Music_->Resampler.AddTo(Mix_.data(), Frames);
  for (const auto& Wave : Waves_) Wave->Resampler.AddTo(Mix_.data(), Frames);
  // A finished wave is dropped here, while finished music stays so that its progress can still be
  // read.
  std::erase_if(Waves_, [](const auto& Wave) { return Wave->Resampler.Finished(); });
  std::transform(Mix_.begin(), Mix_.end(), Out, [](int32_t Sum) { return static_cast<int16_t>(std::clamp(Sum, Lowest, Highest)); });
}
