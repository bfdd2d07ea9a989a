// The olive-harvesting machines: the rows with a range at and just outside
// their bounds, the fixed amounts that read nothing, and the machine types
// outside the menu, which are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "motore/prezzi/regole_prova.h"
#include "motore/stato/stato_scelte.h"

namespace sp::prezzi::prova {
namespace {

// Rules are called directly with numbers for bounds and list prices, and through the window for
// the discount, the number format, the alerts and the texts left in the fields. Types 2 and 4 are
// tested apart from the others because they have no range: they give their amount for whatever was
// typed. Types 5 and 6 also give a fixed amount, but only once their range check has passed, so
// they stay among the rows with bounds and carry the same price twice.
constexpr std::int64_t kOlive = 4;

class Olive : public ::testing::TestWithParam<Intervallo> {};

TEST_P(Olive, BothBoundsArePricedAndTheValuesJustOutsideAreRefused) {
  verificaIntervallo(kOlive, GetParam());
}

// The sub-type index is not read: some rows carry one left over from elsewhere.
INSTANTIATE_TEST_SUITE_P(
    UnValore, Olive,
    ::testing::Values(Intervallo{"bacchiatrici_al_piombo_kwe", 0, 0, 0.25, 0.9,
                                 "Il valore digitato deve essere compreso tra 0,25 e 0,9 kWe",
                                 702.49 * 0.25 + 308.17, 702.49 * 0.9 + 308.17},
                      Intervallo{"bacchiatrici_al_litio_kwe", 1, 3, 0.38, 0.9,
                                 "Il valore digitato deve essere compreso tra 0,38 e 0,9 kWe",
                                 1261.1 * 0.38 + 715.35, 1261.1 * 0.9 + 715.35},
                      Intervallo{"raccoglitrici_semoventi_da_terra_cv", 3, 0, 19, 48,
                                 "Il valore digitato deve essere compreso tra 19 e 48 CV",
                                 683.05 * 19 + 2003.1, 683.05 * 48 + 2003.1},
                      Intervallo{"scavallanti_semoventi_fixed_after_check", 5, 0, 153, 175,
                                 "Il valore digitato deve essere compreso tra 153 e 175 CV", 274400,
                                 274400},
                      // The caption reads "Peso kg", the message names CV.
                      Intervallo{"scuotitrici_ad_asta_fixed_after_check", 6, kSenzaLista, 11.3,
                                 14.9, "Il valore digitato deve essere compreso tra 11,3 e 14,9 CV",
                                 1248.42, 1248.42},
                      Intervallo{"scuotitrici_portate_o_trainate_kg", 7, 0, 220, 1660,
                                 "Il valore digitato deve essere compreso tra 220 e 1660 kg",
                                 11.571 * 220 + 19813, 11.571 * 1660 + 19813},
                      Intervallo{"scuotitrici_semoventi_cv", 8, 0, 58, 104,
                                 "Il valore digitato deve essere compreso tra 58 e 104 CV",
                                 461 * 58 + 18440, 461 * 104 + 18440}),
    nomeDelCaso<Intervallo>);

// A range check added to either rule by mistake would fail here, since the values include ones
// that no finite range holds.
TEST(OliveImportiFissi, ReadNeitherValue) {
  constexpr double kInfinito = std::numeric_limits<double>::infinity();
  // Zero is what an empty field reads and NaN what a text such as "1 200" reads; the others are
  // negative, very large and infinite.
  for (const double x : {0.0, -5.0, 1e9, kInfinito, std::nan("")}) {
    // The second value is NaN, so a rule that used it in its sum would give NaN instead of 363.1.
    EXPECT_TRUE(stessoEsito(esitoPer(kOlive, 2, 0, {x, std::nan("")}), Esito::listino(363.1)))
        << "bacchiatrici_pneumatiche " << x;
    EXPECT_TRUE(stessoEsito(esitoPer(kOlive, 4, 0, {x, -kInfinito}), Esito::listino(113240)))
        << "raccoglitrici_scavallanti_trainate " << x;
  }
}

class OliveInFinestra : public InFinestra {};

TEST_F(OliveInFinestra, APriceIsDiscountedFormattedAndShownWithoutAlert) {
  // The loop variable is a std::string, so the literals are converted and can be compared with the
  // field's text. The three texts read 0, NaN and -3, and none of them may raise an alert or be
  // emptied.
  for (const std::string typed : {"", "1 200", "-3"}) {
    calcola(kOlive, 2, 0, typed, "");
    verificaListino(363.1 * 0.8, "290,48");
    EXPECT_EQ(app.finestra.txtprima.text(), typed);
  }
  calcola(kOlive, 4, 0, "", "");
  // The point groups thousands here: 113240 * 0.8 is 90592, shown without decimals.
  verificaListino(113240 * 0.8, "90.592");
  calcola(kOlive, 6, 0, "12", "");
  verificaListino(1248.42 * 0.8, "998,736");
  calcola(kOlive, 3, 0, "30", "");
  verificaListino((683.05 * 30 + 2003.1) * 0.8, "17.995,68");
  calcola(kOlive, 8, 0, "104", "");
  verificaListino((461 * 104 + 18440) * 0.8, "53.107,2");
  // The same again gives the same line.
  calcola(kOlive, 8, 0, "104", "");
  // Guards against a discount taken twice: applied again to the price already shown, it would give
  // 42485.76.
  verificaListino((461 * 104 + 18440) * 0.8, "53.107,2");
}

class OliveSenzaPrezzo : public InFinestra, public ::testing::WithParamInterface<Dopo> {};

TEST_P(OliveSenzaPrezzo, ShowsOneAlertEmptiesTxtprimaAndThePriceZero) {
  verificaSenzaPrezzo(kOlive, GetParam());
}

// A list, because the expected alerts are compared as a sequence; one element means exactly one
// alert.
const std::vector<std::string> kErrore{"Errore di selezione"};
const std::vector<std::string> kAsta{"Il valore digitato deve essere compreso tra 11,3 e 14,9 CV"};
const std::vector<std::string> kScavallanti{
    "Il valore digitato deve essere compreso tra 153 e 175 CV"};
const std::vector<std::string> kPiombo{
    "Il valore digitato deve essere compreso tra 0,25 e 0,9 kWe"};

// Each row ends with the two texts expected afterwards. The "7" in the second field is there to
// show that it survives: only txtprima is emptied, both by a range check, as with 15 above 14.9,
// and by a type outside 0 to 8. The forestry machines differ in the second case and keep both
// texts.
INSTANTIATE_TEST_SUITE_P(
    Finestra, OliveSenzaPrezzo,
    ::testing::Values(Dopo{"scuotitrici_ad_asta_empty_field", 6, 0, "", "7", kAsta, "", "7"},
                      Dopo{"scuotitrici_ad_asta_15", 6, 0, "15", "7", kAsta, "", "7"},
                      Dopo{"scavallanti_semoventi_152", 5, 0, "152", "", kScavallanti, "", ""},
                      Dopo{"bacchiatrici_al_piombo_1", 0, 0, "1", "", kPiombo, "", ""},
                      // Outside the menu the selection failure empties txtprima as well.
                      Dopo{"machine_type_past_the_menu", 9, 0, "100", "7", kErrore, "", "7"},
                      Dopo{"machine_type_without_list", kSenzaLista, 0, "100", "7", kErrore, "",
                           "7"},
                      Dopo{"negative_machine_type", -1, 0, "100", "", kErrore, "", ""}),
    nomeDelCaso<Dopo>);

}  // namespace
}  // namespace sp::prezzi::prova
