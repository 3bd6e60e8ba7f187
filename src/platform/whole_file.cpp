/*
 * Moves whole files between disk and memory through plain descriptors, with the byte-vector
 * functions built on the string ones. Once a file is open, errors are gathered in one variable
 * instead of thrown at once, so the descriptor is closed on the way to the throw. ReplaceFileBytes
 * writes a second file first and then renames it over the target.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/disk_faults.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/posix_io.h"

std::string ReadWholeFile(const std::string& GamePath) {
  if (const int Error = DiskStepError(dsOpen, GamePath, EIO)) ThrowFileError(GamePath, Error);
  const int File = OpenFile(ResolvePath(GamePath).string(), O_RDONLY);
  if (File < 0) ThrowFileError(GamePath, errno);
  // A folder opens for reading on Linux; only the read would fail.
  struct stat Info {};
  int Error = 0;
  if (::fstat(File, &Info) != 0) Error = errno;
  else if (S_ISDIR(Info.st_mode)) Error = EISDIR;
  else Error = DiskStepError(dsRead, GamePath, EIO);
  std::string Content;
  // Reached without an error only when fstat succeeded, so st_size is filled in.
  if (Error == 0) Error = ReadAll(File, Content, static_cast<size_t>(Info.st_size));
  ::close(File);
  if (Error != 0) ThrowFileError(GamePath, Error);
  return Content;
}

void WriteWholeFile(const std::string& GamePath, const std::string& Content, TWriteMode Mode) {
  // Comes before the open, because O_TRUNC would already have emptied the file.
  if (const int Error = DiskStepError(dsCreate, GamePath, ENOSPC)) ThrowEntryError(GamePath, Error);
  const int Flags = O_WRONLY | O_CREAT | (Mode == TWriteMode::Append ? O_APPEND : O_TRUNC);
  const int File = OpenFile(ResolvePath(GamePath).string(), Flags);
  if (File < 0) ThrowCreateError(GamePath, errno);
  int Error = DiskStepError(dsWrite, GamePath, ENOSPC);
  if (Error == 0) Error = WriteAll(File, Content);
  // Closing is a step of its own, where a full disk may show only then.
  if (Error == 0) Error = DiskStepError(dsClose, GamePath, ENOSPC);
  // Runs whatever happened before, but its error counts only when there was none yet. EINTR is
  // passed over: Linux has released the descriptor by then.
  if (::close(File) != 0 && Error == 0 && errno != EINTR) Error = errno;
  if (Error != 0) ThrowFileError(GamePath, Error);
}

std::vector<uint8_t> ReadFileBytes(const std::string& GamePath) {
  const std::string Content = ReadWholeFile(GamePath);
  return std::vector<uint8_t>(Content.begin(), Content.end());
}

void WriteFileBytes(const std::string& GamePath, const std::vector<uint8_t>& Bytes) {
  WriteWholeFile(GamePath, std::string(Bytes.begin(), Bytes.end()), TWriteMode::Replace);
}

void ReplaceFileBytes(const std::string& GamePath, const std::vector<uint8_t>& Bytes) {
  // The target keeps its old content while the new bytes are being written, so a failed write does
  // not cost it.
  const std::string Temporary = GamePath + ".new";
  try {
    WriteFileBytes(Temporary, Bytes);
    RenameFile(Temporary, GamePath);
  } catch (const EInOutError&) {
    // The removal gets its own error code so that it cannot throw in place of the first failure,
    // which goes on to the caller.
    std::error_code Ignored;
    std::filesystem::remove(ResolvePath(Temporary), Ignored);
    throw;
  }
}
