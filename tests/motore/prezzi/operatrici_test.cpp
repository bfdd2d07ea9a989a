// The price rules of the operating machines, evaluated directly: every bound
// and formula of every table, the two-value rules, the pieces of the haymaking
// rules and the pairs without a rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "motore/prezzi/categorie.h"
#include "motore/prezzi/regole_prova.h"

namespace sp::prezzi {
namespace {

// Numbers go straight into the rules, with no window, text reading or discount, so the expected
// amounts are list prices. The rules fall into three shapes, each with its own tests: one range
// with one formula, two values checked in a fixed order, and one range split into pieces with a
// formula for each. The first shape goes through the shared interval check; the other two, and the
// pairs without a rule, are single calculations compared with a complete outcome. Expected prices
// are written as formulas, so that each coefficient can be compared with the table it comes from.
constexpr double kInfinito = std::numeric_limits<double>::infinity();

// Runs one calculation from the two indices and the two values. It is needed beside the shared
// interval check because that one works from a row with two bounds, while the cases further down
// each fix one exact pair of values and one outcome.
Esito prezzoPer(std::int64_t tipo, std::int64_t sottotipo, double x, double y) {
  // Only the three indices are set below; the other choices keep their defaults, so no option
  // click plays a part in these prices.
  StatoScelte stato;
  // 1 selects the operating machines, the same family index that the interval test passes.
  stato.scelta = 1;
  stato.primascelta = tipo;
  stato.secondascelta = sottotipo;
  // The order matters: x stands for txtprima and y for txtseconda, and a refusal names one of
  // those two fields.
  return prezziOperatrici(stato, Ingressi{x, y});
}

using prova::nomeDelCaso;
using prova::stessoEsito;
// A rule with one check on txtprima: both bounds are priced, the nearest
// doubles outside them, an empty field and a NaN are refused with the rule's
// message and txtprima, and the second value is not read.
using UnIntervallo = prova::Intervallo;

// One row per machine with a single check. Rules with two values or with several pieces cannot be
// described by such a row, since it has room for one range, one message and the prices at its two
// ends.
class UnSoloValore : public ::testing::TestWithParam<UnIntervallo> {};

// Two prices are enough to pin down a straight line: a wrong slope or a wrong constant changes at
// least one of them, and an error in both cannot cancel out at both ends.
TEST_P(UnSoloValore, BothBoundsArePricedAndTheValuesJustOutsideAreRefused) {
  prova::verificaIntervallo(1, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    LavorazioneDelTerreno, UnSoloValore,
    ::testing::Values(UnIntervallo{"aratri_bassa_tecnologia", 0, 0, 85, 3000,
                                   "Il valore digitato deve essere compreso tra 85 e 3000 kg",
                                   7.13 * 85, 7.13 * 3000},
                      UnIntervallo{"aratri_alta_tecnologia", 0, 1, 380, 3500,
                                   "Il valore digitato deve essere compreso tra 380 e 3500 kg",
                                   10.7 * 380, 10.7 * 3500},
                      UnIntervallo{"aratri_trainati_e_a_disco", 0, 2, 950, 3000,
                                   "Il valore digitato deve essere compreso tra 950 e 3000 kg",
                                   10.365 * 950, 10.365 * 3000},
                      UnIntervallo{"erpici_rotanti_fino_a_3m", 0, 3, 160, 1800,
                                   "Il valore digitato deve essere compreso tra 160 e 1800 kg",
                                   10.035 * 160 + 256.65, 10.035 * 1800 + 256.65},
                      UnIntervallo{"erpici_rotanti_oltre_3m", 0, 4, 380, 5500,
                                   "Il valore digitato deve essere compreso tra 380 e 5500 kg",
                                   12.664 * 380 - 4061.6, 12.664 * 5500 - 4061.6},
                      UnIntervallo{"erpici_a_dischi", 0, 5, 520, 9600,
                                   "Il valore digitato deve essere compreso tra 520 e 9600 kg",
                                   7.6067 * 520 - 297.08, 7.6067 * 9600 - 297.08},
                      UnIntervallo{"erpici_a_denti", 0, 6, 520, 9600,
                                   "Il valore digitato deve essere compreso tra 520 e 9600 kg",
                                   8.7469 * 520 + 348.27, 8.7469 * 9600 + 348.27},
                      UnIntervallo{"coltivatori_ripuntatori_dissodatori", 0, 7, 190, 2500,
                                   "Il valore digitato deve essere compreso tra 190 e 2500 kg",
                                   7.1504 * 190 + 557.12, 7.1504 * 2500 + 557.12},
                      UnIntervallo{"preparatori_combinati_italiani", 0, 8, 470, 5700,
                                   "Il valore digitato deve essere compreso tra 470 e 5700 kg",
                                   6.8907 * 470 + 1024.8, 6.8907 * 5700 + 1024.8},
                      UnIntervallo{"preparatori_combinati_stranieri", 0, 9, 690, 8500,
                                   "Il valore digitato deve essere compreso tra 690 e 8500 kg",
                                   9.7428 * 690 + 1759.8, 9.7428 * 8500 + 1759.8},
                      UnIntervallo{"sarchiatrici", 0, 10, 130, 1550,
                                   "Il valore digitato deve essere compreso tra 130 e 1550 kg",
                                   11.269 * 130, 11.269 * 1550},
                      UnIntervallo{"coltivatori_a_striscie", 0, 11, 1180, 3900,
                                   "Il valore digitato deve essere compreso tra 1180 e 3900 kg",
                                   10.629 * 1180 + 5034, 10.629 * 3900 + 5034},
                      UnIntervallo{"zappatrici", 0, 12, 90, 4000,
                                   "Il valore digitato deve essere compreso tra 90 e 4000 kg",
                                   12.566 * 90, 12.566 * 4000}),
    nomeDelCaso<UnIntervallo>);

INSTANTIATE_TEST_SUITE_P(
    Semina, UnSoloValore,
    ::testing::Values(UnIntervallo{"a_righe", 1, 0, 1.9, 6,
                                   "Il valore digitato deve essere compreso tra 1,9 e 6 m",
                                   4626.1 * 1.9 - 2182, 4626.1 * 6 - 2182},
                      UnIntervallo{"di_precisione", 1, 1, 570, 11670,
                                   "Il valore digitato deve essere compreso tra 570 e 11670 kg",
                                   10.451 * 570 + 10352, 10.451 * 11670 + 10352},
                      UnIntervallo{"combinate", 1, 2, 559, 8000,
                                   "Il valore digitato deve essere compreso tra 559 e 8000 kg",
                                   15.048 * 559 + 3066, 15.048 * 8000 + 3066},
                      UnIntervallo{"da_sodo", 1, 3, 1.2, 6.5,
                                   "Il valore digitato deve essere compreso tra 1,2 e 6,5 m",
                                   15425 * 1.2 - 289, 15425 * 6.5 - 289}),
    nomeDelCaso<UnIntervallo>);

// Three units occur here, dmcubi, mcubi and Litri, the last with a capital letter that the message
// has to keep. The two slurry rows with 2 or 3 axles have the same range, message and slope and
// differ by their constant alone: at 5840 litres they give 22078.128 without injectors and
// 25865.628 with them, 3787.5 apart at every volume. Exchanging sub-types 8 and 9 would therefore
// show in the prices and nowhere else.
INSTANTIATE_TEST_SUITE_P(
    DistribuzioneFertilizzanti, UnSoloValore,
    ::testing::Values(UnIntervallo{"spandiconcime_localizzati", 2, 0, 340, 2500,
                                   "Il valore digitato deve essere compreso tra 340 e 2500 dmcubi",
                                   1.79 * 340 + 3793, 1.79 * 2500 + 3793},
                      UnIntervallo{"spandiconcime_centrifughi_man_mec_idr", 2, 1, 700, 3500,
                                   "Il valore digitato deve essere compreso tra 700 e 3500 dmcubi",
                                   2.315 * 700 + 2680, 2.315 * 3500 + 2680},
                      UnIntervallo{"spandiconcime_centrifughi_elettronica", 2, 2, 1100, 5000,
                                   "Il valore digitato deve essere compreso tra 1100 e 5000 dmcubi",
                                   2.8489 * 1100 + 11992, 2.8489 * 5000 + 11992},
                      UnIntervallo{"spandiletame_1_asse", 2, 3, 3, 10,
                                   "Il valore digitato deve essere compreso tra 3 e 10 mcubi",
                                   728.45 * 3 + 7099, 728.45 * 10 + 7099},
                      UnIntervallo{"spandiletame_2_3_assi_e_tandem", 2, 4, 9, 30,
                                   "Il valore digitato deve essere compreso tra 9 e 30 mcubi",
                                   3733.2 * 9 - 19164, 3733.2 * 30 - 19164},
                      UnIntervallo{"spandiletame_1_asse_motrice", 2, 5, 3, 10,
                                   "Il valore digitato deve essere compreso tra 3 e 10 mcubi",
                                   873.54 * 3 + 8028.3, 873.54 * 10 + 8028.3},
                      UnIntervallo{"spandiliquame_1_asse_bassa_pressione", 2, 6, 1800, 8000,
                                   "Il valore digitato deve essere compreso tra 1800 e 8000 Litri",
                                   1.6217 * 1800 + 4970, 1.6217 * 8000 + 4970},
                      UnIntervallo{"spandiliquame_1_asse_alta_pressione", 2, 7, 1800, 8000,
                                   "Il valore digitato deve essere compreso tra 1800 e 8000 Litri",
                                   1.774 * 1800 + 7255.3, 1.774 * 8000 + 7255.3},
                      UnIntervallo{"spandiliquame_2_3_assi_senza_interratori", 2, 8, 5840, 30000,
                                   "Il valore digitato deve essere compreso tra 5840 e 30000 Litri",
                                   2.7917 * 5840 + 5774.6, 2.7917 * 30000 + 5774.6},
                      UnIntervallo{"spandiliquame_2_3_assi_con_interratori", 2, 9, 5840, 30000,
                                   "Il valore digitato deve essere compreso tra 5840 e 30000 Litri",
                                   2.7917 * 5840 + 9562.1, 2.7917 * 30000 + 9562.1}),
    nomeDelCaso<UnIntervallo>);

INSTANTIATE_TEST_SUITE_P(
    DifesaDelleColture, UnSoloValore,
    ::testing::Values(UnIntervallo{"atomizzatori_bassa_tecnologia", 3, 0, 300, 4000,
                                   "Il valore digitato deve essere compreso tra 300 e 4000 litri",
                                   4.21 * 300 + 3549, 4.21 * 4000 + 3549},
                      UnIntervallo{"atomizzatori_alta_tecnologia", 3, 1, 300, 4000,
                                   "Il valore digitato deve essere compreso tra 300 e 4000 litri",
                                   5.935 * 300 + 5520, 5.935 * 4000 + 5520},
                      UnIntervallo{"atomizzatori_alta_tecnologia_con_elettronica", 3, 2, 300, 4000,
                                   "Il valore digitato deve essere compreso tra 300 e 4000 litri",
                                   5.935 * 300 + 12520, 5.935 * 4000 + 12520},
                      UnIntervallo{"irroratrici_base", 3, 3, 300, 4000,
                                   "Il valore digitato deve essere compreso tra 300 e 4000 litri",
                                   17.691 * 300 - 1491.6, 17.691 * 4000 - 1491.6},
                      UnIntervallo{"irroratrici_con_elettronica", 3, 4, 800, 4000,
                                   "Il valore digitato deve essere compreso tra 800 e 4000 litri",
                                   16.966 * 800 + 24281, 16.966 * 4000 + 24281},
                      UnIntervallo{"irroratrici_a_trasporto_pneumatico", 3, 5, 800, 4000,
                                   "Il valore digitato deve essere compreso tra 800 e 4000 litri",
                                   16.966 * 800 + 20781, 16.966 * 4000 + 20781},
                      UnIntervallo{"irroratrici_con_elettronica_e_trasporto_pneumatico", 3, 6, 800,
                                   4000,
                                   "Il valore digitato deve essere compreso tra 800 e 4000 litri",
                                   16.966 * 800 + 28781, 16.966 * 4000 + 28781},
                      UnIntervallo{"irroratrici_semoventi", 3, 8, 1600, 5000,
                                   "Il valore digitato deve essere compreso tra 1600 e 5000 dmcubi",
                                   82.472 * 1600 - 43297, 82.472 * 5000 - 43297},
                      UnIntervallo{"impolveratrici", 3, 9, 50, 500,
                                   "Il valore digitato deve essere compreso tra 50 e 500 kg",
                                   15.16 * 50 + 962, 15.16 * 500 + 962}),
    nomeDelCaso<UnIntervallo>);

// Sub-types 1, 3, 4, 6 and 8 are left out here because their range is split into pieces; they
// follow in FienagioneATratti. The bale wrapper has the same price at both bounds, since its
// weight is checked but does not enter the amount: 50 kg and 150 kg both give 3360, while 49 kg is
// still refused. The oscillating-blade mower is the one row in metres, and 1.5 m gives 928.125 +
// 1840 = 2768.125.
INSTANTIATE_TEST_SUITE_P(
    Fienagione, UnSoloValore,
    ::testing::Values(UnIntervallo{"imballatrici_giganti", 4, 0, 1700, 16500,
                                   "Il valore digitato deve essere compreso tra 1700 e 16500 kg",
                                   18.861 * 1700 - 9985, 18.861 * 16500 - 9985},
                      UnIntervallo{"fasciatrici_per_rotoballe_fixed_amount", 4, 2, 50, 150,
                                   "Il valore digitato deve essere compreso tra 50 e 150 kg", 3360,
                                   3360},
                      UnIntervallo{"rimorchi_autocaricanti", 4, 5, 1600, 13300,
                                   "Il valore digitato deve essere compreso tra 1600 e 13300 kg",
                                   12.428 * 1600 - 135, 12.428 * 13300 - 135},
                      UnIntervallo{"falciatrici_a_lama_oscillante", 4, 7, 1.5, 2.5,
                                   "Il valore digitato deve essere compreso tra 1,5 e 2,5 m",
                                   618.75 * 1.5 + 1840, 618.75 * 2.5 + 1840},
                      UnIntervallo{"voltafieno_e_ranghinatori", 4, 9, 300, 6300,
                                   "Il valore digitato deve essere compreso tra 300 e 6300 kg",
                                   10.0552 * 300 + 767.2, 10.0552 * 6300 + 767.2}),
    nomeDelCaso<UnIntervallo>);

// Five of the eight rows use the same range, 11 to 31 mcubi, and the same message, so a rule read
// from a neighbouring row would show in its prices only. The two vertical trailed mixers differ by
// the constant: 11 mcubi give 26881.3 without the unloader and 35431.6 with it. The two horizontal
// ones differ in slope as well, 1625.7 against 1658.7. Sub-type 0 is the exception in unit, with
// its range in CV.
INSTANTIATE_TEST_SUITE_P(
    AlimentazioneStalla, UnSoloValore,
    ::testing::Values(UnIntervallo{"semoventi_a_coclee_verticali", 5, 0, 126, 246,
                                   "Il valore digitato deve essere compreso tra 126 e 246 CV",
                                   633.7 * 126 + 54220, 633.7 * 246 + 54220},
                      UnIntervallo{"semoventi_a_botte_rotante", 5, 1, 10, 40,
                                   "Il valore digitato deve essere compreso tra 10 e 40 mcubi",
                                   4138.3 * 10 + 98926, 4138.3 * 40 + 98926},
                      UnIntervallo{"semoventi_a_coclee_orizzontali", 5, 2, 11, 31,
                                   "Il valore digitato deve essere compreso tra 11 e 31 mcubi",
                                   6452.3 * 11 + 65340, 6452.3 * 31 + 65340},
                      UnIntervallo{"trainati_verticali_senza_desilatore", 5, 3, 11, 31,
                                   "Il valore digitato deve essere compreso tra 11 e 31 mcubi",
                                   2004.6 * 11 + 4830.7, 2004.6 * 31 + 4830.7},
                      UnIntervallo{"trainati_verticali_con_desilatore", 5, 4, 11, 31,
                                   "Il valore digitato deve essere compreso tra 11 e 31 mcubi",
                                   2004.6 * 11 + 13381, 2004.6 * 31 + 13381},
                      UnIntervallo{"trainati_orizzontali_senza_desilatore", 5, 5, 11, 31,
                                   "Il valore digitato deve essere compreso tra 11 e 31 mcubi",
                                   1625.7 * 11 + 12875, 1625.7 * 31 + 12875},
                      UnIntervallo{"trainati_orizzontali_con_desilatore", 5, 6, 11, 31,
                                   "Il valore digitato deve essere compreso tra 11 e 31 mcubi",
                                   1658.7 * 11 + 21427, 1658.7 * 31 + 21427},
                      UnIntervallo{"stazionari", 5, 7, 7, 50,
                                   "Il valore digitato deve essere compreso tra 7 e 50 mcubi",
                                   1736.5 * 7 + 17659, 1736.5 * 50 + 17659}),
    nomeDelCaso<UnIntervallo>);

// The only sub-type of machine type 6, so sub-type 1 is already a selection failure, tested at the
// end. Its ends are priced 6.221 * 250 + 4764 = 6319.25 and 6.221 * 10800 + 4764 = 71950.8.
INSTANTIATE_TEST_SUITE_P(Irrigazione, UnSoloValore,
                         ::testing::Values(UnIntervallo{
                             "irrigatori_trainati", 6, 0, 250, 10800,
                             "Il valore digitato deve essere compreso tra 250 e 10800 kg",
                             6.221 * 250 + 4764, 6.221 * 10800 + 4764}),
                         nomeDelCaso<UnIntervallo>);

INSTANTIATE_TEST_SUITE_P(
    Trasporto, UnSoloValore,
    ::testing::Values(UnIntervallo{"rimorchi_1_asse_unit_twice_two_blanks", 7, 0, 450, 1850,
                                   "Il valore digitato deve essere compreso tra 450 kg e  1850 kg",
                                   3.4815 * 450 + 1718.1, 3.4815 * 1850 + 1718.1},
                      UnIntervallo{"rimorchi_2_assi", 7, 1, 1250, 7300,
                                   "Il valore digitato deve essere compreso tra 1250 e 7300 kg",
                                   6.7327 * 1250 - 2576, 6.7327 * 7300 - 2576},
                      UnIntervallo{"rimorchi_3_assi", 7, 2, 6000, 9500,
                                   "Il valore digitato deve essere compreso tra 6000 e 9500 kg",
                                   5.4652 * 6000 + 17178, 5.4652 * 9500 + 17178},
                      UnIntervallo{"rimorchi_motrici", 7, 3, 450, 3700,
                                   "Il valore digitato deve essere compreso tra 450 e 3700 kg",
                                   4.75 * 450 + 2512, 4.75 * 3700 + 2512},
                      UnIntervallo{"trasporto_balle_e_portacingoli", 7, 4, 1, 10000,
                                   "Il valore digitato deve essere compreso tra 1 e 10000 kg",
                                   3.987 * 1 + 248.7, 3.987 * 10000 + 248.7}),
    nomeDelCaso<UnIntervallo>);

// Sub-type 0 alone: the other one of machine type 8, the brush-cutter arm, needs a mass and a
// reach and is tested among the rules with two values. Here 200 kg give 1391.28 + 375.5 = 1766.78.
INSTANTIATE_TEST_SUITE_P(Altro, UnSoloValore,
                         ::testing::Values(UnIntervallo{
                             "trinciastocchi", 8, 0, 200, 4800,
                             "Il valore digitato deve essere compreso tra 200 e 4800 kg",
                             6.9564 * 200 + 375.5, 6.9564 * 4800 + 375.5}),
                         nomeDelCaso<UnIntervallo>);

// One calculation with its outcome.
struct Caso {
  // Has to be unique within its group and made of letters, digits and underscores, as googletest
  // requires of the names of parameterised tests; hence 1032_5kg for 1032.5 kg.
  std::string nome;
  std::int64_t tipo = 0;
  std::int64_t sottotipo = 0;
  // The value of txtprima: the volume for the tunnel sprayer, the mass for the brush-cutter arm
  // and the haymaking machines.
  double x = 0;
  // The value of txtseconda, read by the two-value rules: nozzles for the tunnel sprayer, metres
  // of reach for the arm. The haymaking cases leave it at 0.
  double y = 0;
  // A list price, a refusal with its message and field, or a plain alert for a selection without a
  // rule. The last names no field, which sets it apart from a value out of range.
  Esito atteso;
};

// The stream prints six significant digits by default, so the double just above 3200 appears as
// 3200, the same as the bound itself. The name comes first for that reason: it is what tells such
// cases apart in a failure.
void PrintTo(const Caso& c, std::ostream* os) {
  *os << c.nome << " x " << c.x << " y " << c.y;
}

// Shared by three groups: the rules with two values, the haymaking rules in pieces and the pairs
// without a rule. Each case states its full outcome, so one test body serves them all.
class Prezzo : public ::testing::TestWithParam<Caso> {};

TEST_P(Prezzo, GivesTheExpectedOutcome) {
  const Caso& c = GetParam();
  // The outcome is compared as a whole. For a tunnel sprayer with 5000 dmcubi and 0 nozzles both
  // values are out of range, and the case passes only if the message speaks of nozzles and the
  // field is txtseconda, which is how the order of the checks is tested.
  EXPECT_TRUE(stessoEsito(prezzoPer(c.tipo, c.sottotipo, c.x, c.y), c.atteso));
}

// Goes with txtseconda. This check comes before the volume, so it is the answer whenever the
// nozzles are wrong, whatever the volume. With both values accepted, 1000 dmcubi and 4 nozzles
// give 7483.8 + 15881 + 24160.44 = 47525.24.
constexpr const char* kUgelli = "Il valore digitato deve essere compreso tra 1 e 8 ugelli";
// Goes with txtprima and can appear only when the nozzles lie between 1 and 8; the cases that
// expect it therefore use 4.
constexpr const char* kDmcubiTunnel =
    "Il valore digitato deve essere compreso tra 300 e 3200 dmcubi";
constexpr const char* kMassaBracci = "Il valore digitato deve essere compreso tra 30 e 1750 kg";
// Goes with txtseconda, and needs an accepted mass to be reached, hence the 300 kg in its cases.
// An empty reach reads 0 and falls below 1 m.
constexpr const char* kSbraccioBracci = "Il valore digitato deve essere compreso tra 1 e 7 m";

// The tunnel sprayer checks its nozzles before its volume, the brush-cutter
// arm its mass before its reach; either empties the field that failed.
INSTANTIATE_TEST_SUITE_P(
    DueValori, Prezzo,
    ::testing::Values(
        Caso{"tunnel_1000dmcubi_4ugelli", 3, 7, 1000, 4,
             Esito::listino(7.4838 * 1000 + 15881 + 6040.11 * 4)},
        Caso{"tunnel_lower_bounds", 3, 7, 300, 1,
             Esito::listino(7.4838 * 300 + 15881 + 6040.11 * 1)},
        Caso{"tunnel_upper_bounds", 3, 7, 3200, 8,
             Esito::listino(7.4838 * 3200 + 15881 + 6040.11 * 8)},
        Caso{"tunnel_no_nozzles_volume_not_examined", 3, 7, 5000, 0,
             Esito::rifiuto(kUgelli, Campo::txtseconda)},
        Caso{"tunnel_just_below_1_nozzle", 3, 7, 1000, std::nextafter(1.0, 0.0),
             Esito::rifiuto(kUgelli, Campo::txtseconda)},
        Caso{"tunnel_9_nozzles", 3, 7, 1000, 9, Esito::rifiuto(kUgelli, Campo::txtseconda)},
        Caso{"tunnel_nozzles_nan", 3, 7, 1000, std::nan(""),
             Esito::rifiuto(kUgelli, Campo::txtseconda)},
        Caso{"tunnel_200dmcubi", 3, 7, 200, 4, Esito::rifiuto(kDmcubiTunnel, Campo::txtprima)},
        Caso{"tunnel_just_above_3200dmcubi", 3, 7, std::nextafter(3200.0, kInfinito), 4,
             Esito::rifiuto(kDmcubiTunnel, Campo::txtprima)},
        Caso{"bracci_30kg_1m_lower_bounds", 8, 1, 30, 1,
             Esito::listino(9.7215 * 30 + 526.31 * 1 + 452)},
        Caso{"bracci_300kg_2m", 8, 1, 300, 2, Esito::listino(9.7215 * 300 + 526.31 * 2 + 452)},
        Caso{"bracci_1750kg_7m_upper_bounds", 8, 1, 1750, 7,
             Esito::listino(9.7215 * 1750 + 526.31 * 7 + 452)},
        Caso{"bracci_29kg_reach_not_examined", 8, 1, 29, 0,
             Esito::rifiuto(kMassaBracci, Campo::txtprima)},
        Caso{"bracci_just_above_1750kg", 8, 1, std::nextafter(1750.0, kInfinito), 2,
             Esito::rifiuto(kMassaBracci, Campo::txtprima)},
        Caso{"bracci_300kg_no_reach", 8, 1, 300, 0,
             Esito::rifiuto(kSbraccioBracci, Campo::txtseconda)},
        Caso{"bracci_300kg_just_above_7m", 8, 1, 300, std::nextafter(7.0, kInfinito),
             Esito::rifiuto(kSbraccioBracci, Campo::txtseconda)}),
    nomeDelCaso<Caso>);

// Shortens the haymaking cases. These rules judge one value, so a refusal can only name txtprima;
// a refusal of the second field has to be written out in full.
Esito fuori(const char* messaggio) {
  return Esito::rifiuto(messaggio, Campo::txtprima);
}
// One message covers both pieces, from the start of the first to the end of the last. Up to 1032
// kg the price is fixed at 12084; from 1033 kg the line takes over with 13.788 * 1033 - 2154 =
// 12089.004. A weight of 1032.5 kg belongs to neither piece as written and must still be priced,
// at 12084, instead of being refused.
constexpr const char* kRotoimballatrici =
    "Il valore digitato deve essere compreso tra 400 e 7000 kg";
// Here the line comes first and the fixed amount second: 599 kg give 12889.176, and from 600 kg
// the price stays at 12900. The case just below 600 shows that the second piece begins exactly at
// 600: the largest double under it still uses the line.
constexpr const char* kPortate = "Il valore digitato deve essere compreso tra 150 e 1000 kg";
// Four pieces, alternating line and fixed amount: 17300 holds from 600 to 1500 kg, then 35.6 *
// 1501 - 36133 = 17302.6 starts the short climb to 20827 at 1600 kg, and 20850 closes the range.
// The half kilograms at 599.5, 1500.5 and 1600.5 each take the piece below them. Infinity in
// either direction is refused like any other value outside.
constexpr const char* kTrainate = "Il valore digitato deve essere compreso tra 150 e 2200 kg";
// Three pieces, the middle one steep: 1351 kg give 21550.36 and 1450 kg already 36139, after which
// the price is fixed at 36150. Since a value between two pieces follows the lower one, 1450.5 kg
// stays on the steep line and gives 36212.68, slightly more than 1451 kg; choosing the nearest or
// the upper piece would change that case.
constexpr const char* kFalciatrici = "Il valore digitato deve essere compreso tra 190 e 9000 kg";
// The price jumps where the pieces meet, from 27398.82 at 2300 kg to 30043.27 at 2301 kg, so
// 2300.5 kg shows clearly which line was used. As the range starts at 1 kg, priced 2627.095, an
// empty field reads 0 and is refused with this message.
constexpr const char* kFalciacondizionatrici =
    "Il valore digitato deve essere compreso tra 1 e 9000 kg";

// Every piece boundary, a value between two pieces (priced by the lower one)
// and the values just outside the whole range.
INSTANTIATE_TEST_SUITE_P(
    FienagioneATratti, Prezzo,
    ::testing::Values(
        Caso{"rotoimballatrici_400kg_lower_bound", 4, 1, 400, 0, Esito::listino(12084)},
        Caso{"rotoimballatrici_1032kg_end_of_first_piece", 4, 1, 1032, 0, Esito::listino(12084)},
        Caso{"rotoimballatrici_1032_5kg_between_pieces", 4, 1, 1032.5, 0, Esito::listino(12084)},
        Caso{"rotoimballatrici_1033kg_second_piece", 4, 1, 1033, 0,
             Esito::listino(13.788 * 1033 - 2154)},
        Caso{"rotoimballatrici_7000kg_upper_bound", 4, 1, 7000, 0,
             Esito::listino(13.788 * 7000 - 2154)},
        Caso{"rotoimballatrici_399kg", 4, 1, 399, 0, fuori(kRotoimballatrici)},
        Caso{"rotoimballatrici_just_below_400kg", 4, 1, std::nextafter(400.0, 0.0), 0,
             fuori(kRotoimballatrici)},
        Caso{"rotoimballatrici_7001kg", 4, 1, 7001, 0, fuori(kRotoimballatrici)},
        Caso{"rotoimballatrici_just_above_7000kg", 4, 1, std::nextafter(7000.0, kInfinito), 0,
             fuori(kRotoimballatrici)},
        Caso{"rotoimballatrici_20000kg", 4, 1, 20000, 0, fuori(kRotoimballatrici)},

        Caso{"portate_150kg_lower_bound", 4, 3, 150, 0, Esito::listino(21.224 * 150 + 176)},
        Caso{"portate_599kg_end_of_first_piece", 4, 3, 599, 0, Esito::listino(21.224 * 599 + 176)},
        Caso{"portate_599_5kg_between_pieces", 4, 3, 599.5, 0,
             Esito::listino(21.224 * 599.5 + 176)},
        Caso{"portate_just_below_600kg", 4, 3, std::nextafter(600.0, 0.0), 0,
             Esito::listino(21.224 * std::nextafter(600.0, 0.0) + 176)},
        Caso{"portate_600kg_second_piece", 4, 3, 600, 0, Esito::listino(12900)},
        Caso{"portate_1000kg_upper_bound", 4, 3, 1000, 0, Esito::listino(12900)},
        Caso{"portate_149kg", 4, 3, 149, 0, fuori(kPortate)},
        Caso{"portate_1001kg", 4, 3, 1001, 0, fuori(kPortate)},
        Caso{"portate_just_above_1000kg", 4, 3, std::nextafter(1000.0, kInfinito), 0,
             fuori(kPortate)},

        Caso{"trainate_150kg_lower_bound", 4, 4, 150, 0, Esito::listino(30.904 * 150 - 1275)},
        Caso{"trainate_599kg_end_of_first_piece", 4, 4, 599, 0,
             Esito::listino(30.904 * 599 - 1275)},
        Caso{"trainate_599_5kg_between_pieces", 4, 4, 599.5, 0,
             Esito::listino(30.904 * 599.5 - 1275)},
        Caso{"trainate_600kg_second_piece", 4, 4, 600, 0, Esito::listino(17300)},
        Caso{"trainate_1500kg_end_of_second_piece", 4, 4, 1500, 0, Esito::listino(17300)},
        Caso{"trainate_1500_5kg_between_pieces", 4, 4, 1500.5, 0, Esito::listino(17300)},
        Caso{"trainate_1501kg_third_piece", 4, 4, 1501, 0, Esito::listino(35.6 * 1501 - 36133)},
        Caso{"trainate_1600kg_end_of_third_piece", 4, 4, 1600, 0,
             Esito::listino(35.6 * 1600 - 36133)},
        Caso{"trainate_1600_5kg_between_pieces", 4, 4, 1600.5, 0,
             Esito::listino(35.6 * 1600.5 - 36133)},
        Caso{"trainate_1601kg_fourth_piece", 4, 4, 1601, 0, Esito::listino(20850)},
        Caso{"trainate_2200kg_upper_bound", 4, 4, 2200, 0, Esito::listino(20850)},
        Caso{"trainate_just_below_150kg", 4, 4, std::nextafter(150.0, 0.0), 0, fuori(kTrainate)},
        Caso{"trainate_just_above_2200kg", 4, 4, std::nextafter(2200.0, kInfinito), 0,
             fuori(kTrainate)},

        Caso{"falciatrici_190kg_lower_bound", 4, 6, 190, 0, Esito::listino(15.765 * 190 + 121)},
        Caso{"falciatrici_1350kg_end_of_first_piece", 4, 6, 1350, 0,
             Esito::listino(15.765 * 1350 + 121)},
        Caso{"falciatrici_1350_5kg_between_pieces", 4, 6, 1350.5, 0,
             Esito::listino(15.765 * 1350.5 + 121)},
        Caso{"falciatrici_1351kg_second_piece", 4, 6, 1351, 0,
             Esito::listino(147.36 * 1351 - 177533)},
        Caso{"falciatrici_1450kg_end_of_second_piece", 4, 6, 1450, 0,
             Esito::listino(147.36 * 1450 - 177533)},
        Caso{"falciatrici_1450_5kg_between_pieces", 4, 6, 1450.5, 0,
             Esito::listino(147.36 * 1450.5 - 177533)},
        Caso{"falciatrici_1451kg_third_piece", 4, 6, 1451, 0, Esito::listino(36150)},
        Caso{"falciatrici_9000kg_upper_bound", 4, 6, 9000, 0, Esito::listino(36150)},
        Caso{"falciatrici_189kg", 4, 6, 189, 0, fuori(kFalciatrici)},
        Caso{"falciatrici_9001kg", 4, 6, 9001, 0, fuori(kFalciatrici)},

        Caso{"falciacondizionatrici_1kg_lower_bound", 4, 8, 1, 0,
             Esito::listino(10.775 * 1 + 2616.32)},
        Caso{"falciacondizionatrici_2300kg_end_of_first_piece", 4, 8, 2300, 0,
             Esito::listino(10.775 * 2300 + 2616.32)},
        Caso{"falciacondizionatrici_2300_5kg_between_pieces", 4, 8, 2300.5, 0,
             Esito::listino(10.775 * 2300.5 + 2616.32)},
        Caso{"falciacondizionatrici_2301kg_second_piece", 4, 8, 2301, 0,
             Esito::listino(21.47 * 2301 - 19359.2)},
        Caso{"falciacondizionatrici_9000kg_upper_bound", 4, 8, 9000, 0,
             Esito::listino(21.47 * 9000 - 19359.2)},
        Caso{"falciacondizionatrici_empty_field", 4, 8, 0, 0, fuori(kFalciacondizionatrici)},
        Caso{"falciacondizionatrici_just_above_9000kg", 4, 8, std::nextafter(9000.0, kInfinito), 0,
             fuori(kFalciacondizionatrici)},

        Caso{"portate_nan", 4, 3, std::nan(""), 0, fuori(kPortate)},
        Caso{"trainate_infinity", 4, 4, kInfinito, 0, fuori(kTrainate)},
        Caso{"trainate_minus_infinity", 4, 4, -kInfinito, 0, fuori(kTrainate)}),
    nomeDelCaso<Caso>);

// A pair without a rule is a selection failure, whatever the values.
INSTANTIATE_TEST_SUITE_P(
    SenzaRegola, Prezzo,
    ::testing::Values(
        Caso{"lavorazione_sub_type_13", 0, 13, 100, 0, Esito::avviso("Errore di selezione")},
        Caso{"lavorazione_sub_type_minus_1", 0, -1, 100, 0, Esito::avviso("Errore di selezione")},
        Caso{"semina_sub_type_4", 1, 4, 3, 0, Esito::avviso("Errore di selezione")},
        Caso{"fertilizzanti_sub_type_10", 2, 10, 1000, 0, Esito::avviso("Errore di selezione")},
        Caso{"difesa_sub_type_10", 3, 10, 1000, 4, Esito::avviso("Errore di selezione")},
        Caso{"difesa_sub_type_minus_1", 3, -1, 1000, 4, Esito::avviso("Errore di selezione")},
        Caso{"fienagione_sub_type_10", 4, 10, 1000, 0, Esito::avviso("Errore di selezione")},
        Caso{"alimentazione_sub_type_8", 5, 8, 20, 0, Esito::avviso("Errore di selezione")},
        Caso{"irrigazione_sub_type_1", 6, 1, 1000, 0, Esito::avviso("Errore di selezione")},
        Caso{"trasporto_sub_type_5", 7, 5, 1000, 0, Esito::avviso("Errore di selezione")},
        Caso{"altro_sub_type_2", 8, 2, 300, 2, Esito::avviso("Errore di selezione")},
        Caso{"machine_type_9", 9, 0, 1000, 0, Esito::avviso("Errore di selezione")},
        Caso{"machine_type_minus_1", -1, 0, 1000, 0, Esito::avviso("Errore di selezione")},
        Caso{"machine_type_121_no_list", kSenzaLista, 0, 1000, 0,
             Esito::avviso("Errore di selezione")},
        Caso{"sub_type_121", 0, kSenzaLista, 1000, 0, Esito::avviso("Errore di selezione")}),
    nomeDelCaso<Caso>);

}  // namespace
}  // namespace sp::prezzi
