// The operating machines through the window: what a price, a rejected value
// and a pair without a rule leave in the fields, the result line and the
// alert.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "finestra/modello/finestra_modello.h"

namespace sp {
namespace {

// The amount follows the trailing space directly, so the tests compare the whole result line, for
// example this text plus "484,84".
const std::string kLunga = "Prezzo di riferimento con scontistica applicata € ";

// Every test gets its own AppModello. Within one test the fields, the state and the alerts carry
// over from one calcola call to the next.
class Operatrici : public ::testing::Test {
 protected:
  // Writes the category, type and sub-type straight into the state instead of going through the
  // menus, so a test can also use a pair such as (3, -1). It then fills both fields and clicks the
  // window's button of the same name, which runs the real handler.
  void calcola(std::int64_t tipo, std::int64_t sottotipo, const std::string& prima,
               const std::string& seconda) {
    app.stato.scelta = 1;
    app.stato.primascelta = tipo;
    app.stato.secondascelta = sottotipo;
    app.finestra.txtprima.setStringValue(prima);
    app.finestra.txtseconda.setStringValue(seconda);
    app.finestra.calcola.click();
  }

  AppModello app;
};

TEST_F(Operatrici, APriceIsDiscountedAndShownWithoutAlert) {
  calcola(0, 0, "85", "");
  // The doubles are compared exactly, so regrouping the factors could change the last bit and fail
  // the test. 7.13 * 85 is 606.05, and 0.8 of that is 484.84.
  EXPECT_EQ(app.stato.prezzo, 7.13 * 85 * 0.8);
  EXPECT_EQ(app.stato.prezzostampa, "484,84");
  EXPECT_EQ(app.finestra.prnquotaro.text(), kLunga + "484,84");
  EXPECT_EQ(app.finestra.txtprima.text(), "85");
  EXPECT_TRUE(app.finestra.alerts.mostrati.empty());

  // A typed decimal comma, between two pieces: the lower piece prices it.
  calcola(4, 3, "599,5", "");
  // 21.224 * 599.5 + 176 is 12899.788, and 0.8 of that is 10319.8304. The state keeps the
  // unrounded price, while the line shows two decimals and a dot for the thousands.
  EXPECT_EQ(app.stato.prezzo, (21.224 * 599.5 + 176) * 0.8);
  EXPECT_EQ(app.finestra.prnquotaro.text(), kLunga + "10.319,83");

  // Here the second field counts too: 7483.8 + 15881 + 4 * 6040.11 is 47525.24, which becomes
  // 38020.192 after the factor 0.8.
  calcola(3, 7, "1000", "4");
  EXPECT_EQ(app.stato.prezzo, (7.4838 * 1000 + 15881 + 6040.11 * 4) * 0.8);
  EXPECT_TRUE(app.finestra.alerts.mostrati.empty());
}

// A rejected value and what the window shows afterwards.
struct Rifiuto {
  std::string nome;
  std::int64_t tipo = 0;
  std::int64_t sottotipo = 0;
  std::string prima, seconda;
  std::string messaggio;
  // The expected contents of the two fields after the click. Only the one that failed its check is
  // empty; the other keeps its input, even when that is out of range too.
  std::string primaDopo, secondaDopo;
};

// googletest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const Rifiuto& r, std::ostream* os) {
  *os << r.nome;
}

class RifiutoInFinestra : public Operatrici, public ::testing::WithParamInterface<Rifiuto> {};

TEST_P(RifiutoInFinestra, EmptiesOnlyTheFieldThatFailedAndShowsOneMessage) {
  const Rifiuto& r = GetParam();
  // A leftover price, so that the 0 expected below proves that a rejection resets it.
  app.stato.prezzo = 55;
  calcola(r.tipo, r.sottotipo, r.prima, r.seconda);
  // ASSERT rather than EXPECT, because the next lines read element 0, which an empty list does not
  // have.
  ASSERT_EQ(app.finestra.alerts.mostrati.size(), 1U);
  EXPECT_EQ(app.finestra.alerts.mostrati[0].messageText, "Attenzione");
  EXPECT_EQ(app.finestra.alerts.mostrati[0].alertStyle, 2);
  EXPECT_EQ(app.finestra.alerts.mostrati[0].informativeText, r.messaggio);
  EXPECT_EQ(app.finestra.txtprima.text(), r.primaDopo);
  EXPECT_EQ(app.finestra.txtseconda.text(), r.secondaDopo);
  EXPECT_EQ(app.stato.prezzo, 0);
  EXPECT_EQ(app.stato.prezzostampa, "0");
  EXPECT_EQ(app.finestra.prnquotaro.text(), kLunga + "0");
}

// Several values sit just outside a limit: 3001 against 3000, 1,89 against 1,9, 29 against 30.
// Where both fields are wrong, the one emptied shows which check runs first: the nozzles for pair
// (3, 7), the mass for pair (8, 1). The messages are compared character by character, including
// the double space in the trailer text. The case names become test names, so they must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Operatrici, RifiutoInFinestra,
    ::testing::Values(
        Rifiuto{"aratri_empty_field", 0, 0, "", "7",
                "Il valore digitato deve essere compreso tra 85 e 3000 kg", "", "7"},
        Rifiuto{"aratri_3001kg", 0, 0, "3001", "7",
                "Il valore digitato deve essere compreso tra 85 e 3000 kg", "", "7"},
        Rifiuto{"a_righe_1_89m", 1, 0, "1,89", "",
                "Il valore digitato deve essere compreso tra 1,9 e 6 m", "", ""},
        Rifiuto{"tunnel_no_nozzles", 3, 7, "5000", "",
                "Il valore digitato deve essere compreso tra 1 e 8 ugelli", "5000", ""},
        Rifiuto{"tunnel_200dmcubi", 3, 7, "200", "4",
                "Il valore digitato deve essere compreso tra 300 e 3200 dmcubi", "", "4"},
        Rifiuto{"tunnel_both_wrong_nozzles_first", 3, 7, "200", "9",
                "Il valore digitato deve essere compreso tra 1 e 8 ugelli", "200", ""},
        Rifiuto{"bracci_29kg", 8, 1, "29", "2",
                "Il valore digitato deve essere compreso tra 30 e 1750 kg", "", "2"},
        Rifiuto{"bracci_both_wrong_mass_first", 8, 1, "29", "9",
                "Il valore digitato deve essere compreso tra 30 e 1750 kg", "", "9"},
        Rifiuto{"bracci_no_reach", 8, 1, "300", "",
                "Il valore digitato deve essere compreso tra 1 e 7 m", "300", ""},
        Rifiuto{"rotoimballatrici_20000kg", 4, 1, "20000", "3",
                "Il valore digitato deve essere compreso tra 400 e 7000 kg", "", "3"},
        Rifiuto{"rimorchi_1_asse_1851kg", 7, 0, "1851", "",
                "Il valore digitato deve essere compreso tra 450 kg e  1850 kg", "", ""}),
    [](const auto& riga) { return riga.param.nome; });

// A pair without a rule: an alert, and the fields keep what was typed.
struct SenzaRegola {
  std::string nome;
  std::int64_t tipo = 0;
  std::int64_t sottotipo = 0;
};

void PrintTo(const SenzaRegola& s, std::ostream* os) {
  *os << s.nome;
}

class SelezioneInFinestra : public Operatrici, public ::testing::WithParamInterface<SenzaRegola> {};

TEST_P(SelezioneInFinestra, AlertsWithoutEmptyingAnything) {
  const SenzaRegola& s = GetParam();
  app.stato.prezzo = 55;
  // Both fields are filled, so that emptying either one would show.
  calcola(s.tipo, s.sottotipo, "1000", "4");
  ASSERT_EQ(app.finestra.alerts.mostrati.size(), 1U);
  EXPECT_EQ(app.finestra.alerts.mostrati[0].messageText, "Attenzione");
  EXPECT_EQ(app.finestra.alerts.mostrati[0].informativeText, "Errore di selezione");
  EXPECT_EQ(app.finestra.txtprima.text(), "1000");
  EXPECT_EQ(app.finestra.txtseconda.text(), "4");
  EXPECT_EQ(app.stato.prezzo, 0);
  EXPECT_EQ(app.finestra.prnquotaro.text(), kLunga + "0");
}

// Both ways of missing a rule are covered: a known type with a sub-type it does not price, even a
// negative one, and a type that has no rules.
INSTANTIATE_TEST_SUITE_P(Operatrici, SelezioneInFinestra,
                         ::testing::Values(SenzaRegola{"semina_sub_type_4", 1, 4},
                                           SenzaRegola{"difesa_sub_type_minus_1", 3, -1},
                                           SenzaRegola{"irrigazione_sub_type_1", 6, 1},
                                           SenzaRegola{"machine_type_9", 9, 0},
                                           SenzaRegola{"machine_type_121", kSenzaLista, 0}),
                         [](const auto& riga) { return riga.param.nome; });

}  // namespace
}  // namespace sp
