/*
 * Handles a file as a run of fixed-size records over one C stream, opened either for reading or
 * for writing. Opening, reading or writing a record and closing a written file first ask
 * DiskStepError, and an error it returns is thrown like a real one. The record methods get the
 * stream through OpenFile, which refuses a closed file or the wrong mode, and the integer methods
 * pack their bytes on top of them. A writer should call Close, because the destructor drops any
 * error the last flush meets.
 */
#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>

#include "platform/disk_faults.h"
#include "platform/file_error.h"
#include "platform/files.h"

namespace {

constexpr size_t MaxIntegerRecord = 8;

void RequireIntegerRecord(size_t RecordSize) {
  if (RecordSize > MaxIntegerRecord)
    throw std::invalid_argument("Záznam o " + std::to_string(RecordSize) + " bajtech není celé číslo");
}

}  // namespace

TTypedFile::TTypedFile(const std::string& GamePath, size_t RecordSize, TMode Mode)
    : Path_(GamePath), RecordSize_(RecordSize), Mode_(Mode) {
  if (RecordSize == 0) throw std::invalid_argument("Záznam souboru musí mít aspoň jeden bajt");
  // Asked before fopen, since mode "wb" empties an existing file: an error thrown here leaves the
  // old content alone.
  if (Mode == TMode::Read) {
    if (const int Error = DiskStepError(dsOpen, GamePath, EIO)) ThrowFileError(Path_, Error);
  } else if (const int Error = DiskStepError(dsCreate, GamePath, ENOSPC)) {
    ThrowEntryError(Path_, Error);
  }
  File_ = std::fopen(ResolvePath(GamePath).c_str(), Mode == TMode::Read ? "rb" : "wb");
  if (!File_ && Mode == TMode::Write) ThrowCreateError(Path_, errno);
  if (!File_) ThrowFileError(Path_, errno);
  // A folder opens for reading on Linux (only the read would fail); for writing it does not open.
  struct stat Info {};
  if (Mode == TMode::Read && ::fstat(fileno(File_), &Info) == 0 && S_ISDIR(Info.st_mode)) {
    // The destructor does not run when a constructor throws, so the stream is closed by hand.
    std::fclose(File_);
    File_ = nullptr;
    ThrowFileError(Path_, EISDIR);
  }
}

TTypedFile::~TTypedFile() {
  if (File_) std::fclose(File_);
}

size_t TTypedFile::RecordCount() { return static_cast<size_t>(SizeInBytes()) / RecordSize_; }

bool TTypedFile::Eof() {
  const long Position = std::ftell(OpenFile());
  if (Position < 0) ThrowFileError(Path_, errno);
  // A partial record at the end counts as the end: with 10 bytes and 4-byte records, position 8
  // leaves 2, which is less than 4. RecordCount likewise gives 2.
  return SizeInBytes() - Position < static_cast<int64_t>(RecordSize_);
}

void TTypedFile::ReadRecord(void* Record) {
  std::FILE* File = OpenFile(TMode::Read);
  if (const int Error = DiskStepError(dsRead, Path_, EIO)) ThrowFileError(Path_, Error);
  // Cleared so that a stream error that sets no errno is reported as EIO, not as some older
  // failure.
  errno = 0;
  if (std::fread(Record, 1, RecordSize_, File) == RecordSize_) return;
  if (std::ferror(File)) ThrowFileError(Path_, errno != 0 ? errno : EIO);
  ThrowFileError(Path_, "Čtení za koncem souboru");
}

void TTypedFile::WriteRecord(const void* Record) {
  std::FILE* File = OpenFile(TMode::Write);
  if (const int Error = DiskStepError(dsWrite, Path_, ENOSPC)) ThrowFileError(Path_, Error);
  if (std::fwrite(Record, 1, RecordSize_, File) != RecordSize_) ThrowFileError(Path_, errno);
}

uint64_t TTypedFile::ReadUInt() {
  RequireIntegerRecord(RecordSize_);
  uint8_t Bytes[MaxIntegerRecord];
  ReadRecord(Bytes);
  uint64_t Value = 0;
  // The lowest byte comes first in the file, so the loop runs from the last: bytes 34 12 (hex)
  // give 0x1234.
  for (size_t i = RecordSize_; i-- > 0;) Value = (Value << 8) | Bytes[i];
  return Value;
}

int64_t TTypedFile::ReadInt() {
  const uint64_t Value = ReadUInt();
  // ReadUInt has refused records over 8 bytes, so this stays within 0 to 56. A one-byte FF is
  // shifted up by 56 and back down to give -1.
  const unsigned Unused = 64 - 8 * RecordSize_;
  // Two's complement sign extension from the record's top bit.
  return static_cast<int64_t>(Value << Unused) >> Unused;
}

void TTypedFile::WriteInt(int64_t Value) {
  RequireIntegerRecord(RecordSize_);
  uint8_t Bytes[MaxIntegerRecord];
  auto Bits = static_cast<uint64_t>(Value);
  // Only the low RecordSize_ bytes are stored: -2 in two bytes becomes FE FF, and 300 in one byte
  // becomes 44.
  for (size_t i = 0; i < RecordSize_; ++i, Bits >>= 8) Bytes[i] = static_cast<uint8_t>(Bits);
  WriteRecord(Bytes);
}

void TTypedFile::Close() {
  if (!File_) return;
  int Error = 0;
  if (Mode_ == TMode::Write) Error = DiskStepError(dsClose, Path_, ENOSPC);
  if (Error == 0 && Mode_ == TMode::Write && std::fflush(File_) != 0) Error = errno;
  // The stream is closed even after an earlier error, and the first error is the one reported.
  // File_ is cleared before the throw, so the destructor does not close it again.
  if (std::fclose(File_) != 0 && Error == 0) Error = errno;
  File_ = nullptr;
  if (Error != 0) ThrowFileError(Path_, Error);
}

std::FILE* TTypedFile::OpenFile() {
  if (!File_) ThrowFileError(Path_, "Soubor není otevřen");
  return File_;
}

std::FILE* TTypedFile::OpenFile(TMode Needed) {
  std::FILE* File = OpenFile();
  if (Mode_ != Needed)
    ThrowFileError(Path_, Needed == TMode::Read ? "Soubor není otevřen pro čtení" : "Soubor není otevřen pro zápis");
  return File;
}

int64_t TTypedFile::SizeInBytes() {
  std::FILE* File = OpenFile();
  struct stat Info {};
  // Bytes still in the stream's buffer are not in the size fstat gives.
  if (Mode_ == TMode::Write && std::fflush(File) != 0) ThrowFileError(Path_, errno);
  if (::fstat(fileno(File), &Info) != 0) ThrowFileError(Path_, errno);
  return static_cast<int64_t>(Info.st_size);
}
