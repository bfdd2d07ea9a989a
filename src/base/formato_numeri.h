// base: groundwork beside the engine, Italian numbers read and written, files saved whole.
//
// The number formatter of the result line: ICU's decimal format of a locale.
//
// For "it_IT": groups of three digits separated by ".", decimal ",", at most
// three fraction digits, half-even rounding, trailing zeros dropped. Building
// an ICU formatter is costly, so each locale's format is built once, on first
// use, and shared; it is immutable. Using one is not cheap either: a plain
// decimal format like it_IT's is written by hand from the symbols and sizes
// ICU gives, where ICU itself writes the same characters on the values tried
// when the format is built.
#pragma once

#include <string>
#include <string_view>

namespace sp::base {

inline constexpr int kNumberStyleDecimal = 1;

class NumberFormatter {
 public:
  // The decimal style is the only one this program uses; others are refused.
  void setNumberStyle(int style);
  void setLocale(std::string_view locale);
  // On by default; off, the same digits and rounding without separators
  // between groups ("1248,42"), for files that other programs read.
  void setUsesGroupingSeparator(bool uses);
  std::string stringForObjectValue(double value) const;
  // Whether finite values from 0 to 10^15 are written by hand, not by ICU.
  bool writesPlainFormItself() const;

  struct Format;

 private:
  std::string locale_ = "it_IT";
  bool raggruppa_ = true;
  const Format* format_ = nullptr;

  const Format& formato() const;  // it_IT's until a locale is set
};

}  // namespace sp::base
