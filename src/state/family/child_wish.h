#pragma once
// "Nové dítě": the fiancée or wife may agree, refuse, or (a fiancée) leave; then the conception
// attempt, which also finds out whether she is fertile.

void TryForChild();
void LoseFiancee();
void RejectChildWish();
void TryConception();
