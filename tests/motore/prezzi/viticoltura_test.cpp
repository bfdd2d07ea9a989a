// The vineyard machines: every row of every table at and just outside its
// bounds, the pairs without a row, and what the window shows for each.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "motore/prezzi/regole_prova.h"
#include "motore/stato/stato_scelte.h"

namespace sp::prezzi::prova {
namespace {

// The category, passed ahead of the type and subtype to every helper in this file. The
// self-propelled tests pass 0 in the same place.
constexpr std::int64_t kViticoltura = 2;

// Needs no window: each parameter is one priced range, and the instantiations below group them by
// machine type, 0 to 3.
class Viticoltura : public ::testing::TestWithParam<Intervallo> {};

TEST_P(Viticoltura, BothBoundsArePricedAndTheValuesJustOutsideAreRefused) {
  // The category is added here so that the rows carry only type and subtype.
  verificaIntervallo(kViticoltura, GetParam());
}

// Each row gives type, subtype, the two bounds, the refusal message, then the list price at the
// lower and at the upper bound. For the first, 10.461 * 125 + 3923 = 5230.625 and 10.461 * 450 +
// 3923 = 8630.45. Checking both ends pins the slope as well as the constant. The accessories cost
// 850 at either end, yet a mass outside 1 to 100 is still refused.
INSTANTIATE_TEST_SUITE_P(
    LavorazioneInterceppo, Viticoltura,
    ::testing::Values(Intervallo{"laterale_posteriore_anteriore_elettroidraulico", 0, 0, 125, 450,
                                 "Il valore digitato deve essere compreso tra 125 e 450 kg",
                                 10.461 * 125 + 3923, 10.461 * 450 + 3923},
                      Intervallo{"laterale_posteriore_anteriore_idraulico", 0, 1, 210, 500,
                                 "Il valore digitato deve essere compreso tra 210 e 500 kg",
                                 13.878 * 210 + 1383.3, 13.878 * 500 + 1383.3},
                      Intervallo{"laterale_bilaterale_meccanico", 0, 2, 400, 850,
                                 "Il valore digitato deve essere compreso tra 400 e 850 kg",
                                 4.0392 * 400 + 4971.3, 4.0392 * 850 + 4971.3},
                      Intervallo{"laterale_ventrale", 0, 3, 50, 400,
                                 "Il valore digitato deve essere compreso tra 50 e 400 kg",
                                 17.932 * 50 + 1659.8, 17.932 * 400 + 1659.8},
                      Intervallo{"bilaterale_elettroidraulico", 0, 4, 320, 850,
                                 "Il valore digitato deve essere compreso tra 320 e 850 kg",
                                 20.919 * 320 + 3414.3, 20.919 * 850 + 3414.3},
                      Intervallo{"bilaterale_idraulico", 0, 5, 350, 950,
                                 "Il valore digitato deve essere compreso tra 350 e 950 kg",
                                 13.837 * 350 + 4383.7, 13.837 * 950 + 4383.7},
                      Intervallo{"accessori_fixed", 0, 6, 1, 100,
                                 "Il valore digitato deve essere compreso tra 1 e 100 kg", 850,
                                 850}),
    nomeDelCaso<Intervallo>);

// Two of the three have a fixed price, so both ends expect the same figure and the mass only
// decides whether it is accepted. The third grows with the mass, from 21.037 * 275 + 3610.3 =
// 9395.475 upwards.
INSTANTIATE_TEST_SUITE_P(
    PrePotatrici, Viticoltura,
    ::testing::Values(Intervallo{"stralciatrici_trinciatrici_fixed", 1, 0, 1, 100,
                                 "Il valore digitato deve essere compreso tra 1 e 100 kg", 35000,
                                 35000},
                      Intervallo{"stralciatrici_fixed", 1, 1, 1, 100,
                                 "Il valore digitato deve essere compreso tra 1 e 100 kg", 13400,
                                 13400},
                      Intervallo{"pre_potatrici", 1, 2, 275, 740,
                                 "Il valore digitato deve essere compreso tra 275 e 740 kg",
                                 21.037 * 275 + 3610.3, 21.037 * 740 + 3610.3}),
    nomeDelCaso<Intervallo>);

// The constant of the side-mounted row is negative, but the lower bound keeps the price above
// zero: 32.391 * 50 - 114.11 = 1505.44.
INSTANTIATE_TEST_SUITE_P(
    Spollonatrici, Viticoltura,
    ::testing::Values(Intervallo{"bilaterali", 2, 0, 150, 390,
                                 "Il valore digitato deve essere compreso tra 150 e 390 kg",
                                 8.4059 * 150 + 6501.3, 8.4059 * 390 + 6501.3},
                      Intervallo{"laterali", 2, 1, 50, 190,
                                 "Il valore digitato deve essere compreso tra 50 e 190 kg",
                                 32.391 * 50 - 114.11, 32.391 * 190 - 114.11},
                      Intervallo{"scavallanti", 2, 2, 220, 800,
                                 "Il valore digitato deve essere compreso tra 220 e 800 kg",
                                 16.351 * 220 + 5278, 16.351 * 800 + 5278}),
    nomeDelCaso<Intervallo>);

// The name "scavallanti" is used by the previous group too. That is allowed, because names must be
// unique only within one instantiation, and the prefix tells the two apart.
INSTANTIATE_TEST_SUITE_P(
    Cimatrici, Viticoltura,
    ::testing::Values(Intervallo{"bilaterale_con_regolazioni_fixed", 3, 0, 1, 100,
                                 "Il valore digitato deve essere compreso tra 1 e 100 kg", 14500,
                                 14500},
                      Intervallo{"bilaterale_senza_regolazioni", 3, 1, 200, 320,
                                 "Il valore digitato deve essere compreso tra 200 e 320 kg",
                                 36.516 * 200 - 1525.1, 36.516 * 320 - 1525.1},
                      Intervallo{"laterale", 3, 2, 125, 500,
                                 "Il valore digitato deve essere compreso tra 125 e 500 kg",
                                 32.164 * 125 + 1156.3, 32.164 * 500 + 1156.3},
                      Intervallo{"scavallanti", 3, 3, 1, 1000,
                                 "Il valore digitato deve essere compreso tra 1 e 1000 kg",
                                 15.151 * 1 + 6001.9, 15.151 * 1000 + 6001.9}),
    nomeDelCaso<Intervallo>);

// A pair that names no row: nothing is read; the selection failure is said,
// never shown as a price of 0.
struct SenzaRegola {
  // Serves as the test name, so it follows GoogleTest's limits: letters, digits and underscores,
  // unique in the list.
  std::string nome;
  std::int64_t tipo = 0;
  std::int64_t sottotipo = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// SenzaRegola; otherwise a failure would not print the row's name.
void PrintTo(const SenzaRegola& c, std::ostream* os) {
  *os << c.nome;
}

class ViticolturaSenzaRegola : public ::testing::TestWithParam<SenzaRegola> {};

TEST_P(ViticolturaSenzaRegola, AlertsTheSelectionErrorWhateverIsTyped) {
  const SenzaRegola& c = GetParam();
  // 50 lies within several real ranges, such as 1 to 100, while 0 and NaN lie in none. The same
  // alert for all three shows that the pair alone decides the outcome.
  for (const double x : {0.0, 50.0, std::nan("")})
    EXPECT_TRUE(stessoEsito(esitoPer(kViticoltura, c.tipo, c.sottotipo, {x, 0}),
                            Esito::avviso("Errore di selezione")))
        << x;
}

// Subtype 6 is valid under type 0 and must not be accepted under type 1, whose last is 2. The next
// rows go one past the end of types 0, 2 and 3, and the rest put negative, missing or too large
// indexes in either position.
INSTANTIATE_TEST_SUITE_P(
    Coppie, ViticolturaSenzaRegola,
    ::testing::Values(SenzaRegola{"pre_potatrici_subtype_6_left_from_interceppo", 1, 6},
                      SenzaRegola{"interceppo_past_its_last_subtype", 0, 7},
                      SenzaRegola{"spollonatrici_past_their_last_subtype", 2, 3},
                      SenzaRegola{"cimatrici_past_their_last_subtype", 3, 4},
                      SenzaRegola{"negative_subtype", 0, -1},
                      SenzaRegola{"subtype_without_list", 0, kSenzaLista},
                      SenzaRegola{"machine_type_past_the_menu", 4, 0},
                      SenzaRegola{"negative_machine_type", -1, 0},
                      SenzaRegola{"machine_type_without_list", kSenzaLista, 0}),
    nomeDelCaso<SenzaRegola>);

class ViticolturaInFinestra : public InFinestra {};

// Follows one window through several calculations, with the displayed text spelled out each time.
TEST_F(ViticolturaInFinestra, APriceIsDiscountedFormattedAndShownWithoutAlert) {
  calcola(kViticoltura, 0, 0, "125", "7");
  // 5230.625 * 0.8 = 4184.5, shown as "4.184,5": point for thousands, comma for decimals, no
  // padding zeros.
  verificaListino((10.461 * 125 + 3923) * 0.8, "4.184,5");
  EXPECT_EQ(app.finestra.txtprima.text(), "125");

  calcola(kViticoltura, 0, 6, "50", "");
  verificaListino(850 * 0.8, "680");
  calcola(kViticoltura, 1, 1, "100", "");
  verificaListino(13400 * 0.8, "10.720");
  calcola(kViticoltura, 3, 3, "1000", "");
  verificaListino((15.151 * 1000 + 6001.9) * 0.8, "16.922,32");
  // The result is 1505.44 * 0.8 = 1204.352, and the text keeps all three decimals, so rounding to
  // cents would fail here.
  calcola(kViticoltura, 2, 1, "50", "");
  verificaListino((32.391 * 50 - 114.11) * 0.8, "1.204,352");
}

class ViticolturaSenzaPrezzo : public InFinestra, public ::testing::WithParamInterface<Dopo> {};

// Covers both ways of ending without a price, a refused mass and a pair without a row. They differ
// in the alert and in what the fields hold afterwards.
TEST_P(ViticolturaSenzaPrezzo, ShowsThePriceZero) {
  verificaSenzaPrezzo(kViticoltura, GetParam());
}

const std::vector<std::string> kErrore{"Errore di selezione"};
const std::vector<std::string> kDa1A100{"Il valore digitato deve essere compreso tra 1 e 100 kg"};
const std::vector<std::string> kDa125A450{
    "Il valore digitato deve essere compreso tra 125 e 450 kg"};

// Each row ends with the alerts and the texts expected in txtprima and txtseconda. "450,5" must be
// read as 450.5, just past the bound, and "1 200" must be refused rather than read as 1 or 1200.
// The "7" in the second field has to survive in every case.
INSTANTIATE_TEST_SUITE_P(
    Finestra, ViticolturaSenzaPrezzo,
    ::testing::Values(
        // A refused mass empties txtprima alone.
        Dopo{"elettroidraulico_just_above_with_comma", 0, 0, "450,5", "7", kDa125A450, "", "7"},
        Dopo{"elettroidraulico_just_below", 0, 0, "124", "7", kDa125A450, "", "7"},
        Dopo{"elettroidraulico_empty_field", 0, 0, "", "7", kDa125A450, "", "7"},
        Dopo{"elettroidraulico_not_a_number", 0, 0, "1 200", "7", kDa125A450, "", "7"},
        Dopo{"stralciatrici_101kg", 1, 1, "101", "", kDa1A100, "", ""},
        // A pair without a row: the alert, nothing emptied.
        Dopo{"subtype_6_left_under_pre_potatrici", 1, 6, "50", "7", kErrore, "50", "7"},
        Dopo{"subtype_not_chosen", 0, -1, "50", "", kErrore, "50", ""},
        Dopo{"machine_type_without_list", kSenzaLista, 0, "50", "", kErrore, "50", ""}),
    nomeDelCaso<Dopo>);

}  // namespace
}  // namespace sp::prezzi::prova
