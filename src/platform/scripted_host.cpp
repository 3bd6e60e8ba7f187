/*
 * Plays the user's part without a screen: a box or modal form is settled at once from the front of
 * its queue, and public records and counters keep what happened.
 */
#include "platform/scripted_host.h"

#include "platform/controls/form.h"
#include "platform/draw/timer.h"

namespace {
bool Fits(int Answer, bool Question) {
  return Question ? (Answer == IDYES || Answer == IDNO) : (Answer == IDOK || Answer == IDCANCEL);
}
}  // namespace

void TScriptedHost::QueueAnswers(std::initializer_list<int> Answers) {
  for (int Answer : Answers) QueueAnswer(Answer);
}

int TScriptedHost::MessageBox(const std::string& Text, const std::string& Caption, int Flags) {
  bool Question = IsYesNoBox(Flags);
  TMessageBoxRecord Box{Text, Caption, Flags, Question ? IDNO : IDOK, false};
  // Only the front answer is looked at: with IDOK waiting before IDYES, a yes/no box gets IDNO and
  // both stay queued.
  if (!Answers_.empty() && Fits(Answers_.front(), Question)) {
    Box.Answer = Answers_.front();
    Box.FromQueue = true;
    Answers_.pop_front();
  } else if (Question) {
    ++UnansweredQuestions;
  }
  Boxes.push_back(Box);
  return Box.Answer;
}

void TScriptedHost::ProcessMessages() {
  ++ProcessMessagesCalls;
  if (RunTimers) RunDueTimers();
}

void TScriptedHost::ShowModal(TForm& Form) {
  ModalForms.push_back(Form.Name());
  Form.Activate();
  if (ModalScripts_.empty()) {
    ++UnscriptedModals;
    return;
  }
  // Taken off the queue before it runs, so that a modal form opened by the script gets the next
  // script.
  auto Script = std::move(ModalScripts_.front());
  ModalScripts_.pop_front();
  Script(Form);
}
