#pragma once
// Wave files played once each beside the music and one another, returning at once: the news
// sound. Each file is loaded on its first play and kept by path for the rest of the run.
#include <map>
#include <string>

struct Mix_Chunk;
class TSdlAudio;

class TSdlWaves {
 public:
  explicit TSdlWaves(TSdlAudio& Audio) : Audio_(Audio) {}
  ~TSdlWaves();  // silences and frees what it loaded
  TSdlWaves(const TSdlWaves&) = delete;
  TSdlWaves& operator=(const TSdlWaves&) = delete;

  // A missing or unreadable file, no device, or every channel busy: quietly nothing.
  void Play(const std::string& GamePath);

 private:
  TSdlAudio& Audio_;
  std::map<std::string, Mix_Chunk*> Loaded_;  // by resolved path
};
