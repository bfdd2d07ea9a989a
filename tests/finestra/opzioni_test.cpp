// The seven option groups on the model window: the flags, the tags, the
// caption and the other option controls after a series of clicks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "finestra/modello/finestra_modello.h"
#include "finestra/vista.h"

namespace sp {
namespace {

using test::abilitate;
using test::flagVeri;
using test::Nomi;
using test::scegliPercorso;
using test::scelte;

using Tag = std::pair<std::string, std::int64_t>;

// One row is a menu path, the clicks made on it in order, and everything the window and the state
// must show afterwards. The expected lists describe the end of the series, not the effect of the
// last click alone.
struct CasoClic {
  std::string nome;
  std::int64_t tipo;  // in category 0
  std::int64_t sottotipo;
  // Names of option controls, clicked from left to right. The same name twice switches a check box
  // on and off again.
  Nomi clic;
  Nomi flag;
  std::vector<Tag> tag;  // the tag fields that are not 0 afterwards
  std::string lblprima;
  // The option controls that can still be operated at the end. This is separate from the ones that
  // are switched on: a disabled button may stay on.
  Nomi abilitate;
  Nomi scelte;
};

class Clic : public ::testing::TestWithParam<CasoClic> {
 protected:
  AppModello app;
  // A short name for the window inside app. It must be declared after app, because members are
  // initialised in the order of declaration.
  FinestraModello& f = app.finestra;
};

TEST_P(Clic, SetsTheGroupsFlagsAndTheControlsThatDependOnThem) {
  const CasoClic& c = GetParam();
  // Going through the menus enables the options of this machine, which the clicks below need. A
  // path that fails ends the test here, so later failures really concern the clicks.
  ASSERT_TRUE(scegliPercorso(f, 0, c.tipo, c.sottotipo));
  // Typed after the menu path, because choosing a category or a type empties this field.
  ASSERT_TRUE(f.txtprima.type("55"));
  // A click that does not go through ends the test and names the control, so a row cannot pass on
  // clicks that had no effect.
  for (const std::string& nome : c.clic)
    ASSERT_TRUE(f.opzione(nome)->click()) << nome;

  EXPECT_EQ(flagVeri(app.stato), c.flag);
  for (const auto& campo : kCampiInteri) {
    // Only the tag fields are compared here; the menu choices are checked at the end of the test.
    if (!campo.nome.starts_with("tag")) continue;
    // A tag field that the row does not list must be 0. This catches a handler that stores its tag
    // in another group's field. A button whose own tag is 0, such as RadioStandard, leaves nothing
    // to list.
    std::int64_t atteso = 0;
    for (const auto& [nome, valore] : c.tag)
      if (nome == campo.nome) atteso = valore;
    EXPECT_EQ(app.stato.*campo.membro, atteso) << campo.nome;
  }
  EXPECT_EQ(f.lblprima.text(), c.lblprima);
  EXPECT_EQ(abilitate(f), c.abilitate);
  EXPECT_EQ(scelte(f), c.scelte);
  // No option touches the values, the result line or the menus.
  EXPECT_EQ(f.txtprima.text(), "55");
  // The option handlers write this same short line again on a click, so the text matches what the
  // menu path left.
  EXPECT_EQ(f.prnquotaro.text(), "Prezzo di riferimento € 0,0");
  EXPECT_EQ(app.stato.primascelta, c.tipo);
  EXPECT_EQ(app.stato.secondascelta, c.sottotipo);
}

// The options enabled on path (0, 0, 0), as long as the transmission is not CVT or Powershift.
const Nomi kConvenzionali{"RadioStandard", "RadioCVT", "RadioPowershift", "radiocabina",
                          "radionocabina"};
// The same path after RadioCVT or RadioPowershift: the two cab buttons are disabled, and
// RadioStandard enables them again.
const Nomi kConvenzionaliSenzaCabina{"RadioStandard", "RadioCVT", "RadioPowershift"};
// Path (0, 0, 1) has no standard or Powershift choice. CVT and the cab buttons stay enabled
// together, and they exclude each other by switching off instead of by disabling.
const Nomi kSpecializzati{"RadioCVT", "radiocabina", "radionocabina"};
// Path (0, 0, 2) leaves out Powershift and adds the reversible check box. Nothing here excludes
// anything outside its own group.
const Nomi kIsodiametrici{"RadioStandard", "RadioCVT", "radiocabina", "radionocabina",
                          "CBReversibile"};

// The same buttons behave differently by sub-type. On sub-type 0, CVT disables the cab buttons but
// keeps the cab flag and the button's state. On sub-type 1, CVT and the cab switch each other off,
// flags included. On sub-type 2 they are independent. Tags are not rolled back with the flags:
// after RadioCVT and then radiocabina on sub-type 1, cvt is false while tagtrasmissione is still
// 2. Code that reads a tag must therefore look at the flag as well.
INSTANTIATE_TEST_SUITE_P(
    Trattori, Clic,
    ::testing::Values(CasoClic{"convenzionali_standard_abilita_la_cabina",
                               0,
                               0,
                               {"RadioStandard"},
                               {"standard"},
                               {},
                               "Potenza CV",
                               kConvenzionali,
                               {"RadioStandard"}},
                      CasoClic{"convenzionali_cabina_poi_cvt_tiene_il_flag_della_cabina",
                               0,
                               0,
                               {"RadioStandard", "radiocabina", "RadioCVT"},
                               {"cvt", "cabina"},
                               {{"tagtrasmissione", 2}},
                               "Potenza CV",
                               kConvenzionaliSenzaCabina,
                               {"RadioCVT", "radiocabina"}},
                      CasoClic{"convenzionali_senza_cabina_poi_powershift",
                               0,
                               0,
                               {"RadioStandard", "radionocabina", "RadioPowershift"},
                               {"powershift", "nocabina"},
                               {{"tagtrasmissione", 1}, {"tagpostoguida", 1}},
                               "Potenza CV",
                               kConvenzionaliSenzaCabina,
                               {"RadioPowershift", "radionocabina"}},
                      CasoClic{"convenzionali_powershift_poi_standard_riabilita",
                               0,
                               0,
                               {"RadioPowershift", "RadioStandard"},
                               {"standard"},
                               {},
                               "Potenza CV",
                               kConvenzionali,
                               {"RadioStandard"}},
                      CasoClic{"specializzati_cvt_poi_cabina_spegne_cvt",
                               0,
                               1,
                               {"RadioCVT", "radiocabina"},
                               {"cabina"},
                               {{"tagtrasmissione", 2}},
                               "Potenza CV",
                               kSpecializzati,
                               {"radiocabina"}},
                      CasoClic{"specializzati_cabina_poi_cvt_spegne_la_cabina_e_il_suo_flag",
                               0,
                               1,
                               {"radiocabina", "RadioCVT"},
                               {"cvt"},
                               {{"tagtrasmissione", 2}},
                               "Potenza CV",
                               kSpecializzati,
                               {"RadioCVT"}},
                      CasoClic{"specializzati_senza_cabina_poi_cvt",
                               0,
                               1,
                               {"radionocabina", "RadioCVT"},
                               {"cvt"},
                               {{"tagtrasmissione", 2}, {"tagpostoguida", 1}},
                               "Potenza CV",
                               kSpecializzati,
                               {"RadioCVT"}},
                      CasoClic{"isodiametrici_standard_cabina_reversibile",
                               0,
                               2,
                               {"RadioStandard", "radiocabina", "CBReversibile"},
                               {"standard", "cabina", "reversibile"},
                               {},
                               "Potenza CV",
                               kIsodiametrici,
                               {"RadioStandard", "radiocabina", "CBReversibile"}},
                      CasoClic{"isodiametrici_la_cabina_lascia_cvt_e_reversibile",
                               0,
                               2,
                               {"CBReversibile", "RadioCVT", "radionocabina"},
                               {"cvt", "nocabina", "reversibile"},
                               {{"tagtrasmissione", 2}, {"tagpostoguida", 1}},
                               "Potenza CV",
                               kIsodiametrici,
                               {"RadioCVT", "radionocabina", "CBReversibile"}},
                      CasoClic{"isodiametrici_cvt_poi_standard",
                               0,
                               2,
                               {"RadioCVT", "RadioStandard"},
                               {"standard"},
                               {},
                               "Potenza CV",
                               kIsodiametrici,
                               {"RadioStandard"}},
                      CasoClic{"isodiametrici_reversibile_acceso_e_spento",
                               0,
                               2,
                               {"CBReversibile", "CBReversibile"},
                               {},
                               {},
                               "Potenza CV",
                               kIsodiametrici,
                               {}},
                      CasoClic{"cingolati_gomma",
                               0,
                               3,
                               {"radiogomma"},
                               {"gomma"},
                               {},
                               "Potenza CV",
                               {"radiogomma", "radioacciaio"},
                               {"radiogomma"}},
                      CasoClic{"cingolati_gomma_poi_acciaio",
                               0,
                               3,
                               {"radiogomma", "radioacciaio"},
                               {"acciaio"},
                               {{"tagcingolatura", 1}},
                               "Potenza CV",
                               {"radiogomma", "radioacciaio"},
                               {"radioacciaio"}}),
    test::PerNome{});

// In these groups a click also changes the caption of the first field, and clicking back restores
// the earlier one: radioautolivellante gives "Peso CV", then radiofissa gives "Potenza CV". The
// captions are compared exactly, so "Peso kg" for radiogirasole and "Peso Kg" for radiotrainate
// must keep their different capitals. The second click of a group also clears the flag of the
// first, while the tag field takes the newest tag, 0 included.
INSTANTIATE_TEST_SUITE_P(Raccolta, Clic,
                         ::testing::Values(CasoClic{"mietitrebbia_autolivellante",
                                                    2,
                                                    0,
                                                    {"radioautolivellante"},
                                                    {"autolivellante"},
                                                    {{"tagmietitrebbia", 1}},
                                                    "Peso CV",
                                                    {"radiofissa", "radioautolivellante"},
                                                    {"radioautolivellante"}},
                                           CasoClic{"mietitrebbia_autolivellante_poi_fissa",
                                                    2,
                                                    0,
                                                    {"radioautolivellante", "radiofissa"},
                                                    {"fissa"},
                                                    {},
                                                    "Potenza CV",
                                                    {"radiofissa", "radioautolivellante"},
                                                    {"radiofissa"}},
                                           CasoClic{"testata_mais",
                                                    2,
                                                    1,
                                                    {"radiomais"},
                                                    {"mais"},
                                                    {},
                                                    "Numero file",
                                                    {"radiomais", "radiofrumento", "radiogirasole"},
                                                    {"radiomais"}},
                                           CasoClic{"testata_mais_poi_frumento",
                                                    2,
                                                    1,
                                                    {"radiomais", "radiofrumento"},
                                                    {"frumento"},
                                                    {{"tagtestata", 1}},
                                                    "Larghezza m",
                                                    {"radiomais", "radiofrumento", "radiogirasole"},
                                                    {"radiofrumento"}},
                                           CasoClic{"testata_girasole_peso_con_k_minuscola",
                                                    2,
                                                    1,
                                                    {"radiomais", "radiofrumento", "radiogirasole"},
                                                    {"girasole"},
                                                    {{"tagtestata", 2}},
                                                    "Peso kg",
                                                    {"radiomais", "radiofrumento", "radiogirasole"},
                                                    {"radiogirasole"}},
                                           CasoClic{"vendemmiatrice_trainata_peso_con_k_maiuscola",
                                                    3,
                                                    0,
                                                    {"radiotrainate"},
                                                    {"trainate"},
                                                    {{"tagvendemmiatrici", 1}},
                                                    "Peso Kg",
                                                    {"radiosemoventi", "radiotrainate"},
                                                    {"radiotrainate"}},
                                           CasoClic{"vendemmiatrice_trainata_poi_semovente",
                                                    3,
                                                    0,
                                                    {"radiotrainate", "radiosemoventi"},
                                                    {"semoventi"},
                                                    {},
                                                    "Potenza CV",
                                                    {"radiosemoventi", "radiotrainate"},
                                                    {"radiosemoventi"}}),
                         test::PerNome{});

// --- what no window menu reaches: direct calls and states set by hand ------

using Handler = void (AppDelegate::*)(const finestra::Button&);

// Calls the delegate's handlers without a click, or puts the state into combinations that the
// menus do not produce. This reaches the branches that the Clic rows cannot.
class Diretto : public ::testing::Test {
 protected:
  // Sets every flag listed in kOpzioni to one value. Starting from all true makes any flag that a
  // handler clears stand out.
  void tutteLeFlag(bool valore) {
    for (const auto& opzione : kOpzioni)
      app.stato.*opzione.membro = valore;
  }

  AppModello app;
  FinestraModello& f = app.finestra;
};

// A handler called with a tag it has no case for, at a given type and sub-type.
struct CasoTagFuoriElenco {
  std::string nome;
  Handler handler;
  // It must differ from the value the field already holds, or the test could not tell whether it
  // was stored. For tagtrasmissione that value is 2, left by the RadioCVT click in the test.
  std::int64_t tag;
  // The one state field that the handler may change, by name.
  std::string campoTag;
  std::int64_t tipo;  // primascelta and secondascelta when the handler is called
  std::int64_t sottotipo;
};

class TagFuoriElenco : public Diretto, public ::testing::WithParamInterface<CasoTagFuoriElenco> {};

// Prepares a window and a state in which an unwanted change would be visible, takes a picture of
// both, calls the handler and compares. The tag is stored before the handler looks for a matching
// case, or at least regardless of one, so that single field is expected to differ.
TEST_P(TagFuoriElenco, IsStoredAndChangesNothingElse) {
  const CasoTagFuoriElenco& c = GetParam();
  ASSERT_TRUE(scegliPercorso(f, 0, 0, 0));  // cab buttons and RadioCVT enabled
  ASSERT_TRUE(f.RadioCVT.click());          // cab buttons now disabled
  // Together with RadioCVT, which is already on, this gives the handler something to switch off.
  f.CBReversibile.setState(1);
  // A caption that no handler writes, so that any caption change is noticed.
  f.lblprima.setStringValue("Didascalia");
  // Set by hand after the menu path. The handlers branch on these two values, so the window still
  // shows path (0, 0, 0) while the handler acts for the pair of the row.
  app.stato.primascelta = c.tipo;
  app.stato.secondascelta = c.sottotipo;
  tutteLeFlag(true);
  // The copy is taken once the state is fully prepared; taken earlier, it would miss the flags set
  // above.
  StatoScelte atteso = app.stato;
  // campoIntero gives access to the field by its name, so one test body serves the tag fields of
  // all the groups.
  test::campoIntero(atteso, c.campoTag) = c.tag;
  const Nomi abilitatePrima = abilitate(f);
  const Nomi sceltePrima = scelte(f);

  // A button outside the window, made only to carry the tag. This allows values such as -1 or 3,
  // which no button in the window has.
  finestra::modello::ModelButton mittente(finestra::modello::ModelButton::Tipo::radio, c.tag);
  (app.delegate.*c.handler)(mittente);

  // Compares the complete state, so a flag or a choice that changed by mistake fails here too.
  EXPECT_EQ(test::campi(app.stato), test::campi(atteso));
  EXPECT_EQ(abilitate(f), abilitatePrima);
  EXPECT_EQ(scelte(f), sceltePrima);
  EXPECT_EQ(f.lblprima.text(), "Didascalia");
}

// For a group of two buttons, with tags 0 and 1, the first tag without a case is 2; for the
// testata group of three it is 3. The Powershift row differs: tag 1 is valid on sub-type 0 but has
// no case on sub-type 2. Transmission and driving position appear with more than one pair because
// they branch on the machine.
INSTANTIATE_TEST_SUITE_P(
    Tag, TagFuoriElenco,
    ::testing::Values(
        CasoTagFuoriElenco{"trasmissione_3_convenzionali", &AppDelegate::cmdsceltatrasmissioni, 3,
                           "tagtrasmissione", 0, 0},
        CasoTagFuoriElenco{"trasmissione_negativo_altri", &AppDelegate::cmdsceltatrasmissioni, -1,
                           "tagtrasmissione", 1, 0},
        CasoTagFuoriElenco{"trasmissione_powershift_isodiametrici",
                           &AppDelegate::cmdsceltatrasmissioni, 1, "tagtrasmissione", 0, 2},
        CasoTagFuoriElenco{"posto_guida_2_convenzionali", &AppDelegate::cmdsceltapostoguida, 2,
                           "tagpostoguida", 0, 0},
        CasoTagFuoriElenco{"posto_guida_2_altri", &AppDelegate::cmdsceltapostoguida, 2,
                           "tagpostoguida", 0, 1},
        CasoTagFuoriElenco{"cingolatura_2", &AppDelegate::cmdsceltacingolatura, 2, "tagcingolatura",
                           0, 3},
        CasoTagFuoriElenco{"mietitrebbia_2", &AppDelegate::cmdsceltamietitrebbia, 2,
                           "tagmietitrebbia", 2, 0},
        CasoTagFuoriElenco{"testata_3", &AppDelegate::cmdsceltatestata, 3, "tagtestata", 2, 1},
        CasoTagFuoriElenco{"vendemmiatrici_2", &AppDelegate::cmdvendemmiatrici, 2,
                           "tagvendemmiatrici", 3, 0}),
    test::PerNome{});

TEST_F(Diretto, IsodiametriciTransmissionLeavesPowershiftAsItIs) {
  ASSERT_TRUE(scegliPercorso(f, 0, 0, 2));
  // On this path RadioPowershift is not enabled, so the flag has to be set by hand.
  app.stato.powershift = true;
  ASSERT_TRUE(f.RadioStandard.click());
  // Standard and CVT clear only each other here. On the pair (1, 0), the same handler does clear
  // powershift when CVT is chosen.
  EXPECT_EQ(flagVeri(app.stato), (Nomi{"standard", "powershift"}));
  ASSERT_TRUE(f.RadioCVT.click());
  EXPECT_EQ(flagVeri(app.stato), (Nomi{"cvt", "powershift"}));
}

// Outside the three tractors with their own cases, a driving position rules
// out CVT and the reversible position.
TEST_F(Diretto, DrivingPositionElsewhereClearsCvtAndReversible) {
  // Both buttons must have the same side effects; only the flag of the pair that ends up true
  // differs.
  for (const auto* bottone : {&f.radiocabina, &f.radionocabina}) {
    app.stato.primascelta = 0;
    // The pair (0, 3) offers only the two track buttons, so the handler is called directly instead
    // of through a click.
    app.stato.secondascelta = 3;
    // Repeated in each round, because the first call has cleared some of the flags.
    tutteLeFlag(true);
    f.RadioCVT.setState(1);
    f.CBReversibile.setState(1);
    app.delegate.cmdsceltapostoguida(*bottone);

    // Compares addresses to learn which of the two buttons this round uses. The expected flags are
    // opposites, so exactly one is true.
    const bool cabina = bottone == &f.radiocabina;
    EXPECT_EQ(app.stato.cabina, cabina);
    EXPECT_EQ(app.stato.nocabina, !cabina);
    // CVT loses both its flag and its button state, while the reversible option loses only its
    // flag. Afterwards the box and the flag disagree until the box is operated again.
    EXPECT_FALSE(app.stato.cvt);
    EXPECT_FALSE(app.stato.reversibile);
    EXPECT_EQ(f.RadioCVT.state(), 0);
    EXPECT_EQ(f.CBReversibile.state(), 1);  // the box itself is left alone
    // Flags of other groups, and the standard transmission, must survive the call.
    EXPECT_TRUE(app.stato.standard);
    EXPECT_TRUE(app.stato.gomma);
  }
}

TEST_F(Diretto, TransmissionElsewhereTurnsTheCabOffOnlyForCvt) {
  // The pair (1, 0) is not a tractor, so the handler takes its general branch.
  app.stato.primascelta = 1;
  app.stato.secondascelta = 0;
  // Switched on beforehand, so that both outcomes can be seen: left on by Powershift, switched off
  // by CVT.
  f.radiocabina.setState(1);
  tutteLeFlag(true);
  // Powershift clears the other two transmissions. Both driving position flags stay true, a mix
  // that only tutteLeFlag can produce and that shows neither is touched.
  app.delegate.cmdsceltatrasmissioni(f.RadioPowershift);
  EXPECT_EQ(f.radiocabina.state(), 1);
  EXPECT_TRUE(app.stato.cabina);
  EXPECT_TRUE(app.stato.nocabina);
  EXPECT_TRUE(app.stato.powershift);
  EXPECT_FALSE(app.stato.standard);
  EXPECT_FALSE(app.stato.cvt);

  // Continues from the state left by the first call, without setting the flags again, so
  // powershift is still true and CVT has to clear it.
  app.delegate.cmdsceltatrasmissioni(f.RadioCVT);
  EXPECT_EQ(f.radiocabina.state(), 0);
  EXPECT_FALSE(app.stato.cabina);
  EXPECT_FALSE(app.stato.nocabina);
  // Of the 15 flags, standard, powershift, cabina and nocabina are gone. The 11 listed here are
  // the rest.
  EXPECT_EQ(flagVeri(app.stato),
            (Nomi{"cvt", "reversibile", "gomma", "acciaio", "fissa", "autolivellante", "mais",
                  "frumento", "girasole", "semoventi", "trainate"}));
}

TEST_F(Diretto, ReversibleFollowsTheCheckBoxNotTheSender) {
  // The sender passed next is off and has tag 0, so a true flag can only come from the check box.
  f.CBReversibile.setState(1);
  app.delegate.cmbsceltarevesibile(f.radiogomma);
  EXPECT_TRUE(app.stato.reversibile);
  // The reverse: the sender has tag 1 but the box is off, and the flag must follow the box.
  f.CBReversibile.setState(0);
  app.delegate.cmbsceltarevesibile(f.radiotrainate);
  EXPECT_FALSE(app.stato.reversibile);
}

}  // namespace
}  // namespace sp
