#pragma once
// What the bank allows for an amount asked (all in signed 64 bits): the enabled state of the
// money tab's bank buttons, and what each bank command checks again before it acts, since a
// button may still be enabled from a state that has changed since.
#include <cstdint>

bool MayBorrow(int64_t Amount);  // 0 < Amount <= CompanyValue - Debt
bool MayRepay(int64_t Amount);   // 0 < Amount <= Money and Amount <= Debt
bool MayBorrowTheMost();         // CompanyValue - Debt > 0
bool MayRepayEverything();       // Money > 0 and Debt > 0
