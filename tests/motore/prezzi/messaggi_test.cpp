// Every range message names the bounds of the check that shows it: "tra 20 e
// 98 CV" belongs to a check from 20 to 98, for every machine of the catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <variant>

#include "base/lettura.h"
#include "motore/catalogo/foglie.h"
#include "motore/prezzi/selezione.h"

namespace sp::prezzi {
namespace {

// The two numbers after "tra " and " e ", written the Italian way.
std::pair<double, double> numeriDel(std::string_view messaggio) {
  const auto tra = messaggio.find("tra ");
  const auto e = messaggio.find(" e ", tra);
  if (tra == std::string_view::npos || e == std::string_view::npos) return {NAN, NAN};
  const std::string_view primo = messaggio.substr(tra + 4);
  return {base::leggiNumero(primo.substr(0, primo.find(' '))),
          base::leggiNumero(messaggio.substr(e + 3))};
}

// A bound left open (one half of a split check) is not in the message.
void verifica(std::string_view messaggio, double minimo, double massimo, const std::string& dove) {
  const auto [lo, hi] = numeriDel(messaggio);
  if (std::isfinite(minimo)) {
    EXPECT_EQ(lo, minimo) << dove << ": " << messaggio;
  }
  if (std::isfinite(massimo)) {
    EXPECT_EQ(hi, massimo) << dove << ": " << messaggio;
  }
}

TEST(Messaggi, NameTheBoundsOfTheirCheck) {
  int verificati = 0;
  for (const catalogo::Foglia& f : catalogo::kFoglie) {
    StatoScelte stato;
    stato.scelta = f.scelta;
    stato.primascelta = f.primascelta;
    stato.secondascelta = f.secondascelta;
    const std::string dove = catalogo::percorso(f);
    std::visit(Casi{[&](std::monostate) { ADD_FAILURE() << dove << " has no rule"; },
                    [&](const Regola* r) {
                      for (std::size_t i = 0; i < r->numeroControlli; ++i, ++verificati)
                        verifica(r->controlli[i].messaggio, r->controlli[i].minimo,
                                 r->controlli[i].massimo, dove);
                    },
                    [&](const operatrici::RegolaATratti* r) {
                      verifica(r->messaggio, r->pezzi[0].minimo,
                               r->pezzi[r->numeroPezzi - 1].massimo, dove);
                      ++verificati;
                    },
                    [&](const macchineSemoventi::Gruppo* g) {
                      for (const auto& c : g->controlli()) {
                        verifica(c.messaggio, c.minimo, c.massimo, dove);
                        ++verificati;
                      }
                    }},
               regolaDi(stato).regole);
  }
  EXPECT_GT(verificati, 100);  // the walk reached the tables, not only their ends
}

}  // namespace
}  // namespace sp::prezzi
