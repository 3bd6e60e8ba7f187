// Every failure of a file call is told in Czech, naming the path, and a refused permission to
// change a folder's entries names the folder.
#include "platform/file_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "platform/files.h"

namespace {

std::string MessageOf(const std::function<void()>& Throw) {
  try {
    Throw();
  } catch (const EInOutError& Error) {
    return Error.what();
  }
  return "";
}

// The system's error numbers run well below 200 on Linux.
TEST(FileErrorTest, NoSystemErrorIsToldInTheSystemsEnglish) {
  for (int Number = 1; Number < 200; ++Number) {
    const std::string Message = MessageOf([&] { ThrowFileError("Save\\a.sav", Number); });
    EXPECT_EQ(Message.find(std::strerror(Number)), std::string::npos) << Number << ": " << Message;
    EXPECT_TRUE(Message.ends_with(": Save\\a.sav")) << Message;
  }
}

TEST(FileErrorTest, CausesThePlayerMeets) {
  struct TCase {
    int Number;
    bool Entry;  // a call that makes, removes or renames the path
    const char* Message;
  };
  const TCase Cases[] = {
      {EFBIG, false, "Soubor je příliš velký: Save\\.ukladani.Hra\\animals.sav"},
      {ENOSPC, false, "Disk je plný: Save\\.ukladani.Hra\\animals.sav"},
      {ENOENT, false, "Soubor nenalezen: Save\\.ukladani.Hra\\animals.sav"},
      {EACCES, true, "Složka Save\\.ukladani.Hra není zapisovatelná: Save\\.ukladani.Hra\\animals.sav"},
      {EROFS, true, "Složka Save\\.ukladani.Hra není zapisovatelná: Save\\.ukladani.Hra\\animals.sav"},
      {ENOSPC, true, "Disk je plný: Save\\.ukladani.Hra\\animals.sav"},
  };
  for (const TCase& Case : Cases) {
    const std::string Path = "Save\\.ukladani.Hra\\animals.sav";
    EXPECT_EQ(MessageOf([&] { Case.Entry ? ThrowEntryError(Path, Case.Number) : ThrowFileError(Path, Case.Number); }),
              Case.Message);
  }
}

}  // namespace
