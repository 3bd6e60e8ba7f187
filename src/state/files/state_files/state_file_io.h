#pragma once
// The building blocks of the state files. A binary state file is a run of little-endian integer
// records of one width, no header; each file's layout is one function template that the writer
// and the reader both run, so that the two cannot drift apart. A binary file of any other size
// than the writer makes is refused, and so is a value outside its range.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "state/files/state_files/field_ranges.h"
#include "state/indexed_array.h"

// A state file that the game cannot have written: wrong size, too few lines, a value out of its
// range. Thrown as EInOutError, like any other failed read.
[[noreturn]] void RefuseStateFile(const std::string& FileName, const std::string& Reason);

// Writes records in order, each one a step of the save progress.
class TRecordWriter {
 public:
  TRecordWriter(const std::string& FileName, size_t Width);

  void Value(int64_t Number);
  // The range matters only when reading.
  void Field(int64_t Number, const TFieldRange&) { Value(Number); }
  template <typename T, int Lo, int Hi>
  void Fields(const TIndexedArray<T, Lo, Hi>& Numbers, const TFieldRange&) {
    for (const T& Number : Numbers) Value(Number);
  }
  // Flags of "world.sav": 1 for any value but 0, both ways.
  void NonZeroFlag(uint8_t Flag) { Value(Flag != 0 ? 1 : 0); }
  // Flags of "family.sav": 1 only for the value 1, both ways.
  void OneFlag(uint8_t Flag) { Value(Flag == 1 ? 1 : 0); }
  template <int Lo, int Hi>
  void OneFlags(const TIndexedArray<uint8_t, Lo, Hi>& Flags) {
    for (uint8_t Flag : Flags) OneFlag(Flag);
  }

  void Close();

 private:
  TTypedFile File_;
};

// Reads the records of a whole file, taken in at once and checked for size before any value is
// handed out.
class TRecordReader {
 public:
  // The file must hold exactly Records records; Records 0 accepts any whole number of them.
  TRecordReader(const std::string& FileName, size_t Width, size_t Records);

  size_t Remaining() const { return (Bytes_.size() - Offset_) / Width_; }
  // The next record's Width bytes; past the end the file is refused.
  const uint8_t* NextBytes();
  // The next record as an unsigned number (records of up to 8 bytes).
  uint64_t Next();

  // Every field is read against its range: a record is taken as the field's type would hold it
  // (two's complement for signed records) and refused unless the range holds it.
  template <typename T>
  void Field(T& Number, const TFieldRange& Range) {
    Number = static_cast<T>(Next());
    CheckRange(static_cast<int64_t>(Number), Range);
  }
  template <typename T, int Lo, int Hi>
  void Fields(TIndexedArray<T, Lo, Hi>& Numbers, const TFieldRange& Range) {
    for (T& Number : Numbers) Field(Number, Range);
  }
  void NonZeroFlag(uint8_t& Flag) { Flag = Next() != 0 ? 1 : 0; }
  void OneFlag(uint8_t& Flag) { Flag = Next() == 1 ? 1 : 0; }
  template <int Lo, int Hi>
  void OneFlags(TIndexedArray<uint8_t, Lo, Hi>& Flags) {
    for (uint8_t& Flag : Flags) OneFlag(Flag);
  }

  void CheckRange(int64_t Number, const TFieldRange& Range) const;
  // Records left over after the layout are refused as well.
  void ExpectEnd() const;
  [[noreturn]] void Refuse(const std::string& Reason) const { RefuseStateFile(FileName_, Reason); }

 private:
  std::string FileName_;
  size_t Width_;
  std::vector<uint8_t> Bytes_;
  size_t Offset_ = 0;
};

// Walks a layout over a state about to be saved and refuses a value that the reader would refuse,
// naming the file and the field, before anything is written (EInOutError).
class TRangeChecker {
 public:
  explicit TRangeChecker(std::string FileName) : FileName_(std::move(FileName)) {}

  void Value(int64_t) {}
  void Field(int64_t Number, const TFieldRange& Range) const;
  template <typename T, int Lo, int Hi>
  void Fields(const TIndexedArray<T, Lo, Hi>& Numbers, const TFieldRange& Range) const {
    for (const T& Number : Numbers) Field(Number, Range);
  }
  void NonZeroFlag(uint8_t) {}
  void OneFlag(uint8_t) {}
  template <int Lo, int Hi>
  void OneFlags(const TIndexedArray<uint8_t, Lo, Hi>&) {}
  void CheckRange(int64_t Number, const TFieldRange& Range) const { Field(Number, Range); }
  [[noreturn]] void Refuse(const std::string& Reason) const;

 private:
  std::string FileName_;
};

template <typename TLayout>
void CheckRecordFile(const std::string& FileName, TLayout&& Layout) {
  TRangeChecker Checker(FileName);
  Layout(Checker);
}

// Walks a layout without a file, noting the range of each record in order (a flag has none).
class TFieldLister {
 public:
  std::vector<const TFieldRange*> Records;

  void Field(int64_t, const TFieldRange& Range) { Records.push_back(&Range); }
  template <typename T, int Lo, int Hi>
  void Fields(const TIndexedArray<T, Lo, Hi>& Numbers, const TFieldRange& Range) {
    Records.insert(Records.end(), Numbers.Count, &Range);
  }
  void NonZeroFlag(uint8_t) { Records.push_back(nullptr); }
  void OneFlag(uint8_t) { Records.push_back(nullptr); }
  template <int Lo, int Hi>
  void OneFlags(const TIndexedArray<uint8_t, Lo, Hi>& Flags) {
    Records.insert(Records.end(), Flags.Count, nullptr);
  }
};

template <typename TLayout>
std::vector<const TFieldRange*> ListFields(TLayout&& Layout) {
  TFieldLister Lister;
  Layout(Lister);
  return Lister.Records;
}

template <typename TLayout>
void WriteRecordFile(const std::string& FileName, size_t Width, TLayout&& Layout) {
  TRecordWriter Writer(FileName, Width);
  Layout(Writer);
  Writer.Close();
}

template <typename TLayout>
void ReadRecordFile(const std::string& FileName, size_t Width, size_t Records, TLayout&& Layout) {
  TRecordReader Reader(FileName, Width, Records);
  Layout(Reader);
  Reader.ExpectEnd();
}

// Text state files: lines in code page 1250, each a step of the save progress.
void WriteStateLines(const std::string& FileName, const std::vector<std::string>& Lines);
// The first Count lines; a file with fewer is refused.
std::vector<std::string> ReadStateLines(const std::string& FileName, size_t Count);
