#include "platform/whole_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "platform/disk_faults.h"
#include "platform/file_error.h"
#include "platform/files.h"

std::string ReadWholeFile(const std::string& GamePath) {
  if (DiskOperationFails(GamePath)) ThrowFileError(GamePath, EIO);
  std::FILE* File = std::fopen(ResolvePath(GamePath).c_str(), "rb");
  if (!File) ThrowFileError(GamePath, errno);
  // A folder opens for reading on Linux; only the read would fail.
  struct stat Info {};
  int Error = 0;
  if (::fstat(fileno(File), &Info) != 0) Error = errno;
  else if (S_ISDIR(Info.st_mode)) Error = EISDIR;
  else if (DiskOperationFails(GamePath)) Error = EIO;
  std::string Content;
  char Buffer[8192];
  errno = 0;
  while (Error == 0) {
    const size_t Got = std::fread(Buffer, 1, sizeof Buffer, File);
    Content.append(Buffer, Got);
    if (Got < sizeof Buffer) {
      if (std::ferror(File)) Error = errno != 0 ? errno : EIO;
      break;
    }
  }
  std::fclose(File);
  if (Error != 0) ThrowFileError(GamePath, Error);
  return Content;
}

void WriteWholeFile(const std::string& GamePath, const std::string& Content, TWriteMode Mode) {
  if (DiskOperationFails(GamePath)) ThrowFileError(GamePath, ENOSPC);
  std::FILE* File = std::fopen(ResolvePath(GamePath).c_str(), Mode == TWriteMode::Append ? "ab" : "wb");
  if (!File) ThrowFileError(GamePath, errno);
  int Error = 0;
  if (DiskOperationFails(GamePath)) Error = ENOSPC;
  else if (std::fwrite(Content.data(), 1, Content.size(), File) != Content.size()) Error = errno;
  if (Error == 0 && DiskOperationFails(GamePath)) Error = ENOSPC;
  else if (std::fflush(File) != 0 && Error == 0) Error = errno;
  if (std::fclose(File) != 0 && Error == 0) Error = errno;
  if (Error != 0) ThrowFileError(GamePath, Error);
}

std::vector<uint8_t> ReadFileBytes(const std::string& GamePath) {
  const std::string Content = ReadWholeFile(GamePath);
  return std::vector<uint8_t>(Content.begin(), Content.end());
}

void WriteFileBytes(const std::string& GamePath, const std::vector<uint8_t>& Bytes) {
  WriteWholeFile(GamePath, std::string(Bytes.begin(), Bytes.end()), TWriteMode::Replace);
}
