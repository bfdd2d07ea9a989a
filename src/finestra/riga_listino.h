// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The quieter line under the result line: the list price and the discount of
// the price the result line shows.
#pragma once

#include <string>
#include <string_view>

namespace sp::finestra {

// "Prezzo di listino € 84.951,94 − sconto 20 %" when `riga`, the result
// line, shows the reference price of the list price `listino`; empty when it
// shows no price or another one.
std::string rigaListino(std::string_view riga, double listino);

}  // namespace sp::finestra
