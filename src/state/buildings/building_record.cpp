/*
 * Gives checked access to the building list: each access or change here passes through Existing,
 * which raises an internal error when no list has been created.
 */
#include "state/buildings/building_record.h"

#include <utility>

#include "state/internal_error.h"

const std::vector<TBuilding>& TBuildingList::Existing() const {
  if (!Records) RaiseInternalError("(seznam budov neexistuje)");
  return *Records;
}

std::vector<TBuilding>& TBuildingList::Existing() {
  return const_cast<std::vector<TBuilding>&>(std::as_const(*this).Existing());
}

const TBuilding& TBuildingList::operator[](int64_t Index) const {
  const auto& List = Existing();
  const auto Size = static_cast<int64_t>(List.size());
  // The index is still signed here, so the -1 that Last passes for an empty list is caught.
  if (Index < 0 || Index >= Size) RaiseIndexError(Index, 0, Size - 1);
  return List[static_cast<size_t>(Index)];
}

TBuilding& TBuildingList::operator[](int64_t Index) {
  return const_cast<TBuilding&>(std::as_const(*this)[Index]);
}

void TBuildingList::Append(const TBuilding& Building) { Existing().push_back(Building); }

void TBuildingList::Delete(int64_t Index) {
  (*this)[Index];  // range check
  auto& List = Existing();
  List.erase(List.begin() + Index);
  // Erasing and shrinking can move the records, so earlier pointers and references must not be
  // used afterwards.
  List.shrink_to_fit();
}
