// The accepted sets against the calculation itself: for every machine, after
// seeded random option clicks, the window's "Calcola" gives a price exactly
// when the typed value lies in the accepted set, at every bound, just inside
// and just outside it, in the middle of every interval and gap, and far out.
#include "motore/prezzi/ammessi.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "finestra/modello/finestra_modello.h"
#include "finestra/vista.h"
#include "motore/catalogo/foglie.h"

namespace sp::prezzi {
namespace {

constexpr double kInfinito = std::numeric_limits<double>::infinity();

// The shortest text that reads back as `v`, with a decimal comma so that it
// never reads as a number grouped by thousands.
std::string testoDi(double v) {
  char testo[64];
  const auto fine = std::to_chars(testo, testo + sizeof testo, v, std::chars_format::fixed).ptr;
  std::string t(testo, fine);
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

// Values on, around and between the intervals of `insieme`, and far out.
std::vector<double> sonde(const Insieme& insieme) {
  std::vector<double> v{-1e9, -1, 0, 1, 50, 1e9};
  for (std::size_t i = 0; i < insieme.size(); ++i) {
    for (const double fine : {insieme[i].minimo, insieme[i].massimo}) {
      if (!std::isfinite(fine)) continue;
      v.insert(v.end(), {fine, std::nextafter(fine, kInfinito), std::nextafter(fine, -kInfinito)});
    }
    if (std::isfinite(insieme[i].minimo) && std::isfinite(insieme[i].massimo))
      v.push_back(insieme[i].minimo + (insieme[i].massimo - insieme[i].minimo) / 2);
    if (i + 1 < insieme.size())
      v.push_back(insieme[i].massimo + (insieme[i + 1].minimo - insieme[i].massimo) / 2);
  }
  return v;
}

// A value that the field accepts, or 0 when it accepts none.
double unValoreDi(const Insieme& insieme) {
  if (insieme.empty()) return 0;
  if (std::isfinite(insieme[0].minimo)) return insieme[0].minimo;
  return std::isfinite(insieme[0].massimo) ? insieme[0].massimo : 0;
}

// Types the two texts and clicks "Calcola": a price is a calculation that
// shows no alert (every outcome without a price shows one).
bool calcolaDaPrezzo(AppModello& app, const std::string& prima, const std::string& seconda) {
  FinestraModello& f = app.finestra;
  f.txtprima.setStringValue(prima);
  f.txtseconda.setStringValue(seconda);
  const std::size_t alert = f.alerts.mostrati.size();
  f.calcola.click();
  return f.alerts.mostrati.size() == alert;
}

// Every value of one field, the other held at a value it accepts.
void verificaCampo(AppModello& app, Campo campo, const Insieme& questo, const Insieme& altro,
                   const std::string& dove) {
  const std::string fisso = testoDi(unValoreDi(altro));
  for (const double v : sonde(questo)) {
    const std::string scritto = testoDi(v);
    const bool prezzo = campo == Campo::txtprima ? calcolaDaPrezzo(app, scritto, fisso)
                                                 : calcolaDaPrezzo(app, fisso, scritto);
    EXPECT_EQ(prezzo, contiene(questo, v) && !altro.empty())
        << dove << (campo == Campo::txtprima ? ", txtprima " : ", txtseconda ") << scritto;
  }
}

TEST(Ammessi, GiveAPriceExactlyWhereTheCalculationDoes) {
  std::mt19937_64 caso(20261218);
  int conPrezzo = 0;
  int vuoti = 0;
  for (const catalogo::Foglia& foglia : catalogo::kFoglie) {
    for (int prova = 0; prova < 12; ++prova) {
      AppModello app;
      FinestraModello& f = app.finestra;
      ASSERT_TRUE(test::scegliPercorso(f, foglia.scelta, foglia.primascelta, foglia.secondascelta));
      std::string dove = catalogo::percorso(foglia);
      for (int clic = static_cast<int>(caso() % 5); clic > 0; --clic) {
        const auto opzioni = f.opzioni();
        std::vector<std::size_t> abilitate;
        for (std::size_t i = 0; i < opzioni.size(); ++i)
          if (opzioni[i]->enabled()) abilitate.push_back(i);
        if (abilitate.empty()) break;
        const std::size_t i = abilitate[caso() % abilitate.size()];
        ASSERT_TRUE(opzioni[i]->click());
        dove += " + " + std::string(finestra::kNomiOpzioni[i]);
      }
      const auto x = ammessi(app.stato, Campo::txtprima);
      const auto y = ammessi(app.stato, Campo::txtseconda);
      ASSERT_TRUE(x && y) << dove << ": a leaf always has a rule";
      (x->empty() ? vuoti : conPrezzo)++;
      verificaCampo(app, Campo::txtprima, *x, *y, dove);
      if (foglia.haSecondoValore()) verificaCampo(app, Campo::txtseconda, *y, *x, dove);
    }
  }
  // Both kinds are reached: machines with a price, and options that give none.
  EXPECT_GT(conPrezzo, 900);
  EXPECT_GT(vuoti, 20);
}

StatoScelte selezione(std::int64_t c, std::int64_t t, std::int64_t s) {
  StatoScelte stato;
  stato.scelta = c;
  stato.primascelta = t;
  stato.secondascelta = s;
  return stato;
}

TEST(Ammessi, ShowGapsPiecesAndFixedAmountsAsTheTablesHaveThem) {
  StatoScelte powershift = selezione(0, 0, 0);
  powershift.powershift = true;
  EXPECT_EQ(ammessi(powershift, Campo::txtprima), (Insieme{{72, 189}, {190, 600}}));

  // Pieces that meet at consecutive whole numbers leave no gap.
  EXPECT_EQ(ammessi(selezione(1, 4, 1), Campo::txtprima), (Insieme{{400, 7000}}));
  // A fixed amount read off nothing accepts every value.
  EXPECT_TRUE(tutto(*ammessi(selezione(4, 2, -1), Campo::txtprima)));
  // No transmission chosen yet: no value gives a price.
  EXPECT_EQ(ammessi(selezione(0, 0, 0), Campo::txtprima), Insieme{});
  // Two values: each field's own range.
  EXPECT_EQ(ammessi(selezione(0, 1, 0), Campo::txtseconda), (Insieme{{3400, 15650}}));
  EXPECT_EQ(ammessi(selezione(3, 4, -1), Campo::txtprima), (Insieme{{130, 18000}}));
  // No rule at all.
  EXPECT_EQ(ammessi(selezione(0, 0, -1), Campo::txtprima), std::nullopt);
  EXPECT_EQ(ammessi(selezione(121, 0, 0), Campo::txtprima), std::nullopt);
}

TEST(Ammessi, AreSaidInTheResultLinesFormat) {
  struct Caso {
    Insieme insieme;
    std::string testo;
  };
  const Caso casi[] = {
      {{{41, 170}}, "Valori ammessi: da 41 a 170"},
      {{{72, 189}, {190, 600}}, "Valori ammessi: da 72 a 189, da 190 a 600"},
      {{{0.5, 2.5}}, "Valori ammessi: da 0,5 a 2,5"},
      {{{1600, 13300}}, "Valori ammessi: da 1.600 a 13.300"},
      {{{5, 5}}, "Valore ammesso: 5"},
      {{{5, kInfinito}}, "Valori ammessi: da 5 in su"},
      {{{-kInfinito, 40}}, "Valori ammessi: fino a 40"},
      {{{-kInfinito, kInfinito}}, "Qualunque valore"},
      {{}, "Nessun valore ammesso: scegli le opzioni"},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(descrivi(c.insieme), c.testo);
}

}  // namespace
}  // namespace sp::prezzi
