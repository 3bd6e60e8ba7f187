#pragma once
// Push buttons, picture buttons and latching speed buttons.
#include <optional>
#include <string>

#include "platform/controls/control.h"
#include "platform/file_stamp.h"

class TAction;

class TButton : public TControl {
 public:
  using TControl::TControl;
  bool Default() const { return Default_; }  // pressed by Enter in its form
  void SetDefault(bool Value);
  bool Cancel() const { return Cancel_; }  // pressed by Escape in its form
  void SetCancel(bool Value);

 private:
  bool Default_ = false;
  bool Cancel_ = false;
};

// A control that shows a picture file (a bitmap under "Bmp\Menu\").
class TGlyphButton : public TControl {
 public:
  using TControl::TControl;
  // The game path of the picture, empty when none.
  const std::string& Glyph() const { return Glyph_; }
  // The picture file as it was on disk at the last load (none without a picture): a view that
  // shows this very file already need not read it again. A load in a rebuild's TFileStampRound
  // takes the stamp kept while its folder reported no change.
  const std::optional<TFileStamp>& GlyphStamp() const { return GlyphStamp_; }
  // Loads the picture anew (the view is told even when the name is the same). A missing file
  // throws EInOutError and keeps the old picture; a view that cannot read the file may throw too.
  void LoadGlyphFromFile(const std::string& FileName);
  void ClearGlyph();

 private:
  std::string Glyph_;
  std::optional<TFileStamp> GlyphStamp_;
};

class TBitBtn : public TGlyphButton {
 public:
  using TGlyphButton::TGlyphButton;
};

// Group index 0: a push button that never stays down. Group g > 0: a click latches it down and
// releases every other speed button of group g under the same parent; with AllowAllUp a click on
// a down button releases it (without AllowAllUp a down button stays down). OnClick runs after Down
// has changed. Bound to an action, the button takes its hint and enabled state from the action
// and a click executes the action instead of OnClick.
class TSpeedButton : public TGlyphButton {
 public:
  using TGlyphButton::TGlyphButton;
  ~TSpeedButton() override;

  bool Down() const { return Down_; }
  // From code: latches and releases like a click but runs no handler; ignored on group 0.
  void SetDown(bool Value);
  int GroupIndex() const { return GroupIndex_; }
  // Keeps Down; a down button releases the others of its new group.
  void SetGroupIndex(int Value);
  bool AllowAllUp() const { return AllowAllUp_; }
  void SetAllowAllUp(bool Value);
  bool Flat() const { return Flat_; }
  void SetFlat(bool Value);

  TAction* Action() const { return Action_; }
  void SetAction(TAction* Value);  // nullptr unbinds
  // Called by the bound action when its hint or enabled state changed.
  void ActionChanged();
  // Called by the bound action as it dies: the button keeps its state and forgets the action.
  void ActionGone() { Action_ = nullptr; }

 protected:
  void Clicked() override;

 private:
  void ReleaseOthersOfGroup();
  void ChangeDown(bool Value);

  bool Down_ = false;
  int GroupIndex_ = 0;
  bool AllowAllUp_ = false;
  bool Flat_ = false;
  TAction* Action_ = nullptr;
};
