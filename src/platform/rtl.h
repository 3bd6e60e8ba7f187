#pragma once
// Run-time arithmetic the game relies on: its own random generator, rounding and number texts.
#include <cstdint>
#include <string>

// State of the linear congruential generator: seed := seed * 134775813 + 1 (mod 2^32).
extern uint32_t RandSeed;

// Advances the seed, then returns the high 32 bits of seed * N (0 <= result < N).
// Random(0) returns 0 and still advances the seed.
int32_t Random(int32_t N);

// Called after every draw with its range and result; tests use it to see which draws a rule
// makes. nullptr (the default) watches nothing. Returns the watcher it replaces, so that one
// watcher can hand each draw on to the one it stands in for.
using TDrawWatcher = void (*)(int32_t Range, int32_t Result);
TDrawWatcher SetDrawWatcher(TDrawWatcher Watcher);

// Seeds the generator from the time of day of the current clock (milliseconds since midnight).
void Randomize();

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Round and Trunc throw std::range_error for NaN and for results outside int64.
int64_t Round(double X);
// Towards zero.
int64_t Trunc(double X);
double Power(double Base, double Exponent);

// Plain decimal, minus sign only when negative, no separators.
std::string IntToStr(int64_t Value);

// General float format with one significant digit (halves away from zero) and a decimal comma;
// plain from 0,0001 to 9, otherwise scientific without "+" or leading exponent zeros:
// 0.6 -> "0,6", 1 -> "1", 2.5 -> "3", 9.6 -> "1E1", 10 -> "1E1", 0.05 -> "0,05", 0.00005 -> "5E-5".
std::string FloatToStrG1(double Value);

// The same general format with 15 significant digits, trailing zeros dropped:
// 0.4 -> "0,4", 1.5 -> "1,5", 7 -> "7", 1E15 -> "1E15".
std::string FloatToStr(double Value);
