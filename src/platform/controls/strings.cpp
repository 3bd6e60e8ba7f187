/*
 * Each change is made first and reported afterwards, so the owner's callback sees the new list. A
 * bad index throws before anything is changed or reported.
 */
#include "platform/controls/strings.h"

#include <algorithm>
#include <stdexcept>

const std::string& TStrings::operator[](int Index) const {
  CheckIndex(Index);
  return Items_[Index];
}

int TStrings::IndexOf(const std::string& Text) const {
  auto Found = std::find(Items_.begin(), Items_.end(), Text);
  return Found == Items_.end() ? -1 : static_cast<int>(Found - Items_.begin());
}

void TStrings::Set(int Index, const std::string& Text) {
  CheckIndex(Index);
  Items_[Index] = Text;
  // Reported even when the text is the same as before.
  Report(TStringsChange::Set, Index);
}

int TStrings::Add(const std::string& Text) {
  Items_.push_back(Text);
  Report(TStringsChange::Add, Count() - 1);
  return Count() - 1;
}

void TStrings::Delete(int Index) {
  CheckIndex(Index);
  Items_.erase(Items_.begin() + Index);
  // The index is where the item was: after deleting 1 of three items, 1 names the former item 2.
  Report(TStringsChange::Delete, Index);
}

void TStrings::Clear() {
  Items_.clear();
  Report(TStringsChange::Clear, -1);
}

void TStrings::Assign(const std::vector<std::string>& Items) {
  Items_ = Items;
  Report(TStringsChange::Assign, -1);
}

void TStrings::CheckIndex(int Index) const {
  if (Index < 0 || Index >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
}

void TStrings::Report(TStringsChange::TKind Kind, int Index) {
  // Without a callback the list works silently; calling an empty std::function would throw.
  if (Changed_) Changed_({Kind, Index});
}
