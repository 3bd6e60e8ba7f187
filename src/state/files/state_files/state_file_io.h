#pragma once
// The building blocks of the state files. A binary state file is a run of little-endian integer
// records of one width, no header; each file's layout is one function template that the writer
// and the reader both run, so that the two cannot drift apart. A binary file of any other size
// than the writer makes is refused, and so is a value outside its range.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "state/indexed_array.h"

// A state file that the game cannot have written: wrong size, too few lines, a value out of its
// range. Thrown as EInOutError, like any other failed read.
[[noreturn]] void RefuseStateFile(const std::string& FileName, const std::string& Reason);

// Writes records in order, each one a step of the save progress.
class TRecordWriter {
 public:
  TRecordWriter(const std::string& FileName, size_t Width);

  void Value(int64_t Number);
  template <typename T, int Lo, int Hi>
  void Values(const TIndexedArray<T, Lo, Hi>& Numbers) {
    for (const T& Number : Numbers) Value(Number);
  }
  // The range matters only when reading.
  void Ranged(int64_t Number, int64_t, int64_t, const char*) { Value(Number); }
  template <typename T, int Lo, int Hi>
  void RangedValues(const TIndexedArray<T, Lo, Hi>& Numbers, int64_t, int64_t, const char*) {
    Values(Numbers);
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

  template <typename T>
  void Value(T& Number) {
    Number = static_cast<T>(Next());  // wraps to T's width: two's complement for signed records
  }
  template <typename T, int Lo, int Hi>
  void Values(TIndexedArray<T, Lo, Hi>& Numbers) {
    for (T& Number : Numbers) Value(Number);
  }
  template <typename T>
  void Ranged(T& Number, int64_t Low, int64_t High, const char* Field) {
    Value(Number);
    CheckRange(static_cast<int64_t>(Number), Low, High, Field);
  }
  template <typename T, int Lo, int Hi>
  void RangedValues(TIndexedArray<T, Lo, Hi>& Numbers, int64_t Low, int64_t High, const char* Field) {
    for (T& Number : Numbers) Ranged(Number, Low, High, Field);
  }
  void NonZeroFlag(uint8_t& Flag) { Flag = Next() != 0 ? 1 : 0; }
  void OneFlag(uint8_t& Flag) { Flag = Next() == 1 ? 1 : 0; }
  template <int Lo, int Hi>
  void OneFlags(TIndexedArray<uint8_t, Lo, Hi>& Flags) {
    for (uint8_t& Flag : Flags) OneFlag(Flag);
  }

  void CheckRange(int64_t Number, int64_t Low, int64_t High, const char* Field) const;
  // Records left over after the layout are refused as well.
  void ExpectEnd() const;
  [[noreturn]] void Refuse(const std::string& Reason) const { RefuseStateFile(FileName_, Reason); }

 private:
  std::string FileName_;
  size_t Width_;
  std::vector<uint8_t> Bytes_;
  size_t Offset_ = 0;
};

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
