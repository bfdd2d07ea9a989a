// The line under each value field and the chart data, after user actions on
// the window model.
#include "finestra/suggerimenti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/lettura.h"
#include "finestra/modello/finestra_modello.h"
#include "motore/prezzi/prezzo.h"
#include "motore/prezzi/selezione.h"

namespace sp {
namespace {

using Azione = std::function<void(FinestraModello&)>;

// Binds a menu and an item to an action that runs later on whichever window it is given.
// ASSERT_TRUE fails the test when the menu refuses the item, but it only leaves the lambda, so the
// steps after it still run.
Azione scegli(finestra::modello::ModelPopUp FinestraModello::*menu, std::int64_t n) {
  return [menu, n](FinestraModello& f) { ASSERT_TRUE((f.*menu).choose(n)); };
}
const auto categoria = [](std::int64_t n) { return scegli(&FinestraModello::popscelta, n); };
const auto tipo = [](std::int64_t n) { return scegli(&FinestraModello::popprimascelta, n); };
const auto sottotipo = [](std::int64_t n) { return scegli(&FinestraModello::popsecondascelta, n); };
Azione premi(finestra::modello::ModelButton FinestraModello::*bottone) {
  return [bottone](FinestraModello& f) { ASSERT_TRUE((f.*bottone).click()); };
}

// One action and the two lines expected after it. An empty `nome` is allowed: the step still runs
// and is checked, but its failures print no name.
struct Passo {
  const char* nome;
  Azione azione;
  std::string prima;
  std::string seconda;
};

// One walk, the lines checked after every action.
TEST(Suggerimenti, TheLinesFollowEveryAction) {
  // The order matters, because each step starts from the state the one before it left. Choosing
  // type 0 again after powershift, for instance, must bring back the request for a sub-type, which
  // shows that the earlier sub-type no longer counts.
  const std::vector<Passo> passi{
      {"launch", [](FinestraModello&) {}, "Scegli la categoria", ""},
      {"a category, no type yet", categoria(0), "Scegli il tipo di macchina", ""},
      {"a type, no sub-type yet", tipo(0), "Scegli il sottotipo", ""},
      {"a tractor before its transmission", sottotipo(0),
       "Nessun valore ammesso: scegli le opzioni", ""},
      {"powershift has a gap", premi(&FinestraModello::RadioPowershift),
       "Valori ammessi: da 72 a 189, da 190 a 600", ""},
      {"the same type again wants a sub-type", tipo(0), "Scegli il sottotipo", ""},
      {"telescopic handlers, their only sub-type chosen at once", tipo(1),
       "Valori ammessi: da 48 a 177", "Valori ammessi: da 3.400 a 15.650"},
      {"", sottotipo(0), "Valori ammessi: da 48 a 177", "Valori ammessi: da 3.400 a 15.650"},
      {"typing changes no line",
       [](FinestraModello& f) {
         // Both numbers lie inside the ranges just shown, 48 to 177 and 3.400 to 15.650. The lines
         // must stay the same, since they state what is admitted and not what was typed.
         f.txtprima.type("100");
         f.txtseconda.type("5.000");
       },
       "Valori ammessi: da 48 a 177", "Valori ammessi: da 3.400 a 15.650"},
      {"decimals in it_IT", categoria(4), "Scegli il tipo di macchina", ""},
      {"", tipo(0), "Valori ammessi: da 0,25 a 0,9", ""},
      {"a fixed amount", tipo(2), "Qualunque valore", ""},
      {"no sub-type menu in the forestry category", categoria(3), "Scegli il tipo di macchina", ""},
      {"the second field goes with its line", tipo(3), "Valori ammessi: da 130 a 18.000",
       "Valori ammessi: da 130 a 800"},
      {"", tipo(0), "Valori ammessi: da 800 a 2.322", ""},
  };
  // Created once, outside the loop, so that the choices add up from step to step.
  AppModello app;
  for (const Passo& p : passi) {
    p.azione(app.finestra);
    const Suggerimenti s = suggerimentiDi(app);
    EXPECT_EQ(s.prima.testo, p.prima) << p.nome;
    EXPECT_EQ(s.seconda.testo, p.seconda) << p.nome;
    // A set goes with a line that states it, and only with one.
    EXPECT_EQ(s.prima.ammessi.has_value(), p.prima.starts_with("Valor") ||
                                               p.prima.starts_with("Nessun") ||
                                               p.prima == "Qualunque valore")
        << p.nome;
    // The second line has no prompts of its own in this walk, so any text there must come with a
    // set.
    EXPECT_EQ(s.seconda.ammessi.has_value(), !p.seconda.empty()) << p.nome;
    // The test is on the capitalised first word. "Nessun valore ammesso: scegli le opzioni"
    // therefore counts as agreeing menus: the machine is settled and only its options are missing.
    EXPECT_EQ(s.menuConcordi, !p.prima.starts_with("Scegli")) << p.nome;
  }
}

TEST(Suggerimenti, TheSetsAreTheCalculationsOwn) {
  AppModello app;
  for (const auto& a :
       {categoria(0), tipo(0), sottotipo(0), premi(&FinestraModello::RadioPowershift)})
    a(app.finestra);
  const Suggerimenti s = suggerimentiDi(app);
  // The expected set is computed from the same state that the actions left, so line and
  // calculation cannot drift apart unnoticed.
  EXPECT_EQ(*s.prima.ammessi, prezzi::ammessi(app.stato, prezzi::Campo::txtprima));
  // The two intervals are 72 to 189 and 190 to 600; merging them would hide the gap.
  EXPECT_EQ(s.prima.ammessi->size(), 2u);
}

TEST(Suggerimenti, MenusThatAgreeOnNoRuleLeaveAnEmptyLine) {
  StatoScelte stato;
  stato.scelta = 1;
  stato.primascelta = 0;
  stato.secondascelta = 40;  // a sub-type no table has
  // The three indices repeat the stored choices 1, 0 and 40, so no menu is left to ask for and the
  // missing rule alone decides the result.
  const Suggerimenti s = suggerimenti(stato, {1, 0, 40}, true, false);
  EXPECT_EQ(s.prima.testo, "");
  EXPECT_FALSE(s.prima.ammessi);
  EXPECT_FALSE(s.macchinaScelta());
  // A menu showing another item than the stored one asks for that choice.
  EXPECT_EQ(suggerimenti(stato, {1, 0, 2}, true, false).prima.testo, kScegliSottotipo);
  // Type and sub-type both differ from the stored 0 and 40, and the higher menu is the one asked
  // for.
  EXPECT_EQ(suggerimenti(stato, {1, 3, 2}, true, false).prima.testo, kScegliTipo);
  EXPECT_EQ(suggerimenti(stato, {2, 0, 40}, true, false).prima.testo, kScegliCategoria);
  // With -1 in both lower menus the category is asked for, even though its own index matches the
  // stored 1.
  EXPECT_EQ(suggerimenti(stato, {1, -1, -1}, true, false).prima.testo, kScegliCategoria);
}

// The chart's points and mark are the calculation's prices.
void prezziDellaCalcolo(const AppModello& app, const Grafico& g) {
  // A chart may lack a second value only when the window hides that field. The price is then asked
  // for with 0 in its place.
  ASSERT_TRUE(g.secondo || app.finestra.txtseconda.hidden());
  const double y = g.secondo.value_or(0);
  for (const auto& tratto : g.tratti)
    for (const PuntoPrezzo& p : tratto) {
      const prezzi::Prezzo atteso = prezzi::prezzoDi(app.stato, {p.valore, y});
      ASSERT_TRUE(atteso.haPrezzo()) << p.valore;
      // Exact equality is intended: every point has to be a price calculated at that value, not
      // one interpolated or rounded for drawing.
      EXPECT_EQ(p.prezzo, atteso.riferimento) << p.valore;
    }
}

// Lines and typed numbers are read afresh from the model at each call, so a chart taken before an
// action has to be requested again after it.
Grafico graficoDi(const AppModello& app) {
  const FinestraModello& f = app.finestra;
  return grafico(app.stato, suggerimentiDi(app), base::leggiNumero(f.txtprima.stringValue()),
                 base::leggiNumero(f.txtseconda.stringValue()));
}

TEST(Grafico, OneSegmentPerIntervalAndTheTypedValueMarkedWhenItGivesAPrice) {
  AppModello app;
  EXPECT_EQ(graficoDi(app).tipo, Grafico::Tipo::nessuno);
  for (const auto& a : {categoria(0), tipo(0), sottotipo(0)})
    a(app.finestra);
  EXPECT_EQ(graficoDi(app).tipo, Grafico::Tipo::nessuno);  // no transmission: nothing priced
  premi (&FinestraModello::RadioPowershift)(app.finestra);

  Grafico g = graficoDi(app);
  ASSERT_EQ(g.tipo, Grafico::Tipo::curva);
  // Has to stop the test on failure, because the checks below index both segments.
  ASSERT_EQ(g.tratti.size(), 2u);
  EXPECT_EQ(g.tratti[0].front().valore, 72);
  EXPECT_EQ(g.tratti[0].back().valore, 189);
  EXPECT_EQ(g.tratti[1].front().valore, 190);
  EXPECT_EQ(g.tratti[1].back().valore, 600);
  // The first field is still empty here, so the curve exists without a mark.
  EXPECT_FALSE(g.segnato);
  prezziDellaCalcolo(app, g);

  app.finestra.txtprima.type("150");
  g = graficoDi(app);
  ASSERT_TRUE(g.segnato);
  EXPECT_EQ(g.segnato->prezzo, prezzi::prezzoDi(app.stato, {150, 0}).riferimento);
  // "189,5" reads as 189.5 and falls in the gap between 189 and 190, while "71" is just under the
  // minimum of 72. "abc" and the empty text read as 0, which is also below it.
  for (const char* fuori : {"189,5", "71", "abc", ""}) {
    app.finestra.txtprima.type(fuori);
    EXPECT_FALSE(graficoDi(app).segnato) << fuori;
  }
}

TEST(Grafico, TheSecondValueIsTheTypedOneOrTheLowEnd) {
  AppModello app;
  for (const auto& a : {categoria(0), tipo(1), sottotipo(0)})
    a(app.finestra);
  struct Caso {
    const char* scritto;
    double secondo;
    bool digitato;
  };
  // The second field admits 3.400 to 15.650. An empty text and 20.000 both fall back to 3400 and
  // are not reported as typed, while 5.000 is read as five thousand. Typing 3400 gives the same
  // number as the fallback, so only the flag tells the two cases apart.
  for (const Caso& c : {Caso{"", 3400, false}, Caso{"5.000", 5000, true},
                        Caso{"20.000", 3400, false}, Caso{"3400", 3400, true}}) {
    app.finestra.txtseconda.type(c.scritto);
    const Grafico g = graficoDi(app);
    ASSERT_EQ(g.tipo, Grafico::Tipo::curva) << c.scritto;
    EXPECT_EQ(g.secondo, c.secondo) << c.scritto;
    EXPECT_EQ(g.secondoDigitato, c.digitato) << c.scritto;
    prezziDellaCalcolo(app, g);
  }
}

// When no row and no check of a tractor fits, the alert tells what the line
// under the field tells, whatever options are chosen.
TEST(Suggerimenti, ATractorsFinalOutcomeSaysTheLineUnderTheField) {
  bool StatoScelte::*const flag[] = {&StatoScelte::standard,   &StatoScelte::cvt,
                                     &StatoScelte::powershift, &StatoScelte::cabina,
                                     &StatoScelte::nocabina,   &StatoScelte::reversibile,
                                     &StatoScelte::gomma,      &StatoScelte::acciaio};
  // NaN fails every ordered comparison, so no interval can contain it and the rules run through to
  // their final outcome whatever the options are.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (std::int64_t trattore = 0; trattore < 4; ++trattore) {
    // The first two reject and empty the field; the others only alert.
    const auto atteso =
        trattore < 2 ? prezzi::Esito::Tipo::rifiuto : prezzi::Esito::Tipo::avvisoSenzaAzzeramento;
    // Eight flags give 256 masks for each tractor, including combinations such as `cabina`
    // together with `nocabina`.
    for (unsigned maschera = 0; maschera < 1U << std::size(flag); ++maschera) {
      StatoScelte stato;
      stato.scelta = 0;
      stato.primascelta = 0;
      stato.secondascelta = trattore;
      // Bit i of the mask sets flag i: mask 5, binary 101, turns on `standard` and `powershift`
      // and leaves the other six off.
      for (std::size_t i = 0; i < std::size(flag); ++i)
        stato.*flag[i] = (maschera >> i & 1U) != 0;
      // The menu indices equal the stored choices, so the line speaks of values and not of a menu
      // still to be chosen.
      const std::string riga = suggerimenti(stato, {0, 0, trattore}, true, false).prima.testo;
      const prezzi::Esito esito = prezzi::regoleDellaCategoria(stato, {nan, 0});
      SCOPED_TRACE(std::to_string(trattore) + " " + std::to_string(maschera));
      EXPECT_EQ(esito.tipo, atteso);
      // The line about missing options is already a whole message and is repeated as it is. Any
      // other line follows a refusal: "Valori ammessi: da 72 a 189" becomes "Valore non ammesso.
      // Valori ammessi: da 72 a 189".
      if (riga == "Nessun valore ammesso: scegli le opzioni")
        EXPECT_EQ(esito.messaggio, riga);
      else
        EXPECT_EQ(esito.messaggio, "Valore non ammesso. " + riga);
      // Without this check, an empty line or a menu prompt could still match an alert built from
      // the same text.
      EXPECT_TRUE(riga.starts_with("Valor") || riga.starts_with("Nessun")) << riga;
    }
  }
}

TEST(Grafico, AFixedAmountIsOneAmount) {
  AppModello app;
  for (const auto& a : {categoria(4), tipo(2)})
    a(app.finestra);
  const Grafico g = graficoDi(app);
  ASSERT_EQ(g.tipo, Grafico::Tipo::fisso);
  EXPECT_TRUE(g.tratti.empty());
  // Keeps the comparison below from passing on two zeros.
  EXPECT_GT(g.fisso.prezzo, 0);
  // This type admits any value, so 0 serves as well as another to obtain the amount.
  EXPECT_EQ(g.fisso.prezzo, prezzi::prezzoDi(app.stato, {0, 0}).riferimento);
}

}  // namespace
}  // namespace sp
