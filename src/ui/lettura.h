// How a typed text reads as a number.
//
// Leading ASCII white space is skipped; then the longest prefix made of an
// optional sign and ASCII digits with at most one decimal separator ("," or
// ".") is read, with at least one digit; no exponent. What follows is ignored,
// and a text without such a prefix reads 0. The value is the nearest double;
// too large a magnitude reads as infinity of its sign, too small as zero.
#pragma once

#include <string_view>

namespace sp::ui {

double leggiNumero(std::string_view testo);

}  // namespace sp::ui
