// motore/prezzi: the engine's price rules as data, the price, the accepted values, quotes.
//
// The rule of each category's selection, and its outcome for the two values.
//
// Each lookup reads only the indices its category dispatches on and gives
// the category's own outcome when no rule matches them; none writes anything.
#pragma once

#include "motore/prezzi/esito.h"
#include "motore/prezzi/selezione.h"
#include "motore/stato/stato_scelte.h"

namespace sp::prezzi {

RegolaDellaSelezione regolaSemoventi(const StatoScelte& stato);   // 0 "Macchine agricole semoventi"
RegolaDellaSelezione regolaOperatrici(const StatoScelte& stato);  // 1 "Macchina operatrici"
RegolaDellaSelezione regolaViticoltura(
    const StatoScelte& stato);                                   // 2 "Macchine per la viticultura"
RegolaDellaSelezione regolaForestali(const StatoScelte& stato);  // 3 "Macchine forestali"
RegolaDellaSelezione regolaOlive(const StatoScelte& stato);      // 4 "Macchine raccolta olive"

inline Esito prezziSemoventi(const StatoScelte& stato, Ingressi in) {
  return valuta(regolaSemoventi(stato), stato, in);
}
inline Esito prezziOperatrici(const StatoScelte& stato, Ingressi in) {
  return valuta(regolaOperatrici(stato), stato, in);
}
inline Esito prezziViticoltura(const StatoScelte& stato, Ingressi in) {
  return valuta(regolaViticoltura(stato), stato, in);
}
inline Esito prezziForestali(const StatoScelte& stato, Ingressi in) {
  return valuta(regolaForestali(stato), stato, in);
}
inline Esito prezziOlive(const StatoScelte& stato, Ingressi in) {
  return valuta(regolaOlive(stato), stato, in);
}

}  // namespace sp::prezzi
