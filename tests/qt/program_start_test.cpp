// Starts the real program on the offscreen platform and checks that it comes up and stays up.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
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

TEST(ProgramStart, ComesUpOffscreenWritesItsLogAndKeepsRunning) {
  TTempFolder Temp;
  // The program reads and writes in the folder of its executable: a copy of the program folder.
  fs::copy(BRUMO_GAME_DIR, Temp.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const fs::path Executable = Temp.Path() / "brumo";
  fs::copy_file(BRUMO_EXE, Executable, fs::copy_options::overwrite_existing);
  const fs::path Log = Temp.Path() / "Brumo.log";
  fs::remove(Log);

  std::vector<std::string> Environment = EnvironmentWith({"QT_QPA_PLATFORM=offscreen", "SDL_AUDIODRIVER=dummy"});
  const pid_t Child = Start(Executable, Environment);
  ASSERT_GT(Child, 0);

  const std::string Header = Utf8ToCp1250("Zápis aplikace Brumo, spuštěné dne ");
  const std::string Created = Utf8ToCp1250("Formulář hry vytvořen");
  bool Written = false, Died = false;
  int Status = 0;
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!Written && !Died && std::chrono::steady_clock::now() < Deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string Text = ReadWhole(Log);
    Written = Text.find(Header) != std::string::npos && Text.find(Created) != std::string::npos;
    Died = waitpid(Child, &Status, WNOHANG) == Child;
  }
  if (!Died) std::this_thread::sleep_for(std::chrono::milliseconds(300));  // still up a moment later?
  if (!Died) Died = waitpid(Child, &Status, WNOHANG) == Child;

  EXPECT_TRUE(Written) << ReadWhole(Log);
  EXPECT_FALSE(Died) << "exit status " << Status;
  if (!Died) {
    kill(Child, SIGTERM);
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGTERM) << "status " << Status;
  }
}

}  // namespace
