#include <optional>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/exact_path.h"
#include "platform/files.h"
#include "platform/name_match.h"

namespace fs = std::filesystem;

namespace {

bool IsGameSeparator(char c) { return c == '\\' || c == '/'; }

std::vector<std::string> SplitParts(const std::string& GamePath) {
  std::vector<std::string> Parts;
  std::string Part;
  for (const char c : GamePath) {
    if (!IsGameSeparator(c)) {
      Part += c;
    } else if (!Part.empty()) {
      Parts.push_back(std::move(Part));
      Part.clear();
    }
  }
  if (!Part.empty()) Parts.push_back(std::move(Part));
  return Parts;
}

bool EntryExists(const fs::path& Path) {
  std::error_code Error;
  return fs::exists(fs::symlink_status(Path, Error));
}

// The on-disk name of Name in Folder: the exact spelling when it exists, otherwise the first
// (in name order) of the names that differ only in letter case.
std::optional<std::string> FindEntry(const fs::path& Folder, const std::string& Name) {
  if (EntryExists(Folder / Name)) return Name;
  const std::string Wanted = FoldCase(Name);
  std::optional<std::string> Best;
  std::error_code Error;
  for (fs::directory_iterator It(Folder, Error), End; !Error && It != End; It.increment(Error)) {
    std::string OnDisk = It->path().filename().string();
    if (FoldCase(OnDisk) == Wanted && (!Best || OnDisk < *Best)) Best = std::move(OnDisk);
  }
  return Best;
}

// Splits an absolute path into the longest head that exists exactly as written (folder names
// on disk may hold a "\", as in a program folder) and the game-written tail after it.
std::pair<fs::path, std::string> SplitExistingHead(const std::string& Path) {
  for (size_t End = Path.size(); End > 0; --End) {
    const bool AtBoundary = End == Path.size() || IsGameSeparator(Path[End]);
    if (AtBoundary && EntryExists(Path.substr(0, End)))
      return {fs::path(Path.substr(0, End)), Path.substr(End)};
  }
  return {fs::path("/"), Path};
}

bool IsAbsolute(const std::string& GamePath) { return !GamePath.empty() && GamePath[0] == '/'; }

fs::path JoinParts(fs::path Head, const std::vector<std::string>& Parts) {
  for (const std::string& Part : Parts) Head /= Part;
  return Head;
}

}  // namespace

fs::path ExactRelativePath(const std::string& GamePath) {
  if (IsAbsolute(GamePath)) return {};
  // The parts joined by "/" in one pass: every picture of a rebuild is looked up this way.
  std::string Joined;
  Joined.reserve(GamePath.size());
  bool Separated = false;
  for (const char c : GamePath) {
    if (IsGameSeparator(c)) {
      Separated = !Joined.empty();
    } else {
      if (Separated) Joined += '/';
      Separated = false;
      Joined += c;
    }
  }
  return Joined;
}

fs::path ResolvePath(const std::string& GamePath) {
  fs::path Resolved;
  std::string Tail = GamePath;
  if (IsAbsolute(GamePath)) std::tie(Resolved, Tail) = SplitExistingHead(GamePath);

  const std::vector<std::string> Parts = SplitParts(Tail);
  // Names are mostly spelled as on disk: when the whole path exists as written, every part of it
  // is its own exact match, which the search below would pick too.
  if (const fs::path Exact = JoinParts(Resolved, Parts); !Parts.empty() && EntryExists(Exact)) return Exact;

  bool FolderExists = true;  // whether Resolved names something on disk so far
  for (const std::string& Part : Parts) {
    const bool Step = Part == "." || Part == "..";
    std::optional<std::string> OnDisk;
    if (FolderExists && !Step) {
      OnDisk = FindEntry(Resolved.empty() ? fs::path(".") : Resolved, Part);
      FolderExists = OnDisk.has_value();
    }
    Resolved /= OnDisk.value_or(Part);
  }
  return Resolved;
}
