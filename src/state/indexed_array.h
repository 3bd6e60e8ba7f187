#pragma once
// A fixed array indexed Lo..Hi, as the game's tables index their arrays; a stray index throws
// instead of touching a neighbouring variable.
#include <array>
#include <cstddef>
#include <cstdint>

#include "state/internal_error.h"

template <typename T, int Lo, int Hi>
class TIndexedArray {
  static_assert(Lo <= Hi);

 public:
  static constexpr int Low = Lo;
  static constexpr int High = Hi;
  static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);

  T& operator[](int64_t Index) { return Items[Offset(Index)]; }
  const T& operator[](int64_t Index) const { return Items[Offset(Index)]; }

  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }
  void Fill(const T& Value) { Items.fill(Value); }

  bool operator==(const TIndexedArray&) const = default;

  std::array<T, Count> Items{};

 private:
  static std::size_t Offset(int64_t Index) {
    if (Index < Lo || Index > Hi) RaiseIndexError(Index, Lo, Hi);
    return static_cast<std::size_t>(Index - Lo);
  }
};
