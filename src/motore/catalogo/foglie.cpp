/*
 * Finds a machine's entry by scanning kFoglie in order, null when none matches, and writes an
 * entry as a path of titles.
 */
#include "motore/catalogo/foglie.h"

namespace sp::catalogo {

const Foglia* fogliaDi(std::int64_t scelta, std::int64_t primascelta, std::int64_t secondascelta) {
  // Categories 3 and 4 ignore secondascelta, so (3, 1, -1) and (3, 1, 0) find the same entry.
  const bool conSottotipi = nellElenco(scelta, kSottotipiPerCategoria.size());
  for (const Foglia& f : kFoglie)
    if (f.scelta == scelta && f.primascelta == primascelta &&
        (!conSottotipi || f.secondascelta == secondascelta))
      return &f;
  return nullptr;
}

const Foglia* fogliaDi(const StatoScelte& stato) {
  return fogliaDi(stato.scelta, stato.primascelta, stato.secondascelta);
}

std::string percorso(const Foglia& f) {
  std::string testo(f.categoria);
  testo += " \u203a ";
  testo += f.tipo;
  if (!f.sottotipo.empty()) {
    testo += " \u203a ";
    testo += f.sottotipo;
  }
  return testo;
}

}  // namespace sp::catalogo
