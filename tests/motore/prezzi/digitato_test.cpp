// A field's text read against the caption the field shows: the unit it names
// is accepted, any other word or a text that is no number is refused with
// the alert's text, a value in kW where the unit is CV is told in CV.
#include "motore/prezzi/digitato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace sp::prezzi {
namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();

std::string illeggibile(const std::string& citato) {
  return "Valore non leggibile: «" + citato + "». Scrivi solo il numero, per esempio 1.200 o 96,5";
}

struct Caso {
  const char* nome;
  const char* didascalia;
  std::string testo;
  double valore;                       // when read
  std::optional<std::string> rifiuto;  // the alert's text when refused

  friend void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }
};

class LeggiCampo : public ::testing::TestWithParam<Caso> {};

TEST_P(LeggiCampo, ReadsTheFieldsOwnUnitAndRefusesTheRest) {
  const Caso& c = GetParam();
  const Digitato d = leggiCampo(c.testo, c.didascalia);
  EXPECT_EQ(d.rifiuto, c.rifiuto);
  if (std::isnan(c.valore))
    EXPECT_TRUE(std::isnan(d.valore)) << d.valore;
  else
    EXPECT_EQ(d.valore, c.valore);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, LeggiCampo,
    ::testing::Values(
        // The caption's last word, case aside, however the caption is spaced.
        Caso{"cv_in_cv", "Potenza CV", "100 cv", 100, {}},
        Caso{"cv_glued", "Potenza CV", "100CV", 100, {}},
        Caso{"kg_after_two_blanks", "Peso  kg", "1.200 KG", 1200, {}},
        Caso{"kw_in_kw", "Potenza kW", "6,4 kW", 6.4, {}},
        Caso{"last_word_after_a_point", "Nun. ugelli", "12 ugelli", 12, {}},
        Caso{"first_of_a_or_b", "Volume mcubi o litri", "5 mcubi", 5, {}},
        Caso{"second_of_a_or_b", "Volume mcubi o litri", "5 Litri", 5, {}},
        Caso{"no_word", "Peso kg", " 1.200 ", 1200, {}},
        // Empty reads 0; a number that goes on with more reads NaN for the rules.
        Caso{"empty", "Peso kg", "", 0, {}}, Caso{"blank", "Peso kg", " \t ", 0, {}},
        Caso{"blank_between_groups", "Peso kg", "1 200", nan, {}},
        Caso{"two_words", "Peso kg", "1200 kg x", nan, {}},
        Caso{"exponent", "Potenza CV", "1e3", nan, {}},
        // Any other word after the number.
        Caso{"cv_in_kg", "Peso  kg", "300 CV", 0, illeggibile("300 CV")},
        Caso{"letter_glued", "Potenza kg", "12a", 0, illeggibile("12a")},
        Caso{"the_or_of_a_caption", "Volume mcubi o litri", "5 o", 0, illeggibile("5 o")},
        Caso{"a_word_before_the_unit", "Volume mcubi o litri", "5 Volume", 0,
             illeggibile("5 Volume")},
        Caso{"kw_is_not_kwe", "Potenza kWe", "0,5 kW", 0, illeggibile("0,5 kW")},
        Caso{"kwe_is_not_kw", "Potenza kW", "5 kWe", 0, illeggibile("5 kWe")},
        Caso{"kg_in_a_caption_of_none", "", "5 kg", 0, illeggibile("5 kg")},
        // No number at the start; blanks around are not quoted.
        Caso{"euro_first", "Peso kg", "  € 900 ", 0, illeggibile("€ 900")},
        Caso{"letters", "Peso kg", "abc", 0, illeggibile("abc")},
        Caso{"sign_alone", "Peso kg", "-", 0, illeggibile("-")},
        // kW where the unit is CV: told in CV, to one decimal, half to even.
        Caso{"kw_in_cv", "Potenza CV", "96,5 kW", 0,
             "Il valore va scritto in CV: 96,5 kW sono circa 131,2 CV"},
        Caso{"kw_in_cv_round", "Potenza CV", "100 kW", 0,
             "Il valore va scritto in CV: 100 kW sono circa 136 CV"},
        Caso{"kw_in_cv_any_case_grouped", "Potenza CV", "1.200KW", 0,
             "Il valore va scritto in CV: 1.200 kW sono circa 1.631,5 CV"}),
    [](const auto& riga) { return std::string(riga.param.nome); });

TEST(MessaggioIlleggibile, QuotesFortyCharactersNeverHalfOfOne) {
  const std::string a40 = [] {
    std::string s;
    for (int i = 0; i < 40; ++i)
      s += "à";
    return s;
  }();
  EXPECT_EQ(messaggioIlleggibile(a40), illeggibile(a40));
  EXPECT_EQ(messaggioIlleggibile(a40 + "b"), illeggibile(a40 + "…"));
  EXPECT_EQ(messaggioIlleggibile("  " + a40 + "\t"), illeggibile(a40));
  // A stray byte is one character: it is kept, and counted.
  const std::string x39 = std::string(39, 'x');
  EXPECT_EQ(messaggioIlleggibile("\xff" + x39 + "€"), illeggibile("\xff" + x39 + "…"));
  EXPECT_EQ(messaggioIlleggibile(x39 + "€€"), illeggibile(x39 + "€…"));
}

TEST(UnDecimale, RoundsTheShortestDecimalFormHalfToEven) {
  struct Riga {
    double valore, atteso;
  };
  for (const Riga r : {Riga{0.25, 0.2},
                       {0.35, 0.4},
                       {0.45, 0.4},
                       {0.05, 0},
                       {0.0500001, 0.1},
                       {9.95, 10},
                       {99.96, 100},
                       {131.2035, 131.2},
                       {135.96, 136},
                       {1.2, 1.2},
                       {7, 7},
                       {-0.25, -0.2},
                       {-9.96, -10},
                       {1e300, 1e300}}) {
    EXPECT_EQ(unDecimale(r.valore), r.atteso) << r.valore;
  }
  EXPECT_TRUE(std::isinf(unDecimale(std::numeric_limits<double>::infinity())));
}

}  // namespace
}  // namespace sp::prezzi
