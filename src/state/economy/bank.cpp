/*
 * Answers each bank question from the current State and changes nothing.
 */
#include "state/economy/bank.h"

#include "state/game_state.h"

namespace {

// Falls below zero once the debt exceeds the company value; both borrowing checks then fail.
int64_t Credit() { return State.CompanyValue - State.Debt; }

}  // namespace

bool MayBorrow(int64_t Amount) { return Amount > 0 && Amount <= Credit(); }

bool MayRepay(int64_t Amount) { return Amount > 0 && Amount <= State.Money && Amount <= State.Debt; }

bool MayBorrowTheMost() { return Credit() > 0; }

bool MayRepayEverything() { return State.Money > 0 && State.Debt > 0; }
