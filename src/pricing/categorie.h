// The price rules of each category, as the calculation frame calls them.
//
// Each reads what it needs of the selection and the two values and hands back
// one outcome; none writes anything.
#pragma once

#include "pricing/esito.h"
#include "state/stato_scelte.h"

namespace sp::pricing {

Esito prezziSemoventi(const StatoScelte& stato, Ingressi in);    // 0 "Macchine agricole semoventi"
Esito prezziOperatrici(const StatoScelte& stato, Ingressi in);   // 1 "Macchina operatrici"
Esito prezziViticoltura(const StatoScelte& stato, Ingressi in);  // 2 "Macchine per la viticultura"
Esito prezziForestali(const StatoScelte& stato, Ingressi in);    // 3 "Macchine forestali"
Esito prezziOlive(const StatoScelte& stato, Ingressi in);        // 4 "Macchine raccolta olive"

}  // namespace sp::pricing
