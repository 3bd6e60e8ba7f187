/*
 * A panel keeps a pointer to its bar and passes each real change up to it, where it becomes a
 * Panels notification that does not say which panel changed. Panels are created and owned by the
 * bar.
 */
#include "platform/controls/status_bar.h"

#include <stdexcept>
#include <utility>

template <class T>
void TStatusPanel::Change(T& Field, const T& Value) {
  // An equal value stops here, so the bar is not told.
  if (Field == Value) return;
  Field = Value;
  Bar_->PanelChanged();
}

void TStatusPanel::SetText(const std::string& Value) { Change(Text_, Value); }
void TStatusPanel::SetWidth(int Value) { Change(Width_, Value); }
void TStatusPanel::SetAlignment(TAlignment Value) { Change(Alignment_, Value); }

TStatusBar::TStatusBar(TComponent* Owner, std::string Name, TControl* Parent)
    : TControl(Owner, std::move(Name), Parent) {
  SetFont(TFont{});
  SetColor(clBtnFace);
}

TStatusPanel& TStatusBar::AddPanel(const std::string& Text, int Width, TAlignment Alignment) {
  // The panel's constructor is private, which std::make_unique could not call.
  Panels_.push_back(std::unique_ptr<TStatusPanel>(new TStatusPanel(*this)));
  TStatusPanel& Panel = *Panels_.back();
  // Writing the fields directly, not through the setters, gives one notification for the whole
  // panel.
  Panel.Text_ = Text;
  Panel.Width_ = Width;
  Panel.Alignment_ = Alignment;
  PanelChanged();
  return Panel;
}

TStatusPanel& TStatusBar::Panels(int Index) {
  // The bounds check stays in the const overload alone.
  return const_cast<TStatusPanel&>(static_cast<const TStatusBar&>(*this).Panels(Index));
}

const TStatusPanel& TStatusBar::Panels(int Index) const {
  if (Index < 0 || Index >= PanelCount())
    throw std::out_of_range("Status panel index out of bounds (" + std::to_string(Index) + ")");
  return *Panels_[Index];
}

void TStatusBar::SetSimplePanel(bool Value) { Update(SimplePanel_, Value, TControlProperty::SimplePanel); }
void TStatusBar::SetSimpleText(const std::string& Value) { Update(SimpleText_, Value, TControlProperty::SimpleText); }
