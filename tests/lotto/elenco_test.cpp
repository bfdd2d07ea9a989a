// The catalogue read back as input: with values from each accepted set
// every row prices, and with values below it none does.
#include "lotto/elenco.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "aiuto.h"
#include "lotto/lotto.h"
#include "lotto/macchina.h"
#include "motore/prezzi/ammessi.h"
#include "motore/prezzi/prezzo.h"

namespace sp::lotto {
namespace {

std::string elencoCsv() {
  return prova::csvScritto([](ScrittoreCsv& csv) { scriviElenco(csv); });
}

// A value of the accepted set: its lowest finite end, else its highest,
// else any; or just below the lowest end.
std::string valore(const std::optional<prezzi::Insieme>& insieme, bool sotto) {
  if (!insieme || insieme->empty()) return "";
  const prezzi::Intervallo& i = insieme->front();
  double v = std::isfinite(i.minimo) ? i.minimo : std::isfinite(i.massimo) ? i.massimo : 1;
  if (sotto && !std::isfinite(i.minimo)) return "";  // nothing is below
  if (sotto) v = i.minimo - 0.01;                    // still "68,99" once formatted
  return prezzi::formatta(v);
}

// The catalogue with its value columns filled in.
std::string compilato(bool sotto) {
  const auto voci = elenco();
  const auto righe = prova::righe(elencoCsv());
  EXPECT_EQ(righe.size(), voci.size() + 1);
  return prova::csvScritto([&](ScrittoreCsv& csv) {
    for (std::size_t n = 0; n < righe.size(); ++n) {
      std::vector<std::string> r = righe[n];
      if (n > 0) {
        Macchina m(*voci[n - 1].foglia);
        for (const std::size_t c : voci[n - 1].clic)
          m.clicca(c);
        r[4] = valore(prezzi::ammessi(m.stato(), prezzi::Campo::txtprima), sotto);
        if (!r[8].empty())
          r[7] = valore(prezzi::ammessi(m.stato(), prezzi::Campo::txtseconda), false);
      }
      for (const std::string& campo : r)
        csv.campo(campo);
      csv.fineRiga();
    }
  });
}

TEST(Elenco, EveryLeafAppearsAndEachRowIsADifferentRule) {
  const auto voci = elenco();
  std::set<const catalogo::Foglia*> foglie;
  std::set<std::pair<const catalogo::Foglia*, std::string>> distinte;
  for (const VoceElenco& v : voci) {
    foglie.insert(v.foglia);
    EXPECT_TRUE(distinte.insert({v.foglia, v.opzioni}).second) << v.opzioni;
    EXPECT_EQ(v.didascaliaSeconda.empty(), !v.foglia->haSecondoValore());
  }
  // Every machine of the menus has a price for some values.
  EXPECT_EQ(foglie.size(), catalogo::kNumeroFoglie);
}

TEST(Elenco, FilledInWithAcceptedValuesEveryRowPrices) {
  const auto uscita = prova::righe(prova::prezza(compilato(false)).uscita);
  ASSERT_GT(uscita.size(), 1u);
  for (std::size_t n = 1; n < uscita.size(); ++n)
    EXPECT_EQ(uscita[n].back(), "ok")
        << uscita[n][0] << " › " << uscita[n][1] << " › " << uscita[n][2] << " [" << uscita[n][3]
        << "] " << uscita[n][4] << " " << uscita[n][7];
}

TEST(Elenco, BelowTheAcceptedSetNoMachinePrices) {
  const auto uscita = prova::righe(prova::prezza(compilato(true)).uscita);
  for (std::size_t n = 1; n < uscita.size(); ++n) {
    if (uscita[n][4].empty()) continue;  // no lower bound
    EXPECT_NE(uscita[n].back(), "ok")
        << uscita[n][2] << " [" << uscita[n][3] << "] " << uscita[n][4];
    EXPECT_TRUE(uscita[n][10].empty());
  }
}

}  // namespace
}  // namespace sp::lotto
