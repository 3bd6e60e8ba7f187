/*
 * Parses a field's text as a whole number or not at all, and keeps a stack of the fields that code
 * is setting, so that a change handler can tell its own correction from the player's typing.
 */
#include "ui/side_panel/amounts/amounts.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "platform/controls/edits.h"

namespace {

std::vector<const TSpinEdit*>& FieldsBeingAssigned() {
  static std::vector<const TSpinEdit*> Fields;
  return Fields;
}

}  // namespace

std::optional<int64_t> TypedNumber(const TSpinEdit& Field) {
  const std::string& Text = Field.Text();
  int64_t Number = 0;
  const char* End = Text.data() + Text.size();
  // from_chars skips no blanks and stops at the first foreign character, so "12a" leaves Stop
  // short of End and yields no number.
  auto [Stop, Error] = std::from_chars(Text.data(), End, Number);
  if (Text.empty() || Error != std::errc() || Stop != End) return std::nullopt;
  return Number;
}

std::optional<int64_t> OfferedAmount(const TSpinEdit& Field) {
  const std::optional<int64_t> Typed = TypedNumber(Field);
  if (!Typed || *Typed < Field.MinValue()) return std::nullopt;
  return Field.Value();
}

void AssignOwnValue(TSpinEdit& Field, int Value) {
  std::vector<const TSpinEdit*>& Fields = FieldsBeingAssigned();
  Fields.push_back(&Field);
  try {
    Field.SetValue(Value);
  } catch (...) {
    // The entry must go on failure too, or the field's handler would ignore later typing.
    Fields.pop_back();
    throw;
  }
  Fields.pop_back();
}

bool AssigningOwnValue(const TSpinEdit& Field) {
  const std::vector<const TSpinEdit*>& Fields = FieldsBeingAssigned();
  return std::find(Fields.begin(), Fields.end(), &Field) != Fields.end();
}
