#include "platform/stamp_round.h"

#include <limits.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <unordered_map>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// A folder on the way to a kept file matters by being moved or removed itself, and, where a name
// on the way was found in another spelling, by its entries (a name spelt as asked may appear);
// the file's own folder by its files' contents and times as well.
constexpr uint32_t SelfChanges = IN_DELETE_SELF | IN_MOVE_SELF;
constexpr uint32_t EntryChanges = SelfChanges | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr uint32_t ContentChanges = EntryChanges | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE;
// The file itself: written or linked under any name, anywhere.
constexpr uint32_t FileChanges = SelfChanges | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE;

// Whether the path found on disk is the game path as written, each name in its own spelling.
bool SpeltAsOnDisk(const std::string& GamePath, const fs::path& Real) {
  std::string Spelt = GamePath;
  std::replace(Spelt.begin(), Spelt.end(), '\\', '/');
  return fs::path(Spelt) == Real;
}

class TKeptStamps {
 public:
  ~TKeptStamps() { Forget(); }

  void Begin() {
    if (Rounds_++ > 0) return;
    char Here[PATH_MAX];
    const bool Known = ::getcwd(Here, sizeof Here) != nullptr;
    if (!Known || std::string_view(Here) != Cwd_ || NoticesArrived()) Forget();
    if (Known && Cwd_.empty()) Cwd_ = Here;
  }

  void End() { --Rounds_; }

  bool StartedIn(const std::string& Folder) const { return !Cwd_.empty() && Cwd_ == Folder; }

  std::optional<TFileStamp> Stamp(const std::string& GamePath) {
    if (Rounds_ == 0 || Cwd_.empty()) return RegularFileStamp(GamePath);
    if (const auto Found = Stamps_.find(GamePath); Found != Stamps_.end()) return Found->second;
    // Watched before the look: a change after it is noticed at the next round.
    const fs::path Real = ResolvePath(GamePath);
    if (WatchFoldersOf(Real, SpeltAsOnDisk(GamePath, Real)))
      if (const auto Stamp = SoleLocalStamp(Real)) return Stamps_.emplace(GamePath, *Stamp).first->second;
    return RegularFileStamp(GamePath);
  }

 private:
  // A link's target may change in a folder not watched; a file with other names is stamped anew
  // each time as well.
  static std::optional<TFileStamp> SoleLocalStamp(const fs::path& Real) {
    struct stat Info {};
    if (::lstat(Real.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode) || Info.st_nlink != 1) return std::nullopt;
    return TFileStamp::Of(Info);
  }

  // The program folder itself is watched only when a name had to be searched for: the game writes
  // its log there line by line, and every watch on a folder costs each of those writes.
  bool WatchFoldersOf(const fs::path& Real, bool Spelt) {
    const fs::path Folder = Real.parent_path();
    // A file beside the log would be told of every line written.
    if (Real.is_absolute() || !Real.has_filename() || Folder.empty()) return false;
    if (Notices_ < 0 && !CannotWatch_) Notices_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Out of watchers for good: every look is a stat again, without asking the kernel first.
    CannotWatch_ = Notices_ < 0;
    if (CannotWatch_) return false;
    const uint32_t OnTheWay = Spelt ? SelfChanges : EntryChanges;
    if (!Spelt && !Watch(".", EntryChanges, IN_ONLYDIR)) return false;
    fs::path Walked;
    for (const fs::path& Part : Folder) {
      if (Part == "." || Part == ".." || Part.empty()) return false;
      Walked /= Part;
      if (!Watch(Walked.string(), Walked == Folder ? ContentChanges : OnTheWay, IN_ONLYDIR)) return false;
    }
    return Watch(Real.string(), FileChanges, 0);
  }

  // OnlyFolder: IN_ONLYDIR, or 0 for the file.
  bool Watch(const std::string& Path, uint32_t Changes, uint32_t OnlyFolder) {
    uint32_t& Watched = Watched_[Path];
    if ((Watched & Changes) == Changes) return true;
    // A folder reached through a link could be pointed elsewhere unseen: such a path is not kept.
    if (::inotify_add_watch(Notices_, Path.c_str(), Changes | IN_MASK_ADD | OnlyFolder | IN_DONT_FOLLOW) < 0) return false;
    Watched |= Changes;
    return true;
  }

  // Whether any notice came (each one is of a change that may matter, or of notices lost).
  bool NoticesArrived() {
    if (Notices_ < 0) return false;  // without notices no stamp is kept
    alignas(inotify_event) char Notices[4096];
    bool Arrived = false;
    for (;;) {
      const ssize_t Read = ::read(Notices_, Notices, sizeof Notices);
      if (Read > 0) Arrived = true;
      else if (Read < 0 && errno == EINTR) continue;
      else return Arrived || !(Read < 0 && errno == EAGAIN);
    }
  }

  void Forget() {
    if (Notices_ >= 0) ::close(Notices_);
    Notices_ = -1;
    Stamps_.clear();
    Watched_.clear();
    Cwd_.clear();
  }

  int Rounds_ = 0;
  int Notices_ = -1;
  bool CannotWatch_ = false;
  std::string Cwd_;
  std::unordered_map<std::string, TFileStamp> Stamps_;
  std::unordered_map<std::string, uint32_t> Watched_;
};

TKeptStamps& Kept() {
  static TKeptStamps Stamps;
  return Stamps;
}

}  // namespace

TFileStampRound::TFileStampRound() { Kept().Begin(); }
TFileStampRound::~TFileStampRound() { Kept().End(); }
bool TFileStampRound::StartedIn(const std::string& Folder) const { return Kept().StartedIn(Folder); }

std::optional<TFileStamp> RoundFileStamp(const std::string& GamePath) { return Kept().Stamp(GamePath); }
