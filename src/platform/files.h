#pragma once
// The file calls of the game. Paths are written as the game writes them ("Save\Workdir\Mapa1.sav"),
// relative to the current directory (the program folder once start-up has run). Every part of a
// path is matched without regard to letter case. Every failed operation throws EInOutError.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// ErrorNumber is the system's error number (errno) of the failed call, or 0 when the call went
// well and what it read is refused (a file cut short or damaged).
class EInOutError : public std::runtime_error {
 public:
  explicit EInOutError(const std::string& Message, int ErrorNumber = 0)
      : std::runtime_error(Message), ErrorNumber_(ErrorNumber) {}
  int ErrorNumber() const { return ErrorNumber_; }

 private:
  int ErrorNumber_;
};

// Attribute bits of found entries and of search requests.
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;
constexpr int faSysFile = 0x04;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;

// The real path of a game path: "\" between parts becomes "/", and each existing part is matched
// case-insensitively. Parts that do not exist yet keep the spelling given. Absolute paths are
// accepted as they are: their longest head that exists as written is kept (folder names on disk
// may hold a "\"), and only the game-written tail after it is resolved.
std::filesystem::path ResolvePath(const std::string& GamePath);

// While it lives, game paths inside GamePath, a folder the program has just made and names every
// entry of itself, are taken as spelt: no name in it can differ from the game's only in letter
// case, so nothing is searched for. One at a time.
class TFreshFolder {
 public:
  explicit TFreshFolder(const std::string& GamePath);
  ~TFreshFolder();
  TFreshFolder(const TFreshFolder&) = delete;
  TFreshFolder& operator=(const TFreshFolder&) = delete;
};

enum class TEntryKind { None, File, Directory, Other };
TEntryKind EntryKind(const std::string& GamePath);  // what stands at the path, in one look
bool FileExists(const std::string& GamePath);       // a regular file
bool DirectoryExists(const std::string& GamePath);  // a directory
void CreateDir(const std::string& GamePath);        // one level; throws when it exists or fails
void RemoveDir(const std::string& GamePath);        // one empty level
void DeleteFile(const std::string& GamePath);
// Moves a file or a folder to a new name (replacing a file of that name).
void RenameFile(const std::string& From, const std::string& To);
// Gives the entry at GamePath the name Spelling in its folder, taken as spelt (the same name in
// other letter case, say).
void RespellEntry(const std::string& GamePath, const std::string& Spelling);
// Forces a file, or a folder's list of entries, out to the disk (fsync), so that what was written
// outlasts a power cut. SetDiskFlushing(false) makes it do nothing, for the benchmark that weighs
// its cost.
void FlushToDisk(const std::string& GamePath);
void SetDiskFlushing(bool Flushing);
// Swaps two existing entries (files or folders) in one step where the file system can. Elsewhere B
// steps aside, A takes its place (B comes back when that fails), and B's old entry moves to A's
// name last; a failure of that last move leaves it under B + ".vymena".
void ExchangePaths(const std::string& A, const std::string& B);
void SetCurrentDir(const std::string& Path);
std::string GetCurrentDir();
// The folder of the running executable (absolute), or the one set by SetProgramDir.
std::string ProgramDir();
// Makes ProgramDir answer Folder (a test's program folder); an empty Folder undoes it.
void SetProgramDir(const std::string& Folder);

struct TSearchRec {
  std::string Name;  // name only, as spelled on disk
  int Attr = 0;      // faDirectory or faArchive, plus faReadOnly without write permission
  int64_t Size = 0;
};
// Entries of one folder whose names match Pattern ("Mapy\*.map", "Save\*.*"; "*" and "?" in the
// last part, matched case-insensitively). Plain files are always returned; directories only when
// Attr asks for faDirectory. "." and ".." are returned for such searches when the pattern matches
// them ("*", "*.*"), as the game expects them. A trailing ".*" also matches names without a dot.
// Sorted by name, letter case aside. A missing folder gives an empty list.
std::vector<TSearchRec> FindFiles(const std::string& Pattern, int Attr);
// The same search where a folder that cannot be read, or is missing, throws EInOutError.
std::vector<TSearchRec> ListFolder(const std::string& Pattern, int Attr);

// Whole binary files.
std::vector<uint8_t> ReadFileBytes(const std::string& GamePath);
void WriteFileBytes(const std::string& GamePath, const std::vector<uint8_t>& Bytes);
// The same written to a name beside it first, which takes GamePath's place only when written
// whole: a failing write leaves the file as it was.
void ReplaceFileBytes(const std::string& GamePath, const std::vector<uint8_t>& Bytes);

// A typed file of fixed-size little-endian records, read or written in sequence.
class TTypedFile {
 public:
  enum class TMode { Read, Write };  // Write creates or truncates
  TTypedFile(const std::string& GamePath, size_t RecordSize, TMode Mode);
  ~TTypedFile();
  TTypedFile(const TTypedFile&) = delete;
  TTypedFile& operator=(const TTypedFile&) = delete;

  size_t RecordSize() const { return RecordSize_; }
  bool Eof();                              // no further whole record
  size_t RecordCount();                    // whole records in the file
  void ReadRecord(void* Record);           // one record of RecordSize bytes
  void WriteRecord(const void* Record);
  int64_t ReadInt();                       // one record as a little-endian signed integer (1, 2, 4, 8)
  uint64_t ReadUInt();
  void WriteInt(int64_t Value);            // low RecordSize bytes, little-endian
  void Close();                            // flushes; throws when the write failed

 private:
  std::FILE* OpenFile();  // throws when closed
  std::FILE* OpenFile(TMode Needed);
  int64_t SizeInBytes();

  std::string Path_;
  size_t RecordSize_;
  TMode Mode_;
  std::FILE* File_ = nullptr;
};

// Text files: lines separated by CR LF on disk, code page 1250; UTF-8 inside the program.
// Reading also accepts bare LF; a last line without a line break counts.
std::vector<std::string> ReadTextLines(const std::string& GamePath);
void WriteTextLines(const std::string& GamePath, const std::vector<std::string>& Lines);
// Appends one line (creating the file when missing).
void AppendTextLine(const std::string& GamePath, const std::string& Line);

// A text file written one line at a time, each line with its own open, append and close, so that
// a crash loses nothing written. The game path is resolved on the first line and again only when
// the file resolved is gone (deleted, or the current directory changed). Throws EInOutError.
class TLineAppender {
 public:
  explicit TLineAppender(std::string GamePath) : GamePath_(std::move(GamePath)) {}
  void AppendLine(const std::string& Line);

 private:
  std::string GamePath_;
  std::string Resolved_;
  std::string Bytes_;  // the line as written, kept for its room
};
