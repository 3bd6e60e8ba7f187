#pragma once
// While a position is written into its staging folder, the log names each file as it will stand
// once that folder has taken the position's place.
#include <string>

class TLoggedAsFolder {
 public:
  TLoggedAsFolder(const std::string& Staging, const std::string& Final);
  ~TLoggedAsFolder();
  TLoggedAsFolder(const TLoggedAsFolder&) = delete;
  TLoggedAsFolder& operator=(const TLoggedAsFolder&) = delete;
};

// FileName as a writer's log line names it.
std::string LoggedFileName(const std::string& FileName);
