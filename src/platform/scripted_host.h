#pragma once
// The host of tests: answers message boxes from a queue, runs a script for each modal form, and
// records everything the game asked of it. Install it with SetHost(&Host) and remove it after.
#include <deque>
#include <initializer_list>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"

struct TMessageBoxRecord {
  std::string Text;
  std::string Caption;
  int Flags = 0;
  int Answer = 0;
  bool FromQueue = false;  // false: the default answer was given
};

class TScriptedHost : public THost {
 public:
  // Answers wait in order. A yes/no box takes the next answer when it is IDYES or IDNO; a plain
  // box takes it when it is IDOK or IDCANCEL. A box that finds no answer of its kind gets the
  // default (IDOK, or IDNO for yes/no) and leaves the queue as it is.
  void QueueAnswer(int Answer) { Answers_.push_back(Answer); }
  void QueueAnswers(std::initializer_list<int> Answers);
  size_t PendingAnswers() const { return Answers_.size(); }
  // Scripts run one per ShowModal, in order, while the form is shown (after its Activate); they may
  // click its controls. A form shown with no script left returns at once (counted below).
  void QueueModal(std::function<void(TForm&)> Script) { ModalScripts_.push_back(std::move(Script)); }
  size_t PendingModals() const { return ModalScripts_.size(); }

  std::vector<TMessageBoxRecord> Boxes;
  int UnansweredQuestions = 0;     // yes/no boxes that got the default IDNO
  int ProcessMessagesCalls = 0;
  bool RunTimers = true;           // ProcessMessages runs the due timers, as a real host does
  std::vector<std::string> ModalForms;  // name of each form shown modally
  int UnscriptedModals = 0;        // ShowModal calls that found no script
  std::vector<std::string> HelpRequests;
  std::vector<std::string> Waves;
  bool TerminateCalled = false;
  int Width = 1024;
  int Height = 768;

  int MessageBox(const std::string& Text, const std::string& Caption, int Flags) override;
  void ProcessMessages() override;
  void Terminate() override { TerminateCalled = true; }
  int ScreenWidth() override { return Width; }
  int ScreenHeight() override { return Height; }
  void ShowModal(TForm& Form) override;
  void ShowHelpContents(const std::string& HelpFile) override { HelpRequests.push_back(HelpFile); }
  void PlayWaveAsync(const std::string& FileName) override { Waves.push_back(FileName); }

 private:
  std::deque<int> Answers_;
  std::deque<std::function<void(TForm&)>> ModalScripts_;
};
