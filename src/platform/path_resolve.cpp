#include <optional>
#include <stdexcept>
#include <string_view>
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

// The on-disk name of Name in Folder: the exact spelling when it exists (unless known to be
// missing), otherwise the first (in name order) of the names that differ only in letter case.
std::optional<std::string> FindEntry(const fs::path& Folder, const std::string& Name, bool KnownMissing) {
  if (!KnownMissing && EntryExists(Folder / Name)) return Name;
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

namespace {

// The folder of the living TFreshFolder: its game path as given and its path on disk.
struct TFresh {
  std::string GamePath;
  fs::path OnDisk;
};
std::optional<TFresh> Fresh;

// A path inside the fresh folder, as spelt; none for any other path.
std::optional<fs::path> InFreshFolder(const std::string& GamePath) {
  if (!Fresh || !GamePath.starts_with(Fresh->GamePath)) return std::nullopt;
  std::string_view Tail(GamePath);
  Tail.remove_prefix(Fresh->GamePath.size());
  if (!Tail.empty() && !IsGameSeparator(Tail.front())) return std::nullopt;  // a longer name
  while (!Tail.empty() && IsGameSeparator(Tail.front())) Tail.remove_prefix(1);
  const fs::path Inside = ExactRelativePath(std::string(Tail));
  return Inside.empty() ? Fresh->OnDisk : Fresh->OnDisk / Inside;
}

// The part-by-part search for a path that does not exist as spelt under Resolved.
fs::path SearchParts(fs::path Resolved, const std::vector<std::string>& Parts) {
  bool FolderExists = true;  // whether Resolved names something on disk so far
  bool Spelt = true;         // whether every part so far is its own spelling
  for (size_t i = 0; i < Parts.size(); ++i) {
    const std::string& Part = Parts[i];
    const bool Step = Part == "." || Part == "..";
    std::optional<std::string> OnDisk;
    if (FolderExists && !Step) {
      // The last part spelt after parts spelt as given is the whole path, known to be missing.
      const bool KnownMissing = Spelt && i + 1 == Parts.size();
      OnDisk = FindEntry(Resolved.empty() ? fs::path(".") : Resolved, Part, KnownMissing);
      FolderExists = OnDisk.has_value();
      Spelt = Spelt && OnDisk == Part;
    }
    Resolved /= OnDisk.value_or(Part);
  }
  return Resolved;
}

}  // namespace

TFreshFolder::TFreshFolder(const std::string& GamePath) {
  if (Fresh) throw std::logic_error("Jen jeden čerstvý adresář najednou");
  Fresh.emplace(TFresh{GamePath, ResolvePath(GamePath)});
}

TFreshFolder::~TFreshFolder() {
  Fresh.reset();
}

fs::path ResolvePath(const std::string& GamePath) {
  if (std::optional<fs::path> InFresh = InFreshFolder(GamePath)) return std::move(*InFresh);
  fs::path Resolved;
  std::string Tail = GamePath;
  if (IsAbsolute(GamePath)) std::tie(Resolved, Tail) = SplitExistingHead(GamePath);

  const std::vector<std::string> Parts = SplitParts(Tail);
  // Names are mostly spelled as on disk: when the whole path exists as written, every part of it
  // is its own exact match, which the search below would pick too.
  if (const fs::path Exact = JoinParts(Resolved, Parts); !Parts.empty() && EntryExists(Exact)) return Exact;
  return SearchParts(std::move(Resolved), Parts);
}

fs::path ResolveUnspeltPath(const std::string& GamePath) {
  if (std::optional<fs::path> InFresh = InFreshFolder(GamePath)) return std::move(*InFresh);
  return SearchParts({}, SplitParts(GamePath));
}
