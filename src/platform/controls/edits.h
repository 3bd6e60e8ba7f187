#pragma once
// Fields the player types into: spin edit (a number), edit (one line), memo (lines of text).
#include <string>

#include "platform/controls/control.h"
#include "platform/controls/strings.h"

// A number field. Assigning a different Value (from code or by the user) runs OnChange; the value
// is kept within MinValue..MaxValue when MaxValue > MinValue.
class TSpinEdit : public TControl {
 public:
  TSpinEdit(TComponent* Owner, std::string Name, TControl* Parent = nullptr);

  // The number in the field; text that is not a number reads as MinValue.
  int Value() const;
  void SetValue(int Value);
  int MinValue() const { return MinValue_; }
  void SetMinValue(int Value);
  int MaxValue() const { return MaxValue_; }
  void SetMaxValue(int Value);
  int MaxLength() const { return MaxLength_; }  // characters the user may type; 0 no limit
  void SetMaxLength(int Value);
  int Increment() const { return Increment_; }  // what one press of the arrows adds or takes
  void SetIncrement(int Value);
  const std::string& Text() const { return Text_; }
  TNotifyEvent OnChange;

  // The user typed: the text (cut to MaxLength) replaces the field; OnChange runs when it differs.
  void UserSetText(const std::string& Text);
  // The user stepped or typed a number: as SetValue.
  void UserSetValue(int Value);
  // The user pressed the arrows Steps times (down when negative): Value plus Steps increments,
  // kept within the range, also from a text that is empty or out of the range.
  void UserStep(int Steps);

 private:
  int Clamp(int Value) const;
  void ChangeText(const std::string& Text);

  std::string Text_ = "0";
  int MinValue_ = 0;
  int MaxValue_ = 0;
  int MaxLength_ = 0;
  int Increment_ = 1;
};

// A one-line field. A different Text (from code or typed) runs OnChange.
class TEdit : public TControl {
 public:
  TEdit(TComponent* Owner, std::string Name, TControl* Parent = nullptr);

  const std::string& Text() const { return Text_; }
  void SetText(const std::string& Value);
  int MaxLength() const { return MaxLength_; }  // characters the user may type; 0 no limit
  void SetMaxLength(int Value);
  // Names saved in code page 1250 files: what the user types keeps only what the code page holds.
  bool Cp1250Only() const { return Cp1250Only_; }
  void SetCp1250Only(bool Value) { Cp1250Only_ = Value; }
  TNotifyEvent OnChange;
  // The user typed: without what the code page cannot hold when Cp1250Only, cut to MaxLength
  // characters (UTF-8 aware), then as SetText.
  void UserSetText(const std::string& Text);

 private:
  std::string Text_;
  int MaxLength_ = 0;
  bool Cp1250Only_ = false;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// Lines of text; the game only fills and clears it.
class TMemo : public TControl {
 public:
  TMemo(TComponent* Owner, std::string Name, TControl* Parent = nullptr);

  TStrings& Lines() { return Lines_; }
  const TStrings& Lines() const { return Lines_; }
  bool ReadOnly() const { return ReadOnly_; }
  void SetReadOnly(bool Value);
  bool WordWrap() const { return WordWrap_; }
  void SetWordWrap(bool Value);
  TScrollStyle ScrollBars() const { return ScrollBars_; }
  void SetScrollBars(TScrollStyle Value);

 private:
  TStrings Lines_;
  bool ReadOnly_ = false;
  bool WordWrap_ = true;
  TScrollStyle ScrollBars_ = ssNone;
};
