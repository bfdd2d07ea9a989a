#include "motore/catalogo/selezione.h"

#include <cstddef>
#include <cstdint>

#include "motore/catalogo/catalogo.h"

namespace sp::catalogo {

StatoScelte dopoCategoria(StatoScelte stato, std::int64_t indice) {
  stato.scelta = indice;
  stato.azzeraOpzioni();
  if (!nellElenco(stato.scelta, kTipiPerCategoria.size())) {
    stato.scelta = kSenzaLista;
    return stato;
  }
  // The menu shows its first machine type, but nobody chose it: nothing is
  // priced until the user picks one, and nothing of the previous category.
  stato.primascelta = -1;
  stato.secondascelta = -1;
  return stato;
}

StatoScelte dopoTipo(StatoScelte stato, std::int64_t indice) {
  stato.primascelta = indice;
  stato.azzeraOpzioni();
  switch (stato.scelta) {
    case 0:
    case 1:
    case 2: {
      if (!nellElenco(stato.primascelta,
                      kSottotipiPerCategoria[static_cast<std::size_t>(stato.scelta)].size())) {
        stato.primascelta = kSenzaLista;
        return stato;
      }
      // The entry shown is not chosen until picked, unless it is the only
      // one: a list of one entry leaves nothing to choose.
      const Titoli sottotipi = kSottotipiPerCategoria[static_cast<std::size_t>(stato.scelta)]
                                                     [static_cast<std::size_t>(stato.primascelta)];
      stato.secondascelta = sottotipi.size() == 1 ? 0 : -1;
      return stato;
    }
    case 3:
    case 4:
      stato.secondascelta = -1;  // no sub-type to choose
      return stato;
    default:
      return stato;
  }
}

StatoScelte dopoSottotipo(StatoScelte stato, std::int64_t indice) {
  stato.azzeraOpzioni();
  stato.secondascelta = indice;
  return stato;
}

}  // namespace sp::catalogo
