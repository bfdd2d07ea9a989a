// base: groundwork beside the engine, Italian numbers read and written, files saved whole.
//
// How a typed text reads as a number, the way an Italian writes one.
//
// Leading ASCII white space is skipped. A number is an optional sign, then
// either an integer grouped by thousands ("1.200", "12.500,75": a first group
// of 1 to 3 digits not starting with 0, then groups of "." and exactly three
// digits) with optional "," decimals, or digits with at most one "," or "."
// ("6,4", "0.750", "5,", ",5"). Only white space may follow, or one word of
// ASCII letters between white space ("1200 kg", "100CV"): the read step hands
// that word back and leaves it to its caller whether it is the field's unit.
//
// An empty or blank text is empty and reads 0. A text that does not begin with
// a number ("abc", "€ 900", "-") is unreadable. A text that begins with a
// number and goes on with anything else ("1 200", "1e3", "12,5,3") is a number
// whose value is NaN, which every range check refuses. The value is the
// nearest double; too large a magnitude reads as infinity of its sign, too
// small as zero.
#pragma once

#include <string_view>

namespace sp::base {

struct Lettura {
  enum class Tipo { vuoto, numero, illeggibile };

  Tipo tipo = Tipo::vuoto;
  double valore = 0;       // 0 unless a number
  std::string_view unita;  // the word after the number, a view into the text; empty if none
};

Lettura leggi(std::string_view testo);

// The value alone, whatever word follows it; 0 for an empty or unreadable text.
double leggiNumero(std::string_view testo);

}  // namespace sp::base
