/*
 * Checks TTypedFile, which handles a file as a row of records whose size is given when it is
 * opened. The tests write through one object, close it, then compare the raw bytes or read them
 * back through a second object opened in the other direction. Integer calls convert between a
 * 64-bit value and the low bytes of a record, while the record calls copy bytes unchanged. The
 * remaining tests fix the limits: end of file, incomplete records, missing files, wrong direction
 * and unusable sizes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/files.h"
#include "support/temp_program_dir.h"

namespace {

using TMode = TTypedFile::TMode;

class TypedFileTest : public ::testing::Test {
 protected:
  TTempProgramDir Dir;
};

// One record per row: what WriteInt is given, the bytes on disk, and what ReadInt and ReadUInt
// give back from those bytes.
struct TIntCase {
  size_t Size;
  int64_t Written;
  std::string Bytes;
  int64_t ReadBack;
  uint64_t ReadBackUnsigned;
};

TEST_F(TypedFileTest, IntegersAreLittleEndianLowBytesAndReadSignExtended) {
  // 300 is 0x12C, so one byte keeps 0x2C, which is 44. 200 is 0xC8: the signed read extends its
  // top bit and gives 200 - 256 = -56, the unsigned read gives 200. Strings that contain zero
  // bytes are built with an explicit length, because a plain literal would end at the first zero.
  const std::vector<TIntCase> Cases = {
      {1, 5, "\x05", 5, 5},
      {1, 300, "\x2C", 44, 44},  // only the low byte is kept
      {1, -1, "\xFF", -1, 0xFF},
      {1, 200, "\xC8", -56, 200},
      {2, 0x1234, "\x34\x12", 0x1234, 0x1234},
      {2, -32768, std::string("\x00\x80", 2), -32768, 0x8000},
      {2, 65535, "\xFF\xFF", -1, 0xFFFF},
      {4, 0x12345678, "\x78\x56\x34\x12", 0x12345678, 0x12345678},
      {4, -2, "\xFE\xFF\xFF\xFF", -2, 0xFFFFFFFE},
      {4, 0x1FFFFFFFF, "\xFF\xFF\xFF\xFF", -1, 0xFFFFFFFF},
      {8, INT64_MIN + 1, std::string("\x01\0\0\0\0\0\0\x80", 8), INT64_MIN + 1, 0x8000000000000001},
      {8, -1, std::string(8, '\xFF'), -1, UINT64_MAX},
  };
  for (const TIntCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << "size " << Case.Size << ", value " << Case.Written);
    TTypedFile Out("zaznam.sav", Case.Size, TMode::Write);
    Out.WriteInt(Case.Written);
    // Writing is finished before the bytes are compared and the file is opened again.
    Out.Close();
    EXPECT_EQ(Dir.ReadRaw("zaznam.sav"), Case.Bytes);
    TTypedFile In("ZAZNAM.SAV", Case.Size, TMode::Read);
    EXPECT_EQ(In.ReadInt(), Case.ReadBack);
    TTypedFile InUnsigned("zaznam.sav", Case.Size, TMode::Read);
    EXPECT_EQ(InUnsigned.ReadUInt(), Case.ReadBackUnsigned);
  }
}

TEST_F(TypedFileTest, RecordsFollowEachOtherUntilEof) {
  {
    TTypedFile Out("money.sav", 8, TMode::Write);
    for (const int64_t Value : {1000000, -5, 0}) Out.WriteInt(Value);
    Out.Close();
  }
  TTypedFile In("money.sav", 8, TMode::Read);
  // Three values of 8 bytes make 24 bytes, hence 3 records.
  EXPECT_EQ(In.RecordCount(), 3u);
  std::vector<int64_t> Values;
  while (!In.Eof()) Values.push_back(In.ReadInt());
  EXPECT_EQ(Values, (std::vector<int64_t>{1000000, -5, 0}));
  // Eof only reports the end; a read beyond it throws instead of returning some value.
  EXPECT_THROW(In.ReadInt(), EInOutError);
}

TEST_F(TypedFileTest, TenByteRecordsAreRaw) {
  const std::array<uint8_t, 10> First = {14, 100, 0, 1, 2, 97, 1, 0, 0x34, 0x12};
  const std::array<uint8_t, 10> Second = {3, 55, 4, 0, 0, 192, 2, 0, 0xFF, 0xFF};
  {
    TTypedFile Out("buildings.sav", 10, TMode::Write);
    Out.WriteRecord(First.data());
    Out.WriteRecord(Second.data());
    Out.Close();
  }
  // Nothing is put before, between or after the records: the file is exactly 20 bytes.
  EXPECT_EQ(Dir.ReadRaw("buildings.sav"), std::string(First.begin(), First.end()) + std::string(Second.begin(), Second.end()));
  TTypedFile In("Buildings.sav", 10, TMode::Read);
  std::array<uint8_t, 10> Read{};
  In.ReadRecord(Read.data());
  EXPECT_EQ(Read, First);
  In.ReadRecord(Read.data());
  EXPECT_EQ(Read, Second);
  EXPECT_TRUE(In.Eof());
}

TEST_F(TypedFileTest, ShortFileIsRefused) {
  Dir.MakeFolders("Mapy");
  Dir.WriteRaw("Mapy/Kratka.map", std::string(191, '\x01'));
  // Opening a file shorter than one record works. 191 / 192 gives 0 whole records, so Eof is true
  // at once and only the read throws.
  TTypedFile Map("Mapy\\kratka.map", 192, TMode::Read);
  EXPECT_EQ(Map.RecordCount(), 0u);
  EXPECT_TRUE(Map.Eof());
  std::array<uint8_t, 192> Tiles{};
  try {
    Map.ReadRecord(Tiles.data());
    ADD_FAILURE() << "a 191-byte map was read as 192 bytes";
  } catch (const EInOutError& Error) {
    // The message repeats the path as the caller wrote it, backslash and letter case included, not
    // the name found on disk.
    EXPECT_STREQ(Error.what(), "Čtení za koncem souboru: Mapy\\kratka.map");
  }
}

TEST_F(TypedFileTest, PartialLastRecordIsNotCounted) {
  Dir.WriteRaw("buildings.sav", std::string(25, '\0'));
  TTypedFile In("buildings.sav", 10, TMode::Read);
  // 25 bytes hold two records of 10 with 5 bytes left over, and the remainder is dropped from the
  // count.
  EXPECT_EQ(In.RecordCount(), 2u);
  std::array<uint8_t, 10> Record{};
  In.ReadRecord(Record.data());
  EXPECT_FALSE(In.Eof());
  In.ReadRecord(Record.data());
  // Eof goes by whole records, so it is true although 5 bytes are still unread.
  EXPECT_TRUE(In.Eof());
  EXPECT_THROW(In.ReadRecord(Record.data()), EInOutError);
}

TEST_F(TypedFileTest, WritingReplacesTheWholeFile) {
  // The old content is longer than the new one, so any of the nine bytes that survived would show
  // in the comparison.
  Dir.WriteRaw("other1.sav", std::string(9, '\x07'));
  TTypedFile Out("OTHER1.SAV", 1, TMode::Write);
  Out.WriteInt(1);
  Out.Close();
  EXPECT_EQ(Dir.ReadRaw("other1.sav"), "\x01");
}

TEST_F(TypedFileTest, MissingFileCannotBeOpenedForReading) {
  try {
    TTypedFile In("Save\\x\\money.sav", 8, TMode::Read);
    ADD_FAILURE() << "opened a missing file";
  } catch (const EInOutError& Error) {
    EXPECT_STREQ(Error.what(), "Soubor nenalezen: Save\\x\\money.sav");
  }
}

TEST_F(TypedFileTest, WrongDirectionAndClosedFileThrow) {
  TTypedFile Out("a.sav", 4, TMode::Write);
  EXPECT_THROW(Out.ReadInt(), EInOutError);
  // The refused read leaves the file usable for writing.
  Out.WriteInt(1);
  Out.Close();
  EXPECT_THROW(Out.WriteInt(2), EInOutError);
  // A second Close does nothing, so callers may close a file twice.
  EXPECT_NO_THROW(Out.Close());

  TTypedFile In("a.sav", 4, TMode::Read);
  EXPECT_THROW(In.WriteInt(1), EInOutError);
  // The refused write has not moved the position: the first record is still the next one read.
  EXPECT_EQ(In.ReadInt(), 1);
}

TEST_F(TypedFileTest, IntegerCallsNeedRecordsOfAtMostEightBytes) {
  TTypedFile Out("b.sav", 10, TMode::Write);
  // A 10-byte file can be opened, since WriteRecord can fill it. Only the integer calls refuse it,
  // because their value has 8 bytes at most.
  EXPECT_THROW(Out.WriteInt(1), std::invalid_argument);
  EXPECT_THROW(TTypedFile("b.sav", 0, TMode::Write), std::invalid_argument);
}

}  // namespace
