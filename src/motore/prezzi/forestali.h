// motore/prezzi: the engine's price rules as data, the price, the accepted values, quotes.
//
// The price rules of the forestry machines ("Macchine forestali"): one row per
// machine type, in the order of the machine-type menu; there are no sub-types.
//
//   primascelta → row → range checks in order → formula
//               → no row: the alert "Errore di selezione", nothing reset
//
// The wood chippers check the mass in txtprima, then the diameter in
// txtseconda; a failed check empties the field that failed.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "motore/prezzi/regola.h"

namespace sp::prezzi::forestali {

inline constexpr std::string_view kErroreDiSelezione = "Errore di selezione";

// The two wood chippers share their ranges and differ only in the formula.
inline constexpr Controllo kMassaCippatrice =
    suX(130, 18000, "Il valore digitato deve essere compreso tra 130 e 18000 kg");
inline constexpr Controllo kDiametroCippatrice =
    suY(130, 800, "Il valore digitato deve essere compreso tra 130 e 800 mm");

// Each row: the machine type's menu title as a comment, its checks in the
// order they are made, its price.
inline constexpr std::array<Regola, 5> kRegolePerTipo{{
    regola("Pinze per tronchi",
           suX(800, 2322, "Il valore digitato deve essere compreso tra 800 e 2322 mm"),
           X(4.5348) + K(-3323.8)),
    regola("Motoseghe professionali",
           suX(1, 6.4, "Il valore digitato deve essere compreso tra 1 e 6,4 kW"),
           X(207.99) + K(126.95)),
    regola("Decespugliatori e trincia forestali",
           suX(110, 4500, "Il valore digitato deve essere compreso tra 110 e 4500 kg"),
           X(14.806) + K(-318.41)),
    regola("Cippatrici motore indipendente", kMassaCippatrice, kDiametroCippatrice,
           Y(58.11) + X(18.3) + K(-3776.34)),
    regola("Cippatrici PdP", kMassaCippatrice, kDiametroCippatrice,
           Y(54.6) + X(11.64) + K(-4120.88)),
}};

// The row of a machine type; none outside the menu.
constexpr const Regola* regolaDi(std::int64_t primascelta) {
  return voceDi(std::span<const Regola>(kRegolePerTipo), primascelta);
}

}  // namespace sp::prezzi::forestali
