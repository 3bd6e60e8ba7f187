/*
 * Records a failed file write, then tells the player.
 */
#include "state/message_boxes.h"

#include "state/log.h"

void ShowFileFailure(const std::string& Text, const std::string& Caption, const EInOutError& Error) {
  // Logged first, since the box waits for an answer.
  WriteLog(Text + " " + Error.what());
  Application->MessageBox(Text + "\n" + Error.what(), Caption, MB_ICONERROR);
}
