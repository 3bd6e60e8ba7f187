#pragma once
// The staff tab: the employee kind on show and the firing rule both its view and its count field
// follow.
#include <cstdint>
#include <optional>

class TForm1;

// The kind whose view button is down, or nothing.
std::optional<int> ShownEmployeeKind(TForm1& Form);
// The view button's figures of the kind, and its commands enabled by them.
void ShowEmployeeKind(TForm1& Form, int Kind);
// Count persons can be fired only from the kind's free persons (whole ones).
bool CanFireEmployees(int Kind, int64_t Count);
