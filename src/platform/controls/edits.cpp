/*
 * User input to the spin edit and the one-line edit is dropped unless AcceptsInput, then joins the
 * path that code assignments take, so both run OnChange alike. The spin edit stores text rather
 * than a number: Value parses and clamps it on each read, so new limits change what is read but
 * leave the text alone.
 */
#include "platform/controls/edits.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

#include "platform/cp1250.h"

namespace {
// The first MaxChars characters of a UTF-8 text (all of it when MaxChars is 0).
std::string CutToCharacters(const std::string& Text, int MaxChars) {
  if (MaxChars <= 0) return Text;
  int Seen = 0;
  for (size_t At = 0; At < Text.size(); ++At) {
    // Continuation bytes look like 10xxxxxx, so a cut never splits a character: "aéb" (4 bytes)
    // with MaxChars 2 stops at byte 3 and gives "aé".
    bool StartsCharacter = (static_cast<unsigned char>(Text[At]) & 0xC0) != 0x80;
    if (StartsCharacter && Seen++ == MaxChars) return Text.substr(0, At);
  }
  return Text;
}
}  // namespace

TSpinEdit::TSpinEdit(TComponent* Owner, std::string Name, TControl* Parent) : TControl(Owner, std::move(Name), Parent) {
  SetColor(clWindow);
}

// Equal limits, as by default, mean no range; std::clamp must not get a minimum above the maximum.
int TSpinEdit::Clamp(int Value) const { return MaxValue_ > MinValue_ ? std::clamp(Value, MinValue_, MaxValue_) : Value; }

int TSpinEdit::Value() const {
  int Parsed = 0;
  const char* End = Text_.data() + Text_.size();
  auto [Stop, Error] = std::from_chars(Text_.data(), End, Parsed);
  // Empty text, trailing characters ("12a") and int overflow all end here.
  if (Error != std::errc() || Stop != End) return MinValue_;
  return Clamp(Parsed);
}

void TSpinEdit::ChangeText(const std::string& Text) {
  // Text is compared, not numbers: SetValue(7) over "007" still notifies and runs OnChange.
  if (Text == Text_) return;
  Text_ = Text;
  Notify(TControlProperty::Value);
  Fire(OnChange);
}

void TSpinEdit::SetValue(int Value) { ChangeText(std::to_string(Clamp(Value))); }
void TSpinEdit::SetMinValue(int Value) { Update(MinValue_, Value, TControlProperty::MinValue); }
void TSpinEdit::SetMaxValue(int Value) { Update(MaxValue_, Value, TControlProperty::MaxValue); }
void TSpinEdit::SetMaxLength(int Value) { Update(MaxLength_, Value, TControlProperty::MaxLength); }

void TSpinEdit::SetIncrement(int Value) { Update(Increment_, Value, TControlProperty::Increment); }

void TSpinEdit::UserSetText(const std::string& Text) {
  if (AcceptsInput()) ChangeText(CutToCharacters(Text, MaxLength_));
}

void TSpinEdit::UserSetValue(int Value) {
  if (AcceptsInput()) SetValue(Value);
}

void TSpinEdit::UserStep(int Steps) {
  // 64 bits keep the product and sum from overflowing. Starting from the clamped Value, text "50"
  // with range 0..10 steps down to 9.
  const int64_t Stepped = static_cast<int64_t>(Value()) + static_cast<int64_t>(Steps) * Increment_;
  UserSetValue(static_cast<int>(std::clamp<int64_t>(Stepped, INT_MIN, INT_MAX)));
}

TEdit::TEdit(TComponent* Owner, std::string Name, TControl* Parent) : TControl(Owner, std::move(Name), Parent) {
  SetColor(clWindow);
}

void TEdit::SetText(const std::string& Value) {
  if (Update(Text_, Value, TControlProperty::Text)) Fire(OnChange);
}

void TEdit::SetMaxLength(int Value) { Update(MaxLength_, Value, TControlProperty::MaxLength); }

void TEdit::UserSetText(const std::string& Text) {
  // Filtering comes before the cut, so dropped characters use up none of MaxLength.
  if (AcceptsInput()) SetText(CutToCharacters(Cp1250Only_ ? KeepCp1250Characters(Text) : Text, MaxLength_));
}

TMemo::TMemo(TComponent* Owner, std::string Name, TControl* Parent)
    : TControl(Owner, std::move(Name), Parent), Lines_([this](const TStringsChange&) { Notify(TControlProperty::Lines); }) {
  SetColor(clWindow);
}

void TMemo::SetReadOnly(bool Value) { Update(ReadOnly_, Value, TControlProperty::ReadOnly); }
void TMemo::SetWordWrap(bool Value) { Update(WordWrap_, Value, TControlProperty::WordWrap); }
void TMemo::SetScrollBars(TScrollStyle Value) { Update(ScrollBars_, Value, TControlProperty::ScrollBars); }
