// motore/catalogo: the engine's catalogue, its captions and options as data, pure steps.
//
// What choosing an item of each of the three cascading menus (category,
// machine type, sub-type) leaves in the selection record.
//
// Each choice stores its own index and switches every option off. An entry
// that a refilled menu shows but that nobody chose counts as not chosen (its
// stored index is -1), so that what is priced is always what the user picked.
#pragma once

#include <cstdint>

#include "motore/stato/stato_scelte.h"

namespace sp::catalogo {

// What choosing item `indice` of each menu leaves in the record, without
// widgets: the handlers store these, and a front end without a window builds
// the record of a chosen machine with the same steps.
StatoScelte dopoCategoria(StatoScelte stato, std::int64_t indice);
// A machine type with a single sub-type chooses it at once.
StatoScelte dopoTipo(StatoScelte stato, std::int64_t indice);
StatoScelte dopoSottotipo(StatoScelte stato, std::int64_t indice);

}  // namespace sp::catalogo
