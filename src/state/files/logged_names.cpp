#include "state/files/logged_names.h"

namespace {

// The staging folder and the final one, each with its trailing "\"; empty while none is written.
std::string StagingPrefix, FinalPrefix;

}  // namespace

TLoggedAsFolder::TLoggedAsFolder(const std::string& Staging, const std::string& Final) {
  StagingPrefix = Staging + "\\";
  FinalPrefix = Final + "\\";
}

TLoggedAsFolder::~TLoggedAsFolder() {
  StagingPrefix.clear();
  FinalPrefix.clear();
}

std::string LoggedFileName(const std::string& FileName) {
  if (StagingPrefix.empty() || !FileName.starts_with(StagingPrefix)) return FileName;
  return FinalPrefix + FileName.substr(StagingPrefix.size());
}
