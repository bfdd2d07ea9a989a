// Bad texts typed into a real rule and calculated: each reads as the read
// step says and ends in a price, in the rule's alert or in the alert that the
// text cannot be read, never in anything else; a text that only begins with a
// number is refused, never priced as its prefix, and a text that is no number
// is said so and kept. The rule is "Macchine forestali" / "Motoseghe
// professionali", "Potenza kW", 1 to 6,4 kW.
#include <gtest/gtest.h>

#include <algorithm>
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

enum class Fine { prezzo, rifiuto, illeggibile };

struct Caso {
  const char* nome;
  std::string testo;
  double letto;  // what the read step makes of it
  Fine fine;
  std::string pulito = {};  // the clean text it prices like, for a price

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

// The unreadable text's alert: the text without blanks around, past 40
// characters its first 40 and an ellipsis.
std::string illeggibile(const std::string& testo) {
  std::string citato = testo.substr(0, testo.find_last_not_of(" \t") + 1);
  citato = citato.substr(std::min(citato.find_first_not_of(" \t"), citato.size()));
  if (citato.size() > 40) citato = citato.substr(0, 40) + "\xe2\x80\xa6";
  return "Valore non leggibile: \xc2\xab" + citato +
         "\xc2\xbb. Scrivi solo il numero, per esempio 1.200 o 96,5";
}

class TestiCattivi : public ::testing::TestWithParam<Caso> {};

TEST_P(TestiCattivi, EndInAPriceTheRulesAlertOrTheUnreadableOne) {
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
  if (c.fine == Fine::prezzo) {
    EXPECT_TRUE(f.alerts.mostrati.empty());
    EXPECT_GT(motosega.app.stato.prezzo, 0);
    const Motosega pulita(c.pulito);
    EXPECT_EQ(f.prnquotaro.text(), pulita.app.finestra.prnquotaro.text());
    EXPECT_EQ(f.txtprima.text(), c.testo) << "a priced text stays as typed";
    return;
  }
  ASSERT_EQ(f.alerts.mostrati.size(), 1u);
  EXPECT_EQ(f.alerts.mostrati[0].messageText, "Attenzione");
  EXPECT_EQ(motosega.app.stato.prezzo, 0);
  EXPECT_EQ(f.prnquotaro.text(), std::string(finestra::kPrefissoPrezzo) + "0");
  if (c.fine == Fine::rifiuto) {
    EXPECT_EQ(f.alerts.mostrati[0].informativeText, kMessaggio);
    EXPECT_EQ(f.txtprima.text(), "");
  } else {
    EXPECT_EQ(f.alerts.mostrati[0].informativeText, illeggibile(c.testo));
    EXPECT_EQ(f.txtprima.text(), c.testo) << "an unreadable text stays for the user to see";
  }
}

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();
const std::string kMegabyte = "1," + std::string(1 << 20, '5');

INSTANTIATE_TEST_SUITE_P(
    Casi, TestiCattivi,
    ::testing::Values(
        Caso{"empty", "", 0, Fine::rifiuto}, Caso{"blanks_only", "   \t ", 0, Fine::rifiuto},
        Caso{"nan", "nan", 0, Fine::illeggibile}, Caso{"inf", "inf", 0, Fine::illeggibile},
        Caso{"negative_zero", "-0", -0.0, Fine::rifiuto},
        Caso{"sign_alone", "+", 0, Fine::illeggibile},
        Caso{"negative_in_range_magnitude", "-3", -3, Fine::rifiuto},
        Caso{"exponent_is_not_a_number", "1e999", nan, Fine::rifiuto},
        Caso{"four_hundred_digits", std::string(400, '9'), inf, Fine::rifiuto},
        Caso{"grouping_dot_groups_thousands", "1.500", 1500, Fine::rifiuto},
        Caso{"decimal_point", "1.5", 1.5, Fine::prezzo, "1,5"},
        Caso{"unit_after_the_number", "6,4 kW", 6.4, Fine::prezzo, "6,4"},
        Caso{"unit_without_blank", "5kW", 5, Fine::prezzo, "5"},
        Caso{"unit_in_other_case", "5 KW", 5, Fine::prezzo, "5"},
        Caso{"unit_of_another_field", "5 kg", 5, Fine::illeggibile},
        Caso{"horsepower_in_a_kilowatt_field", "5 CV", 5, Fine::illeggibile},
        Caso{"letter_glued_to_the_number", "5a", 5, Fine::illeggibile},
        Caso{"blank_inside", "1 000", nan, Fine::rifiuto},
        Caso{"two_separators", "12,5,3", nan, Fine::rifiuto},
        Caso{"two_separators_in_range", "2,5,3", nan, Fine::rifiuto},
        Caso{"euro_first", "\xe2\x82\xac 5", 0, Fine::illeggibile},
        Caso{"arabic_indic_digit", "\xd9\xa3", 0, Fine::illeggibile},
        Caso{"devanagari_digit", "\xe0\xa5\xab", 0, Fine::illeggibile},
        Caso{"fullwidth_digit", "\xef\xbc\x93", 0, Fine::illeggibile},
        Caso{"ascii_then_other_script", "3\xd9\xa3", nan, Fine::rifiuto},
        Caso{"invalid_utf8_only", "\xff\xfe", 0, Fine::illeggibile},
        Caso{"invalid_utf8_after", "5\xff", nan, Fine::rifiuto},
        Caso{"nul_after_the_number", "3\0 9"s, nan, Fine::rifiuto},
        Caso{"nul_first",
             "\0"
             "3"s,
             0, Fine::illeggibile},
        Caso{"one_megabyte_of_digits", kMegabyte, 1.5555555555555556, Fine::prezzo,
             "1,5555555555555556"},
        Caso{"one_megabyte_of_letters", std::string(1 << 20, 'x'), 0, Fine::illeggibile}),
    [](const auto& riga) { return std::string(riga.param.nome); });

}  // namespace
}  // namespace sp
