/*
 * Checks how leggiNumero turns typed text into a double. A table of named cases feeds one
 * parameterized test, which compares both value and sign; two separate tests cover rounding and
 * very long input. Together they fix the rules: leading ASCII blanks are skipped, point and comma
 * both mark decimals, reading stops at the first character that does not fit, and text without a
 * number gives 0.
 */
#include "ui/lettura.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace sp::ui {
namespace {

struct Caso {
  const char* nome;
  std::string testo;
  double atteso;
};

class LetturaTest : public ::testing::TestWithParam<Caso> {};

TEST_P(LetturaTest, ReadsTheLongestNumericPrefix) {
  const Caso& c = GetParam();
  const double letto = leggiNumero(c.testo);
  EXPECT_EQ(letto, c.atteso) << "text: \"" << c.testo << "\"";
  // -0.0 == 0.0 is true, so the comparison above cannot tell them apart; the sign bit can.
  EXPECT_EQ(std::signbit(letto), std::signbit(c.atteso)) << "text: \"" << c.testo << "\"";
}

const double inf = std::numeric_limits<double>::infinity();

// Two literals are split on purpose: "\xa0" directly followed by 42 would be read as one longer
// hex escape, and "\0" followed by 34 as the octal escape \034. The length 5 keeps the NUL and the
// digits after it.
INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaTest,
    ::testing::Values(
        Caso{"empty", "", 0}, Caso{"blanks_only", "   ", 0}, Caso{"integer", "100", 100},
        Caso{"decimal_point", "3.7", 3.7}, Caso{"decimal_comma", "3,7", 3.7},
        Caso{"negative_comma", "-3,25", -3.25}, Caso{"plus_sign", "+5", 5},
        Caso{"trailing_separator", "5.", 5}, Caso{"leading_separator", ",5", 0.5},
        Caso{"sign_alone", "-", 0}, Caso{"separator_alone", ",", 0},
        Caso{"sign_and_separator", "-.", 0}, Caso{"no_exponent", "1e3", 1},
        Caso{"unit_after", "6,4 kW", 6.4}, Caso{"grouping_dot_is_decimal", "1.500", 1.5},
        Caso{"second_separator_ends", "12,5,3", 12.5},
        Caso{"leading_ascii_space", " \t\n\v\f\r42", 42},
        Caso{"non_ascii_blank_stops",
             "\xc2\xa0"
             "42",
             0},
        Caso{"text_first", "abc12", 0}, Caso{"nan_is_text", "nan", 0},
        Caso{"inf_is_text", "inf", 0}, Caso{"negative_zero", "-0", -0.0},
        Caso{"blank_after_sign", "- 5", 0}, Caso{"double_sign", "--5", 0},
        Caso{"nearest_double", "0.1", 0.1}, Caso{"huge_is_infinite", std::string(400, '9'), inf},
        Caso{"huge_negative", "-" + std::string(400, '9'), -inf},
        Caso{"tiny_is_zero", "0," + std::string(400, '0') + "1", 0},
        Caso{"tiny_negative_is_negative_zero", "-0." + std::string(400, '0') + "1", -0.0},
        Caso{"nul_ends_number",
             std::string("12\0"
                         "34",
                         5),
             12},
        Caso{"arabic_indic_digits", "\xd9\xa3", 0}),
    [](const auto& riga) { return std::string(riga.param.nome); });

TEST(Lettura, LongMantissaRoundsToTheNearestDouble) {
  // 2^53 + 1 lies halfway between two doubles and rounds to even.
  EXPECT_EQ(leggiNumero("9007199254740993"), 9007199254740992.0);
  EXPECT_EQ(leggiNumero("1" + std::string(300, '0')), 1e300);
}

TEST(Lettura, OneMegabyteOfDigitsReads) {
  // 1048576 decimals, far more than a double can hold; the extra digits must neither fail nor
  // disturb the result.
  const std::string lungo = "1," + std::string(1 << 20, '5');
  EXPECT_DOUBLE_EQ(leggiNumero(lungo), 1.5555555555555556);
}

}  // namespace
}  // namespace sp::ui
