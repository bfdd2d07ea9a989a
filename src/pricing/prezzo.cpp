/*
 * Turns the outcome of a category's rules into a list price, the discounted reference price and
 * that price as text in Italian format.
 */
#include "pricing/prezzo.h"

#include "pricing/calcolo.h"
#include "ui/number_formatter.h"

namespace sp::pricing {

std::string formatta(double importo) {
  ui::NumberFormatter formato;
  formato.setNumberStyle(ui::kNumberStyleDecimal);
  formato.setLocale("it_IT");
  return formato.stringForObjectValue(importo);
}

double riferimento(const Esito& esito) {
  // An outcome of another type counts as 0, whatever its importo holds.
  const double listino = esito.tipo == Esito::Tipo::prezzo ? esito.importo : 0;
  // The discount applies to whatever the price holds, 0 included.
  return listino * kSconto;
}

Prezzo prezzoDi(const Esito& esito) {
  const double listino = esito.tipo == Esito::Tipo::prezzo ? esito.importo : 0;
  const double r = riferimento(esito);
  // The order matters: listino and r are both doubles, so swapping them would still compile. The
  // text shows the discounted amount.
  return {esito, listino, r, formatta(r)};
}

Prezzo prezzoDi(const StatoScelte& stato, Ingressi in) {
  return prezzoDi(regoleDellaCategoria(stato, in));
}

}  // namespace sp::pricing
