// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The pieces the printed pages are made of, as HTML for Qt's text layout:
// user text escaped, amounts in euro, a table's line of caption and value,
// a value with its accepted range, and the price with its discount. The
// price sheet and the pratica's printout share them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sp::pagina {

// The text with <, >, & and " escaped.
std::string html(std::string_view testo);
// "€ 48.500,5", in the result line's format.
std::string euro(double importo);
// One line of a two-column table: the caption escaped, the value as HTML (in
// bold when `forte`); a per cent stays with its number.
std::string riga(std::string_view voce, std::string_view valore, bool forte = false);
// The line of the options in effect, by their captions: "nessuna" for none.
std::string rigaOpzioni(const std::vector<std::string>& didascalie);
// The line of a value: the number, the accepted range in small type under it.
std::string rigaValore(std::string_view didascalia, double valore, std::string_view ammessi);
// The price's heading and table: list price, the discount, reference price.
std::string tabellaPrezzo(double listino, double riferimento);

}  // namespace sp::pagina
