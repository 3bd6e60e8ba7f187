#pragma once
// The children's slots: every per-child array holds slot 0 .. ChildCount - 1; the rest are clear.
#include <cstdint>

// The child of slot Index leaves the family: the later slots move down, the last used one is
// cleared in every array, ChildCount falls by one.
void RemoveChild(int Index);
// Every per-child array of the slot cleared (empty name, zeros).
void ClearChildSlot(int Index);
