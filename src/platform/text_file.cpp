#include "platform/cp1250.h"
#include "platform/files.h"
#include "platform/whole_file.h"

namespace {

constexpr const char* LineBreak = "\r\n";

std::string EncodeLine(const std::string& Line) { return Utf8ToCp1250(Line) + LineBreak; }

}  // namespace

std::vector<std::string> ReadTextLines(const std::string& GamePath) {
  const std::string Content = ReadWholeFile(GamePath);
  std::vector<std::string> Lines;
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
  for (const std::string& Line : Lines) Content += EncodeLine(Line);
  WriteWholeFile(GamePath, Content, TWriteMode::Replace);
}

void AppendTextLine(const std::string& GamePath, const std::string& Line) {
  WriteWholeFile(GamePath, EncodeLine(Line), TWriteMode::Append);
}
