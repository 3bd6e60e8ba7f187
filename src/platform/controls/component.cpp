/*
 * Keeps the tree of owners and their lookup by name, and passes state changes on to a view.
 * Construction enters a component in its owner's list and name map, and destruction takes it out
 * again. A component without a view reports to one global hook instead.
 */
#include "platform/controls/component.h"

#include <algorithm>

namespace {
std::function<void(TComponent&, TControlProperty)> UnviewedChangeHook;
// Only A to Z are mapped, independent of the locale; other bytes, such as those of UTF-8 letters,
// must match exactly.
char LowerAscii(char C) { return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C; }
std::string LowerAscii(const std::string& Text) {
  std::string Lower(Text);
  for (char& C : Lower) C = LowerAscii(C);
  return Lower;
}
}  // namespace

void SetUnviewedChangeHook(std::function<void(TComponent&, TControlProperty)> Hook) {
  UnviewedChangeHook = std::move(Hook);
}

bool SameText(const std::string& A, const std::string& B) {
  return A.size() == B.size() &&
         std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) { return LowerAscii(X) == LowerAscii(Y); });
}

TComponent::TComponent(TComponent* Owner, std::string Name) : Name_(std::move(Name)), Owner_(Owner) {
  if (!Owner_) return;
  Owner_->Components_.push_back(this);
  // emplace keeps an existing entry, so the first component of a name holds it. Unnamed components
  // are listed but not mapped.
  if (!Name_.empty()) Owner_->ByName_.emplace(LowerAscii(Name_), this);
}

TComponent::~TComponent() {
  // Sent while the owner link still stands; the derived parts are already destroyed by now, so the
  // receiver can rely on TComponent's members only.
  Notify(TControlProperty::Destroyed);
  if (Owner_) Owner_->Forget(*this);
  for (TComponent* Owned : Components_) Owned->Owner_ = nullptr;
}

void TComponent::Forget(TComponent& Owned) {
  std::erase(Components_, &Owned);
  const auto Found = ByName_.find(LowerAscii(Owned.Name_));
  // A later duplicate or an unnamed component does not hold the map entry, so its death leaves the
  // map alone.
  if (Found == ByName_.end() || Found->second != &Owned) return;
  // The next of the same name, in creation order, answers to it now.
  ByName_.erase(Found);
  for (TComponent* Other : Components_)
    if (SameText(Other->Name_, Owned.Name_)) {
      ByName_.emplace(LowerAscii(Other->Name_), Other);
      break;
    }
}

TComponent* TComponent::FindComponent(const std::string& Name) const {
  if (Name.empty()) return nullptr;
  const auto Found = ByName_.find(LowerAscii(Name));
  return Found == ByName_.end() ? nullptr : Found->second;
}

void TComponent::Notify(TControlProperty Property) {
  if (View_)
    View_->Changed(*this, Property);
  else if (UnviewedChangeHook)
    UnviewedChangeHook(*this, Property);
}
