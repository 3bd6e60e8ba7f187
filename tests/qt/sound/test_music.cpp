#include "sound/test_music.h"

std::string OneNoteMidiBytes() {
  using namespace std::string_literals;
  const std::string Track = "\x00\x90\x3C\x64"s    // at once: middle C on
                            "\x60\x80\x3C\x40"s    // 96 ticks later: off
                            "\x00\xFF\x2F\x00"s;   // end of track
  return "MThd\x00\x00\x00\x06"s                   // header of 6 bytes
         "\x00\x00\x00\x01\x00\x60"s               // format 0, one track, 96 ticks a quarter note
         "MTrk\x00\x00\x00"s + static_cast<char>(Track.size()) + Track;
}
