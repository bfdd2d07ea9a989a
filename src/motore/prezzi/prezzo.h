// motore/prezzi: the engine's price rules as data, the price, the accepted values, quotes.
//
// The price of a selection as a pure function: the outcome of its rule, the
// list price, the reference price after the fixed discount and its it_IT text,
// from the selection record and the two values. Every front end asks this.
#pragma once

#include <string>

#include "motore/prezzi/esito.h"
#include "motore/stato/stato_scelte.h"

namespace sp::prezzi {

// The fixed 20 % discount.
inline constexpr double kSconto = 0.8;

struct Prezzo {
  Esito esito;
  double listino = 0;      // before the discount; 0 without a price
  double riferimento = 0;  // after the discount: what the result line shows
  std::string testo;       // `riferimento` in the result line's format

  bool haPrezzo() const { return esito.tipo == Esito::Tipo::prezzo; }
};

// An amount in the result line's format: it_IT grouping, at most three
// decimals, half-even ("1.248,42", "0").
std::string formatta(double importo);

// The two amounts of an outcome, for a front end that formats them itself.
struct Importi {
  double listino = 0;
  double riferimento = 0;
};
Importi importiDi(const Esito& esito);

// What an outcome costs and shows.
Prezzo prezzoDi(const Esito& esito);
// The price of the selection `stato` names, with the values `in`.
Prezzo prezzoDi(const StatoScelte& stato, Ingressi in);

}  // namespace sp::prezzi
