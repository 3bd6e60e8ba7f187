// The application object forwards to the installed host; the quiet default host and the
// scripted test host answer and record as the game's tests need.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/controls/form.h"
#include "platform/draw/timer.h"
#include "platform/scripted_host.h"
#include "support/fixed_clock.h"

namespace {

struct TBoxCase {
  int Flags;
  int QuietAnswer;
};

// Plain boxes (any icon) answer OK; yes/no questions (4 plus an icon) answer no.
const TBoxCase BoxCases[] = {{MB_OK, IDOK},
                             {MB_ICONERROR, IDOK},
                             {MB_ICONWARNING, IDOK},
                             {MB_ICONINFORMATION, IDOK},
                             {MB_YESNO, IDNO},
                             {MB_YESNO + MB_ICONQUESTION, IDNO},
                             {MB_YESNO + MB_ICONWARNING, IDNO}};

TEST(QuietHost, AnswersOkAndNeverYes) {
  // Null puts the quiet host in place, so the answers below do not depend on a host installed
  // earlier.
  SetHost(nullptr);
  for (const TBoxCase& Case : BoxCases)
    EXPECT_EQ(Application->MessageBox("Opravdu chcete ukončit hru?", "Konec", Case.Flags), Case.QuietAnswer)
        << Case.Flags;
  EXPECT_EQ(Application->ScreenWidth(), 1024);
  EXPECT_EQ(Application->ScreenHeight(), 768);
}

TEST(QuietHost, ProcessMessagesRunsDueTimers) {
  SetHost(nullptr);
  TFixedClock Clock;
  TDXTimer Timer;
  int Ticks = 0;
  Timer.OnTimer = [&](TObject*) { ++Ticks; };
  Timer.SetInterval(200);
  Timer.SetEnabled(true);
  // Moves the clock by exactly one interval without waiting; ProcessMessages must then find the
  // timer due and fire it once, not more.
  Clock.Ticks += 200;
  Application->ProcessMessages();
  EXPECT_EQ(Ticks, 1);
}

// Application and the installed host are shared by the whole process, so the fixture sets both up
// before a test and puts them back after it.
class ApplicationTest : public testing::Test {
 protected:
  void SetUp() override {
    SetHost(&Host);
    // A test that calls Terminate leaves the flag set, and it has to be down when the next one
    // starts.
    Application->ResetTerminated();
  }
  void TearDown() override {
    // Host is a member and dies with the fixture, so the installed pointer has to let go of it
    // first.
    SetHost(nullptr);
    Application->ResetTerminated();
    // A test's hook captures a local string by reference; left in place it could be called after
    // that string is gone.
    Application->OnException = nullptr;
  }
  TScriptedHost Host;
};

TEST_F(ApplicationTest, ForwardsEveryCallToTheInstalledHost) {
  Host.Width = 800;
  Host.Height = 600;
  // HelpContents hands this name on to the host, so it has to be set before the call.
  Application->HelpFile = "Help.hlp";
  Application->HelpContents();
  Application->PlayWaveAsync("Zvuky\\zprava.wav");
  Application->ProcessMessages();
  Application->ProcessMessages();
  EXPECT_EQ(Application->ScreenWidth(), 800);
  EXPECT_EQ(Application->ScreenHeight(), 600);
  EXPECT_EQ(Host.HelpRequests, (std::vector<std::string>{"Help.hlp"}));
  EXPECT_EQ(Host.Waves, (std::vector<std::string>{"Zvuky\\zprava.wav"}));
  EXPECT_EQ(Host.ProcessMessagesCalls, 2);
  EXPECT_FALSE(Application->Terminated());
  Application->Terminate();
  // Terminate must do two things: raise the application's own flag and reach the host.
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(Host.TerminateCalled);
}

TEST_F(ApplicationTest, HandleExceptionGoesToTheHookWhenThereIsOne) {
  Application->HandleException(std::runtime_error("bez háčku"));  // no hook: nothing happens
  std::string Seen;
  Application->OnException = [&](const std::exception& E) { Seen = E.what(); };
  Application->HandleException(std::runtime_error("Chyba W0! Kontaktujte autora!"));
  EXPECT_EQ(Seen, "Chyba W0! Kontaktujte autora!");
}

TEST_F(ApplicationTest, QueuedAnswersGoToBoxesOfTheirKind) {
  // The information box leaves the queue alone, so IDYES goes to the second box and IDNO to the
  // third. The fourth also gets IDNO, but as the default for an unanswered question; FromQueue and
  // UnansweredQuestions tell these two cases apart.
  Host.QueueAnswers({IDYES, IDNO});
  int First = Application->MessageBox("Soused ti řekl...", "Zpráva", MB_ICONINFORMATION);  // takes nothing
  int Second = Application->MessageBox("Opravdu chcete ukončit hru?", "Konec", MB_YESNO + MB_ICONQUESTION);
  int Third = Application->MessageBox("Přepsat?", "Přepsat?", MB_YESNO + MB_ICONQUESTION);
  int Fourth = Application->MessageBox("Ještě jednou?", "Otázka", MB_YESNO + MB_ICONQUESTION);  // queue ran dry
  EXPECT_EQ(First, IDOK);
  EXPECT_EQ(Second, IDYES);
  EXPECT_EQ(Third, IDNO);
  EXPECT_EQ(Fourth, IDNO);
  EXPECT_EQ(Host.UnansweredQuestions, 1);
  ASSERT_EQ(Host.Boxes.size(), 4u);
  EXPECT_EQ(Host.Boxes[1].Text, "Opravdu chcete ukončit hru?");
  EXPECT_EQ(Host.Boxes[1].Caption, "Konec");
  // MB_YESNO is 4 and MB_ICONQUESTION is 32, which makes 36.
  EXPECT_EQ(Host.Boxes[1].Flags, 36);
  EXPECT_TRUE(Host.Boxes[1].FromQueue);
  EXPECT_FALSE(Host.Boxes[0].FromQueue);
  EXPECT_FALSE(Host.Boxes[3].FromQueue);
}

// A script belongs to a place in the queue and not to a form: the second one runs for AboutBox
// because that form is shown second. The third ShowModal finds no script left, so it is recorded,
// counted as unscripted and still returns.
TEST_F(ApplicationTest, ModalScriptsRunInOrderOnePerForm) {
  TForm Save("Form2"), About("AboutBox");
  std::vector<std::string> Ran;
  Host.QueueModal([&](TForm& Form) { Ran.push_back("first " + Form.Name()); });
  Host.QueueModal([&](TForm& Form) { Ran.push_back("second " + Form.Name()); });
  Save.ShowModal();
  About.ShowModal();
  Save.ShowModal();
  EXPECT_EQ(Ran, (std::vector<std::string>{"first Form2", "second AboutBox"}));
  EXPECT_EQ(Host.ModalForms, (std::vector<std::string>{"Form2", "AboutBox", "Form2"}));
  EXPECT_EQ(Host.UnscriptedModals, 1);
}

TEST_F(ApplicationTest, SetHostNullBringsBackTheQuietHost) {
  SetHost(nullptr);
  Application->MessageBox("a", "b", MB_OK);
  // The box went to the quiet host, so the fixture's host, no longer installed, must have recorded
  // nothing.
  EXPECT_TRUE(Host.Boxes.empty());
  // The leading colons are needed because inside the fixture its member Host hides the global
  // function of that name.
  EXPECT_NE(&::Host(), &Host);
  SetHost(&Host);
  EXPECT_EQ(&::Host(), &Host);
}

}  // namespace
