// base: groundwork beside the engine, Italian numbers read and written, files saved whole.
//
// How a typed text reads as a number, the way an Italian writes one.
//
// Leading ASCII white space is skipped. A number is an optional sign, then
// either an integer grouped by thousands ("1.200", "12.500,75": a first group
// of 1 to 3 digits not starting with 0, then groups of "." and exactly three
// digits) with optional "," decimals, or digits with at most one "," or "."
// ("6,4", "0.750", "5,", ",5"). Only white space may follow, or one word of
// ASCII letters (a unit: "1200 kg", "100CV") between white space.
//
// An empty text, or one that does not begin with a number, reads 0. A text
// that begins with a number and goes on with anything else ("1 200", "1e3",
// "12,5,3") is not a number: it reads NaN, which every range check refuses.
// The value is the nearest double; too large a magnitude reads as infinity of
// its sign, too small as zero.
#pragma once

#include <string_view>

namespace sp::base {

double leggiNumero(std::string_view testo);

}  // namespace sp::base
