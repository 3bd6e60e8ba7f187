#pragma once
// Controls that only show something: a picture and a progress bar.
#include <string>

#include "platform/controls/control.h"

class TImage : public TControl {
 public:
  using TControl::TControl;
  // The game path of the picture shown, empty when none.
  const std::string& Picture() const { return Picture_; }
  // Shows the picture file (the view is told even when the name is the same). A missing file
  // throws EInOutError and keeps the old picture; a view that cannot read the file may throw too.
  void LoadFromFile(const std::string& FileName);
  void ClearPicture();
  bool Center() const { return Center_; }  // picture centred in the control
  void SetCenter(bool Value);
  bool AutoSize() const { return AutoSize_; }  // the view sizes the control to the picture
  void SetAutoSize(bool Value);

 private:
  std::string Picture_;
  bool Center_ = false;
  bool AutoSize_ = false;
};

// Position is kept within Min..Max.
class TProgressBar : public TControl {
 public:
  using TControl::TControl;
  int Min() const { return Min_; }
  void SetMin(int Value);
  int Max() const { return Max_; }
  void SetMax(int Value);
  int Position() const { return Position_; }
  void SetPosition(int Value);

 private:
  void ClampPosition();

  int Min_ = 0;
  int Max_ = 100;
  int Position_ = 0;
};
