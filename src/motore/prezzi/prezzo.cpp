#include "motore/prezzi/prezzo.h"

#include "base/formato_numeri.h"
#include "motore/prezzi/selezione.h"

namespace sp::prezzi {

std::string formatta(double importo) {
  // Set up once: looking the locale's format up again is a fifth of a price.
  static const base::NumberFormatter formato = [] {
    base::NumberFormatter f;
    f.setNumberStyle(base::kNumberStyleDecimal);
    f.setLocale("it_IT");
    return f;
  }();
  return formato.stringForObjectValue(importo);
}

Importi importiDi(const Esito& esito) {
  const double listino = esito.tipo == Esito::Tipo::prezzo ? esito.importo : 0;
  // The discount applies to whatever the price holds, 0 included.
  return {listino, listino * kSconto};
}

Prezzo prezzoDi(const Esito& esito) {
  const Importi importi = importiDi(esito);
  return {esito, importi.listino, importi.riferimento, formatta(importi.riferimento)};
}

Prezzo prezzoDi(const StatoScelte& stato, Ingressi in) {
  return prezzoDi(regoleDellaCategoria(stato, in));
}

}  // namespace sp::prezzi
