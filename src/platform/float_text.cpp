#include <cmath>
#include <cstdio>
#include <string>

#include "platform/rtl.h"

namespace {

// Decimal digits d1 d2 ... of a value d1,d2... x 10^Exponent, without trailing zeros.
struct TDecimal {
  std::string Digits;
  int Exponent = 0;
};

// The magnitude rounded to Precision significant digits, halves away from zero. The digits come
// from the double's correctly rounded 15-digit expansion, so that 0.35 counts as the 0.35 it was
// written as and not as 0.34999999999999997.
TDecimal ToDecimal(double Magnitude, int Precision) {
  constexpr int DoubleDigits = 15;
  char Buffer[32];
  std::snprintf(Buffer, sizeof Buffer, "%.*e", DoubleDigits - 1, Magnitude);
  const std::string Text = Buffer;  // "d.dddddddddddddde+XX"
  TDecimal Result;
  Result.Digits = Text.substr(0, 1) + Text.substr(2, DoubleDigits - 1);
  Result.Exponent = std::stoi(Text.substr(Text.find('e') + 1));

  if (Precision < DoubleDigits) {
    const bool Up = Result.Digits[Precision] >= '5';
    Result.Digits.resize(Precision);
    int i = Precision - 1;
    for (; Up && i >= 0 && Result.Digits[i] == '9'; --i) Result.Digits[i] = '0';
    if (Up && i >= 0) {
      ++Result.Digits[i];
    } else if (Up) {
      Result.Digits.insert(Result.Digits.begin(), '1');
      Result.Digits.pop_back();
      ++Result.Exponent;
    }
  }
  while (Result.Digits.size() > 1 && Result.Digits.back() == '0') Result.Digits.pop_back();
  return Result;
}

std::string Scientific(const TDecimal& D) {
  std::string Text = D.Digits.substr(0, 1);
  if (D.Digits.size() > 1) Text.append(",").append(D.Digits, 1);
  return Text + "E" + std::to_string(D.Exponent);
}

std::string Plain(const TDecimal& D) {
  if (D.Exponent < 0) return "0," + std::string(-D.Exponent - 1, '0') + D.Digits;
  const size_t IntegerDigits = D.Exponent + 1;
  if (D.Digits.size() <= IntegerDigits) return D.Digits + std::string(IntegerDigits - D.Digits.size(), '0');
  return D.Digits.substr(0, IntegerDigits) + "," + D.Digits.substr(IntegerDigits);
}

// The general float format: plain notation from 0,0001 up to Precision integer digits,
// scientific otherwise; decimal comma.
std::string FormatGeneral(double Value, int Precision) {
  if (std::isnan(Value)) return "NAN";
  const std::string Sign = std::signbit(Value) && Value != 0.0 ? "-" : "";
  if (std::isinf(Value)) return Sign + "INF";
  if (Value == 0.0) return "0";
  const TDecimal D = ToDecimal(std::fabs(Value), Precision);
  const bool UsePlain = D.Exponent >= -4 && D.Exponent < Precision;
  return Sign + (UsePlain ? Plain(D) : Scientific(D));
}

}  // namespace

std::string FloatToStrG1(double Value) { return FormatGeneral(Value, 1); }

std::string FloatToStr(double Value) { return FormatGeneral(Value, 15); }
