#pragma once
// The divorce court: the player's standing after the bribe dialogue, adjusted by wealth, the
// abandoned child, the wife's proven fertility, the temples and the government, decides the
// wife's share of the property and how many unmarried children the player must give up.
#include <cstdint>

struct TDivorceCase {
  int ChildIndex = 0;
  bool WantsToAbandon = false;
  bool PartnerWasFertile = false;  // as it was before the divorce began
};

// Score -2..2, higher is better for the player.
void HoldDivorceCourt(int Score, const TDivorceCase& Case);
// The court's verdict: V / Divisor of the net worth V (toward zero), and
// Trunc(Unmarried / ChildDivisor) children given up.
void ApplyCourtVerdict(int Divisor, const char* ShareText, double ChildDivisor, int Unmarried);
// Passes over the unmarried children, asking about each, until Count are given up. A pass that
// finds no unmarried child ends it.
void GiveUpChildren(int Count);
