// The self-propelled machines priced through the window: each group's bounds,
// the order of its rows and checks when several flags are true, its final
// outcome, and what the window shows afterwards.
#include "motore/prezzi/semoventi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "finestra/modello/finestra_modello.h"
#include "motore/prezzi/categorie.h"
#include "motore/prezzi/regole_prova.h"

namespace sp::prezzi {
namespace {

using prova::kLunga;

// What one row expects after the click: the kind of outcome, then the list price or the alert
// text, and the field lost on a rejection. The helpers below build it so that a row states only
// the part its outcome needs; whatever they leave out takes the default given here.
struct Atteso {
  Esito::Tipo tipo = Esito::Tipo::prezzo;
  // Used only when tipo is prezzo, and multiplied by 0.8 first: a listino of 58465 has to come out
  // as 46772. The other kinds carry 0 here, but the test checks their zero price with its own
  // literal.
  double listino = 0;  // before the discount
  // The whole text of the single alert expected. An empty text still means that an alert appears,
  // because the test compares with a list holding one string, not with an empty list.
  std::string messaggio;
  // Read only when tipo is rifiuto. The default fits the rules that judge the first value, so
  // rifiutoSeconda is the one helper that sets it.
  Campo svuota = Campo::txtprima;  // the field a rejection empties
};

// Rows pass the formula rather than its result, so slope and constant can be matched with the rule
// at a glance. 388.61 * 41 + 19604, for instance, is 15933.01 + 19604 = 35537.01 before the
// discount.
Atteso prezzo(double listino) {
  return {Esito::Tipo::prezzo, listino, {}};
}
// Leaves svuota at its default, so the test wants txtprima empty and txtseconda still holding what
// was typed.
Atteso rifiuto(std::string messaggio) {
  return {Esito::Tipo::rifiuto, 0, std::move(messaggio)};
}
// A rejection of the second value, which empties txtseconda.
Atteso rifiutoSeconda(std::string messaggio) {
  // The fourth value replaces the default field. A power of 100 with a mass of 3399 must leave
  // "100" in txtprima and nothing in txtseconda.
  return {Esito::Tipo::rifiuto, 0, std::move(messaggio), Campo::txtseconda};
}
// The usual range message, from "tra" on.
Atteso fuori(const std::string& tra) {
  // Joins the common opening to the bounds and their unit, so "41 e 170 CV" gives a message ending
  // in "compreso tra 41 e 170 CV". The result is a rejection that empties txtprima. Rows that want
  // the same words from an alert that keeps the field write them out through avviso, and the (1,
  // 0) rows, whose wording differs, pass their full text to rifiuto.
  return rifiuto("Il valore digitato deve essere compreso tra " + tra);
}
// Both fields must stay as typed, and that is the only difference from rifiuto the test can see:
// either way it wants exactly one message and a price of 0.
Atteso avviso(std::string messaggio) {
  return {Esito::Tipo::avvisoSenzaAzzeramento, 0, std::move(messaggio)};
}
// Used where a combine harvester row has no kind chosen. The message is empty, yet the test still
// demands one alert, so showing nothing at all would fail.
Atteso soloTitolo() {
  return {Esito::Tipo::avvisoSenzaMessaggio, 0, {}};
}
// A tractor's final outcome says what is accepted with the options chosen.
constexpr const char* kNessunoAmmesso = "Nessun valore ammesso: scegli le opzioni";
// For a value that passes the outer check but lies in no row. With powershift the bands are 72 to
// 189 and 190 to 600, so 189.5 is within 72 to 600, misses both bands and gets this answer with
// the list of accepted stretches.
Atteso nonAmmesso(const std::string& ammessi) {
  return rifiuto("Valore non ammesso. " + ammessi);
}

// One row of the tables: the pair chosen in the menus, the flags, the two texts typed and the
// outcome. Rows are written as positional aggregates, so adding or moving a member means changing
// every table below.
struct Caso {
  // Also becomes part of the GoogleTest name, so it must be unique within its table and hold only
  // ASCII letters, digits and underscores. That is why 170.5 is written 170_5.
  const char* nome;
  std::int64_t primascelta;
  std::int64_t secondascelta;
  // Names are separated by blanks and must match kOpzioni exactly. Their order has no effect,
  // since each one only sets its own flag; the order in which rows are tried belongs to the rules.
  const char* opzioni;  // the flags set true, by name
  // Kept as text because it is typed into the window, so the reading of the number is exercised
  // too: "40,9" and "170.5" show that both comma and point are expected to work as the decimal
  // sign.
  const char* x;
  const char* y;
  Atteso atteso;
};

// A failing row names itself rather than its bytes.
void PrintTo(const Caso& caso, std::ostream* out) {
  *out << caso.nome;
}

// Turns the names of a row into flags through the member pointers of kOpzioni. It only sets flags
// and never clears any, so it needs a state where the others are still false; GoogleTest builds a
// new fixture for each row, which provides that.
void accendi(StatoScelte& stato, const std::string& nomi) {
  std::istringstream elenco(nomi);
  std::string nome;
  // Extraction skips blanks and fails at the end of the text, so a row without options runs the
  // loop zero times and leaves the state untouched.
  while (elenco >> nome) {
    bool trovato = false;
    for (const auto& opzione : kOpzioni)
      if (opzione.nome == nome) {
        // Applies the pointer to member to this state, so a flag added to kOpzioni can be used in
        // the rows without any change here.
        stato.*opzione.membro = true;
        trovato = true;
      }
    // Catches a misspelt option, which would otherwise leave its flag false and test a different
    // case from the one named. The assertion returns from this helper only: the failure is
    // recorded, later names are not set, and the test body carries on. ASSERT macros also require
    // the function to return void.
    ASSERT_TRUE(trovato) << nome;
  }
}

// Through the window, with the shared fixture of the price-table tests.
class Semoventi : public prova::InFinestra, public ::testing::WithParamInterface<Caso> {};

// Runs once for each row of the three tables. It checks the fields first, since every outcome has
// a say on them, then splits: a price row ends after its price, the others go on to the alert and
// the zero price.
TEST_P(Semoventi, PricesOrAnswersAsTheGroupSays) {
  const Caso& caso = GetParam();
  // The flags have to be in place before calcola runs, because the outcome is worked out from them
  // together with the pair and the typed values. The leading 0 passed to calcola is the category,
  // and the pair follows it.
  accendi(app.stato, caso.opzioni);
  calcola(0, caso.primascelta, caso.secondascelta, caso.x, caso.y);

  // Only a rejection empties a field. A price and both kinds of alert must leave the two texts
  // exactly as typed.
  const bool svuotato = caso.atteso.tipo == Esito::Tipo::rifiuto;
  // True for rifiutoSeconda alone. The test on svuotato comes first because svuota has a value in
  // every row, even where nothing is emptied.
  const bool svuotaSeconda = svuotato && caso.atteso.svuota == Campo::txtseconda;
  // The untouched field is checked as strictly as the emptied one. For a power of 47.9 and a mass
  // of 5000 the power is refused, so "5000" must still be here.
  EXPECT_EQ(app.finestra.txtseconda.text(), svuotaSeconda ? "" : caso.y);
  // The condition groups as (svuotato && !svuotaSeconda) ? "" : caso.x, so at most one field is
  // expected to be emptied, never both.
  EXPECT_EQ(app.finestra.txtprima.text(), svuotato && !svuotaSeconda ? "" : caso.x);
  if (caso.atteso.tipo == Esito::Tipo::prezzo) {
    // The rows hold list prices, and the 0.8 applies the discount in one place for all of them.
    // The text handed over is the state's own prezzostampa, so no formatted text is spelled out
    // here; SemoventiRiga does that with literal strings.
    verificaListino(caso.atteso.listino * 0.8, app.stato.prezzostampa);
    // A price row has no message to compare and no zero price, so the checks below must not be
    // reached.
    return;
  }
  // Compares the complete list, so a second alert fails the row just as a missing or different one
  // does.
  EXPECT_EQ(avvisi(), std::vector<std::string>{caso.atteso.messaggio});
  // A rejection and an alert must both end with a price of 0 and the text "0", whether or not the
  // typed value was kept.
  verificaPrezzo(0, "0");
}

// Gives each test the name of its row in place of a running index, so a single case can be picked
// with a filter and keeps its name when rows are inserted above it.
std::string nomeDelCaso(const ::testing::TestParamInfo<Caso>& info) {
  return info.param.nome;
}

// Pairs (0, 0) to (0, 3).
const Caso kTrattori[] = {
    // "Trattori convenzionali"
    {"convenzionali_standard_cabina_41cv_lower_bound", 0, 0, "standard cabina", "41", "",
     prezzo(388.61 * 41 + 19604)},
    {"convenzionali_standard_cabina_100cv", 0, 0, "standard cabina", "100", "",
     prezzo(388.61 * 100 + 19604)},
    {"convenzionali_standard_cabina_170cv_upper_bound", 0, 0, "standard cabina", "170", "",
     prezzo(388.61 * 170 + 19604)},
    {"convenzionali_standard_cabina_170_5cv_above", 0, 0, "standard cabina", "170.5", "",
     fuori("41 e 170 CV")},
    {"convenzionali_standard_cabina_40_9cv_below", 0, 0, "standard cabina", "40,9", "",
     fuori("41 e 170 CV")},
    {"convenzionali_standard_nocabina_35cv_lower_bound", 0, 0, "standard nocabina", "35", "",
     prezzo(368.92 * 35 + 10213)},
    {"convenzionali_standard_nocabina_114cv_upper_bound", 0, 0, "standard nocabina", "114", "",
     prezzo(368.92 * 114 + 10213)},
    {"convenzionali_standard_nocabina_34_9cv_below", 0, 0, "standard nocabina", "34.9", "",
     fuori("35 e 114 CV")},
    {"convenzionali_standard_nocabina_114_1cv_above", 0, 0, "standard nocabina", "114.1", "",
     fuori("35 e 114 CV")},
    {"convenzionali_powershift_72cv_lower_bound", 0, 0, "powershift", "72", "",
     prezzo(735.99 * 72 - 7881)},
    {"convenzionali_powershift_189cv_first_band_top", 0, 0, "powershift", "189", "",
     prezzo(735.99 * 189 - 7881)},
    {"convenzionali_powershift_189_5cv_between_bands", 0, 0, "powershift", "189.5", "",
     nonAmmesso("Valori ammessi: da 72 a 189, da 190 a 600")},
    {"convenzionali_powershift_190cv_second_band_bottom", 0, 0, "powershift", "190", "",
     prezzo(806.63 * 190 - 16014)},
    {"convenzionali_powershift_600cv_upper_bound", 0, 0, "powershift", "600", "",
     prezzo(806.63 * 600 - 16014)},
    {"convenzionali_powershift_71_9cv_below", 0, 0, "powershift", "71.9", "", fuori("72 e 600 CV")},
    {"convenzionali_powershift_600_1cv_above", 0, 0, "powershift", "600.1", "",
     fuori("72 e 600 CV")},
    {"convenzionali_cvt_69cv_lower_bound", 0, 0, "cvt", "69", "", prezzo(801.07 * 69)},
    {"convenzionali_cvt_517cv_upper_bound", 0, 0, "cvt", "517", "", prezzo(801.07 * 517)},
    {"convenzionali_cvt_68_9cv_below", 0, 0, "cvt", "68.9", "", fuori("69 e 517 CV")},
    {"convenzionali_cvt_517_1cv_above", 0, 0, "cvt", "517.1", "", fuori("69 e 517 CV")},
    {"convenzionali_standard_cabina_cvt_100cv_standard_row_first", 0, 0, "standard cabina cvt",
     "100", "", prezzo(388.61 * 100 + 19604)},
    {"convenzionali_standard_cabina_cvt_200cv_falls_to_cvt_row", 0, 0, "standard cabina cvt", "200",
     "", prezzo(801.07 * 200)},
    {"convenzionali_standard_cabina_cvt_600cv_cvt_check_first", 0, 0, "standard cabina cvt", "600",
     "", fuori("69 e 517 CV")},
    {"convenzionali_powershift_cvt_100cv_powershift_row_first", 0, 0, "powershift cvt", "100", "",
     prezzo(735.99 * 100 - 7881)},
    {"convenzionali_powershift_cvt_189_5cv_cvt_row_fills_gap", 0, 0, "powershift cvt", "189.5", "",
     prezzo(801.07 * 189.5)},
    {"convenzionali_powershift_cvt_60cv_cvt_check_first", 0, 0, "powershift cvt", "60", "",
     fuori("69 e 517 CV")},
    {"convenzionali_standard_nocabina_powershift_36cv_standard_row_first", 0, 0,
     "standard nocabina powershift", "36", "", prezzo(368.92 * 36 + 10213)},
    {"convenzionali_standard_nocabina_powershift_30cv_powershift_check_first", 0, 0,
     "standard nocabina powershift", "30", "", fuori("72 e 600 CV")},
    {"convenzionali_standard_both_cabs_150cv_cab_row_first", 0, 0, "standard cabina nocabina",
     "150", "", prezzo(388.61 * 150 + 19604)},
    {"convenzionali_standard_both_cabs_30cv_cab_check_first", 0, 0, "standard cabina nocabina",
     "30", "", fuori("41 e 170 CV")},
    {"convenzionali_standard_without_cab", 0, 0, "standard", "100", "", rifiuto(kNessunoAmmesso)},
    {"convenzionali_no_transmission", 0, 0, "cabina", "100", "", rifiuto(kNessunoAmmesso)},
    {"convenzionali_nothing_chosen_empty_field", 0, 0, "", "", "", rifiuto(kNessunoAmmesso)},

    // "Trattori specializzati"
    {"specializzati_cabina_72cv_lower_bound", 0, 1, "cabina", "72", "",
     prezzo(285.66 * 72 + 26318)},
    {"specializzati_cabina_112cv_upper_bound", 0, 1, "cabina", "112", "",
     prezzo(285.66 * 112 + 26318)},
    {"specializzati_cabina_71_9cv_below", 0, 1, "cabina", "71.9", "", fuori("72 e 112 CV")},
    {"specializzati_cabina_112_1cv_above", 0, 1, "cabina", "112.1", "", fuori("72 e 112 CV")},
    {"specializzati_nocabina_38cv_lower_bound", 0, 1, "nocabina", "38", "", prezzo(477.46 * 38)},
    {"specializzati_nocabina_109cv_upper_bound", 0, 1, "nocabina", "109", "", prezzo(477.46 * 109)},
    {"specializzati_nocabina_37_9cv_below", 0, 1, "nocabina", "37.9", "", fuori("38 e 109 CV")},
    {"specializzati_nocabina_109_1cv_above", 0, 1, "nocabina", "109.1", "", fuori("38 e 109 CV")},
    {"specializzati_cvt_49cv_lower_bound", 0, 1, "cvt", "49", "", prezzo(237.3 * 49 + 58343)},
    {"specializzati_cvt_112cv_upper_bound", 0, 1, "cvt", "112", "", prezzo(237.3 * 112 + 58343)},
    {"specializzati_cvt_48_9cv_below", 0, 1, "cvt", "48.9", "", fuori("49 e 112 CV")},
    {"specializzati_cvt_112_1cv_above", 0, 1, "cvt", "112.1", "", fuori("49 e 112 CV")},
    {"specializzati_cabina_cvt_100cv_cab_row_first", 0, 1, "cabina cvt", "100", "",
     prezzo(285.66 * 100 + 26318)},
    {"specializzati_cabina_cvt_60cv_falls_to_cvt_row", 0, 1, "cabina cvt", "60", "",
     prezzo(237.3 * 60 + 58343)},
    {"specializzati_cabina_cvt_40cv_cab_check_first", 0, 1, "cabina cvt", "40", "",
     fuori("72 e 112 CV")},
    {"specializzati_both_cabs_60cv_falls_to_nocab_row", 0, 1, "cabina nocabina", "60", "",
     prezzo(477.46 * 60)},
    {"specializzati_standard_powershift_ignored", 0, 1, "standard powershift cabina", "100", "",
     prezzo(285.66 * 100 + 26318)},
    {"specializzati_only_standard", 0, 1, "standard", "100", "", rifiuto(kNessunoAmmesso)},
    {"specializzati_nothing_chosen", 0, 1, "", "100", "", rifiuto(kNessunoAmmesso)},

    // "Trattori isodiametrici", reversible half
    {"isodiametrici_reversibile_cabina_24cv_lower_bound", 0, 2, "reversibile cabina", "24", "",
     prezzo(534.24 * 24 + 8000)},
    {"isodiametrici_reversibile_cabina_98cv_upper_bound", 0, 2, "reversibile cabina", "98", "",
     prezzo(534.24 * 98 + 8000)},
    {"isodiametrici_reversibile_nocabina_24cv_lower_bound", 0, 2, "reversibile nocabina", "24", "",
     prezzo(534.24 * 24)},
    {"isodiametrici_reversibile_nocabina_98cv_upper_bound", 0, 2, "reversibile nocabina", "98", "",
     prezzo(534.24 * 98)},
    {"isodiametrici_reversibile_cabina_23_9cv_below", 0, 2, "reversibile cabina", "23.9", "",
     fuori("24 e 98 CV")},
    {"isodiametrici_reversibile_nocabina_98_1cv_above", 0, 2, "reversibile nocabina", "98.1", "",
     fuori("24 e 98 CV")},
    {"isodiametrici_reversibile_no_cab_50cv_kept", 0, 2, "reversibile", "50", "",
     avviso(kNessunoAmmesso)},
    {"isodiametrici_reversibile_no_cab_10cv_rejected", 0, 2, "reversibile", "10", "",
     fuori("24 e 98 CV")},
    {"isodiametrici_reversibile_cabina_cvt_50cv_transmission_ignored", 0, 2,
     "reversibile cabina cvt", "50", "", prezzo(534.24 * 50 + 8000)},
    {"isodiametrici_reversibile_cabina_cvt_105cv_cvt_row_not_tried", 0, 2, "reversibile cabina cvt",
     "105", "", fuori("24 e 98 CV")},
    {"isodiametrici_reversibile_cvt_50cv_kept", 0, 2, "reversibile cvt", "50", "",
     avviso(kNessunoAmmesso)},
    {"isodiametrici_reversibile_standard_22cv_standard_check_not_tried", 0, 2,
     "reversibile standard cabina", "22", "", fuori("24 e 98 CV")},
    // not reversible
    {"isodiametrici_standard_cabina_20cv_lower_bound", 0, 2, "standard cabina", "20", "",
     prezzo(473.19 * 20 + 8000)},
    {"isodiametrici_standard_cabina_98cv_upper_bound", 0, 2, "standard cabina", "98", "",
     prezzo(473.19 * 98 + 8000)},
    {"isodiametrici_standard_cabina_100cv_above", 0, 2, "standard cabina", "100", "",
     fuori("20 e 98 CV")},
    {"isodiametrici_standard_nocabina_20cv_lower_bound", 0, 2, "standard nocabina", "20", "",
     prezzo(473.19 * 20)},
    {"isodiametrici_standard_nocabina_19_9cv_below", 0, 2, "standard nocabina", "19.9", "",
     fuori("20 e 98 CV")},
    {"isodiametrici_cvt_cabina_38cv_lower_bound", 0, 2, "cvt cabina", "38", "",
     prezzo(713.08 * 38 + 4741)},
    {"isodiametrici_cvt_cabina_109cv_upper_bound", 0, 2, "cvt cabina", "109", "",
     prezzo(713.08 * 109 + 4741)},
    {"isodiametrici_cvt_nocabina_100cv", 0, 2, "cvt nocabina", "100", "",
     prezzo(713.08 * 100 - 3259)},
    {"isodiametrici_cvt_nocabina_37_9cv_below", 0, 2, "cvt nocabina", "37.9", "",
     fuori("38 e 109 CV")},
    {"isodiametrici_cvt_nocabina_109_1cv_above", 0, 2, "cvt nocabina", "109.1", "",
     fuori("38 e 109 CV")},
    {"isodiametrici_standard_cvt_cabina_30cv_standard_row_first", 0, 2, "standard cvt cabina", "30",
     "", prezzo(473.19 * 30 + 8000)},
    {"isodiametrici_standard_cvt_cabina_105cv_falls_to_cvt_row", 0, 2, "standard cvt cabina", "105",
     "", prezzo(713.08 * 105 + 4741)},
    {"isodiametrici_standard_cvt_cabina_120cv_standard_check_first", 0, 2, "standard cvt cabina",
     "120", "", fuori("20 e 98 CV")},
    {"isodiametrici_standard_cvt_cabina_10cv_standard_check_first", 0, 2, "standard cvt cabina",
     "10", "", fuori("20 e 98 CV")},
    {"isodiametrici_standard_no_cab_50cv_kept", 0, 2, "standard", "50", "",
     avviso(kNessunoAmmesso)},
    {"isodiametrici_cvt_no_cab_120cv_rejected", 0, 2, "cvt", "120", "", fuori("38 e 109 CV")},
    {"isodiametrici_powershift_cabina_not_looked_at", 0, 2, "powershift cabina", "10", "",
     avviso(kNessunoAmmesso)},
    {"isodiametrici_nothing_chosen", 0, 2, "", "", "", avviso(kNessunoAmmesso)},

    // "Trattori cingolati"
    {"cingolati_gomma_383cv_lower_bound", 0, 3, "gomma", "383", "", prezzo(685.14 * 383 + 73725)},
    {"cingolati_gomma_628cv_upper_bound", 0, 3, "gomma", "628", "", prezzo(685.14 * 628 + 73725)},
    {"cingolati_gomma_382_9cv_below", 0, 3, "gomma", "382.9", "", fuori("383 e 628 CV")},
    {"cingolati_gomma_628_1cv_above", 0, 3, "gomma", "628.1", "", fuori("383 e 628 CV")},
    {"cingolati_acciaio_73cv_lower_bound", 0, 3, "acciaio", "73", "", prezzo(428.56 * 73 + 9856)},
    {"cingolati_acciaio_114cv_upper_bound", 0, 3, "acciaio", "114", "",
     prezzo(428.56 * 114 + 9856)},
    {"cingolati_acciaio_72_9cv_below", 0, 3, "acciaio", "72.9", "", fuori("73 e 114 CV")},
    {"cingolati_acciaio_114_1cv_above", 0, 3, "acciaio", "114.1", "", fuori("73 e 114 CV")},
    {"cingolati_both_tracks_100cv_falls_to_steel_row", 0, 3, "gomma acciaio", "100", "",
     prezzo(428.56 * 100 + 9856)},
    {"cingolati_both_tracks_50cv_rubber_check_first", 0, 3, "gomma acciaio", "50", "",
     fuori("383 e 628 CV")},
    {"cingolati_no_track_type", 0, 3, "standard cabina", "100", "", avviso(kNessunoAmmesso)},
    {"cingolati_no_track_type_empty_field", 0, 3, "", "", "", avviso(kNessunoAmmesso)},
};
// These rows fix two separate orders. Rows are tried first, and the first one holding the value
// gives the price; if none does, the range checks speak in their own order. With standard, cabina
// and cvt on, 100 is priced by the standard row, 200 misses 41 to 170 and gets 801.07 * 200 =
// 160214, and 600 is refused with the cvt bounds, not the standard ones. With reversibile on, the
// other half is not tried: 105 is refused although cvt alone would take it.
INSTANTIATE_TEST_SUITE_P(Trattori, Semoventi, ::testing::ValuesIn(kTrattori), nomeDelCaso);

// Pairs (1, 0) to (4, 0).
const Caso kAltreSemoventi[] = {
    // "Telescopici"
    {"telescopici_100cv_5000kg", 1, 0, "", "100", "5000",
     prezzo(200.25 * 100 + 32500 + 6.1561 * 5000)},
    {"telescopici_48cv_3400kg_lower_bounds", 1, 0, "", "48", "3400",
     prezzo(200.25 * 48 + 32500 + 6.1561 * 3400)},
    {"telescopici_177cv_15650kg_upper_bounds", 1, 0, "", "177", "15650",
     prezzo(200.25 * 177 + 32500 + 6.1561 * 15650)},
    {"telescopici_options_not_looked_at", 1, 0, "cvt nocabina fissa trainate", "100", "5000",
     prezzo(200.25 * 100 + 32500 + 6.1561 * 5000)},
    {"telescopici_47_9cv_below", 1, 0, "", "47.9", "5000",
     rifiuto("Il valore digitato deve esere compreso tra 48 e 177 CV")},
    {"telescopici_200cv_empty_mass_power_checked_first", 1, 0, "", "200", "",
     rifiuto("Il valore digitato deve esere compreso tra 48 e 177 CV")},
    // A refused mass empties the mass and keeps the valid power.
    {"telescopici_100cv_empty_mass", 1, 0, "", "100", "",
     rifiutoSeconda("Il valore digitato deve esere compreso tra 3400 e 15650 kg")},
    {"telescopici_3399kg_below_keeps_power_field", 1, 0, "", "100", "3399",
     rifiutoSeconda("Il valore digitato deve esere compreso tra 3400 e 15650 kg")},
    {"telescopici_15651kg_above", 1, 0, "", "100", "15651",
     rifiutoSeconda("Il valore digitato deve esere compreso tra 3400 e 15650 kg")},

    // "Mietitrebbiatrici"
    {"mietitrebbiatrici_fissa_158cv_lower_bound", 2, 0, "fissa", "158", "",
     prezzo(818.39 * 158 + 10126)},
    {"mietitrebbiatrici_fissa_653cv_upper_bound", 2, 0, "fissa", "653", "",
     prezzo(818.39 * 653 + 10126)},
    {"mietitrebbiatrici_fissa_100cv_message_says_kg", 2, 0, "fissa", "100", "",
     fuori("158 e 653 kg")},
    {"mietitrebbiatrici_fissa_653_1cv_above", 2, 0, "fissa", "653.1", "", fuori("158 e 653 kg")},
    {"mietitrebbiatrici_autolivellante_230cv_lower_bound", 2, 0, "autolivellante", "230", "",
     prezzo(466.04 * 230 + 179565)},
    {"mietitrebbiatrici_autolivellante_363cv_upper_bound", 2, 0, "autolivellante", "363", "",
     prezzo(466.04 * 363 + 179565)},
    {"mietitrebbiatrici_autolivellante_229_9cv_below", 2, 0, "autolivellante", "229.9", "",
     fuori("230 e 363 CV")},
    {"mietitrebbiatrici_autolivellante_363_1cv_above", 2, 0, "autolivellante", "363.1", "",
     fuori("230 e 363 CV")},
    {"mietitrebbiatrici_both_kinds_300cv_fixed_row_first", 2, 0, "fissa autolivellante", "300", "",
     prezzo(818.39 * 300 + 10126)},
    {"mietitrebbiatrici_both_kinds_700cv_fixed_check_first", 2, 0, "fissa autolivellante", "700",
     "", fuori("158 e 653 kg")},
    {"mietitrebbiatrici_no_kind_chosen", 2, 0, "", "300", "", soloTitolo()},

    // "Testate"
    {"testate_mais_4_rows_lower_bound", 2, 1, "mais", "4", "", prezzo(4489.6 * 4 + 5754)},
    {"testate_mais_14_rows_upper_bound", 2, 1, "mais", "14", "", prezzo(4489.6 * 14 + 5754)},
    {"testate_mais_3_9_rows_below", 2, 1, "mais", "3.9", "", fuori("4 e 14 file")},
    {"testate_mais_15_rows_above", 2, 1, "mais", "15", "", fuori("4 e 14 file")},
    {"testate_frumento_3_7m_lower_bound", 2, 1, "frumento", "3,7", "", prezzo(5332.5 * 3.7 - 1935)},
    {"testate_frumento_10_7m_upper_bound", 2, 1, "frumento", "10.7", "",
     prezzo(5332.5 * 10.7 - 1935)},
    {"testate_frumento_3_69m_below", 2, 1, "frumento", "3.69", "", fuori("3,7 e 10,7 m")},
    {"testate_frumento_10_71m_above", 2, 1, "frumento", "10.71", "", fuori("3,7 e 10,7 m")},
    {"testate_girasole_1200kg_lower_bound", 2, 1, "girasole", "1200", "",
     prezzo(17.12 * 1200 - 1639)},
    {"testate_girasole_2500kg_upper_bound", 2, 1, "girasole", "2500", "",
     prezzo(17.12 * 2500 - 1639)},
    {"testate_girasole_1199kg_below", 2, 1, "girasole", "1199", "", fuori("1200 e 2500 kg")},
    {"testate_girasole_2501kg_above", 2, 1, "girasole", "2501", "", fuori("1200 e 2500 kg")},
    {"testate_all_headers_10_maize_row_first", 2, 1, "mais frumento girasole", "10", "",
     prezzo(4489.6 * 10 + 5754)},
    {"testate_all_headers_3_7_falls_to_wheat_row", 2, 1, "mais frumento girasole", "3.7", "",
     prezzo(5332.5 * 3.7 - 1935)},
    {"testate_all_headers_1500_falls_to_sunflower_row", 2, 1, "mais frumento girasole", "1500", "",
     prezzo(17.12 * 1500 - 1639)},
    {"testate_all_headers_20_maize_check_first", 2, 1, "mais frumento girasole", "20", "",
     fuori("4 e 14 file")},
    {"testate_no_header_chosen", 2, 1, "", "10", "", rifiuto("Digitare valore esatto")},

    // "Vendemmiatrici"
    {"vendemmiatrici_semoventi_60cv_lower_bound", 3, 0, "semoventi", "60", "",
     prezzo(996.2 * 60 + 63437)},
    {"vendemmiatrici_semoventi_175cv_upper_bound", 3, 0, "semoventi", "175", "",
     prezzo(996.2 * 175 + 63437)},
    {"vendemmiatrici_semoventi_59_9cv_below", 3, 0, "semoventi", "59.9", "", fuori("60 e 175 CV")},
    {"vendemmiatrici_semoventi_175_1cv_above", 3, 0, "semoventi", "175.1", "",
     fuori("60 e 175 CV")},
    {"vendemmiatrici_trainate_450kg_lower_bound", 3, 0, "trainate", "450", "",
     prezzo(10.142 * 450 + 81431)},
    {"vendemmiatrici_trainate_5200kg_upper_bound", 3, 0, "trainate", "5200", "",
     prezzo(10.142 * 5200 + 81431)},
    {"vendemmiatrici_trainate_449_9kg_below_rejected", 3, 0, "trainate", "449.9", "",
     fuori("450 e 5200 kg")},
    {"vendemmiatrici_trainate_400kg_rejected", 3, 0, "trainate", "400", "", fuori("450 e 5200 kg")},
    {"vendemmiatrici_trainate_empty_field_rejected", 3, 0, "trainate", "", "",
     fuori("450 e 5200 kg")},
    {"vendemmiatrici_trainate_5200_1kg_above_alert_keeps_field", 3, 0, "trainate", "5200.1", "",
     avviso("Il valore digitato deve essere compreso tra 450 e 5200 kg")},
    {"vendemmiatrici_trainate_6000kg_alert_keeps_field", 3, 0, "trainate", "6000", "",
     avviso("Il valore digitato deve essere compreso tra 450 e 5200 kg")},
    {"vendemmiatrici_trainate_infinite_mass_alert_keeps_field", 3, 0, "trainate",
     "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
     "", avviso("Il valore digitato deve essere compreso tra 450 e 5200 kg")},
    {"vendemmiatrici_both_kinds_100_self_propelled_row_first", 3, 0, "semoventi trainate", "100",
     "", prezzo(996.2 * 100 + 63437)},
    {"vendemmiatrici_both_kinds_1000_falls_to_towed_row", 3, 0, "semoventi trainate", "1000", "",
     prezzo(10.142 * 1000 + 81431)},
    {"vendemmiatrici_both_kinds_6000_self_propelled_check_first", 3, 0, "semoventi trainate",
     "6000", "", fuori("60 e 175 CV")},
    {"vendemmiatrici_no_kind_chosen", 3, 0, "", "100", "", rifiuto("Seleziona il valore correto")},

    // "Falciatrinciacaricatrici"
    {"falciatrinciacaricatrici_401cv_lower_bound", 4, 0, "", "401", "",
     prezzo(381.78 * 401 + 182361)},
    {"falciatrinciacaricatrici_1078cv_upper_bound", 4, 0, "", "1078", "",
     prezzo(381.78 * 1078 + 182361)},
    {"falciatrinciacaricatrici_400_9cv_below", 4, 0, "", "400.9", "", fuori("401 e 1078 CV")},
    {"falciatrinciacaricatrici_1079cv_above", 4, 0, "", "1079", "", fuori("401 e 1078 CV")},
    {"falciatrinciacaricatrici_empty_field", 4, 0, "gomma", "", "", fuori("401 e 1078 CV")},
};
// The units change with the option, so one number can suit several rows. With all three headers
// on, 10 is priced as maize, 3.7 misses 4 to 14 and falls to wheat, 1500 falls to sunflower, and
// 20 fits none and gets the maize bounds. The towed grape harvesters differ at their two ends: 400
// is refused and emptied, 6000 raises an alert and stays. The long run of digits exceeds the
// largest double and must take that same upper path.
INSTANTIATE_TEST_SUITE_P(AltreSemoventi, Semoventi, ::testing::ValuesIn(kAltreSemoventi),
                         nomeDelCaso);

// Pairs that name no machine, whatever the flags and the value.
const Caso kCoppieSenzaRegole[] = {
    {"pair_0_4", 0, 4, "standard cabina", "100", "", rifiuto("Valore Errato")},
    {"pair_1_1", 1, 1, "", "100", "5000", rifiuto("Valore Errato")},
    {"pair_2_2", 2, 2, "mais", "10", "", rifiuto("Valore Errato")},
    {"pair_2_3_combine_after_tracked_tractor", 2, 3, "", "300", "", rifiuto("Valore Errato")},
    {"pair_3_1", 3, 1, "semoventi", "100", "", rifiuto("Valore Errato")},
    {"pair_4_1", 4, 1, "", "500", "", rifiuto("Valore Errato")},
    {"pair_5_0", 5, 0, "", "100", "", rifiuto("Valore Errato")},
    {"sub_type_minus_1", 0, -1, "standard cabina", "100", "", rifiuto("Valore Errato")},
    {"machine_type_minus_1", -1, 0, "standard cabina", "100", "", rifiuto("Valore Errato")},
    {"machine_type_without_list", kSenzaLista, 0, "", "100", "", rifiuto("Valore Errato")},
};
// Each pair must be refused before its value counts: 100 with standard and cabina would be priced
// under (0, 0), but under (0, 4) it gets "Valore Errato" and txtprima is emptied. Negative indexes
// and kSenzaLista are included so that a lookup cannot take them for a real entry.
INSTANTIATE_TEST_SUITE_P(CoppieSenzaRegole, Semoventi, ::testing::ValuesIn(kCoppieSenzaRegole),
                         nomeDelCaso);

// The discounted price as the user reads it.
TEST(SemoventiRiga, ShowsTheDiscountedPriceInItalianFormat) {
  // Uses its own AppModello and sets the state directly, without calcola. The first half relies on
  // a new state naming the pair (0, 0), the conventional tractors.
  AppModello app;
  app.stato.standard = true;
  app.stato.cabina = true;
  // A whole result shows no decimals: 46772 is written "46.772", where the point separates
  // thousands.
  app.finestra.txtprima.setStringValue("100");
  app.finestra.calcola.click();
  // (388.61 × 100 + 19604) × 0.8 = 58465 × 0.8
  EXPECT_EQ(app.finestra.prnquotaro.text(), kLunga + "46.772");

  // Drops standard and cabina before moving to another machine, so that nothing of the first half
  // remains in the state. The window is not reset with it.
  app.stato = StatoScelte{};
  app.stato.primascelta = 1;
  // Only the mass is typed. The power is the "100" still in txtprima, which a priced calculation
  // does not empty, and it gives the 200.25 * 100 = 20025 of the sum below.
  app.finestra.txtseconda.setStringValue("5000");
  app.finestra.calcola.click();
  // (20025 + 32500 + 30780.5) × 0.8 = 83305.5 × 0.8
  EXPECT_EQ(app.finestra.prnquotaro.text(), kLunga + "66.644,4");
  // Checked once at the end, so it covers both clicks: neither may have raised an alert.
  EXPECT_TRUE(app.finestra.alerts.mostrati.empty());
}

// A value that is not a number cannot be typed; the rules still meet it.
TEST(SemoventiNaN, EndsInTheFinalOutcomeOfAGroupButFailsAPlainRule) {
  // Every ordered comparison with NaN is false, so it is neither inside a range nor below or above
  // it. The cases here call prezziSemoventi directly and show which outcome is left when no row
  // and no range check claims the value.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  StatoScelte stato;
  // Standard with cab covers 41 to 170, cvt 69 to 517 and powershift 72 to 189 and 190 to 600. The
  // cvt range bridges the gap between 189 and 190, so the message names a single stretch from 41
  // to 600.
  stato.standard = stato.cabina = stato.cvt = stato.powershift = true;
  // The rows of every transmission, overlapping, make one stretch.
  EXPECT_EQ(prezziSemoventi(stato, {nan, 0}),
            Esito::rifiuto("Valore non ammesso. Valori ammessi: da 41 a 600"));

  // The flags are kept on purpose. For this pair standard covers 20 to 98 and cvt 38 to 109, which
  // join into 20 to 109, while powershift adds nothing. The outcome also changes from a rejection
  // to an alert that keeps the field.
  stato.secondascelta = 2;
  EXPECT_EQ(prezziSemoventi(stato, {nan, 0}),
            Esito::avviso("Valore non ammesso. Valori ammessi: da 20 a 109"));

  // The combines keep their alert with its title alone.
  stato = StatoScelte{};
  stato.primascelta = 2;
  // A kind is chosen here, yet the result is the one the table expects with no kind at all: NaN
  // lies outside the row for 158 to 653 and triggers neither bound.
  stato.fissa = true;
  EXPECT_EQ(prezziSemoventi(stato, {nan, 0}), Esito::avvisoSenzaMessaggio());

  stato = StatoScelte{};
  stato.primascelta = 3;
  // Neither the refusal below 450 nor the alert above 5200 applies to NaN, so the towed machines
  // end in the same message as when no kind is chosen.
  stato.trainate = true;
  EXPECT_EQ(prezziSemoventi(stato, {nan, 0}), Esito::rifiuto("Seleziona il valore correto"));

  stato = StatoScelte{};
  stato.primascelta = 2;
  stato.secondascelta = 1;
  // With wheat chosen, NaN misses 3.7 to 10.7 without tripping its check and reaches the message
  // that otherwise means no header was picked.
  stato.frumento = true;
  EXPECT_EQ(prezziSemoventi(stato, {nan, 0}), Esito::rifiuto("Digitare valore esatto"));

  stato = StatoScelte{};
  stato.primascelta = 1;
  // This pair has no final outcome to fall through to: a power not shown to be within 48 to 177 is
  // refused with the range message, NaN included. The valid mass of 5000 makes clear that the
  // power is at fault.
  EXPECT_EQ(prezziSemoventi(stato, {nan, 5000}),
            Esito::rifiuto("Il valore digitato deve esere compreso tra 48 e 177 CV"));
  // With a valid power the mass is judged next, and the expected outcome names txtseconda, so a
  // NaN mass must empty the second field and not the first.
  EXPECT_EQ(prezziSemoventi(stato, {100, nan}),
            Esito::rifiuto("Il valore digitato deve esere compreso tra 3400 e 15650 kg",
                           Campo::txtseconda));

  // The state was renewed before the (1, 0) cases, so no flag is on; this pair needs none and has
  // a single range.
  stato.primascelta = 4;
  EXPECT_EQ(prezziSemoventi(stato, {nan, 0}),
            Esito::rifiuto("Il valore digitato deve essere compreso tra 401 e 1078 CV"));
}

}  // namespace
}  // namespace sp::prezzi
