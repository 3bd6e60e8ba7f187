#pragma once
// What tells one file's contents from another's under the same name without reading it.
#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>

struct TFileStamp {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  int64_t ModifiedNs = 0;
  bool operator==(const TFileStamp&) const = default;

  static TFileStamp Of(const struct stat& Info);
};

// The stamp of the regular file a game path names (one look for a path spelt as on disk);
// nullopt when it names none.
std::optional<TFileStamp> RegularFileStamp(const std::string& GamePath);
