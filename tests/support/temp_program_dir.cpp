/*
 * Creates a uniquely named folder, moves the process into it, and on destruction moves back before
 * deleting it. The file helpers go by the stored path, not by the current directory.
 */
#include "support/temp_program_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A test may leave folders without write permission; give it back so removal can go ahead.
void MakeRemovable(const fs::path& Root) {
  std::error_code Error;
  fs::permissions(Root, fs::perms::owner_all, fs::perm_options::add, Error);
  // The increment opens the folder just visited, so its permissions must be back before that;
  // links are passed over, as the change would follow them out of the tree.
  for (fs::recursive_directory_iterator It(Root, Error), End; !Error && It != End; It.increment(Error))
    if (It->is_directory(Error) && !It->is_symlink(Error))
      fs::permissions(It->path(), fs::perms::owner_all, fs::perm_options::add, Error);
}

}  // namespace

TTempProgramDir::TTempProgramDir() : Previous_(fs::current_path()) {
  std::string Template = (fs::temp_directory_path() / "brumo-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the buffer must be writable and holds the real name
  // afterwards.
  if (!::mkdtemp(Template.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  Path_ = Template;
  fs::current_path(Path_);
}

TTempProgramDir::~TTempProgramDir() {
  std::error_code Error;
  fs::current_path(Previous_, Error);
  MakeRemovable(Path_);
  fs::remove_all(Path_, Error);
}

void TTempProgramDir::MakeFolders(const std::string& RealPath) const { fs::create_directories(Path_ / RealPath); }

void TTempProgramDir::WriteRaw(const std::string& RealPath, const std::string& Content) const {
  std::ofstream Out(Path_ / RealPath, std::ios::binary);
  Out << Content;
  // Flushing here brings a failed write to light; the stream's destructor would swallow it.
  if (!Out.flush()) throw std::runtime_error("cannot write " + RealPath);
}

std::string TTempProgramDir::ReadRaw(const std::string& RealPath) const {
  std::ifstream In(Path_ / RealPath, std::ios::binary);
  if (!In) throw std::runtime_error("cannot read " + RealPath);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}
