// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The calculate command: what of the calculation belongs to the window.
//
//   reset price and result line → read the two fields against their captions
//   (motore/prezzi/digitato.h): an unreadable text is an alert that keeps
//   both fields → the rules' outcome →
//   price, rejection (empty the field, short line, alert) or alert →
//   the pure price (motore/prezzi/prezzo.h): discount and format → result line
#pragma once

#include "finestra/operazioni.h"
#include "finestra/outlets.h"
#include "motore/prezzi/esito.h"
#include "motore/prezzi/selezione.h"
#include "motore/stato/stato_scelte.h"

namespace sp::finestra {

void cmdcalcola(const Outlets& outlets, StatoScelte& stato, AlertFactory& alerts);

// The frame around any rules: what cmdcalcola does with regoleDellaCategoria.
void calcola(const Outlets& outlets, StatoScelte& stato, AlertFactory& alerts,
             prezzi::Regole regole);

}  // namespace sp::finestra
