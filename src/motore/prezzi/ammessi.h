// motore/prezzi: the engine's price rules as data, the price, the accepted values, quotes.
//
// Which values give a price, asked before anything is typed.
//
// For the selection the calculation would use now (the stored indices and
// the option flags), the accepted set of a value field is the set of its
// values for which the calculation gives a list price, for some value of the
// other field: a union of closed intervals whose ends are the tables' own
// bounds (or infinite). It is read off the same rule objects the calculation
// evaluates, never off a copy of their bounds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "motore/prezzi/esito.h"
#include "motore/prezzi/selezione.h"
#include "motore/stato/stato_scelte.h"

namespace sp::prezzi {

// From `minimo` to `massimo`, both included; an infinite end is unbounded.
struct Intervallo {
  double minimo = 0;
  double massimo = 0;

  friend constexpr bool operator==(const Intervallo&, const Intervallo&) = default;
};

// Increasing, disjoint and with a value outside between any two.
using Insieme = std::vector<Intervallo>;

bool contiene(const Insieme& insieme, double valore);
// The whole line: every value gives a price (a fixed amount read off nothing).
bool tutto(const Insieme& insieme);

// The accepted set of `campo` under a rule; none when there is no rule.
std::optional<Insieme> ammessi(const RegolaDellaSelezione& regola, const StatoScelte& stato,
                               Campo campo);
// The same for the selection `stato` names.
std::optional<Insieme> ammessi(const StatoScelte& stato, Campo campo);

// The set as the line under its field says it, numbers in the result line's
// format: "Valori ammessi: da 41 a 170", "Valori ammessi: da 72 a 189, da 190
// a 600", "Valore ammesso: 5", "Valori ammessi: da 5 in su", "Valori ammessi:
// fino a 40", "Qualunque valore", "Nessun valore ammesso: scegli le opzioni".
std::string descrivi(const Insieme& insieme);

// What a rule that priced nothing answers when it says what it accepts:
// "Nessun valore ammesso: scegli le opzioni" while no value gives a price,
// otherwise "Valore non ammesso. " and the line under the field
// ("Valore non ammesso. Valori ammessi: da 72 a 189, da 190 a 600").
std::string nonAmmesso(const Insieme& insieme);

}  // namespace sp::prezzi
