#include "base/formato_numeri.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace sp::base {
namespace {

struct Caso {
  double valore;
  const char* atteso;
};

class FormatoItalianoTest : public ::testing::TestWithParam<Caso> {};

TEST_P(FormatoItalianoTest, FormatsWithItalianGroupingAndAtMostThreeDecimals) {
  NumberFormatter formato;
  formato.setNumberStyle(kNumberStyleDecimal);
  formato.setLocale("it_IT");
  EXPECT_EQ(formato.stringForObjectValue(GetParam().valore), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(Esempi, FormatoItalianoTest,
                         ::testing::Values(Caso{0, "0"}, Caso{290.48, "290,48"},
                                           Caso{527.532, "527,532"}, Caso{1248.42, "1.248,42"},
                                           Caso{12084, "12.084"}, Caso{80000000, "80.000.000"},
                                           // Half-even on the shortest decimal form of the double.
                                           Caso{0.0625, "0,062"}, Caso{0.0635, "0,064"},
                                           Caso{1.0005, "1"}, Caso{1.0015, "1,002"},
                                           Caso{2.5e-4, "0"}, Caso{-1234.5, "-1.234,5"},
                                           Caso{999.9996, "1.000"}, Caso{67961.552, "67.961,552"}));

// Without grouping, the same digits and rounding: the grouped text with its
// group separators dropped.
TEST_P(FormatoItalianoTest, UngroupedKeepsTheDigitsAndTheRounding) {
  NumberFormatter formato;
  formato.setNumberStyle(kNumberStyleDecimal);
  formato.setLocale("it_IT");
  formato.setUsesGroupingSeparator(false);
  std::string atteso = GetParam().atteso;
  std::erase(atteso, '.');
  EXPECT_EQ(formato.stringForObjectValue(GetParam().valore), atteso);
  // The shared grouped format is left as it was.
  NumberFormatter raggruppato;
  raggruppato.setLocale("it_IT");
  EXPECT_EQ(raggruppato.stringForObjectValue(GetParam().valore), GetParam().atteso);
}

// The formatter writes the common case itself, faster than ICU; ICU's own
// it_IT format is the reference it must match character for character,
// grouped and not, on the ties and carries of half-even rounding, at the edges
// of the hand-written range and on values of every magnitude.
TEST(FormatoItaliano, MatchesIcuOnEveryKindOfValue) {
  std::vector<double> valori{0.0,
                             -0.0,
                             0.0005,
                             0.0015,
                             0.0025,
                             0.00049999999999999,
                             0.00050000000000001,
                             9.9995,
                             99999.9995,
                             999999.9994999,
                             1e15 - 0.125,
                             1e15,
                             1e15 + 2,
                             1e300,
                             5e-324,
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             -0.0004,
                             -45683.892};
  std::mt19937_64 caso(20261219);
  for (int i = 0; i < 20000; ++i) {
    // Any bit pattern; a price of the rules' kind, to the tenth of a cent,
    // after the discount; a tie on the fourth decimal; any size up to 1e15.
    valori.push_back(std::bit_cast<double>(caso()));
    valori.push_back(static_cast<double>(caso() % 200000000) / 1000.0 * 0.8);
    valori.push_back(static_cast<double>(caso() % 20000000) * 0.0005);
    valori.push_back(std::ldexp(static_cast<double>(caso() >> 11), -static_cast<int>(caso() % 64)));
  }
  for (const bool raggruppa : {true, false}) {
    UErrorCode stato = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> icuFormat(
        icu::NumberFormat::createInstance(icu::Locale("it", "IT"), stato));
    ASSERT_TRUE(U_SUCCESS(stato));
    icuFormat->setGroupingUsed(raggruppa);
    NumberFormatter formato;
    formato.setLocale("it_IT");
    formato.setUsesGroupingSeparator(raggruppa);
    EXPECT_TRUE(formato.writesPlainFormItself()) << "grouped " << raggruppa;
    int diversi = 0;
    for (const double valore : valori) {
      icu::UnicodeString testo;
      icuFormat->format(valore, testo);
      std::string atteso;
      testo.toUTF8String(atteso);
      const std::string scritto = formato.stringForObjectValue(valore);
      if (scritto != atteso && ++diversi <= 10)
        ADD_FAILURE() << "value " << std::hexfloat << valore << " grouped " << raggruppa
                      << ": wrote \"" << scritto << "\", ICU \"" << atteso << "\"";
    }
    EXPECT_EQ(diversi, 0);
  }
}

}  // namespace
}  // namespace sp::base
