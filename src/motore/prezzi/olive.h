// motore/prezzi: the engine's price rules as data, the price, the accepted values, quotes.
//
// The price rules of the olive-harvesting machines ("Macchine raccolta
// olive"): one row per machine type, in the order of the machine-type menu;
// there are no sub-types.
//
//   primascelta → row → range check of x, if any → formula or fixed amount
//               → no row: rejected with "Errore di selezione"
//
// Two fixed amounts read nothing at all; two more are paid only after the
// typed value has passed its check.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "motore/prezzi/regola.h"

namespace sp::prezzi::olive {

inline constexpr std::string_view kErroreDiSelezione = "Errore di selezione";

// Each row: the machine type's menu title as a comment, its check, its price.
inline constexpr std::array<Regola, 9> kRegolePerTipo{{
    regola("Bacchiatrici elettriche al piombo",
           suX(0.25, 0.9, "Il valore digitato deve essere compreso tra 0,25 e 0,9 kWe"),
           X(702.49) + K(308.17)),
    regola("Bacchiatrici elettriche al litio",
           suX(0.38, 0.9, "Il valore digitato deve essere compreso tra 0,38 e 0,9 kWe"),
           X(1261.1) + K(715.35)),
    regola("Bacchiatrici pneumatiche", K(363.1)),
    regola("Raccoglitrici semoventi da terra",
           suX(19, 48, "Il valore digitato deve essere compreso tra 19 e 48 CV"),
           X(683.05) + K(2003.1)),
    regola("Raccoglitrici scavallanti trainate", K(113240)),
    regola("Raccoglitrici scavallanti semoventi",
           suX(153, 175, "Il valore digitato deve essere compreso tra 153 e 175 CV"), K(274400)),
    // the caption reads "Peso kg", the message names CV.
    regola("Scuotitrici ad asta",
           suX(11.3, 14.9, "Il valore digitato deve essere compreso tra 11,3 e 14,9 CV"),
           K(1248.42)),
    regola("Scuotitrici portate o trainate",
           suX(220, 1660, "Il valore digitato deve essere compreso tra 220 e 1660 kg"),
           X(11.571) + K(19813)),
    regola("Scuotitrici semoventi",
           suX(58, 104, "Il valore digitato deve essere compreso tra 58 e 104 CV"),
           X(461) + K(18440)),
}};

// The row of a machine type; none outside the menu.
constexpr const Regola* regolaDi(std::int64_t primascelta) {
  return voceDi(std::span<const Regola>(kRegolePerTipo), primascelta);
}

}  // namespace sp::prezzi::olive
