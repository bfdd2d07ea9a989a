// Bad texts typed into a real rule and calculated: each reads as the read
// step says and ends in a price or in the rule's alert, never in anything
// else; a text that only begins with a number is refused, never priced as
// its prefix. The rule is "Macchine forestali" / "Motoseghe professionali", 1 to
// 6,4 kW.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/lettura.h"
#include "finestra/modello/finestra_modello.h"
#include "finestra/riga_risultato.h"
#include "verifica/invarianti.h"

namespace sp {
namespace {

using namespace std::string_literals;

constexpr const char* kMessaggio = "Il valore digitato deve essere compreso tra 1 e 6,4 kW";

struct Caso {
  const char* nome;
  std::string testo;
  double letto;                       // what the read step makes of it
  std::optional<std::string> pulito;  // the clean text it prices like; none when refused

  friend void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }
};

// Chooses the chainsaw, types the text and calculates, checking the
// invariants after each action.
struct Motosega {
  explicit Motosega(const std::string& testo) {
    for (const Azione& azione :
         {Azione::scegli(0, 3), Azione::scegli(1, 1), Azione::scrivi(0, testo), Azione::calcola()})
      for (const auto& v : eseguiEVerifica(app, azione))
        ADD_FAILURE() << comeComando(azione) << ": " << v;
  }
  AppModello app;
};

class TestiCattivi : public ::testing::TestWithParam<Caso> {};

TEST_P(TestiCattivi, EndInAPriceOrTheRulesAlert) {
  const Caso& c = GetParam();
  const double letto = base::leggiNumero(c.testo);
  if (std::isnan(c.letto)) {
    EXPECT_TRUE(std::isnan(letto)) << letto;
  } else {
    EXPECT_EQ(letto, c.letto);
    EXPECT_EQ(std::signbit(letto), std::signbit(c.letto));
  }

  Motosega motosega(c.testo);
  const FinestraModello& f = motosega.app.finestra;
  ASSERT_EQ(f.popprimascelta.indexOfSelectedItem(), 1) << "the chainsaw is not chosen";
  if (c.pulito) {
    EXPECT_TRUE(f.alerts.mostrati.empty());
    EXPECT_GT(motosega.app.stato.prezzo, 0);
    const Motosega pulita(*c.pulito);
    EXPECT_EQ(f.prnquotaro.text(), pulita.app.finestra.prnquotaro.text());
    EXPECT_EQ(f.txtprima.text(), c.testo) << "a priced text stays as typed";
  } else {
    ASSERT_EQ(f.alerts.mostrati.size(), 1u);
    EXPECT_EQ(f.alerts.mostrati[0].messageText, "Attenzione");
    EXPECT_EQ(f.alerts.mostrati[0].informativeText, kMessaggio);
    EXPECT_EQ(motosega.app.stato.prezzo, 0);
    EXPECT_EQ(f.txtprima.text(), "");
    EXPECT_EQ(f.prnquotaro.text(), std::string(finestra::kPrefissoPrezzo) + "0");
  }
}

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();
const std::string kMegabyte = "1," + std::string(1 << 20, '5');

INSTANTIATE_TEST_SUITE_P(
    Casi, TestiCattivi,
    ::testing::Values(
        Caso{"empty", "", 0, {}}, Caso{"blanks_only", "   \t ", 0, {}}, Caso{"nan", "nan", 0, {}},
        Caso{"inf", "inf", 0, {}}, Caso{"negative_zero", "-0", -0.0, {}},
        Caso{"sign_alone", "+", 0, {}}, Caso{"negative_in_range_magnitude", "-3", -3, {}},
        Caso{"exponent_is_not_a_number", "1e999", nan, {}},
        Caso{"four_hundred_digits", std::string(400, '9'), inf, {}},
        Caso{"grouping_dot_groups_thousands", "1.500", 1500, {}},
        Caso{"decimal_point", "1.5", 1.5, "1,5"},
        Caso{"unit_after_the_number", "6,4 kW", 6.4, "6,4"},
        Caso{"unit_without_blank", "5kW", 5, "5"}, Caso{"blank_inside", "1 000", nan, {}},
        Caso{"two_separators", "12,5,3", nan, {}},
        Caso{"two_separators_in_range", "2,5,3", nan, {}},
        Caso{"arabic_indic_digit", "\xd9\xa3", 0, {}},
        Caso{"devanagari_digit", "\xe0\xa5\xab", 0, {}},
        Caso{"fullwidth_digit", "\xef\xbc\x93", 0, {}},
        Caso{"ascii_then_other_script", "3\xd9\xa3", nan, {}},
        Caso{"invalid_utf8_only", "\xff\xfe", 0, {}}, Caso{"invalid_utf8_after", "5\xff", nan, {}},
        Caso{"nul_after_the_number", "3\0 9"s, nan, {}},
        Caso{"nul_first",
             "\0"
             "3"s,
             0,
             {}},
        Caso{"one_megabyte_of_digits", kMegabyte, 1.5555555555555556, "1,5555555555555556"},
        Caso{"one_megabyte_of_letters", std::string(1 << 20, 'x'), 0, {}}),
    [](const auto& riga) { return std::string(riga.param.nome); });

}  // namespace
}  // namespace sp
