/*
 * Keeps a selection index in step with a list of items that can change under it. Each list control
 * hands its TStrings a callback, so any reported edit of the items comes back to ItemsChanged,
 * which tells the view and then corrects the index. User input goes through the UserSelect methods
 * or Clicked, which check or follow an input check before they change state and run handlers.
 */
#include "platform/controls/choices.h"

#include <algorithm>

namespace {
// An index that names an item, or -1.
int ValidIndex(int Index, const TStrings& Items) { return Index >= 0 && Index < Items.Count() ? Index : -1; }

// The selected index of a list after its items changed: a new list has none, deleting an item
// keeps the selected one (or drops the selection when it was the one deleted).
int SelectionAfter(const TStringsChange& Change, int Selected) {
  // Selected is still the index from before the change. With 3 selected, deleting item 1 gives 2,
  // deleting item 3 gives -1 and deleting item 5 leaves 3.
  switch (Change.Kind) {
    case TStringsChange::Clear:
    case TStringsChange::Assign: return -1;
    case TStringsChange::Delete:
      if (Change.Index == Selected) return -1;
      return Change.Index < Selected ? Selected - 1 : Selected;
    case TStringsChange::Set:
    case TStringsChange::Add: break;
  }
  return Selected;
}
}  // namespace

void TCheckBox::SetChecked(bool Value) { Update(Checked_, Value, TControlProperty::Checked); }

void TCheckBox::Clicked() {
  // Toggled first, so OnClick reads the new state.
  SetChecked(!Checked_);
  Fire(OnClick);
}

TRadioGroup::TRadioGroup(TComponent* Owner, std::string Name, TControl* Parent)
    : TControl(Owner, std::move(Name), Parent), Items_([this](const TStringsChange& Change) { ItemsChanged(Change); }) {}

void TRadioGroup::SetItemIndex(int Value) {
  // Out-of-range values go to the nearest end: with three items 7 becomes 2 and -5 becomes -1. An
  // empty list leaves only -1.
  Value = std::clamp(Value, -1, Items_.Count() - 1);
  if (Update(ItemIndex_, Value, TControlProperty::ItemIndex)) Fire(OnClick);
}

void TRadioGroup::SetColumns(int Value) { Update(Columns_, std::max(Value, 1), TControlProperty::Columns); }

void TRadioGroup::UserSelect(int Index) {
  if (AcceptsInput()) SetItemIndex(Index);
}

void TRadioGroup::ItemsChanged(const TStringsChange&) {
  // The view hears of the new items before the index, so it can look up the index in the new list.
  // Update is used below, not SetItemIndex, so a correction does not run OnClick.
  Notify(TControlProperty::Items);
  // Replaced captions keep the selection; only an index past the end is pulled back.
  Update(ItemIndex_, std::min(ItemIndex_, Items_.Count() - 1), TControlProperty::ItemIndex);
}

TListBox::TListBox(TComponent* Owner, std::string Name, TControl* Parent)
    : TControl(Owner, std::move(Name), Parent), Items_([this](const TStringsChange& Change) { ItemsChanged(Change); }) {
  // An own colour turns ParentColor off, so the list does not take on its parent's background.
  SetColor(clWindow);
}

void TListBox::SetItemIndex(int Value) {
  Update(ItemIndex_, ValidIndex(Value, Items_), TControlProperty::ItemIndex);
}

void TListBox::SetItemHeight(int Value) { Update(ItemHeight_, Value, TControlProperty::ItemHeight); }

void TListBox::UserSelect(int Index) {
  // An index outside the list is ignored here, whereas SetItemIndex would clear the selection.
  if (!AcceptsInput() || ValidIndex(Index, Items_) < 0) return;
  SetItemIndex(Index);
  Fire(OnClick);
}

void TListBox::ItemsChanged(const TStringsChange& Change) {
  Notify(TControlProperty::Items);
  Update(ItemIndex_, SelectionAfter(Change, ItemIndex_), TControlProperty::ItemIndex);
}

TComboBox::TComboBox(TComponent* Owner, std::string Name, TControl* Parent)
    : TControl(Owner, std::move(Name), Parent), Items_([this](const TStringsChange& Change) { ItemsChanged(Change); }) {
  SetColor(clWindow);
}

bool TComboBox::ChangeIndex(int Value) {
  Value = ValidIndex(Value, Items_);
  // Text is compared separately from the index: when the selected item is renamed, the index stays
  // equal but Text still changes. The result reports the index alone, so UserSelect runs OnChange
  // only for a different item, with both fields already set.
  Update(Text_, Value < 0 ? std::string() : Items_[Value], TControlProperty::Text);
  return Update(ItemIndex_, Value, TControlProperty::ItemIndex);
}

void TComboBox::SetItemIndex(int Value) { ChangeIndex(Value); }

void TComboBox::SetDropDownCount(int Value) { Update(DropDownCount_, Value, TControlProperty::DropDownCount); }

void TComboBox::UserSelect(int Index) {
  if (AcceptsInput() && ValidIndex(Index, Items_) >= 0 && ChangeIndex(Index)) Fire(OnChange);
}

void TComboBox::ItemsChanged(const TStringsChange& Change) {
  Notify(TControlProperty::Items);
  ChangeIndex(SelectionAfter(Change, ItemIndex_));  // also brings Text up to date
}
