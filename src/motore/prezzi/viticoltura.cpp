#include "motore/prezzi/viticoltura.h"

#include <algorithm>
#include <cstddef>

#include "motore/catalogo/catalogo.h"
#include "motore/prezzi/categorie.h"

namespace sp::prezzi {
namespace viticoltura {
namespace {

// A row left out of a table would default to a rule without checks priced 0;
// every row here checks the mass in txtprima and has a price.
constexpr bool completa(const Regola& r) {
  return r.numeroControlli == 1 && r.controlli[0].campo == Campo::txtprima &&
         r.prezzo.numero >= 1 && limitiOrdinati(r);
}

static_assert(kTabellePerTipo.size() == catalogo::kTipiViticoltura.size());
static_assert(numeroVoci(kTabellePerTipo) == 17);
static_assert(std::ranges::all_of(kTabellePerTipo, [](Tabella tabella) {
  return std::ranges::all_of(tabella, completa);
}));

constexpr bool titoliDelCatalogo() {
  for (std::size_t t = 0; t < kTabellePerTipo.size(); ++t)
    if (!stessiTitoli(kTabellePerTipo[t], catalogo::kSottotipiViticoltura[t],
                      [](const Regola& r) { return r.macchina; }))
      return false;
  return true;
}
static_assert(titoliDelCatalogo());

}  // namespace
}  // namespace viticoltura

// A pair without a row is a selection failure, said as the operating and the
// forestry machines say it: a price of 0 is never shown as if it were one.
RegolaDellaSelezione regolaViticoltura(const StatoScelte& stato) {
  const Regola* regola = viticoltura::regolaDi(stato.primascelta, stato.secondascelta);
  if (regola == nullptr) return {{}, Esito::avviso("Errore di selezione")};
  return {regola, {}};
}

}  // namespace sp::prezzi
