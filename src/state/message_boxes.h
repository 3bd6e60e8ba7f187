#pragma once
// The modal boxes of the rules: the game waits at each for the player's answer.
#include <string>

#include "platform/files.h"
#include "platform/host.h"

inline void ShowInformation(const std::string& Text, const std::string& Caption) {
  Application->MessageBox(Text, Caption, MB_ICONINFORMATION);
}

inline void ShowWarning(const std::string& Text, const std::string& Caption) {
  Application->MessageBox(Text, Caption, MB_ICONWARNING);
}

// Any answer but yes takes the no branch.
inline bool AskYesNo(const std::string& Text, const std::string& Caption) {
  return Application->MessageBox(Text, Caption, MB_YESNO + MB_ICONQUESTION) == IDYES;
}

// A write that a command needed has failed, and the command stops there: Text and the cause in
// the log (when it can still be written) and in an error box.
void ShowFileFailure(const std::string& Text, const std::string& Caption, const EInOutError& Error);
