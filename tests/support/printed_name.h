#pragma once
// Names a parameterised case by what its PrintTo says of it, so that a case reads the same in
// the test's name and in a failure: letters and digits stay (Czech ones without their accents),
// every other run of characters becomes one "_".
#include <cctype>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

struct TPrintedName {
  template <class TParam>
  std::string operator()(const testing::TestParamInfo<TParam>& Info) const {
    return NameOf(testing::PrintToString(Info.param), Info.index);
  }

  static std::string NameOf(std::string_view Printed, size_t Index) {
    // The two bytes of each accented letter in UTF-8, and the letter without the accent.
    static constexpr std::string_view Accented[] = {
        "á", "č", "ď", "é", "ě", "í", "ň", "ó", "ř", "š", "ť", "ú", "ů", "ý", "ž",
        "Á", "Č", "Ď", "É", "Ě", "Í", "Ň", "Ó", "Ř", "Š", "Ť", "Ú", "Ů", "Ý", "Ž"};
    static constexpr std::string_view Plain = "acdeeinorstuuyzACDEEINORSTUUYZ";
    std::string Name;
    for (size_t At = 0; At < Printed.size(); ++At) {
      char Letter = Printed[At];
      for (size_t Which = 0; Which < Plain.size(); ++Which)
        if (Printed.substr(At, 2) == Accented[Which]) {
          Letter = Plain[Which];
          ++At;
          break;
        }
      if (std::isalnum(static_cast<unsigned char>(Letter)) != 0) {
        Name += Letter;
      } else if (!Name.empty() && Name.back() != '_') {
        Name += '_';
      }
    }
    while (!Name.empty() && Name.back() == '_') Name.pop_back();
    return Name.empty() ? "case_" + std::to_string(Index) : Name;
  }
};
