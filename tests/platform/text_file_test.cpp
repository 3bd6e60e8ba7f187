/*
 * Checks the functions that read, write and append text files line by line, comparing the bytes on
 * disk with the strings handed in and returned. Dir.ReadRaw and Dir.WriteRaw go around the
 * functions under test, so the encoding and line breaks are checked apart from the matching reader
 * or writer. Some tests name the file in another letter case on the second call, which must reach
 * the same file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/files.h"
#include "support/temp_program_dir.h"

namespace {

class TextFileTest : public ::testing::Test {
 protected:
  TTempProgramDir Dir;
};

TEST_F(TextFileTest, LinesAreWrittenInCp1250WithCrLf) {
  WriteTextLines("company.sav", {"Jan Čížek", "", "Statek Žďár"});
  // The literal is split after \x9E because a hex escape swallows all hex digits behind it, and
  // the "e" of "ek" is one.
  EXPECT_EQ(Dir.ReadRaw("company.sav"), "Jan \xC8\xED\x9E" "ek\r\n\r\nStatek \x8E\xEF\xE1r\r\n");
  EXPECT_EQ(ReadTextLines("COMPANY.SAV"), (std::vector<std::string>{"Jan Čížek", "", "Statek Žďár"}));
}

struct TReadCase {
  std::string OnDisk;
  std::vector<std::string> Lines;
};

TEST_F(TextFileTest, ReadingSplitsAtLineBreaksAndDecodes) {
  // A break ends a line rather than separating two: "\r\n" gives one empty line, while an empty
  // file gives none.
  const std::vector<TReadCase> Cases = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},  // a last line without a break counts
      {"", {}},
      {"\r\n", {""}},
      {"a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
      {"\xE8\x61j\r\n", {"čaj"}},
      {"x\ty \r\n", {"x\ty "}},
  };
  for (const TReadCase& Case : Cases) {
    Dir.WriteRaw("text.dat", Case.OnDisk);
    EXPECT_EQ(ReadTextLines("text.dat"), Case.Lines) << testing::PrintToString(Case.OnDisk);
  }
}

TEST_F(TextFileTest, AppendCreatesTheFileThenAddsLines) {
  // Even an empty line writes its break, so the file starts with CR LF.
  AppendTextLine("Brumo.log", "");
  AppendTextLine("brumo.LOG", "Zápis aplikace");
  EXPECT_EQ(Dir.ReadRaw("Brumo.log"), "\r\nZ\xE1pis aplikace\r\n");
}

TEST_F(TextFileTest, WritingReplacesTheWholeFile) {
  WriteTextLines("children.sav", {"Pepa", "Mařenka", "", "", ""});
  WriteTextLines("CHILDREN.sav", {"Jen jeden"});
  EXPECT_EQ(Dir.ReadRaw("children.sav"), "Jen jeden\r\n");
}

TEST_F(TextFileTest, MissingFileCannotBeRead) {
  try {
    ReadTextLines("Data\\Intro.dat");
    ADD_FAILURE() << "read a missing file";
  } catch (const EInOutError& Error) {
    EXPECT_STREQ(Error.what(), "Soubor nenalezen: Data\\Intro.dat");
  }
}

}  // namespace
