#pragma once
// The scripted host with hooks that run inside a box or a message pump, where the player's input
// (or the passing time) reaches the program while a rule or a turn runs.
#include <functional>
#include <string>

#include "platform/scripted_host.h"

class THookedHost : public TScriptedHost {
 public:
  int MessageBox(const std::string& Text, const std::string& Caption, int Flags) override;
  void ProcessMessages() override;

  std::function<void(const TMessageBoxRecord& Box)> OnBox;
  std::function<void()> OnProcessMessages;
};
