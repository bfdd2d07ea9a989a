#include "motore/prezzi/forestali.h"

#include <algorithm>

#include "motore/catalogo/catalogo.h"
#include "motore/prezzi/categorie.h"

namespace sp::prezzi {
namespace forestali {
namespace {

// A row left out would default to a rule without checks priced 0; every
// machine here is checked on what it reads and has a price.
constexpr bool completa(const Regola& r) {
  return r.numeroControlli >= 1 && r.prezzo.numero >= 1 && limitiOrdinati(r);
}

static_assert(kRegolePerTipo.size() == catalogo::kTipiForestali.size());
static_assert(std::ranges::all_of(kRegolePerTipo, completa));
static_assert(stessiTitoli(kRegolePerTipo, catalogo::kTipiForestali,
                           [](const Regola& r) { return r.macchina; }));

}  // namespace
}  // namespace forestali

// A machine type outside the menu leaves both fields and the price line as
// they are, and only says so.
RegolaDellaSelezione regolaForestali(const StatoScelte& stato) {
  const Regola* regola = forestali::regolaDi(stato.primascelta);
  if (regola == nullptr) return {{}, Esito::avviso(forestali::kErroreDiSelezione)};
  return {regola, {}};
}

}  // namespace sp::prezzi
