/*
 * Finds the price rule for a machine type and sub-type, in tables checked while compiling. The
 * assertions cover the number of rows, their completeness and their titles against the catalogue,
 * so an edit that breaks one of these stops the build. At run time regolaOperatrici looks the pair
 * up and returns a pointer into those constant tables, or an alert.
 */
#include "motore/prezzi/operatrici.h"

#include <cstddef>
#include <variant>

#include "motore/catalogo/catalogo.h"
#include "motore/prezzi/categorie.h"

namespace sp::prezzi {
namespace operatrici {
namespace {

// A row left out of a table would default to a rule without checks priced 0;
// every rule of these machines has at least one check and a price.
constexpr bool completa(const Regola& r) {
  return r.numeroControlli >= 1 && r.prezzo.numero >= 1 && limitiOrdinati(r);
}

constexpr bool completa(const RegolaATratti& r) {
  for (std::size_t i = 0; i < r.numeroPezzi; ++i) {
    const Pezzo& p = r.pezzi[i];
    // Written as a negation so that a NaN bound fails too.
    if (!(p.minimo <= p.massimo) || p.prezzo.numero < 1) return false;
    // Stated bounds must increase strictly, as 599 and 600 do; touching or overlapping pieces are
    // refused.
    if (i + 1 < r.numeroPezzi && !(p.massimo < r.pezzi[i + 1].minimo)) return false;
  }
  return !r.messaggio.empty();
}

constexpr bool tutteComplete() {
  for (const Tabella tabella : kTabellePerTipo)
    for (const RegolaOperatrice& r : tabella)
      if (!std::visit([](const auto& regola) { return completa(regola); }, r)) return false;
  return true;
}

static_assert(kTabellePerTipo.size() == catalogo::kTipiOperatrici.size());
static_assert(numeroVoci(kTabellePerTipo) == 63);
static_assert(tutteComplete());

// Rows are found by position, so two swapped rows would price the wrong machine.
constexpr bool titoliDelCatalogo() {
  for (std::size_t t = 0; t < kTabellePerTipo.size(); ++t)
    if (!stessiTitoli(kTabellePerTipo[t], catalogo::kSottotipiOperatrici[t],
                      [](const RegolaOperatrice& r) { return macchinaDi(r); }))
      return false;
  return true;
}
static_assert(titoliDelCatalogo());

}  // namespace
}  // namespace operatrici

RegolaDellaSelezione regolaOperatrici(const StatoScelte& stato) {
  const auto* regola = operatrici::regolaDi(stato.primascelta, stato.secondascelta);
  if (regola == nullptr) return {{}, Esito::avviso("Errore di selezione")};
  if (const auto* tratti = std::get_if<operatrici::RegolaATratti>(regola)) return {tratti, {}};
  return {&std::get<Regola>(*regola), {}};
}

}  // namespace sp::prezzi
