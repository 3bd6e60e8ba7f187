#pragma once
// Whatever runs the program: the Qt backend for players, a scripted host in tests.
#include <exception>
#include <functional>
#include <string>

// Message box flags as the game passes them (combined by adding).
constexpr int MB_OK = 0;
constexpr int MB_YESNO = 4;
constexpr int MB_ICONERROR = 16;
constexpr int MB_ICONQUESTION = 32;
constexpr int MB_ICONWARNING = 48;
constexpr int MB_ICONINFORMATION = 64;
// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// True when the flags ask for yes and no buttons (the low four bits choose the buttons).
inline bool IsYesNoBox(int Flags) { return (Flags & 0x0F) == MB_YESNO; }

class TForm;

class THost {
 public:
  virtual ~THost() = default;
  // Modal box; the buttons follow from Flags (4: yes and no, otherwise OK). Returns the answer.
  virtual int MessageBox(const std::string& Text, const std::string& Caption, int Flags) = 0;
  // Runs pending input, paint and idle work (timer ticks) once, then returns.
  virtual void ProcessMessages() = 0;
  // Asks the message loop to end.
  virtual void Terminate() = 0;
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  // Shows the form modally and returns when it is closed (a nested loop in a real host).
  virtual void ShowModal(TForm& Form) = 0;
  // Opens the contents page of the help file.
  virtual void ShowHelpContents(const std::string& HelpFile) = 0;
  // Starts playing one wave file and returns at once; a failure stays quiet.
  virtual void PlayWaveAsync(const std::string& FileName) = 0;
};

// The application object of the game.
class TApplication {
 public:
  std::string Title;
  std::string HelpFile;
  // The application-wide exception hook; HandleException calls it (or does nothing without one).
  std::function<void(const std::exception&)> OnException;

  int MessageBox(const std::string& Text, const std::string& Caption, int Flags);
  void ProcessMessages();
  void Terminate();
  bool Terminated() const { return Terminated_; }
  void ResetTerminated() { Terminated_ = false; }
  void HelpContents();  // opens HelpFile at its contents
  void HandleException(const std::exception& E);
  int ScreenWidth();
  int ScreenHeight();
  void ShowModal(TForm& Form);
  void PlayWaveAsync(const std::string& FileName);

 private:
  bool Terminated_ = false;
};

extern TApplication* Application;

// The host in use. A process starts with a quiet default host that answers every box with OK
// (yes for questions is never assumed: it answers IDNO to yes/no boxes).
THost& Host();
// Installs a host (not owned); nullptr brings back the quiet default.
void SetHost(THost* Replacement);
