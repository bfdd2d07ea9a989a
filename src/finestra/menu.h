// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The handlers of the three cascading menus: category, machine type, sub-type.
//
// Each stores what the catalogue's choice leaves in the record
// (motore/catalogo/selezione.h), switches every option control off and
// reconfigures the window below it.
#pragma once

#include "finestra/operazioni.h"
#include "finestra/outlets.h"
#include "motore/stato/stato_scelte.h"

namespace sp::finestra {

void cmdscelta(const Outlets& outlets, StatoScelte& stato, const PopUp& sender);
void cmdprimascelta(const Outlets& outlets, StatoScelte& stato, const PopUp& sender);
void cmdsecondascelta(const Outlets& outlets, StatoScelte& stato, const PopUp& sender);

}  // namespace sp::finestra
