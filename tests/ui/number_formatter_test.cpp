#include "ui/number_formatter.h"

#include <gtest/gtest.h>

#include <string>

namespace sp::ui {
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

}  // namespace
}  // namespace sp::ui
