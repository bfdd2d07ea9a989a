// The calculate command: from the selection and the typed values to the
// result line, through the category's price rules.
//
//   reset price and result line → dispatch on `scelta` → one outcome →
//   price, rejection or alert → discount, format, result line
#pragma once

#include "pricing/esito.h"
#include "state/stato_scelte.h"
#include "ui/operations.h"
#include "ui/outlets.h"

namespace sp::pricing {

inline constexpr double kSconto = 0.8;

void cmdcalcola(const ui::Outlets& outlets, StatoScelte& stato, ui::AlertFactory& alerts);

// The rules that pick the outcome from the selection and the values.
using Regole = Esito (*)(const StatoScelte&, Ingressi);

// The category of `scelta`, or the rejection "Nessuna valore selezionato".
Esito regoleDellaCategoria(const StatoScelte& stato, Ingressi in);

// The frame around any rules: what cmdcalcola does with regoleDellaCategoria.
void calcola(const ui::Outlets& outlets, StatoScelte& stato, ui::AlertFactory& alerts,
             Regole regole);

}  // namespace sp::pricing
