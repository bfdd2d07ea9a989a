// The forestry machines: the one-value rows at and just outside their bounds,
// the wood chippers' two checks in order, and the machine types outside the
// menu, which only raise an alert.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "motore/prezzi/regole_prova.h"
#include "motore/stato/stato_scelte.h"

namespace sp::prezzi::prova {
namespace {

// Each machine is tested on one or both of two paths. The direct path hands numbers to the rule
// and compares the outcome, so it sees the list price before any discount. The window path gives
// texts to calcola, then looks at the discounted and formatted line, the alerts and what the
// fields still hold. Both paths use this family index and share some of the message texts, so a
// changed bound has to be changed in the rows, the messages and the window cases together.
constexpr std::int64_t kForestali = 3;
constexpr double kInfinito = std::numeric_limits<double>::infinity();

// Shared by both wood chippers, types 3 and 4, because their mass ranges are the same.
const std::string kKg = "Il valore digitato deve essere compreso tra 130 e 18000 kg";
const std::string kMm = "Il valore digitato deve essere compreso tra 130 e 800 mm";
// The message writes the bound with a decimal comma, while the row below holds it as 6.4; the
// window case types 6,41 to land just above it.
const std::string kKw = "Il valore digitato deve essere compreso tra 1 e 6,4 kW";
// Used for the empty field: an empty text reads 0, which is below 800.
const std::string kPinze = "Il valore digitato deve essere compreso tra 800 e 2322 mm";

class Forestali : public ::testing::TestWithParam<Intervallo> {};

TEST_P(Forestali, BothBoundsArePricedAndTheValuesJustOutsideAreRefused) {
  verificaIntervallo(kForestali, GetParam());
}

// The sub-type index is not read: rows carry one left over from elsewhere.
INSTANTIATE_TEST_SUITE_P(
    UnValore, Forestali,
    ::testing::Values(Intervallo{"pinze_per_tronchi_mm", 0, 5, 800, 2322,
                                 "Il valore digitato deve essere compreso tra 800 e 2322 mm",
                                 4.5348 * 800 - 3323.8, 4.5348 * 2322 - 3323.8},
                      Intervallo{"motoseghe_professionali_kw", 1, 0, 1, 6.4,
                                 "Il valore digitato deve essere compreso tra 1 e 6,4 kW",
                                 207.99 * 1 + 126.95, 207.99 * 6.4 + 126.95},
                      Intervallo{"decespugliatori_e_trincia_kg", 2, kSenzaLista, 110, 4500,
                                 "Il valore digitato deve essere compreso tra 110 e 4500 kg",
                                 14.806 * 110 - 318.41, 14.806 * 4500 - 318.41}),
    nomeDelCaso<Intervallo>);

// A wood chipper with a mass x and a diameter y.
struct DueValori {
  std::string nome;
  std::int64_t tipo = 0;
  double x = 0;
  double y = 0;
  // Holds either a list price or a refusal; a refusal names both the message and the field that
  // failed.
  Esito atteso;
};

// googletest finds this by the type's namespace; without it a failing case would be shown as raw
// bytes.
void PrintTo(const DueValori& c, std::ostream* os) {
  *os << c.nome;
}

class Cippatrici : public ::testing::TestWithParam<DueValori> {};

TEST_P(Cippatrici, CheckTheMassThenTheDiameterAndEmptyTheOneThatFailed) {
  const DueValori& c = GetParam();
  EXPECT_TRUE(stessoEsito(esitoPer(kForestali, c.tipo, 0, {c.x, c.y}), c.atteso));
}

// Has to stay below kKg: objects at namespace scope in one file are initialised in the order they
// are declared, and this one copies or refers to that text.
const Esito kMassaFuori = Esito::rifiuto(kKg, Campo::txtprima);
const Esito kDiametroFuori = Esito::rifiuto(kMm, Campo::txtseconda);

// For 1000 kg and 200 mm the price is 11622 + 18300 - 3776.34 = 26145.66. The NaN diameter matters
// because every ordered comparison with NaN is false: a check asking whether the value is below or
// above the range would let it through.
INSTANTIATE_TEST_SUITE_P(
    MotoreIndipendente, Cippatrici,
    ::testing::Values(
        DueValori{"priced_1000kg_200mm", 3, 1000, 200,
                  Esito::listino(58.11 * 200 + 18.3 * 1000 - 3776.34)},
        DueValori{"priced_at_both_lower_bounds", 3, 130, 130,
                  Esito::listino(58.11 * 130 + 18.3 * 130 - 3776.34)},
        DueValori{"priced_at_both_upper_bounds", 3, 18000, 800,
                  Esito::listino(58.11 * 800 + 18.3 * 18000 - 3776.34)},
        DueValori{"mass_just_below", 3, std::nextafter(130.0, 0.0), 200, kMassaFuori},
        DueValori{"mass_just_above", 3, std::nextafter(18000.0, kInfinito), 200, kMassaFuori},
        DueValori{"diameter_just_below", 3, 1000, std::nextafter(130.0, 0.0), kDiametroFuori},
        DueValori{"diameter_just_above", 3, 1000, std::nextafter(800.0, kInfinito), kDiametroFuori},
        DueValori{"diameter_not_a_number", 3, 1000, std::nan(""), kDiametroFuori},
        DueValori{"both_refused_mass_first", 3, 0, 0, kMassaFuori}),
    nomeDelCaso<DueValori>);

// Same ranges as type 3, other coefficients: 1000 kg and 200 mm give 10920 + 11640 - 4120.88 =
// 18439.12, so mixing up the two types shows in the price alone.
INSTANTIATE_TEST_SUITE_P(
    PresaDiPotenza, Cippatrici,
    ::testing::Values(DueValori{"priced_1000kg_200mm", 4, 1000, 200,
                                Esito::listino(54.6 * 200 + 11.64 * 1000 - 4120.88)},
                      DueValori{"priced_at_both_lower_bounds", 4, 130, 130,
                                Esito::listino(54.6 * 130 + 11.64 * 130 - 4120.88)},
                      DueValori{"priced_at_both_upper_bounds", 4, 18000, 800,
                                Esito::listino(54.6 * 800 + 11.64 * 18000 - 4120.88)},
                      DueValori{"empty_diameter", 4, 1000, 0, kDiametroFuori},
                      // The mass is checked first: its message alone, whatever y holds.
                      DueValori{"mass_too_large_diameter_fine", 4, 20000, 200, kMassaFuori},
                      DueValori{"mass_too_large_diameter_empty", 4, 20000, 0, kMassaFuori},
                      DueValori{"mass_empty_diameter_not_a_number", 4, 0, std::nan(""),
                                kMassaFuori}),
    nomeDelCaso<DueValori>);

class ForestaliInFinestra : public InFinestra {};

TEST_F(ForestaliInFinestra, APriceIsDiscountedFormattedAndShownWithoutAlert) {
  calcola(kForestali, 0, 0, "800", "");
  verificaListino((4.5348 * 800 - 3323.8) * 0.8, "243,232");
  // The upper bound, typed with a comma: 1458.086 * 0.8 = 1166.4688, which the line shows rounded
  // to three decimals.
  calcola(kForestali, 1, 0, "6,4", "");
  verificaListino((207.99 * 6.4 + 126.95) * 0.8, "1.166,469");
  calcola(kForestali, 3, 0, "1000", "200");
  verificaListino((58.11 * 200 + 18.3 * 1000 - 3776.34) * 0.8, "20.916,528");
  calcola(kForestali, 4, 0, "1000", "200");
  verificaListino((54.6 * 200 + 11.64 * 1000 - 4120.88) * 0.8, "14.751,296");
  EXPECT_EQ(app.finestra.txtprima.text(), "1000");
  EXPECT_EQ(app.finestra.txtseconda.text(), "200");
}

// The parameter comes through WithParamInterface because InFinestra is already a test fixture;
// TestWithParam would bring in a second Test base.
class ForestaliSenzaPrezzo : public InFinestra, public ::testing::WithParamInterface<Dopo> {};

TEST_P(ForestaliSenzaPrezzo, ShowsOneAlertAndThePriceZero) {
  verificaSenzaPrezzo(kForestali, GetParam());
}

const std::vector<std::string> kErrore{"Errore di selezione"};

// Each row gives the type, the sub-type, the two typed texts, the expected alerts and the two
// texts left afterwards. A mass of 20000 leaves "" and "200": only the field that failed is
// emptied.
INSTANTIATE_TEST_SUITE_P(
    Finestra, ForestaliSenzaPrezzo,
    ::testing::Values(
        // A refused diameter empties the diameter and keeps the valid mass.
        Dopo{"pdp_empty_diameter", 4, 0, "1000", "", {kMm}, "1000", ""},
        Dopo{"pdp_diameter_too_large", 4, 0, "1000", "900", {kMm}, "1000", ""},
        Dopo{"motore_mass_too_large", 3, 0, "20000", "200", {kKg}, "", "200"},
        Dopo{"motoseghe_just_above", 1, 0, "6,41", "", {kKw}, "", ""},
        Dopo{"pinze_empty_field", 0, 0, "", "5", {kPinze}, "", "5"},
        // Outside the menu nothing is emptied.
        Dopo{"machine_type_past_the_menu", 5, 0, "1000", "200", kErrore, "1000", "200"},
        Dopo{"negative_machine_type", -1, 0, "1000", "200", kErrore, "1000", "200"},
        Dopo{"machine_type_left_from_olive", 7, 0, "12", "", kErrore, "12", ""},
        Dopo{"machine_type_without_list", kSenzaLista, 0, "1 200", "1e3", kErrore, "1 200", "1e3"}),
    nomeDelCaso<Dopo>);

}  // namespace
}  // namespace sp::prezzi::prova
