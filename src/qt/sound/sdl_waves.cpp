#include "qt/sound/sdl_waves.h"

#include "platform/files.h"
#include "qt/sound/sdl_audio.h"
#include "qt/sound/sdl_library.h"

namespace {
constexpr int AnyFreeChannel = -1;
constexpr int AllChannels = -1;
}  // namespace

TSdlWaves::~TSdlWaves() {
  if (Loaded_.empty()) return;
  const TSdlLibrary& Sdl = Audio_.Sdl();
  Sdl.HaltChannel(AllChannels);  // a chunk still sounding may not be freed
  for (const auto& [Path, Chunk] : Loaded_) Sdl.FreeChunk(Chunk);
}

void TSdlWaves::Play(const std::string& GamePath) {
  if (!Audio_.Ready()) return;
  const std::string Path = ResolvePath(GamePath).string();
  auto Found = Loaded_.find(Path);
  if (Found == Loaded_.end()) {
    Mix_Chunk* Chunk = Audio_.Sdl().LoadWAV(Path.c_str());
    // A file that failed is tried again on its next play: it may have been put in place since.
    if (!Chunk) return;
    Found = Loaded_.emplace(Path, Chunk).first;
  }
  Audio_.Sdl().PlayChannel(AnyFreeChannel, Found->second, 0);
}
