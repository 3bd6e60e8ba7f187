#pragma once
// The player gives a child away: a single player simply pays; a fiancée or wife allows it,
// refuses it or answers with a divorce, by her popularity, wealth and intelligence.

void AbandonChild(int Index);
