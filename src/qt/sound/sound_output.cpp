/*
 * Opens the sink on first use, runs a thread that renders the mixer into it, and gives the mixer
 * decoded waves to play. The sink and the mixer are made before the thread, which uses both until
 * it is joined.
 */
#include "qt/sound/sound_output.h"

#include <system_error>
#include <vector>

#include "platform/files.h"
#include "qt/sound/alsa_sink.h"

TSoundOutput::TSoundOutput(TSinkOpener OpenSink) : OpenSink_(std::move(OpenSink)) {}

TSoundOutput::TSoundOutput() : TSoundOutput(OpenAlsaSink) {}

TSoundOutput::~TSoundOutput() {
  Stopping_ = true;
  // The flag alone is not enough: the thread may be inside WaitForRoom or Write, and the join
  // waits for it.
  if (Sink_) Sink_->Interrupt();
  if (Writer_.joinable()) Writer_.join();
}

bool TSoundOutput::Ready() {
  if (Tried_) return Mixer_ != nullptr;
  Tried_ = true;
  Sink_ = OpenSink_();
  if (!Sink_) return false;
  Mixer_ = std::make_unique<TSoundMixer>(Sink_->Rate());
  try {
    Writer_ = std::thread(&TSoundOutput::WritePeriods, this);
  } catch (const std::system_error&) {
    // With the mixer gone Ready keeps answering false, since Tried_ rules out a second attempt.
    Mixer_.reset();
    Sink_.reset();
  }
  return Mixer_ != nullptr;
}

void TSoundOutput::WritePeriods() {
  const size_t Frames = Sink_->PeriodFrames();
  std::vector<int16_t> Period(Frames * 2);
  // Mixed only when the device has room, so that a sound started now is heard a period later.
  while (!Stopping_ && Sink_->WaitForRoom()) {
    Mixer_->Render(Period.data(), Frames);
    if (!Sink_->Write(Period.data(), Frames)) break;
  }
}

void TSoundOutput::PlayWave(const std::string& GamePath) {
  if (!Ready()) return;
  const std::string Path = ResolvePath(GamePath).string();
  auto Found = Waves_.find(Path);
  if (Found == Waves_.end()) {
    try {
      Found = Waves_.emplace(Path, std::make_shared<const TDecodedWave>(DecodeWave(Path))).first;
    } catch (const EWaveError&) {
      // Nothing is stored for a bad file, so the next call tries it again.
      return;
    }
  }
  Mixer_->AddWave(Found->second);
}
