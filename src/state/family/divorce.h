#pragma once
// The divorce: a dialogue of boxes in which the player may bribe the judge, then as a rule the
// court. WantsToAbandon is true when it comes from abandoning the child of slot ChildIndex; the
// other callers pass false and any index.

void RunDivorce(int ChildIndex, bool WantsToAbandon);
