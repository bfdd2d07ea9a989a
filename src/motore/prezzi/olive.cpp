#include "motore/prezzi/olive.h"

#include <algorithm>

#include "motore/catalogo/catalogo.h"
#include "motore/prezzi/categorie.h"

namespace sp::prezzi {
namespace olive {
namespace {

// A row left out would default to a rule priced 0; every row has a price, and
// at most one check, on txtprima.
constexpr bool completa(const Regola& r) {
  return r.prezzo.numero >= 1 && limitiOrdinati(r) &&
         (r.numeroControlli == 0 ||
          (r.numeroControlli == 1 && r.controlli[0].campo == Campo::txtprima));
}

static_assert(kRegolePerTipo.size() == catalogo::kTipiOlive.size());
static_assert(std::ranges::all_of(kRegolePerTipo, completa));
static_assert(stessiTitoli(kRegolePerTipo, catalogo::kTipiOlive,
                           [](const Regola& r) { return r.macchina; }));

}  // namespace
}  // namespace olive

// Unlike the forestry machines, a machine type outside the menu is rejected:
// txtprima is emptied and the result line reset.
RegolaDellaSelezione regolaOlive(const StatoScelte& stato) {
  const Regola* regola = olive::regolaDi(stato.primascelta);
  if (regola == nullptr) return {{}, Esito::rifiuto(olive::kErroreDiSelezione)};
  return {regola, {}};
}

}  // namespace sp::prezzi
