#pragma once
// A text on a form; the game also uses its click (the prompt line) and reads captions back.
#include "platform/controls/control.h"

class TLabel : public TControl {
 public:
  using TControl::TControl;

  TAlignment Alignment() const { return Alignment_; }
  void SetAlignment(TAlignment Value);
  bool Transparent() const { return Transparent_; }  // the parent shows through
  void SetTransparent(bool Value);
  bool AutoSize() const { return AutoSize_; }  // the view sizes it to its text
  void SetAutoSize(bool Value);

 private:
  TAlignment Alignment_ = taLeftJustify;
  bool Transparent_ = false;
  bool AutoSize_ = true;
};
