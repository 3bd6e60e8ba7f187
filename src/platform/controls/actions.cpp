/*
 * Ties each action to the list that searches it by key and to the buttons that mirror it. A
 * changed hint or enabled state is pushed to the bound buttons, and the destructors of action and
 * list clear the pointers the other side holds, so neither keeps a link to a dead object.
 */
#include "platform/controls/actions.h"

#include <algorithm>

#include "platform/controls/buttons.h"

TAction::TAction(TComponent* Owner, std::string Name, TActionList& List)
    : TComponent(Owner, std::move(Name)), List_(&List) {
  List_->Actions_.push_back(this);
}

TAction::~TAction() {
  for (TSpeedButton* Client : Clients_) Client->ActionGone();
  if (List_) std::erase(List_->Actions_, this);
}

void TAction::SetHint(const std::string& Value) {
  if (Update(Hint_, Value, TControlProperty::Hint)) UpdateClients();
}

// Buttons copy only the hint and the enabled state, so a new key is not passed on to them.
void TAction::SetShortCut(TShortCut Value) { Update(ShortCut_, Value, TControlProperty::ShortCut); }

void TAction::SetEnabled(bool Value) {
  if (Update(Enabled_, Value, TControlProperty::Enabled)) UpdateClients();
}

bool TAction::Execute() {
  if (!Enabled_) return false;
  if (OnExecute) OnExecute(this);
  return true;
}

void TAction::AddClient(TSpeedButton& Button) {
  if (std::find(Clients_.begin(), Clients_.end(), &Button) == Clients_.end()) Clients_.push_back(&Button);
}

void TAction::RemoveClient(TSpeedButton& Button) { std::erase(Clients_, &Button); }

void TAction::UpdateClients() {
  for (TSpeedButton* Client : Clients_) Client->ActionChanged();
}

TActionList::~TActionList() {
  for (TAction* Action : Actions_) Action->List_ = nullptr;
}

bool TActionList::HandleShortCut(TShortCut Key) {
  // Actions without a key hold scNone, so this value would otherwise run the first enabled one of
  // them.
  if (Key == scNone) return false;
  // A disabled match does not end the search: with two actions on one key, the second runs while
  // the first is disabled.
  for (TAction* Action : Actions_)
    if (Action->ShortCut() == Key && Action->Execute()) return true;
  return false;
}
