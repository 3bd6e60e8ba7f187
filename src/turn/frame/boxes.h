#pragma once
// The modal boxes of the turn: the turn waits at each for the player's answer.
#include <string>

#include "state/config.h"
#include "state/message_boxes.h"

// A box that only reports a minor event; the player may switch such boxes off.
inline void ShowMinorInformation(const std::string& Text, const std::string& Caption) {
  if (Config.ShowMinorEvents != 0) ShowInformation(Text, Caption);
}
