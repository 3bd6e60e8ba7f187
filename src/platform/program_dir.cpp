/*
 * Gives the folder of the running executable, found through the /proc/self/exe link, unless a
 * folder was set beforehand; setting an empty one brings the link back into use.
 */
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/file_error.h"
#include "platform/files.h"

namespace {

std::string& ProgramDirOverride() {
  static std::string Folder;
  return Folder;
}

}  // namespace

std::string ProgramDir() {
  if (!ProgramDirOverride().empty()) return ProgramDirOverride();
  std::error_code Error;
  const std::filesystem::path Executable = std::filesystem::read_symlink("/proc/self/exe", Error);
  if (Error) ThrowFileError("/proc/self/exe", Error.value());
  return Executable.parent_path().string();
}

void SetProgramDir(const std::string& Folder) { ProgramDirOverride() = Folder; }
