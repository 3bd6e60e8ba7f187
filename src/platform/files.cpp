/*
 * Carries out the game's file calls through POSIX and std::filesystem on paths that are resolved
 * to their spelling on disk. Calls that change, flush or list entries ask DiskStepError first, so
 * an armed fault throws before the real step is tried. Failures leave as EInOutError, except in
 * the queries, which share StatOfGamePath and answer that nothing is there.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>

#include "platform/disk_faults.h"
#include "platform/exact_path.h"
#include "platform/file_stamp.h"
#include "platform/file_error.h"
#include "platform/name_match.h"
#include "platform/posix_io.h"

namespace fs = std::filesystem;

namespace {

bool DiskFlushing = true;

// Follows symbolic links, so a link counts as what it points to. Any failure gives nullopt: a
// refused permission looks the same as a missing entry.
std::optional<struct stat> StatOf(const fs::path& Path) {
  struct stat Info {};
  if (::stat(Path.c_str(), &Info) != 0) return std::nullopt;
  return Info;
}

// The folder part and the name pattern of "Mapy\*.map".
std::pair<std::string, std::string> SplitPattern(const std::string& Pattern) {
  const size_t Separator = Pattern.find_last_of("\\/");
  // "*.map" gives "." and "*.map"; "\*.map" gives "\" and "*.map".
  if (Separator == std::string::npos) return {".", Pattern};
  return {Separator == 0 ? Pattern.substr(0, 1) : Pattern.substr(0, Separator), Pattern.substr(Separator + 1)};
}

TSearchRec MakeSearchRec(const std::string& Name, const struct stat& Info) {
  TSearchRec Rec;
  Rec.Name = Name;
  Rec.Attr = S_ISDIR(Info.st_mode) ? faDirectory : faArchive;
  // Judged by the owner's write bit alone, not by whether this process may write the file.
  if ((Info.st_mode & S_IWUSR) == 0) Rec.Attr |= faReadOnly;
  Rec.Size = S_ISDIR(Info.st_mode) ? 0 : static_cast<int64_t>(Info.st_size);
  return Rec;
}

// What the resolved path names: one look for a path spelt as on disk, the search only otherwise;
// a search that finds no other spelling leaves nothing more to look at.
std::optional<struct stat> StatOfGamePath(const std::string& GamePath) {
  const fs::path Exact = ExactRelativePath(GamePath);
  if (Exact.empty()) return StatOf(ResolvePath(GamePath));
  if (const auto Info = StatOf(Exact)) return Info;
  const fs::path Found = ResolveUnspeltPath(GamePath);
  if (Found == Exact) return std::nullopt;
  return StatOf(Found);
}

}  // namespace

TEntryKind EntryKind(const std::string& GamePath) {
  const auto Info = StatOfGamePath(GamePath);
  if (!Info) return TEntryKind::None;
  if (S_ISREG(Info->st_mode)) return TEntryKind::File;
  return S_ISDIR(Info->st_mode) ? TEntryKind::Directory : TEntryKind::Other;
}

bool FileExists(const std::string& GamePath) { return EntryKind(GamePath) == TEntryKind::File; }

std::optional<TFileStamp> RegularFileStamp(const std::string& GamePath) {
  const auto Info = StatOfGamePath(GamePath);
  if (!Info || !S_ISREG(Info->st_mode)) return std::nullopt;
  return TFileStamp::Of(*Info);
}

bool DirectoryExists(const std::string& GamePath) { return EntryKind(GamePath) == TEntryKind::Directory; }

void CreateDir(const std::string& GamePath) {
  if (const int Error = DiskStepError(dsMakeFolder, GamePath, ENOSPC)) ThrowEntryError(GamePath, Error);
  // The mode is an upper limit: the process's umask takes bits away from it.
  if (::mkdir(ResolvePath(GamePath).c_str(), 0777) != 0) ThrowEntryError(GamePath, errno);
}

void RemoveDir(const std::string& GamePath) {
  if (const int Error = DiskStepError(dsRemove, GamePath, EIO)) ThrowEntryError(GamePath, Error);
  if (::rmdir(ResolvePath(GamePath).c_str()) != 0) ThrowEntryError(GamePath, errno);
}

void DeleteFile(const std::string& GamePath) {
  if (const int Error = DiskStepError(dsRemove, GamePath, EIO)) ThrowEntryError(GamePath, Error);
  if (::unlink(ResolvePath(GamePath).c_str()) != 0) ThrowEntryError(GamePath, errno);
}

void RenameFile(const std::string& From, const std::string& To) {
  if (const int Error = DiskStepError(dsRename, From, ENOSPC)) ThrowEntryError(From, Error);
  std::error_code Error;
  // The error_code form reports failure without throwing filesystem_error, which callers that
  // catch EInOutError would miss.
  fs::rename(ResolvePath(From), ResolvePath(To), Error);
  if (Error) ThrowEntryError(From, Error.value());
}

void RespellEntry(const std::string& GamePath, const std::string& Spelling) {
  if (const int Error = DiskStepError(dsRename, GamePath, ENOSPC)) ThrowEntryError(GamePath, Error);
  const fs::path From = ResolvePath(GamePath);
  if (From.filename() == Spelling) return;
  std::error_code Error;
  // The new name is joined to the resolved folder and not resolved itself. Going from "mapa1.sav"
  // to "Mapa1.sav", a search that ignores letter case would find the old entry and rename it to
  // itself.
  fs::rename(From, From.parent_path() / Spelling, Error);
  if (Error) ThrowEntryError(GamePath, Error.value());
}

void FlushToDisk(const std::string& GamePath) {
  if (const int Error = DiskStepError(dsFlush, GamePath, EIO)) ThrowFileError(GamePath, Error);
  // Comes after the fault check, so simulated flush faults are counted and strike even with
  // flushing switched off.
  if (!DiskFlushing) return;
  // Read-only access is enough for fsync, and a folder cannot be opened for writing at all.
  const int File = OpenFile(ResolvePath(GamePath).string(), O_RDONLY);
  if (File < 0) ThrowFileError(GamePath, errno);
  // The error is saved before close, which may change errno.
  const int Error = ::fsync(File) == 0 ? 0 : errno;
  ::close(File);
  if (Error != 0) ThrowFileError(GamePath, Error);
}

void SetDiskFlushing(bool Flushing) { DiskFlushing = Flushing; }

void ExchangePaths(const std::string& A, const std::string& B) {
  if (const int Error = DiskStepError(dsRename, A, ENOSPC)) ThrowEntryError(A, Error);
  const fs::path PathA = ResolvePath(A), PathB = ResolvePath(B);
  if (::renameat2(AT_FDCWD, PathA.c_str(), AT_FDCWD, PathB.c_str(), RENAME_EXCHANGE) == 0) return;
  // These two mean that the file system or the kernel does not offer the exchange. Any other error
  // is a real failure, and nothing has moved yet.
  if (errno != EINVAL && errno != ENOSYS) ThrowEntryError(A, errno);
  // No atomic exchange here: B steps aside under a third name while A takes its place.
  const std::string Aside = B + ".vymena";
  // Each RenameFile asks DiskStepError again, so a full fallback counts four rename steps: one for
  // the exchange itself, then one each for B, A and Aside.
  RenameFile(B, Aside);
  try {
    RenameFile(A, B);
  } catch (const EInOutError&) {
    RenameFile(Aside, B);
    throw;
  }
  RenameFile(Aside, A);
}

void SetCurrentDir(const std::string& Path) {
  // An absolute path that exists as written is its own resolving (the program folder, after
  // every rebuild of the side panel).
  if (!Path.empty() && Path[0] == '/' && ::chdir(Path.c_str()) == 0) return;
  if (::chdir(ResolvePath(Path).c_str()) != 0) ThrowFileError(Path, errno);
}

std::string GetCurrentDir() {
  std::error_code Error;
  const fs::path Current = fs::current_path(Error);
  if (Error) ThrowFileError(".", Error.value());
  return Current.string();
}

std::vector<TSearchRec> FindFiles(const std::string& Pattern, int Attr) {
  try {
    // An empty result may therefore also mean a folder that could not be read; callers that must
    // know the difference need ListFolder.
    return ListFolder(Pattern, Attr);
  } catch (const EInOutError&) {
    return {};
  }
}

std::vector<TSearchRec> ListFolder(const std::string& Pattern, int Attr) {
  const auto [FolderPath, NamePattern] = SplitPattern(Pattern);
  const fs::path Folder = ResolvePath(FolderPath);
  // The only bit of Attr that matters here; the others neither add nor hide entries.
  const bool WantDirectories = (Attr & faDirectory) != 0;

  std::vector<std::string> Names;
  // The fault's prefix is compared with the whole pattern, so "Mapy\*.map" falls under the prefix
  // "Mapy\", which the bare folder name "Mapy" would not.
  if (const int Failure = DiskStepError(dsList, Pattern, EIO)) ThrowFileError(FolderPath, Failure);
  std::error_code Error;
  for (fs::directory_iterator It(Folder, Error), End; !Error && It != End; It.increment(Error))
    Names.push_back(It->path().filename().string());
  // An error in opening or in stepping on ends the loop, so this check keeps a half-read folder
  // from passing for a complete list.
  if (Error) ThrowFileError(FolderPath, Error.value());
  // directory_iterator leaves these two out, so they are added by hand and then go through the
  // same pattern match as the rest.
  if (WantDirectories) Names.insert(Names.end(), {".", ".."});

  std::vector<TSearchRec> Found;
  for (const std::string& Name : Names) {
    if (!MatchesPattern(NamePattern, Name)) continue;
    // An entry deleted since the listing, or a link that leads nowhere, has no stat and is skipped
    // without an error.
    const auto Info = StatOf(Folder / Name);
    if (!Info || (S_ISDIR(Info->st_mode) && !WantDirectories)) continue;
    Found.push_back(MakeSearchRec(Name, *Info));
  }
  std::sort(Found.begin(), Found.end(), [](const TSearchRec& A, const TSearchRec& B) {
    // The folder is read in no particular order. Names that differ only in case, such as
    // "mapa.map" and "Mapa.map", fold alike, so the raw spelling decides and the order stays the
    // same from run to run.
    const std::string FoldedA = FoldCase(A.Name), FoldedB = FoldCase(B.Name);
    return FoldedA != FoldedB ? FoldedA < FoldedB : A.Name < B.Name;
  });
  return Found;
}
