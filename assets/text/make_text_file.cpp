// Turns a UTF-8 text source into one of the game's data files: code page 1250, CR LF line ends.
// The limits the game's screens rely on are checked, and a broken source fails the build.
//   brumo_make_text_file [--lines N] [--min-lines N] [--max-chars N] [--no-blank] <in.txt> <out>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cp1250_encoding.h"

namespace {

struct Limits {
  size_t exactLines = 0;  // 0: any number
  size_t minLines = 0;
  size_t maxChars = 0;    // 0: any length
  bool noBlank = false;
};

bool ParseArguments(int argc, char** argv, Limits& limits, std::string& in, std::string& out) {
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Reads the value after an option and moves i past it, so the loop does not take the value for
    // a file name.
    auto number = [&](size_t& target) {
      if (i + 1 >= argc) return false;
      try {
        target = std::stoul(argv[++i]);
      } catch (const std::exception&) {
        return false;
      }
      return true;
    };
    if (arg == "--lines") {
      if (!number(limits.exactLines)) return false;
    } else if (arg == "--min-lines") {
      if (!number(limits.minLines)) return false;
    } else if (arg == "--max-chars") {
      if (!number(limits.maxChars)) return false;
    } else if (arg == "--no-blank") {
      limits.noBlank = true;
    } else {
      // A mistyped option also lands here; together with the two file names it makes three, and
      // the usage text is shown.
      files.push_back(arg);
    }
  }
  if (files.size() != 2) return false;
  in = files[0];
  out = files[1];
  return true;
}

// A line end at the close of the file adds no extra line: "a\nb\n" and "a\nb" both give two.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    // Sources with CR LF line ends are accepted too; a CR left in place would be refused later as
    // a control character.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Limits limits;
  std::string inPath, outPath;
  if (!ParseArguments(argc, argv, limits, inPath, outPath)) {
    std::fprintf(stderr,
                 "usage: brumo_make_text_file [--lines N] [--min-lines N] [--max-chars N] [--no-blank] "
                 "<in.txt> <out>\n");
    return 2;
  }
  std::vector<std::string> lines;
  if (!ReadLines(inPath, lines)) {
    std::fprintf(stderr, "%s: cannot read\n", inPath.c_str());
    return 1;
  }

  // Failures are reported and the checks go on, so one run lists the problems of all lines.
  bool ok = true;
  auto fail = [&](size_t line, const std::string& text) {
    std::fprintf(stderr, "%s:%zu: %s\n", inPath.c_str(), line, text.c_str());
    ok = false;
  };
  if (limits.exactLines && lines.size() != limits.exactLines)
    fail(lines.size(), "holds " + std::to_string(lines.size()) + " lines, " +
                           std::to_string(limits.exactLines) + " wanted");
  if (lines.size() < limits.minLines)
    fail(lines.size(), "holds " + std::to_string(lines.size()) + " lines, at least " +
                           std::to_string(limits.minLines) + " wanted");

  std::string output;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // A line is blank when it is empty or holds nothing but spaces.
    if (limits.noBlank && line.find_first_not_of(' ') == std::string::npos) fail(i + 1, "blank line");
    // Measured in characters before the conversion, so an accented letter counts as one although
    // it takes two bytes in UTF-8.
    if (limits.maxChars && brumo_text::CharacterCount(line) > limits.maxChars)
      fail(i + 1, "longer than " + std::to_string(limits.maxChars) + " characters");
    std::string bad;
    const auto encoded = brumo_text::ToCp1250(line, bad);
    if (!encoded) {
      fail(i + 1, bad);
      continue;
    }
    // The last line gets its CR LF as well. The file is opened in binary mode below, so these
    // bytes are written unchanged on every platform.
    output += *encoded + "\r\n";
  }
  // Leaves before the output is opened, so a broken source does not touch a file made earlier.
  // Exit code 1 means a failed check, read or write; 2 means wrong arguments.
  if (!ok) return 1;

  const std::filesystem::path target(outPath);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  out.write(output.data(), static_cast<std::streamsize>(output.size()));
  out.close();
  // Tested after closing, so one check covers a failed open, write or final flush.
  if (!out) {
    std::fprintf(stderr, "%s: cannot write\n", outPath.c_str());
    return 1;
  }
  return 0;
}
