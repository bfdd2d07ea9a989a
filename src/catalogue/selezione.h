// The handlers of the three cascading menus: category, machine type, sub-type.
//
// Each stores its own index in StatoScelte, switches every option off and
// reconfigures the window below it. An entry that a refilled menu shows but
// that nobody chose counts as not chosen (its stored index is -1), so that
// what is priced is always what the user picked.
#pragma once

#include <cstdint>

#include "state/stato_scelte.h"
#include "ui/operations.h"
#include "ui/outlets.h"

namespace sp::catalogue {

// What choosing item `indice` of each menu leaves in the record, without
// widgets: the handlers store these, and a front end without a window builds
// the record of a chosen machine with the same steps.
StatoScelte dopoCategoria(StatoScelte stato, std::int64_t indice);
StatoScelte dopoTipo(StatoScelte stato, std::int64_t indice);
StatoScelte dopoSottotipo(StatoScelte stato, std::int64_t indice);

void cmdscelta(const ui::Outlets& outlets, StatoScelte& stato, const ui::PopUp& sender);
void cmdprimascelta(const ui::Outlets& outlets, StatoScelte& stato, const ui::PopUp& sender);
void cmdsecondascelta(const ui::Outlets& outlets, StatoScelte& stato, const ui::PopUp& sender);

}  // namespace sp::catalogue
