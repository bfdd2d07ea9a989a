/*
 * Checks how text typed by an Italian becomes a double. A table of named cases feeds one
 * parameterized test, which reads each text through both leggi and leggiNumero, requires the two
 * to agree, then compares kind, unit, value and sign with the row. Two further tests cover long
 * digit strings: exact rounding, and an input of a megabyte.
 */
#include "base/lettura.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace sp::base {
namespace {

using Tipo = Lettura::Tipo;

struct Caso {
  const char* nome;
  std::string testo;
  double atteso;
  // The defaults suit a plain number without a unit. Rows expecting NaN keep them too: text that
  // starts as a number but goes on wrongly, such as "1e3", is still of kind numero, while "abc12"
  // is illeggibile with value 0.
  Tipo tipo = Tipo::numero;
  std::string_view unita = {};
};

class LetturaTest : public ::testing::TestWithParam<Caso> {};

TEST_P(LetturaTest, ReadsANumberAsAnItalianWritesIt) {
  const Caso& c = GetParam();
  const Lettura lettura = leggi(c.testo);
  EXPECT_EQ(lettura.tipo, c.tipo) << "text: \"" << c.testo << "\"";
  EXPECT_EQ(lettura.unita, c.unita) << "text: \"" << c.testo << "\"";
  const double letto = leggiNumero(c.testo);
  // NaN never equals itself, so two NaN readings need their own test to count as agreement.
  EXPECT_TRUE(std::isnan(lettura.valore) ? std::isnan(letto) : letto == lettura.valore);
  if (std::isnan(c.atteso)) {
    EXPECT_TRUE(std::isnan(letto)) << "text: \"" << c.testo << "\" read " << letto;
    // The comparisons below would fail on NaN even when it is expected.
    return;
  }
  EXPECT_EQ(letto, c.atteso) << "text: \"" << c.testo << "\"";
  // -0.0 equals 0.0, so only the sign bit shows that "-0" kept its minus.
  EXPECT_EQ(std::signbit(letto), std::signbit(c.atteso)) << "text: \"" << c.testo << "\"";
}

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// `prima`, `cifre` copies of `cifra`, then `dopo`.
std::string lungo(std::string prima, std::size_t cifre, char cifra, std::string_view dopo = {}) {
  // The count goes before the character; swapped, the two would still compile through implicit
  // conversions and build another string.
  prima.append(cifre, cifra);
  prima += dopo;
  return prima;
}

// A single point groups thousands only after one to three digits, not a lone zero, and before
// exactly three: "1.200" is 1200, but "1.2000" is 1.2, "1234.567" is 1234.567 and "0.750" is 0.75.
// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores. Some literals are split because an escape would otherwise swallow the
// digits after it, and the text with a NUL inside needs its length, 5, given.
INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaTest,
    ::testing::Values(
        // Nothing, or only blanks: empty, 0.
        Caso{"empty", "", 0, Tipo::vuoto}, Caso{"blanks_only", " \t\n\v\f\r", 0, Tipo::vuoto},
        // No number at the start: unreadable, 0.
        Caso{"sign_alone", "-", 0, Tipo::illeggibile},
        Caso{"separator_alone", ",", 0, Tipo::illeggibile},
        Caso{"sign_and_separator", "-.", 0, Tipo::illeggibile},
        Caso{"text_first", "abc12", 0, Tipo::illeggibile},
        Caso{"euro_first", "\xe2\x82\xac 900", 0, Tipo::illeggibile},
        Caso{"nan_is_text", "nan", 0, Tipo::illeggibile},
        Caso{"inf_is_text", "inf", 0, Tipo::illeggibile},
        Caso{"blank_after_sign", "- 5", 0, Tipo::illeggibile},
        Caso{"double_sign", "--5", 0, Tipo::illeggibile},
        Caso{"non_ascii_blank_first",
             "\xc2\xa0"
             "42",
             0, Tipo::illeggibile},
        Caso{"arabic_indic_digits", "\xd9\xa3", 0, Tipo::illeggibile},
        // Plain numbers, with a comma or a point.
        Caso{"integer", "100", 100}, Caso{"decimal_point", "3.7", 3.7},
        Caso{"decimal_comma", "6,4", 6.4}, Caso{"negative_comma", "-3,25", -3.25},
        Caso{"plus_sign", "+5", 5}, Caso{"trailing_comma", "5,", 5},
        Caso{"trailing_point", "5.", 5}, Caso{"leading_separator", ",5", 0.5},
        Caso{"leading_zero_point", "0.750", 0.75}, Caso{"two_decimals_point", "1.20", 1.2},
        Caso{"four_digits_after_point", "1.2000", 1.2},
        Caso{"four_digits_before_point", "1234.567", 1234.567},
        Caso{"leading_ascii_space", " \t\n\v\f\r42", 42}, Caso{"negative_zero", "-0", -0.0},
        Caso{"nearest_double", "0.1", 0.1},
        // Grouped by thousands.
        Caso{"grouped_thousands", "1.200", 1200},
        Caso{"grouped_with_decimals", "12.500,75", 12500.75},
        Caso{"grouped_millions", "1.200.500", 1200500}, Caso{"grouped_negative", "-1.200", -1200},
        Caso{"grouped_with_unit", "1.200 kg", 1200, Tipo::numero, "kg"},
        Caso{"grouped_trailing_comma", "1.200,", 1200},
        // A word after the number, handed back as it is written.
        Caso{"unit_after", "6,4 kW", 6.4, Tipo::numero, "kW"},
        Caso{"unit_without_blank", "100CV", 100, Tipo::numero, "CV"},
        Caso{"unit_and_blanks", "  1200 kg  ", 1200, Tipo::numero, "kg"},
        Caso{"letter_glued", "12a", 12, Tipo::numero, "a"}, Caso{"trailing_newline", "100\n", 100},
        // A number followed by anything else is not a number.
        Caso{"blank_between_groups", "1 200", nan}, Caso{"apostrophe_groups", "1'200", nan},
        Caso{"exponent", "1e3", nan}, Caso{"group_then_point", "1.200.5", nan},
        Caso{"two_commas", "12,5,3", nan}, Caso{"english_grouping", "1,200.50", nan},
        Caso{"two_words", "1200 kg x", nan}, Caso{"euro_after", "100 \xe2\x82\xac", nan},
        Caso{"hex", "0x1A", nan}, Caso{"sign_after", "5-", nan},
        Caso{"nul_inside",
             std::string("12\0"
                         "34",
                         5),
             nan},
        // Magnitudes beyond a double.
        Caso{"huge_is_infinite", std::string(400, '9'), inf},
        Caso{"huge_negative", lungo("-", 400, '9'), -inf},
        Caso{"tiny_is_zero", lungo("0,", 400, '0', "1"), 0},
        Caso{"tiny_negative_is_negative_zero", lungo("-0.", 400, '0', "1"), -0.0}),
    [](const auto& riga) { return std::string(riga.param.nome); });

TEST(Lettura, LongMantissaRoundsToTheNearestDouble) {
  // 2^53 + 1 lies halfway between two doubles and rounds to even.
  EXPECT_EQ(leggiNumero("9007199254740993"), 9007199254740992.0);
  // A 1 and 300 zeros must give the same double as the literal, with no error built up digit by
  // digit.
  EXPECT_EQ(leggiNumero("1" + std::string(300, '0')), 1e300);
}

TEST(Lettura, OneMegabyteOfDigitsReads) {
  // The comma is the decimal mark, so 1,048,576 fives follow it and the value stays near 1.56
  // however many are read.
  const std::string lungo = "1," + std::string(1 << 20, '5');
  EXPECT_DOUBLE_EQ(leggiNumero(lungo), 1.5555555555555556);
}

}  // namespace
}  // namespace sp::base
