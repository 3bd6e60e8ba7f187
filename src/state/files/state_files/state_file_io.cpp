/*
 * Moves numbers and text lines between the game state and the disk, and words the refusals.
 * Writing sends one record at a time to File_, while reading takes the whole file into Bytes_ and
 * moves Offset_ through it. The reader and the checker share one range test, but the first reports
 * a damaged file and the second a state that cannot be saved.
 */
#include "state/files/state_files/state_file_io.h"

#include "platform/rtl.h"
#include "state/files/save_progress.h"

void RefuseStateFile(const std::string& FileName, const std::string& Reason) {
  throw EInOutError("Soubor " + FileName + " je poškozený: " + Reason + ".");
}

TRecordWriter::TRecordWriter(const std::string& FileName, size_t Width)
    : File_(FileName, Width, TTypedFile::TMode::Write) {}

void TRecordWriter::Value(int64_t Number) {
  File_.WriteInt(Number);
  StepSaveProgress();
}

void TRecordWriter::Close() { File_.Close(); }

TRecordReader::TRecordReader(const std::string& FileName, size_t Width, size_t Records)
    : FileName_(FileName), Width_(Width), Bytes_(ReadFileBytes(FileName)) {
  const size_t Size = Bytes_.size();
  // With 29 records of 8 bytes, only a file of 232 bytes passes.
  if (Records != 0 && Size != Records * Width)
    Refuse("velikost " + IntToStr(Size) + " B místo " + IntToStr(Records * Width) + " B");
  if (Size % Width != 0)
    Refuse("velikost " + IntToStr(Size) + " B není násobkem záznamu o " + IntToStr(Width) + " B");
}

const uint8_t* TRecordReader::NextBytes() {
  // Offset_ moves only after this test, so it never passes the end and the unsigned subtraction
  // cannot wrap.
  if (Bytes_.size() - Offset_ < Width_) Refuse("data končí předčasně");
  const uint8_t* Record = Bytes_.data() + Offset_;
  Offset_ += Width_;
  return Record;
}

uint64_t TRecordReader::Next() {
  const uint8_t* Record = NextBytes();
  uint64_t Number = 0;
  // The lowest byte is stored first, so the loop runs from the last byte down: 2C 01 becomes 1,
  // then 1 * 256 + 44 = 300. The sign of a negative record comes back only when Field converts the
  // result to the field's type.
  for (size_t i = Width_; i-- > 0;) Number = (Number << 8) | Record[i];
  return Number;
}

namespace {

bool InRange(int64_t Number, const TFieldRange& Range) { return Number >= Range.Low && Number <= Range.High; }

std::string OutOfRange(int64_t Number, const TFieldRange& Range) {
  return std::string(Range.Field) + " je " + IntToStr(Number) + ", povoleno " + IntToStr(Range.Low) + ".." +
         IntToStr(Range.High);
}

}  // namespace

void TRecordReader::CheckRange(int64_t Number, const TFieldRange& Range) const {
  if (!InRange(Number, Range)) Refuse(OutOfRange(Number, Range));
}

void TRangeChecker::Field(int64_t Number, const TFieldRange& Range) const {
  if (!InRange(Number, Range)) Refuse(OutOfRange(Number, Range));
}

void TRangeChecker::Refuse(const std::string& Reason) const {
  throw EInOutError("Stav hry nelze uložit do souboru " + FileName_ + ": " + Reason + ".");
}

// The constructor has refused partial records, so this division loses no odd bytes.
void TRecordReader::ExpectEnd() const {
  if (Remaining() != 0) Refuse("za daty zbývá záznamů: " + IntToStr(Remaining()));
}

void WriteStateLines(const std::string& FileName, const std::vector<std::string>& Lines) {
  WriteTextLines(FileName, Lines);
  for (size_t i = 0; i < Lines.size(); ++i) StepSaveProgress();
}

std::vector<std::string> ReadStateLines(const std::string& FileName, size_t Count) {
  std::vector<std::string> Lines = ReadTextLines(FileName);
  // Surplus lines are accepted and cut off: for a Count of 5, four lines are refused and seven
  // become five.
  if (Lines.size() < Count)
    RefuseStateFile(FileName, "počet řádků " + IntToStr(Lines.size()) + " místo " + IntToStr(Count));
  Lines.resize(Count);
  return Lines;
}
