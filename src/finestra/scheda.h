// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The price sheet as one HTML document: the same page is printed and saved
// as PDF. Title, date and time, the machine's path, the options, each value
// with its caption and accepted range, list price, discount, reference
// price, the quotes with their differences, the section "Costi" when the
// user asked the machine's costs and, at the foot, the program's name and
// version. User text is escaped.
#pragma once

#include <string>
#include <string_view>

#include "finestra/stime.h"

namespace sp {

inline constexpr std::string_view kTitoloScheda = "Scheda del prezzo di riferimento";

// Why there is no sheet while the result line shows no price.
inline constexpr std::string_view kSchedaSenzaPrezzo =
    "Nessun prezzo da stampare: premi Calcola per il prezzo dei valori digitati";

std::string schedaHtml(const Stima& stima, std::string_view versione);

}  // namespace sp
