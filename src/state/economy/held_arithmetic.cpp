/*
 * Adds, multiplies and raises to powers with 64-bit saturation, using the compiler's overflow
 * checks.
 */
#include "state/economy/held_arithmetic.h"

#include <limits>

namespace {

constexpr int64_t Highest = std::numeric_limits<int64_t>::max();
constexpr int64_t Lowest = std::numeric_limits<int64_t>::min();

}  // namespace

int64_t HeldSum(int64_t A, int64_t B) {
  int64_t Sum = 0;
  if (!__builtin_add_overflow(A, B, &Sum)) return Sum;
  // Only two numbers of the same sign can overflow a sum, so B's sign gives the direction.
  return B > 0 ? Highest : Lowest;
}

int64_t HeldProduct(int64_t A, int64_t B) {
  int64_t Product = 0;
  if (!__builtin_mul_overflow(A, B, &Product)) return Product;
  // An overflowing product has no zero factor, so equal signs mean too high.
  return (A < 0) == (B < 0) ? Highest : Lowest;
}

int64_t HeldPower(int64_t Base, int Exponent) {
  int64_t Result = 1;
  for (int i = 0; i < Exponent; ++i) Result = HeldProduct(Result, Base);
  return Result;
}
