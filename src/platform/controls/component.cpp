#include "platform/controls/component.h"

#include <algorithm>

namespace {
std::function<void(TComponent&, TControlProperty)> UnviewedChangeHook;
char LowerAscii(char C) { return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C; }
}  // namespace

void SetUnviewedChangeHook(std::function<void(TComponent&, TControlProperty)> Hook) {
  UnviewedChangeHook = std::move(Hook);
}

bool SameText(const std::string& A, const std::string& B) {
  return A.size() == B.size() &&
         std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) { return LowerAscii(X) == LowerAscii(Y); });
}

TComponent::TComponent(TComponent* Owner, std::string Name) : Name_(std::move(Name)), Owner_(Owner) {
  if (Owner_) Owner_->Components_.push_back(this);
}

TComponent::~TComponent() {
  Notify(TControlProperty::Destroyed);
  if (Owner_) std::erase(Owner_->Components_, this);
  for (TComponent* Owned : Components_) Owned->Owner_ = nullptr;
}

TComponent* TComponent::FindComponent(const std::string& Name) const {
  if (Name.empty()) return nullptr;
  for (TComponent* Owned : Components_)
    if (SameText(Owned->Name_, Name)) return Owned;
  return nullptr;
}

void TComponent::Notify(TControlProperty Property) {
  if (View_)
    View_->Changed(*this, Property);
  else if (UnviewedChangeHook)
    UnviewedChangeHook(*this, Property);
}
