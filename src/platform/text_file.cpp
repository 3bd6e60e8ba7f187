/*
 * Turns lines of text into CP1250 bytes with CRLF line ends and back into UTF-8. Reading,
 * replacing and single appends go through the whole-file functions. TLineAppender opens and closes
 * the file for each line as well, but keeps the resolved path and the byte buffer between calls.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/cp1250.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/posix_io.h"
#include "platform/whole_file.h"

namespace {

constexpr const char* LineBreak = "\r\n";

void AppendEncodedLine(std::string& Bytes, const std::string& Line) {
  AppendCp1250(Bytes, Line);
  Bytes += LineBreak;
}

std::string EncodeLine(const std::string& Line) {
  std::string Bytes;
  Bytes.reserve(Line.size() + 2);
  AppendEncodedLine(Bytes, Line);
  return Bytes;
}

int OpenForAppending(const std::string& Path, int CreateFlag) {
  return OpenFile(Path, O_WRONLY | O_APPEND | CreateFlag);
}

}  // namespace

std::vector<std::string> ReadTextLines(const std::string& GamePath) {
  const std::string Content = ReadWholeFile(GamePath);
  std::vector<std::string> Lines;
  // A last line without a break still counts, and a final break adds no empty line: "a\r\nb" and
  // "a\r\nb\r\n" both give two lines.
  for (size_t Start = 0; Start < Content.size();) {
    size_t End = Content.find('\n', Start);
    const size_t Next = End == std::string::npos ? Content.size() : End + 1;
    if (End == std::string::npos) End = Content.size();
    if (End > Start && Content[End - 1] == '\r') --End;
    Lines.push_back(Cp1250ToUtf8(Content.substr(Start, End - Start)));
    Start = Next;
  }
  return Lines;
}

void WriteTextLines(const std::string& GamePath, const std::vector<std::string>& Lines) {
  std::string Content;
  for (const std::string& Line : Lines) AppendEncodedLine(Content, Line);
  WriteWholeFile(GamePath, Content, TWriteMode::Replace);
}

void AppendTextLine(const std::string& GamePath, const std::string& Line) {
  WriteWholeFile(GamePath, EncodeLine(Line), TWriteMode::Append);
}

void TLineAppender::AppendLine(const std::string& Line) {
  Bytes_.clear();
  AppendEncodedLine(Bytes_, Line);
  int File = Resolved_.empty() ? -1 : OpenForAppending(Resolved_, 0);
  // The remembered path is tried without O_CREAT, so when the file has gone the game path is
  // resolved afresh before a new file is created. Other errors, such as EACCES, go straight to the
  // throw.
  if (File < 0 && (Resolved_.empty() || errno == ENOENT)) {
    Resolved_ = ResolvePath(GamePath_).string();
    File = OpenForAppending(Resolved_, O_CREAT);
  }
  if (File < 0) ThrowFileError(GamePath_, errno);
  int Error = WriteAll(File, Bytes_);
  if (::close(File) != 0 && Error == 0 && errno != EINTR) Error = errno;
  if (Error != 0) ThrowFileError(GamePath_, Error);
}
