// motore/prezzi: the engine's price rules as data, the price, the accepted values, quotes.
//
// The rules that price a selection, whatever its category: one lookup for
// every front end, returning the rule as data (its checks, bounds, pieces and
// formulas) with the outcome the category gives when there is none.
//
//   StatoScelte → category → the table row of its indices → RegolaDellaSelezione
//   RegolaDellaSelezione + flags + the two values → one outcome
#pragma once

#include <variant>
#include <vector>

#include "motore/prezzi/esito.h"
#include "motore/prezzi/operatrici.h"
#include "motore/prezzi/regola.h"
#include "motore/prezzi/semoventi.h"
#include "motore/stato/stato_scelte.h"

namespace sp::prezzi {

// One visitor from several lambdas, to walk the alternatives of a rule.
template <typename... F>
struct Casi : F... {
  using F::operator()...;
};
template <typename... F>
Casi(F...) -> Casi<F...>;

struct RegolaDellaSelezione {
  // A plain rule (checks and a formula), a rule in pieces on txtprima, a
  // group of rows chosen by the option flags, or none.
  using Regole = std::variant<std::monostate, const Regola*, const operatrici::RegolaATratti*,
                              const macchineSemoventi::Gruppo*>;
  Regole regole;
  Esito senzaRegola;  // the outcome when there is no rule

  bool esiste() const { return !std::holds_alternative<std::monostate>(regole); }
};

// The rule of the selection the stored indices name.
RegolaDellaSelezione regolaDi(const StatoScelte& stato);

// Every finite bound the rule names, of its checks, pieces and rows, whatever
// the flags, in the order the rule lists them.
std::vector<double> limitiDi(const RegolaDellaSelezione& regola);

// The outcome of a rule for the option flags of `stato` and the two values.
Esito valuta(const RegolaDellaSelezione& regola, const StatoScelte& stato, Ingressi in);

// The rules that pick the outcome from the selection and the values.
using Regole = Esito (*)(const StatoScelte&, Ingressi);

// The category of `scelta`, or the rejection "Nessuna valore selezionato".
Esito regoleDellaCategoria(const StatoScelte& stato, Ingressi in);

}  // namespace sp::prezzi
