/*
 * Keeps the state of pictures and progress bars for their views. A progress bar's position is
 * forced back into its range after every change of either limit.
 */
#include "platform/controls/display.h"

#include <algorithm>

#include "platform/controls/required_file.h"

void TImage::LoadFromFile(const std::string& FileName) {
  // Checked before Picture_ is touched. Notify follows unconditionally, so loading the same name
  // again still reaches the view.
  RequireFile(FileName);
  Picture_ = FileName;
  Notify(TControlProperty::Picture);
}

void TImage::ClearPicture() { Update(Picture_, std::string(), TControlProperty::Picture); }
void TImage::SetCenter(bool Value) { Update(Center_, Value, TControlProperty::Center); }
void TImage::SetAutoSize(bool Value) { Update(AutoSize_, Value, TControlProperty::AutoSize); }

void TProgressBar::SetMin(int Value) {
  if (Update(Min_, Value, TControlProperty::Min)) ClampPosition();
}

void TProgressBar::SetMax(int Value) {
  if (Update(Max_, Value, TControlProperty::Max)) ClampPosition();
}

void TProgressBar::SetPosition(int Value) {
  // std::clamp needs ordered limits, so a Max below Min counts as Min: with Min 50 and Max 10 each
  // position becomes 50.
  Update(Position_, std::clamp(Value, Min_, std::max(Min_, Max_)), TControlProperty::Position);
}

// Sends the current value through the clamp again; the view hears of it only if it moved.
void TProgressBar::ClampPosition() { SetPosition(Position_); }
