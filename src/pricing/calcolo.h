// The calculate command: what of the calculation belongs to the window.
//
//   reset price and result line → read the two fields → the rules' outcome →
//   price, rejection (empty the field, short line, alert) or alert →
//   the pure price (pricing/prezzo.h): discount and format → result line
#pragma once

#include "pricing/esito.h"
#include "state/stato_scelte.h"
#include "ui/operations.h"
#include "ui/outlets.h"

namespace sp::pricing {

void cmdcalcola(const ui::Outlets& outlets, StatoScelte& stato, ui::AlertFactory& alerts);

// The rules that pick the outcome from the selection and the values.
using Regole = Esito (*)(const StatoScelte&, Ingressi);

// The category of `scelta`, or the rejection "Nessuna valore selezionato".
Esito regoleDellaCategoria(const StatoScelte& stato, Ingressi in);

// The frame around any rules: what cmdcalcola does with regoleDellaCategoria.
void calcola(const ui::Outlets& outlets, StatoScelte& stato, ui::AlertFactory& alerts,
             Regole regole);

}  // namespace sp::pricing
