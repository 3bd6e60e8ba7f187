/*
 * Runs each of the four ways of writing a file against three places that refuse it: a full device,
 * a folder that does not exist and a folder without write permission. FailureOf turns the thrown
 * EInOutError into its message, so that each test compares one Czech text that ends with the path
 * as the caller gave it. The writers are the test parameter, so a row added to Writers meets all
 * three failures.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/files.h"
#include "support/temp_program_dir.h"

namespace fs = std::filesystem;

namespace {

using TMode = TTypedFile::TMode;

struct TWriter {
  const char* Name;
  std::function<void(const std::string& GamePath)> Write;
};

const TWriter Writers[] = {
    {"WriteTextLines", [](const std::string& Path) { WriteTextLines(Path, {"řádek"}); }},
    {"AppendTextLine", [](const std::string& Path) { AppendTextLine(Path, "řádek"); }},
    {"WriteFileBytes", [](const std::string& Path) { WriteFileBytes(Path, std::vector<uint8_t>(100, 1)); }},
    {"TTypedFile", [](const std::string& Path) {
       TTypedFile File(Path, 4, TMode::Write);
       File.WriteInt(7);
       // Closed inside the writer, so that an error raised at closing also counts as this writer's
       // failure.
       File.Close();
     }},
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would show the
// bytes of the struct.
void PrintTo(const TWriter& Writer, std::ostream* Out) { *Out << Writer.Name; }

class WriteFailureTest : public ::testing::TestWithParam<TWriter> {
 protected:
  TTempProgramDir Dir;
};

// The message of the EInOutError that Write throws, or "" when it does not throw.
std::string FailureOf(const TWriter& Writer, const std::string& GamePath) {
  try {
    Writer.Write(GamePath);
  } catch (const EInOutError& Error) {
    return Error.what();
  }
  return "";
}

TEST_P(WriteFailureTest, FullDiskThrows) {
  // Linux lets /dev/full be opened but fails each write to it with ENOSPC, so no disk has to be
  // filled.
  EXPECT_EQ(FailureOf(GetParam(), "/dev/full"), "Disk je plný: /dev/full");
}

TEST_P(WriteFailureTest, MissingFolderThrows) {
  // The system reports ENOENT for a missing folder just as for a missing file, hence the words
  // about a file.
  EXPECT_EQ(FailureOf(GetParam(), "Save\\Chybi\\a.sav"), "Soubor nenalezen: Save\\Chybi\\a.sav");
}

// A folder without write permission. Permissions do not bind root, so the check runs in a child
// process that gives up root first.
TEST_P(WriteFailureTest, ReadOnlyFolderThrows) {
  Dir.MakeFolders("Zamceno");
  // The child may run as another user, who must be able to pass through the program folder;
  // otherwise the refusal would come from there and not from Zamceno.
  fs::permissions(Dir.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                                  fs::perms::group_read | fs::perms::others_read);
  fs::permissions(Dir.Path() / "Zamceno", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const TWriter Writer = GetParam();
  // The exit code tells the outcomes apart: 0 is the expected message, 1 a different message or
  // none, 2 that root could not be given up. The group goes first, because after setuid the
  // process may no longer change it. std::_Exit runs no destructors, so the child does not tear
  // down the fixture that the parent still uses.
  EXPECT_EXIT(
      {
        constexpr uid_t Nobody = 65534;
        if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) std::_Exit(2);
        const bool Refused = FailureOf(Writer, "zamceno\\a.sav") == "Složka zamceno není zapisovatelná: zamceno\\a.sav";
        std::_Exit(Refused ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(fs::exists(Dir.Path() / "Zamceno/a.sav"));
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(AllWriters, WriteFailureTest, ::testing::ValuesIn(Writers),
                         [](const testing::TestParamInfo<TWriter>& Info) { return std::string(Info.param.Name); });

}  // namespace
