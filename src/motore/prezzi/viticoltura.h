// motore/prezzi: the engine's price rules as data, the price, the accepted values, quotes.
//
// The price rules of the vineyard machines ("Macchine per la viticultura"):
// one table per machine type, indexed by sub-type, in the order of the
// sub-type menu.
//
//   (primascelta, secondascelta) → table row → range check of x → price
//                                → no row: the alert "Errore di selezione"
//
// Every row checks the mass in kg typed in txtprima and prices it by a linear
// formula or a fixed amount. Bounds, messages and formulas are plain data, so
// the accepted values of a field are read off the same rows (motore/prezzi/ammessi.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "motore/prezzi/regola.h"

namespace sp::prezzi::viticoltura {

// The one range of the fixed amounts: the mass only has to lie within it.
inline constexpr Controllo kDaUnoACentoKg =
    suX(1, 100, "Il valore digitato deve essere compreso tra 1 e 100 kg");

// Each row: the sub-type's menu title as a comment, its check, its price.

inline constexpr std::array<Regola, 7> kLavorazioneInterceppo{{
    regola("Laterale, posteriore-anteriore,tastatore elettroidraulico",
           suX(125, 450, "Il valore digitato deve essere compreso tra 125 e 450 kg"),
           X(10.461) + K(3923)),
    regola("Laterale, posteriore-anteriore,tastatore idraulico",
           suX(210, 500, "Il valore digitato deve essere compreso tra 210 e 500 kg"),
           X(13.878) + K(1383.3)),
    regola("Laterale, bilaterale,tastatore meccanico",
           suX(400, 850, "Il valore digitato deve essere compreso tra 400 e 850 kg"),
           X(4.0392) + K(4971.3)),
    regola("Laterale, ventrale",
           suX(50, 400, "Il valore digitato deve essere compreso tra 50 e 400 kg"),
           X(17.932) + K(1659.8)),
    regola("Bilaterale, tastatore elettroidraulico",
           suX(320, 850, "Il valore digitato deve essere compreso tra 320 e 850 kg"),
           X(20.919) + K(3414.3)),
    regola("Bilaterale, tastatore idraulico",
           suX(350, 950, "Il valore digitato deve essere compreso tra 350 e 950 kg"),
           X(13.837) + K(4383.7)),
    regola("Accessori", kDaUnoACentoKg, K(850)),
}};

inline constexpr std::array<Regola, 3> kPrePotatrici{{
    regola("Stralciatrici trinciatrici", kDaUnoACentoKg, K(35000)),
    regola("Stralciatrici", kDaUnoACentoKg, K(13400)),
    regola("Pre-potatrici",
           suX(275, 740, "Il valore digitato deve essere compreso tra 275 e 740 kg"),
           X(21.037) + K(3610.3)),
}};

inline constexpr std::array<Regola, 3> kSpollonatrici{{
    regola("Bilaterali", suX(150, 390, "Il valore digitato deve essere compreso tra 150 e 390 kg"),
           X(8.4059) + K(6501.3)),
    regola("Laterali", suX(50, 190, "Il valore digitato deve essere compreso tra 50 e 190 kg"),
           X(32.391) + K(-114.11)),
    regola("Scavallanti", suX(220, 800, "Il valore digitato deve essere compreso tra 220 e 800 kg"),
           X(16.351) + K(5278)),
}};

inline constexpr std::array<Regola, 4> kCimatrici{{
    regola("Bilaterale con reg. eletroniche", kDaUnoACentoKg, K(14500)),
    regola("Bilaterale senza reg. eletroniche",
           suX(200, 320, "Il valore digitato deve essere compreso tra 200 e 320 kg"),
           X(36.516) + K(-1525.1)),
    regola("Laterale", suX(125, 500, "Il valore digitato deve essere compreso tra 125 e 500 kg"),
           X(32.164) + K(1156.3)),
    regola("Scavallanti", suX(1, 1000, "Il valore digitato deve essere compreso tra 1 e 1000 kg"),
           X(15.151) + K(6001.9)),
}};

using Tabella = std::span<const Regola>;

// Indexed by `primascelta`.
inline constexpr std::array<Tabella, 4> kTabellePerTipo{kLavorazioneInterceppo, kPrePotatrici,
                                                        kSpollonatrici, kCimatrici};

// The row of a machine type and sub-type; none when the pair has no rule.
constexpr const Regola* regolaDi(std::int64_t primascelta, std::int64_t secondascelta) {
  const Tabella* tabella = voceDi(std::span<const Tabella>(kTabellePerTipo), primascelta);
  return tabella == nullptr ? nullptr : voceDi(*tabella, secondascelta);
}

}  // namespace sp::prezzi::viticoltura
