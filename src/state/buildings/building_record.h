#pragma once
// The ten-byte building record and the list of all buildings of all plots.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#pragma pack(push, 1)
struct TBuilding {
  uint8_t Kind = 0;               // TBuildingKind 0..25
  uint8_t Stability = 0;          // 0..100
  uint8_t ElectricityNeeded = 0;  // units still lacking; record 0: the spare electricity pool
  uint8_t WaterNeeded = 0;        // units still lacking; record 0: the spare water pool
  uint8_t StaffNeeded = 0;        // work units still lacking
  uint8_t Tile = 0;               // own tile, or the centre of a 3 x 3 block
  uint8_t Plot = 0;
  uint8_t Reserved = 0;           // written 0, never read
  uint16_t FreePlaces = 0;        // little-endian on disk, as in memory on our targets

  bool operator==(const TBuilding&) const = default;
};
#pragma pack(pop)

// The record is written to and read from "buildings.sav" as it lies in memory.
static_assert(sizeof(TBuilding) == 10);
static_assert(offsetof(TBuilding, Kind) == 0);
static_assert(offsetof(TBuilding, Stability) == 1);
static_assert(offsetof(TBuilding, ElectricityNeeded) == 2);
static_assert(offsetof(TBuilding, WaterNeeded) == 3);
static_assert(offsetof(TBuilding, StaffNeeded) == 4);
static_assert(offsetof(TBuilding, Tile) == 5);
static_assert(offsetof(TBuilding, Plot) == 6);
static_assert(offsetof(TBuilding, Reserved) == 7);
static_assert(offsetof(TBuilding, FreePlaces) == 8);

// All needs supplied: only such a building counts in the capacity rules.
inline bool IsWorking(const TBuilding& Building) {
  return Building.ElectricityNeeded == 0 && Building.WaterNeeded == 0 && Building.StaffNeeded == 0;
}

// The heap list of buildings. It is absent at program start and after game over; reading an
// absent list sees no buildings, changing it is an internal error.
class TBuildingList {
 public:
  bool Exists() const { return Records.has_value(); }
  void Create() { Records.emplace(); }
  void Release() { Records.reset(); }

  int32_t Count() const { return Records ? static_cast<int32_t>(Records->size()) : 0; }
  TBuilding& operator[](int64_t Index);
  const TBuilding& operator[](int64_t Index) const;
  TBuilding& Last() { return (*this)[Count() - 1]; }

  void Append(const TBuilding& Building);
  void Delete(int64_t Index);  // later records move down; spare storage is given back

  // Iteration in list order; an absent list is empty.
  const TBuilding* begin() const { return Records ? Records->data() : nullptr; }
  const TBuilding* end() const { return Records ? Records->data() + Records->size() : nullptr; }
  TBuilding* begin() { return Records ? Records->data() : nullptr; }
  TBuilding* end() { return Records ? Records->data() + Records->size() : nullptr; }

 private:
  std::vector<TBuilding>& Existing();
  const std::vector<TBuilding>& Existing() const;
  std::optional<std::vector<TBuilding>> Records;
};
