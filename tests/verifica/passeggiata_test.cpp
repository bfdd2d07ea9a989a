// Seeded random walks on the window model: thousands of user actions in any
// order, with the invariants checked after every one.
//
// STIMAPREZZI_SEMI (seeds, comma-separated) and STIMAPREZZI_PASSI (actions
// per walk) replace the fixed ones, to walk elsewhere.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "motore/catalogo/catalogo.h"
#include "verifica/azioni_casuali.h"
#include "verifica/invarianti.h"

namespace sp {
namespace {

// Gives the seeds to walk with; an unset or empty variable selects the fixed list.
std::vector<std::uint64_t> semi() {
  const char* dato = std::getenv("STIMAPREZZI_SEMI");
  if (!dato || !*dato) return {1, 2, 3, 42, 1234, 0xC0FFEE, 20261218, 987654321};
  std::vector<std::uint64_t> letti;
  // Cuts off one piece per turn: "7,0x10" gives 7, then 16, since base 0 accepts the 0x prefix and
  // reads a leading 0 as octal. A trailing comma adds no seed, while an empty piece between two
  // commas reads as 0.
  for (std::string_view resto = dato; !resto.empty();) {
    const auto virgola = resto.find(',');
    letti.push_back(std::strtoull(std::string(resto.substr(0, virgola)).c_str(), nullptr, 0));
    resto = virgola == std::string_view::npos ? std::string_view{} : resto.substr(virgola + 1);
  }
  return letti;
}

int passi() {
  const char* dato = std::getenv("STIMAPREZZI_PASSI");
  // Text that atoi cannot read counts as 0, which walks no steps and makes the coverage checks at
  // the end of the walk fail.
  return dato && *dato ? std::atoi(dato) : 10000;
}

TEST(Passeggiata, InvariantsHoldAfterEveryAction) {
  // Sized from the catalogue, so a category added there has to be reached by the walks as well.
  std::array<int, catalogo::kCategorie.size()> prezzatiPerCategoria{};
  int calcoli = 0;
  int conAlert = 0;
  for (const std::uint64_t seme : semi()) {
    // Model, choices and generator start afresh for each seed, so a failure can be repeated from
    // its seed alone.
    AppModello app;
    ScelteCasuali scelte(seme);
    GeneratoreAzioni generatore;
    std::deque<std::string> ultime;
    for (int passo = 0; passo < passi(); ++passo) {
      const Azione azione = generatore.prossima(app, scelte);
      // Recorded before the action runs, so that the action at fault is the last one in the trace.
      // Only the latest 30 are kept.
      ultime.push_back(comeComando(azione));
      if (ultime.size() > 30) ultime.pop_front();
      // The list of alerts grows over the whole walk, so a new one is recognised by comparing its
      // size before and after the action.
      const std::size_t alertPrima = app.finestra.alerts.mostrati.size();
      const auto trovate = eseguiEVerifica(app, azione);
      if (!trovate.empty()) {
        std::string traccia;
        for (const auto& comando : ultime)
          traccia += "  " + comando + "\n";
        std::string elenco;
        for (const auto& v : trovate)
          elenco += "  " + v + "\n";
        ADD_FAILURE() << "seed " << seme << ", action " << passo << ": " << ultime.back() << "\n"
                      << elenco << "last actions:\n"
                      << traccia;
        // Ends this seed's walk, as later actions would start from a window already known to be
        // wrong. ADD_FAILURE does not stop the test, so the other seeds still run.
        break;
      }
      if (azione.tipo != Azione::Tipo::calcola) continue;
      ++calcoli;
      if (app.finestra.alerts.mostrati.size() > alertPrima) ++conAlert;
      if (app.stato.prezzo > 0)
        ++prezzatiPerCategoria.at(static_cast<std::size_t>(app.stato.scelta));
    }
  }
  // The walk reaches every corner it is meant to check.
  for (std::size_t c = 0; c < prezzatiPerCategoria.size(); ++c)
    EXPECT_GT(prezzatiPerCategoria[c], 0)
        << "no price in category " << c << " (" << catalogo::kCategorie[c] << ")";
  EXPECT_GT(conAlert, 0);
  // Together with the line above, this asks for at least one calculation that showed an alert and
  // at least one that did not.
  EXPECT_GT(calcoli, conAlert);
}

TEST(Passeggiata, TheSameSeedWalksTheSameWay) {
  const auto cammina = [](std::uint64_t seme) {
    AppModello app;
    ScelteCasuali scelte(seme);
    GeneratoreAzioni generatore;
    std::string traccia;
    for (int passo = 0; passo < 300; ++passo) {
      const Azione azione = generatore.prossima(app, scelte);
      // The violations are ignored here; the call serves to carry out the action.
      eseguiEVerifica(app, azione);
      // The result line is recorded beside the command, so the comparison covers how the window
      // answered as well as what was done to it.
      traccia += comeComando(azione) + "|" + app.finestra.prnquotaro.text() + "\n";
    }
    return traccia;
  };
  EXPECT_EQ(cammina(77), cammina(77));
  EXPECT_NE(cammina(77), cammina(78));
}

// Carrying the photo from one action to the next sees what photographing
// before each action sees, and what it hands back is the window as it is.
TEST(Passeggiata, ACarriedPhotoSeesWhatAFreshOneSees) {
  for (const std::uint64_t seme : {5u, 2026u}) {
    // Two models walk in step from the same seed, each with its own choices and generator, so
    // neither can disturb the other.
    AppModello portata, fresca;
    ScelteCasuali sceltePortata(seme), scelteFresca(seme);
    GeneratoreAzioni generatorePortata, generatoreFresca;
    // Has to be taken before the first action; from then on the three-argument call brings it up
    // to date.
    Foto foto = fotografa(portata);
    for (int passo = 0; passo < 2000; ++passo) {
      const Azione azione = generatorePortata.prossima(portata, sceltePortata);
      // The generators look at their model when choosing, so a difference between the two windows
      // can surface here as a different action.
      ASSERT_EQ(comeComando(azione), comeComando(generatoreFresca.prossima(fresca, scelteFresca)));
      ASSERT_EQ(eseguiEVerifica(portata, azione, foto), eseguiEVerifica(fresca, azione))
          << "seed " << seme << ", action " << passo << ": " << comeComando(azione);
      // The carried photo is the "before" of the next action, so a stale part would blame that
      // action for an earlier change.
      ASSERT_EQ(differenze(foto, fotografa(portata)), std::vector<std::string_view>{})
          << "seed " << seme << ", action " << passo << ": " << comeComando(azione);
    }
  }
}

TEST(Passeggiata, RangeMessagesNameTheirBounds) {
  EXPECT_EQ(limitiDelMessaggio("Il valore digitato deve essere compreso tra 41 e 170 CV"),
            (std::vector<double>{41, 170}));
  // The comma is read as a decimal sign. This text and the next vary in spelling, units and
  // spacing, so the bounds must be found without relying on one exact wording.
  EXPECT_EQ(limitiDelMessaggio("Il valore digitato deve esere compreso tra 0,25 e 0,9 kWe"),
            (std::vector<double>{0.25, 0.9}));
  EXPECT_EQ(limitiDelMessaggio("Il valore digitato deve essere compreso tra 450 kg e  1850 kg"),
            (std::vector<double>{450, 1850}));
  EXPECT_TRUE(limitiDelMessaggio("Errore di selezione").empty());
}

}  // namespace
}  // namespace sp
