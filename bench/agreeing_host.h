#pragma once
// A host that answers yes to every question and keeps no record of the boxes shown.
#include <string>

#include "platform/scripted_host.h"

class TAgreeingHost : public TScriptedHost {
 public:
  int MessageBox(const std::string& Text, const std::string& Caption, int Flags) override {
    if (IsYesNoBox(Flags)) QueueAnswer(IDYES);
    const int Answer = TScriptedHost::MessageBox(Text, Caption, Flags);
    Boxes.clear();
    return Answer;
  }
};
