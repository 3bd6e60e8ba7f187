#include "state/files/names.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/cp1250.h"
#include "platform/files.h"
#include "platform/name_match.h"
#include "platform/rtl.h"
#include "state/files/state_files/state_files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* SaveFolder = "Save";
constexpr const char* WorkingFolder = "Workdir";
constexpr std::string_view ForbiddenCharacters = "\"*/:<>?\\|";

// ASCII controls and DEL, and the C1 controls U+0080..U+009F (C2 80..C2 9F in UTF-8).
bool HasControlCharacter(const std::string& Name) {
  for (size_t i = 0; i < Name.size(); ++i) {
    const auto Byte = static_cast<unsigned char>(Name[i]);
    if (Byte < 0x20 || Byte == 0x7F) return true;
    if (Byte == 0xC2 && i + 1 < Name.size() && static_cast<unsigned char>(Name[i + 1]) <= 0x9F) return true;
  }
  return false;
}

constexpr std::string_view NoBreakSpace = "\xC2\xA0";

// A space of any kind the code page holds (the plain one and the no-break one), or a dot.
bool StartsWithSpaceOrDot(std::string_view Name) {
  return Name.starts_with(' ') || Name.starts_with('.') || Name.starts_with(NoBreakSpace);
}
bool EndsWithSpaceOrDot(std::string_view Name) {
  return Name.ends_with(' ') || Name.ends_with('.') || Name.ends_with(NoBreakSpace);
}

bool IsPlotNumber(std::string_view Digits) {
  return !Digits.empty() && Digits.front() != '0' && std::all_of(Digits.begin(), Digits.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// A folder of exactly one more part than "Save", whatever the letter case on disk.
bool LiesDirectlyUnderSave(const std::string& Folder, const std::string& Name) {
  const fs::path Resolved = ResolvePath(Folder);
  return Resolved.parent_path() == ResolvePath(SaveFolder) &&
         FoldCase(Resolved.filename().string()) == FoldCase(Name);
}

}  // namespace

bool IsExistingPositionName(const std::string& Name) {
  if (Name.empty() || Name.find_first_of(ForbiddenCharacters) != std::string::npos) return false;
  if (HasControlCharacter(Name) || Name.front() == ' ' || Name.front() == '.' || Name.back() == ' ' ||
      Name.back() == '.')
    return false;
  return FoldCase(Name) != FoldCase(WorkingFolder);
}

bool IsValidPositionName(const std::string& Name) {
  // A new name must come back as it was typed and show as more than a blank line in the list.
  return IsExistingPositionName(Name) && HoldsOnlyCp1250(Name) && !StartsWithSpaceOrDot(Name) &&
         !EndsWithSpaceOrDot(Name);
}

std::optional<std::string> PositionFolder(const std::string& Name) {
  if (!IsExistingPositionName(Name)) return std::nullopt;
  std::string Folder = std::string(SaveFolder) + "\\" + Name;
  if (!LiesDirectlyUnderSave(Folder, Name)) return std::nullopt;
  return Folder;
}

bool PositionExists(const std::string& Name) {
  const std::optional<std::string> Folder = PositionFolder(Name);
  return Folder && DirectoryExists(*Folder);
}

std::vector<std::string> ListSavedPositions() {
  std::vector<std::string> Names;
  for (const TSearchRec& Found : FindFiles(std::string(SaveFolder) + "\\*.*", faDirectory))
    if ((Found.Attr & faDirectory) != 0 && PositionFolder(Found.Name)) Names.push_back(Found.Name);
  return Names;
}

std::string PositionMapFileName(const std::string& Folder, int Plot) {
  return Folder + "\\mapa" + IntToStr(Plot) + ".sav";
}

bool IsPositionFileName(const std::string& FileName) {
  const std::string Folded = FoldCase(FileName);
  if (std::any_of(StateFiles.begin(), StateFiles.end(),
                  [&](const TStateFile& File) { return Folded == File.Name; }))
    return true;
  const std::string_view View = Folded;
  constexpr std::string_view Prefix = "mapa", Suffix = ".sav";
  return View.size() > Prefix.size() + Suffix.size() && View.starts_with(Prefix) && View.ends_with(Suffix) &&
         IsPlotNumber(View.substr(Prefix.size(), View.size() - Prefix.size() - Suffix.size()));
}
