#pragma once
// File stamps kept from one rebuild to the next. Every rebuild asks for the same button pictures
// again; while the kernel reports no change in their folders (and the current folder is the same)
// the stamps taken before still hold, and one look at the kernel's notices replaces a stat per
// picture. Where the kernel cannot watch a folder, its files are stamped anew every time.
// For the program's one thread that rebuilds the screen.
#include <optional>
#include <string>

#include "platform/file_stamp.h"

// While one lives, RoundFileStamp may answer from the stamps kept; its start is where a change on
// disk since the last round is noticed. Rounds may nest: only the outermost one looks.
class TFileStampRound {
 public:
  TFileStampRound();
  ~TFileStampRound();
  TFileStampRound(const TFileStampRound&) = delete;
  TFileStampRound& operator=(const TFileStampRound&) = delete;

  // Whether the current folder was Folder (as the system spells it) when the round started.
  bool StartedIn(const std::string& Folder) const;
};

// RegularFileStamp of a game path; inside a round the stamp kept for it when nothing changed.
std::optional<TFileStamp> RoundFileStamp(const std::string& GamePath);
