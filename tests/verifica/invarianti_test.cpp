// The invariant check itself: silent on a sound window, and naming each kind
// of fault it is there to catch.
#include "verifica/invarianti.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "finestra/riga_risultato.h"
#include "motore/catalogo/catalogo.h"

namespace sp {
namespace {

// A menu's items as the window holds them: they outlive the scene that shows
// them, as the window outlives what is checked of it.
std::span<const std::string> voci(catalogo::Titoli titoli) {
  // The copies are static and keyed by the address of the catalogue list, so each list is copied
  // once and then shared by every scene. A std::map never moves its elements when others are
  // added, which keeps earlier spans valid as further lists are asked for.
  static std::map<const void*, std::vector<std::string>> copie;
  std::vector<std::string>& copia = copie[titoli.data()];
  // The lookup above creates an empty vector for a list not met before; only then are the titles
  // copied. Filling it again later could reallocate the strings under spans already handed out.
  if (copia.empty()) copia.assign(titoli.begin(), titoli.end());
  return copia;
}

// "Macchine raccolta olive" / "Raccoglitrici semoventi da terra" priced at 20000.
struct Scena {
  Gesto gesto = Gesto::calcolo;
  StatoScelte stato;
  Mostrato mostrato;

  // Builds a window in which everything agrees: the selection in the state matches the menus, and
  // the number, its printed text and the result line all say 20000. A test then breaks one part,
  // so that what is reported comes from that part.
  Scena() {
    stato.scelta = 4;
    stato.primascelta = 3;
    // -1 stands for no sub-type, and it goes with the default MenuMostrato in the third place
    // below.
    stato.secondascelta = -1;
    stato.prezzo = 20000;
    stato.prezzostampa = "20.000";
    mostrato.menu = {MenuMostrato{voci(catalogo::kCategorie), 4},
                     MenuMostrato{voci(catalogo::kTipiOlive), 3}, MenuMostrato{}};
    mostrato.riga = std::string(finestra::kPrefissoPrezzo) + "20.000";
  }
  // Turns the scene into a refused calculation. The number, its text and the line go to zero
  // together, because they are checked against each other. The alert is left to the caller, so
  // that cases can vary its count, title or level.
  void rifiuta() {
    stato.prezzo = 0;
    stato.prezzostampa = "0";
    mostrato.riga = std::string(finestra::kPrefissoPrezzo) + "0";
  }
  // "Macchine agricole semoventi" / "Trattori", with its four sub-types.
  void trattore(std::int64_t sottotipoMostrato, std::int64_t secondascelta) {
    // The sub-type shown goes only into the menu and secondascelta only into the state, so a
    // caller can make them disagree: (2, 2) is sound, while (0, 1) prices sub-type 1 with item 0
    // on show. The price stays at 20000.
    stato.scelta = 0;
    stato.primascelta = 0;
    stato.secondascelta = secondascelta;
    // All three menus are replaced, since the lists of types and sub-types have to belong to the
    // category and machine type now selected.
    mostrato.menu = {MenuMostrato{voci(catalogo::kCategorie), 0},
                     MenuMostrato{voci(catalogo::kTipiSemoventi), 0},
                     MenuMostrato{voci(catalogo::kSottotipiTrattori), sottotipoMostrato}};
  }
};

// The alert a sound refusal shows. The last value is its level: 2 passes as critical, while the
// case with 1 further down is reported as not critical.
const finestra::modello::AlertMostrato kAttenzione{"Attenzione", "Il valore digitato", 2};

// Guards against false alarms. Comparing with an empty vector, rather than testing for emptiness,
// makes a failure print the violations found.
TEST(Invarianti, SoundWindowsHaveNone) {
  Scena prezzata;
  EXPECT_EQ(violazioni(prezzata.gesto, prezzata.stato, prezzata.mostrato),
            std::vector<std::string>{});

  // One alert is sound as long as the price is zero; with the price left at 20000 the same alert
  // is a fault, as price_despite_alert shows.
  Scena rifiutata;
  rifiutata.rifiuta();
  rifiutata.mostrato.alert = {kAttenzione};
  EXPECT_EQ(violazioni(rifiutata.gesto, rifiutata.stato, rifiutata.mostrato),
            std::vector<std::string>{});

  Scena trattore;
  trattore.trattore(2, 2);
  EXPECT_EQ(violazioni(trattore.gesto, trattore.stato, trattore.mostrato),
            std::vector<std::string>{});

  // A selection leaves the last price in the state and writes a zero line.
  for (const auto riga : {finestra::kRigaAzzerata, finestra::kRigaIniziale}) {
    Scena scelta;
    scelta.gesto = Gesto::selezione;
    // The menu moves to item 0 while the state still holds primascelta 3 and the price 20000.
    // After a selection this is no fault, whereas after a calculation the same mismatch is
    // reported.
    scelta.mostrato.menu[1].indice = 0;
    scelta.mostrato.riga = riga;
    EXPECT_EQ(violazioni(scelta.gesto, scelta.stato, scelta.mostrato), std::vector<std::string>{});
  }
}

// One way to break a sound scene. The name becomes part of the test's name, so it has to be unique
// within the suite and made of letters, digits and underscores.
struct Guasto {
  const char* nome;
  std::function<void(Scena&)> guasta;
  std::string attesa;  // part of the violation that must be reported

  // GoogleTest finds this by argument lookup and prints the case by name; without it the parameter
  // would be shown as raw bytes.
  friend void PrintTo(const Guasto& g, std::ostream* os) { *os << g.nome; }
};

class InvariantiGuasti : public ::testing::TestWithParam<Guasto> {};

// Starts from a sound scene, lets the case damage it, then looks for the expected text among the
// violations.
TEST_P(InvariantiGuasti, AreReported) {
  Scena scena;
  GetParam().guasta(scena);
  const auto trovate = violazioni(scena.gesto, scena.stato, scena.mostrato);
  // The violations are joined because one fault may break several rules at once: the expected text
  // may be in any of them, and extra ones do not fail the test. Empty output on failure means
  // nothing was reported.
  std::string tutte;
  for (const auto& v : trovate)
    tutte += v + "\n";
  EXPECT_NE(tutte.find(GetParam().attesa), std::string::npos) << tutte;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, InvariantiGuasti,
    ::testing::Values(
        Guasto{"price_not_a_number",
               [](Scena& s) { s.stato.prezzo = std::numeric_limits<double>::quiet_NaN(); },
               "prezzo is not finite"},
        Guasto{"price_infinite",
               [](Scena& s) { s.stato.prezzo = std::numeric_limits<double>::infinity(); },
               "prezzo is not finite"},
        Guasto{"price_negative",
               [](Scena& s) {
                 // All three forms of the price become -8, so they still agree and the sign is
                 // what remains to be reported.
                 s.stato.prezzo = -8;
                 s.stato.prezzostampa = "-8";
                 s.mostrato.riga = std::string(finestra::kPrefissoPrezzo) + "-8";
               },
               "prezzo is negative"},
        Guasto{"price_despite_alert", [](Scena& s) { s.mostrato.alert = {kAttenzione}; },
               "although an alert was shown"},
        Guasto{"two_alerts_in_one_calculation",
               [](Scena& s) {
                 // The price is zeroed first; otherwise the alerts would also clash with a price
                 // of 20000, and the count would not be the only fault.
                 s.rifiuta();
                 s.mostrato.alert = {kAttenzione, kAttenzione};
               },
               "showed 2 alerts"},
        Guasto{"alert_with_another_title",
               [](Scena& s) {
                 s.rifiuta();
                 s.mostrato.alert = {{"Errore", "", 2}};
               },
               "instead of \"Attenzione\""},
        Guasto{"alert_not_critical",
               [](Scena& s) {
                 s.rifiuta();
                 s.mostrato.alert = {{"Attenzione", "", 1}};
               },
               "not critical"},
        Guasto{"option_click_shows_an_alert",
               [](Scena& s) {
                 // The zero price and zeroed line remove other grounds for complaint, leaving the
                 // alert itself as the fault.
                 s.gesto = Gesto::opzione;
                 s.stato.prezzo = 0;
                 s.mostrato.riga = std::string(finestra::kRigaAzzerata);
                 s.mostrato.alert = {kAttenzione};
               },
               "option click showed an alert"},
        Guasto{"calculation_ends_without_the_price_line",
               [](Scena& s) {
                 s.rifiuta();
                 // This line is accepted after a selection, but a calculation has to end with the
                 // price prefix, even when the price is 0.
                 s.mostrato.riga = std::string(finestra::kRigaAzzerata);
               },
               "the result line reads"},
        Guasto{"selection_writes_an_unknown_line",
               [](Scena& s) {
                 s.gesto = Gesto::selezione;
                 s.mostrato.riga = "Prezzo di riferimento € 12";
               },
               "the result line reads"},
        Guasto{"prezzostampa_is_not_the_formatted_price",
               [](Scena& s) {
                 // The text and the line agree with each other here, so the fault shows only when
                 // the number is formatted again: 20000 gives "20.000", not "20000".
                 s.stato.prezzostampa = "20000";
                 s.mostrato.riga = std::string(finestra::kPrefissoPrezzo) + "20000";
               },
               "is not prezzo 20000 formatted, \"20.000\""},
        Guasto{"priced_category_not_shown", [](Scena& s) { s.mostrato.menu[0].indice = 3; },
               "priced category 4 while popscelta shows item 3"},
        Guasto{"priced_with_no_category", [](Scena& s) { s.stato.scelta = kSenzaLista; },
               "names no category"},
        Guasto{"machine_types_of_another_category",
               [](Scena& s) { s.mostrato.menu[1].voci = voci(catalogo::kTipiForestali); },
               "does not list the machine types of category 4"},
        Guasto{"priced_machine_type_not_shown", [](Scena& s) { s.mostrato.menu[1].indice = 0; },
               "priced machine type 3 while popprimascelta shows item 0"},
        Guasto{"priced_machine_type_outside_the_list",
               [](Scena& s) {
                 // State and menu both say 9, so comparing them finds nothing; the index has to be
                 // checked against the length of the list.
                 s.stato.primascelta = 9;
                 s.mostrato.menu[1].indice = 9;
               },
               "names no machine type of category 4"},
        Guasto{"sub_type_shown_for_an_olive_machine",
               [](Scena& s) {
                 // Static because the menu is read after this lambda has returned, when a local
                 // vector would be gone.
                 static const std::vector<std::string> kTrattori{"Trattori"};
                 s.mostrato.menu[2] = MenuMostrato{kTrattori, 0};
               },
               "has no sub-types"},
        Guasto{"sub_types_of_another_machine_type",
               [](Scena& s) {
                 // Starts from a sound tractor scene, then swaps in the sub-types of another
                 // machine. Index 0 exists in both lists, so the titles themselves have to be
                 // compared.
                 s.trattore(0, 0);
                 s.mostrato.menu[2].voci = voci(catalogo::kSottotipiMietitrebbiatrici);
               },
               "does not list the sub-types of machine type 0 of category 0"},
        Guasto{"priced_sub_type_not_shown", [](Scena& s) { s.trattore(0, 1); },
               "priced sub-type 1 while popsecondascelta shows item 0"},
        Guasto{"priced_stale_sub_type", [](Scena& s) { s.trattore(-1, 6); },
               "priced with secondascelta 6 while popsecondascelta holds 4 items"}),
    [](const auto& riga) { return std::string(riga.param.nome); });

// Handlers rewired to misbehave: what a gesture may change is checked
// against the window before it.
struct GestoGuasto {
  const char* nome;
  // Runs once, after the preparation. The handlers it installs hold the model by reference and
  // fire later, during the checked action, while the test still owns the model.
  std::function<Azione(AppModello&)> guasta;  // rewires a handler, gives the gesture
  std::string attesa;

  friend void PrintTo(const GestoGuasto& g, std::ostream* os) { *os << g.nome; }
};

class GestiGuasti : public ::testing::TestWithParam<GestoGuasto> {};

// The same idea as the suite above, but on a live model: the fault lies in what a gesture changes,
// so it takes a window before and a window after to see it.
TEST_P(GestiGuasti, AreReported) {
  AppModello app;
  // Selects category 0, machine type 2 and sub-type 0, and types "300" into txtprima. Each step
  // has to be sound, so that a violation found afterwards can be put down to the rewired handler.
  for (const Azione& preparazione :
       {Azione::scegli(0, 0), Azione::scegli(1, 2), Azione::scegli(2, 0), Azione::scrivi(0, "300")})
    ASSERT_EQ(eseguiEVerifica(app, preparazione), std::vector<std::string>{});
  const Azione azione = GetParam().guasta(app);
  std::string tutte;
  for (const auto& v : eseguiEVerifica(app, azione))
    tutte += v + "\n";
  EXPECT_NE(tutte.find(GetParam().attesa), std::string::npos) << tutte;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, GestiGuasti,
    ::testing::Values(GestoGuasto{"option_handler_writes_the_price",
                                  [](AppModello& app) {
                                    app.finestra.radiofissa.azione = [&app] {
                                      app.stato.prezzo = 5;
                                    };
                                    return Azione::premi(8);
                                  },
                                  "an option click changed prezzo"},
                      GestoGuasto{"option_handler_empties_the_field",
                                  [](AppModello& app) {
                                    app.finestra.radiofissa.azione = [&app] {
                                      // The preparation left "300" in this field, so emptying it
                                      // is a real change.
                                      app.finestra.txtprima.setStringValue("");
                                    };
                                    return Azione::premi(8);
                                  },
                                  "an option click changed txtprima"},
                      GestoGuasto{"menu_choice_keeps_a_flag",
                                  [](AppModello& app) {
                                    // Sets the flag before the checked action. The empty handler
                                    // on the next line then does nothing on the menu choice, so
                                    // the flag is still set afterwards.
                                    app.finestra.radiofissa.click();
                                    app.finestra.popsecondascelta.azione = [] {};
                                    return Azione::scegli(2, 0);
                                  },
                                  "after a menu choice the flag fissa is still set"},
                      GestoGuasto{"menu_choice_writes_a_tag",
                                  [](AppModello& app) {
                                    app.finestra.popsecondascelta.azione = [&app] {
                                      app.stato.tagtestata = 2;
                                    };
                                    return Azione::scegli(2, 0);
                                  },
                                  "a menu choice changed tagtestata"},
                      GestoGuasto{"calculation_changes_the_selection",
                                  [](AppModello& app) {
                                    app.finestra.calcola.azione = [&app] {
                                      app.stato.primascelta = 4;
                                    };
                                    return Azione::calcola();
                                  },
                                  "a calculation changed primascelta"},
                      GestoGuasto{"calculation_writes_into_a_field",
                                  [](AppModello& app) {
                                    // The original handler is copied before it is replaced.
                                    // Reading it from the window inside the new one would make the
                                    // handler call itself without end.
                                    auto calcolo = app.finestra.calcola.azione;
                                    app.finestra.calcola.azione = [&app, calcolo] {
                                      calcolo();
                                      // Written after the real calculation has run, so the fault
                                      // is added to otherwise normal behaviour.
                                      app.finestra.txtprima.setStringValue("12");
                                    };
                                    return Azione::calcola();
                                  },
                                  "a calculation wrote \"12\" into txtprima"},
                      GestoGuasto{"calculation_turns_an_option_off",
                                  [](AppModello& app) {
                                    // The option has to be on before the action, or setting it to
                                    // 0 afterwards would change nothing.
                                    app.finestra.radiofissa.click();
                                    auto calcolo = app.finestra.calcola.azione;
                                    app.finestra.calcola.azione = [&app, calcolo] {
                                      calcolo();
                                      app.finestra.radiofissa.setState(0);
                                    };
                                    return Azione::calcola();
                                  },
                                  "a calculation changed radiofissa"}),
    [](const auto& riga) { return std::string(riga.param.nome); });

TEST(Invarianti, ActionsReadAsScriptCommands) {
  EXPECT_EQ(comeComando(Azione::scegli(1, 4)), "scegli popprimascelta 4");
  EXPECT_EQ(comeComando(Azione::premi(5)), "premi CBReversibile");
  EXPECT_EQ(comeComando(Azione::calcola()), "calcola");
  // The length of 5 is given because the text contains a zero byte, at which a plain C string
  // would end after "6,4". Bytes that cannot be printed come out as \x and two hex digits, keeping
  // the command on one readable line.
  EXPECT_EQ(comeComando(Azione::scrivi(1, std::string("6,4\0\xff", 5))),
            "scrivi txtseconda 6,4\\x00\\xff");
  // Long text is cut to its first 60 characters, followed by the full length, so 100 sevens print
  // as 60 and "(100 bytes)".
  EXPECT_EQ(comeComando(Azione::scrivi(0, std::string(100, '7'))),
            "scrivi txtprima " + std::string(60, '7') + "... (100 bytes)");
}

}  // namespace
}  // namespace sp
