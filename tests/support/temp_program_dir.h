#pragma once
// A fresh, empty program folder for one test: made the current directory while the object
// lives; afterwards the previous current directory comes back and the folder is removed.
#include <filesystem>
#include <string>

class TTempProgramDir {
 public:
  TTempProgramDir();
  ~TTempProgramDir();
  TTempProgramDir(const TTempProgramDir&) = delete;
  TTempProgramDir& operator=(const TTempProgramDir&) = delete;

  const std::filesystem::path& Path() const { return Path_; }

  // Lay out and inspect files by their real relative paths ("/" between parts, exact case),
  // bypassing the game's file calls.
  void MakeFolders(const std::string& RealPath) const;
  void WriteRaw(const std::string& RealPath, const std::string& Content) const;
  std::string ReadRaw(const std::string& RealPath) const;

 private:
  std::filesystem::path Previous_;
  std::filesystem::path Path_;
};
