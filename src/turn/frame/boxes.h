#pragma once
// The modal boxes of the turn: the turn waits at each for the player's answer.
#include <string>

#include "platform/host.h"
#include "state/config.h"

inline void ShowInformation(const std::string& Text, const std::string& Caption) {
  Application->MessageBox(Text, Caption, MB_ICONINFORMATION);
}

inline void ShowWarning(const std::string& Text, const std::string& Caption) {
  Application->MessageBox(Text, Caption, MB_ICONWARNING);
}

// A box that only reports a minor event; the player may switch such boxes off.
inline void ShowMinorInformation(const std::string& Text, const std::string& Caption) {
  if (Config.ShowMinorEvents != 0) ShowInformation(Text, Caption);
}

// Any answer but yes takes the no branch.
inline bool AskYesNo(const std::string& Text, const std::string& Caption) {
  return Application->MessageBox(Text, Caption, MB_YESNO + MB_ICONQUESTION) == IDYES;
}
