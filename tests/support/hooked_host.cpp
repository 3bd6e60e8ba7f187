/*
 * Lets the scripted host act first, so its box record is in Boxes when the hook reads it.
 */
#include "support/hooked_host.h"

int THookedHost::MessageBox(const std::string& Text, const std::string& Caption, int Flags) {
  const int Answer = TScriptedHost::MessageBox(Text, Caption, Flags);
  if (OnBox) OnBox(Boxes.back());
  return Answer;
}

void THookedHost::ProcessMessages() {
  TScriptedHost::ProcessMessages();
  if (OnProcessMessages) OnProcessMessages();
}
