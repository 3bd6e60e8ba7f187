/*
 * Keeps the state of buttons and reports changes through Update or Notify. A click on a speed
 * button first settles the latch, which may release its siblings, and then runs either the bound
 * action or OnClick. Binding works in both directions: the button registers as a client, and the
 * action calls back to refresh it.
 */
#include "platform/controls/buttons.h"

#include <cerrno>

#include "platform/controls/actions.h"
#include "platform/file_error.h"
#include "platform/stamp_round.h"

void TButton::SetDefault(bool Value) { Update(Default_, Value, TControlProperty::Default); }
void TButton::SetCancel(bool Value) { Update(Cancel_, Value, TControlProperty::Cancel); }

void TGlyphButton::LoadGlyphFromFile(const std::string& FileName) {
  // The stamp is taken before any field changes, so a missing file leaves the old picture and its
  // stamp together.
  const std::optional<TFileStamp> Stamp = RoundFileStamp(FileName);
  if (!Stamp) ThrowFileError(FileName, ENOENT);
  Glyph_ = FileName;
  GlyphStamp_ = Stamp;
  // Notify instead of Update, because the same name may now stand for new file contents.
  Notify(TControlProperty::Glyph);
}

void TGlyphButton::ClearGlyph() {
  // Reset before Update, so that a view told of the change finds no stamp either.
  GlyphStamp_.reset();
  Update(Glyph_, std::string(), TControlProperty::Glyph);
}

TSpeedButton::~TSpeedButton() {
  if (Action_) Action_->RemoveClient(*this);
}

void TSpeedButton::ChangeDown(bool Value) {
  if (!Update(Down_, Value, TControlProperty::Down)) return;
  if (Down_) ReleaseOthersOfGroup();
}

void TSpeedButton::ReleaseOthersOfGroup() {
  if (GroupIndex_ == 0 || !Parent()) return;
  for (TControl* Sibling : Parent()->Controls()) {
    auto* Other = dynamic_cast<TSpeedButton*>(Sibling);
    // Writes the field through Update, since SetDown(false) would refuse to release a sibling
    // without AllowAllUp.
    if (Other && Other != this && Other->GroupIndex_ == GroupIndex_)
      Other->Update(Other->Down_, false, TControlProperty::Down);
  }
}

void TSpeedButton::SetDown(bool Value) {
  // Only latching is refused on group 0; a button that was down when its group became 0 can still
  // be released.
  if (GroupIndex_ == 0 && Value) return;
  if (Down_ && !Value && !AllowAllUp_ && GroupIndex_ != 0) return;  // only another button releases it
  ChangeDown(Value);
}

void TSpeedButton::SetGroupIndex(int Value) {
  if (!Update(GroupIndex_, Value, TControlProperty::GroupIndex)) return;
  if (Down_) ReleaseOthersOfGroup();
}

void TSpeedButton::SetAllowAllUp(bool Value) { Update(AllowAllUp_, Value, TControlProperty::AllowAllUp); }
void TSpeedButton::SetFlat(bool Value) { Update(Flat_, Value, TControlProperty::Flat); }

void TSpeedButton::SetAction(TAction* Value) {
  if (Value == Action_) return;
  if (Action_) Action_->RemoveClient(*this);
  Action_ = Value;
  if (Action_) {
    Action_->AddClient(*this);
    // Takes over the action's current state at once; later changes arrive through UpdateClients.
    // Unbinding leaves the last hint and enabled state in place.
    ActionChanged();
  }
  Notify(TControlProperty::Action);
}

void TSpeedButton::ActionChanged() {
  if (!Action_) return;
  SetHint(Action_->Hint());
  SetEnabled(Action_->Enabled());
}

void TSpeedButton::Clicked() {
  // SetDown may refuse to release a down button, but the action or OnClick below runs all the
  // same.
  if (GroupIndex_ != 0) SetDown(!Down_);
  if (Action_)
    Action_->Execute();
  else
    Fire(OnClick);
}
