// Starts the real program on the offscreen platform and checks that it comes up and stays up.
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cp1250.h"
#include "qt_test_app.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& File) {
  std::ifstream In(File, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

// The environment of this process with the given variables replaced.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& Overrides) {
  std::vector<std::string> Result(Overrides);
  for (char** Entry = environ; *Entry; ++Entry) {
    const std::string Variable(*Entry);
    const std::string Name = Variable.substr(0, Variable.find('=') + 1);
    bool Replaced = false;
    for (const std::string& Override : Overrides) Replaced |= Override.rfind(Name, 0) == 0;
    if (!Replaced) Result.push_back(Variable);
  }
  return Result;
}

pid_t Start(const fs::path& Executable, std::vector<std::string>& Environment) {
  std::vector<char*> Pointers;
  for (std::string& Variable : Environment) Pointers.push_back(Variable.data());
  Pointers.push_back(nullptr);
  const std::string Path = Executable.string();
  const pid_t Child = fork();
  if (Child == 0) {
    execle(Path.c_str(), Path.c_str(), static_cast<char*>(nullptr), Pointers.data());
    _exit(127);
  }
  return Child;
}

// Watches a running child and its program folder: each wait returns on the event it needs, a write
// into the folder or the child's end, and gives up only after a generous time-out.
class TChildWatch {
 public:
  TChildWatch(pid_t Child, const fs::path& Folder)
      : Child_(Child),
        Changes_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
        Exit_(static_cast<int>(syscall(SYS_pidfd_open, Child, 0))) {
    inotify_add_watch(Changes_, Folder.c_str(), IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE);
  }
  ~TChildWatch() {
    close(Changes_);
    close(Exit_);
  }
  TChildWatch(const TChildWatch&) = delete;
  TChildWatch& operator=(const TChildWatch&) = delete;

  // Whether Done holds before the child ends and before the time-out.
  bool WaitFor(const std::function<bool()>& Done) {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Done()) {
      if (Ended()) return false;
      const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now());
      if (Left.count() <= 0) return false;
      pollfd Events[] = {{Changes_, POLLIN, 0}, {Exit_, POLLIN, 0}};
      poll(Events, 2, static_cast<int>(Left.count()));
      char Drain[4096];
      while (read(Changes_, Drain, sizeof Drain) > 0) {
      }
    }
    return true;
  }
  bool Ended() {
    if (!Ended_) Ended_ = waitpid(Child_, &Status_, WNOHANG) == Child_;
    return Ended_;
  }
  int Status() const { return Status_; }

 private:
  pid_t Child_;
  int Changes_, Exit_;
  bool Ended_ = false;
  int Status_ = 0;
};

TEST(ProgramStart, ComesUpOffscreenWritesItsLogAndKeepsRunning) {
  TTempFolder Temp;
  // The program reads and writes in the folder of its executable: a copy of the program folder.
  fs::copy(BRUMO_GAME_DIR, Temp.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const fs::path Executable = Temp.Path() / "brumo";
  fs::copy_file(BRUMO_EXE, Executable, fs::copy_options::overwrite_existing);
  const fs::path Log = Temp.Path() / "Brumo.log";
  fs::remove(Log);

  // No sound device: the program stays quiet wherever the test runs.
  std::vector<std::string> Environment = EnvironmentWith({"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=no_such_driver"});
  const pid_t Child = Start(Executable, Environment);
  ASSERT_GT(Child, 0);
  TChildWatch Watch(Child, Temp.Path());

  const auto Logged = [&](const char* Text) {
    return ReadWhole(Log).find(Utf8ToCp1250(Text)) != std::string::npos;
  };
  EXPECT_TRUE(Watch.WaitFor([&] { return Logged("Zápis aplikace Brumo, spuštěné dne ") && Logged("Formulář hry vytvořen"); }))
      << ReadWhole(Log);
  // The first stage of the frame timer: the windows are up and their event loop runs.
  EXPECT_TRUE(Watch.WaitFor([&] { return Logged("Zobrazeno logo firmy"); })) << ReadWhole(Log);

  EXPECT_FALSE(Watch.Ended()) << "exit status " << Watch.Status();
  if (!Watch.Ended()) {
    kill(Child, SIGTERM);
    int Status = 0;
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGTERM) << "status " << Status;
  }
}

}  // namespace
