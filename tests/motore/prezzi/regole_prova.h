// What the tests of the price tables share: an outcome printed in full when it
// differs, the check of a rule with one range on txtprima, and the window
// driven as a user would with the selection set directly.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "finestra/calcolo.h"
#include "finestra/modello/finestra_modello.h"

namespace sp::prezzi::prova {

inline const std::string kLunga = "Prezzo di riferimento con scontistica applicata € ";

inline std::string descrivi(const Esito& e) {
  std::ostringstream testo;
  testo << std::setprecision(17) << "{tipo " << static_cast<int>(e.tipo) << ", importo "
        << e.importo << ", \"" << e.messaggio << "\", campo " << static_cast<int>(e.campo) << "}";
  return testo.str();
}

inline ::testing::AssertionResult stessoEsito(const Esito& ottenuto, const Esito& atteso) {
  if (ottenuto == atteso) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got      " << descrivi(ottenuto) << "\n"
                                       << "expected " << descrivi(atteso);
}

// Through the category dispatch, as the calculation makes it.
inline Esito esitoPer(std::int64_t scelta, std::int64_t tipo, std::int64_t sottotipo, Ingressi in) {
  StatoScelte stato;
  stato.scelta = scelta;
  stato.primascelta = tipo;
  stato.secondascelta = sottotipo;
  return regoleDellaCategoria(stato, in);
}

template <typename Caso>
std::string nomeDelCaso(const ::testing::TestParamInfo<Caso>& info) {
  return info.param.nome;
}

// A rule with one range check on txtprima.
struct Intervallo {
  std::string nome;
  std::int64_t tipo = 0;
  std::int64_t sottotipo = 0;
  double minimo = 0;
  double massimo = 0;
  std::string messaggio;
  double prezzoAlMinimo = 0;
  double prezzoAlMassimo = 0;
};

inline void PrintTo(const Intervallo& c, std::ostream* os) {
  *os << c.nome;
}

// Under category `scelta`: both bounds are priced; the nearest doubles outside
// them, an empty field and a NaN are refused with the rule's message, emptying
// txtprima; the second value, whatever it holds, is not read.
inline void verificaIntervallo(std::int64_t scelta, const Intervallo& c) {
  constexpr double kInfinito = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  const Esito fuori = Esito::rifiuto(c.messaggio, Campo::txtprima);
  const auto esito = [&](double x) { return esitoPer(scelta, c.tipo, c.sottotipo, {x, nan}); };
  EXPECT_TRUE(stessoEsito(esito(c.minimo), Esito::listino(c.prezzoAlMinimo)));
  EXPECT_TRUE(stessoEsito(esito(c.massimo), Esito::listino(c.prezzoAlMassimo)));
  EXPECT_TRUE(stessoEsito(esito(std::nextafter(c.minimo, -kInfinito)), fuori));
  EXPECT_TRUE(stessoEsito(esito(std::nextafter(c.massimo, kInfinito)), fuori));
  EXPECT_TRUE(stessoEsito(esito(0), fuori));
  EXPECT_TRUE(stessoEsito(esito(nan), fuori));
}

// A calculation that ends in the price 0, and what it leaves in the window.
struct Dopo {
  std::string nome;
  std::int64_t tipo = 0;
  std::int64_t sottotipo = 0;
  std::string prima, seconda;
  std::vector<std::string> avvisi;
  std::string primaDopo, secondaDopo;
};

inline void PrintTo(const Dopo& c, std::ostream* os) {
  *os << c.nome;
}

// The window with the selection set directly, since choosing in the menus
// is not what these tests are about.
class InFinestra : public ::testing::Test {
 protected:
  void calcola(std::int64_t scelta, std::int64_t tipo, std::int64_t sottotipo,
               const std::string& prima, const std::string& seconda) {
    app.stato.scelta = scelta;
    app.stato.primascelta = tipo;
    app.stato.secondascelta = sottotipo;
    app.finestra.txtprima.setStringValue(prima);
    app.finestra.txtseconda.setStringValue(seconda);
    app.finestra.alerts.mostrati.clear();
    app.finestra.calcola.click();
  }

  // The informative texts of the alerts the last calculation showed, each
  // checked to be the critical "Attenzione".
  std::vector<std::string> avvisi() const {
    std::vector<std::string> testi;
    for (const auto& alert : app.finestra.alerts.mostrati) {
      EXPECT_EQ(alert.messageText, "Attenzione");
      EXPECT_EQ(alert.alertStyle, 2);
      testi.push_back(alert.informativeText);
    }
    return testi;
  }

  void verificaPrezzo(double prezzo, const std::string& stampa) const {
    EXPECT_EQ(app.stato.prezzo, prezzo);
    EXPECT_EQ(app.stato.prezzostampa, stampa);
    EXPECT_EQ(app.finestra.prnquotaro.text(), kLunga + stampa);
  }

  // A list price, and no alert.
  void verificaListino(double prezzo, const std::string& stampa) const {
    EXPECT_TRUE(avvisi().empty());
    verificaPrezzo(prezzo, stampa);
  }

  // A price left from before does not linger.
  void verificaSenzaPrezzo(std::int64_t scelta, const Dopo& c) {
    app.stato.prezzo = 55;
    calcola(scelta, c.tipo, c.sottotipo, c.prima, c.seconda);
    EXPECT_EQ(avvisi(), c.avvisi);
    EXPECT_EQ(app.finestra.txtprima.text(), c.primaDopo);
    EXPECT_EQ(app.finestra.txtseconda.text(), c.secondaDopo);
    verificaPrezzo(0, "0");
  }

  AppModello app;
};

}  // namespace sp::prezzi::prova
