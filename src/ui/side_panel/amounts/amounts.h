#pragma once
// How the side panel reads its amount fields, and the one rule for a handler that corrects its
// own field: the assignment does not run the handler again.
#include <cstdint>
#include <optional>

class TSpinEdit;

// The number typed in the field, unclamped; nothing when the text is empty or not a number.
std::optional<int64_t> TypedNumber(const TSpinEdit& Field);
// The amount a command would use: the field's value, or nothing when the text is empty, not a
// number or below the field's minimum (such a text offers no amount at all).
std::optional<int64_t> OfferedAmount(const TSpinEdit& Field);

// Sets the field from inside its own change handler; the change it causes is not handled again.
void AssignOwnValue(TSpinEdit& Field, int Value);
// True while AssignOwnValue is setting this field: its change handler returns at once.
bool AssigningOwnValue(const TSpinEdit& Field);
