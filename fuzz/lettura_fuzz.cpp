// The read step on arbitrary bytes, against a plain reading of its rule: ASCII
// blanks, an optional sign, ASCII digits with at most one "," or "." and at
// least one digit; the rest ignored; no number reads 0. The digits found are
// handed to strtod as "int.frac", which rounds to the nearest double.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/lettura.h"

namespace {

bool cifra(char c) {
  return c >= '0' && c <= '9';
}

bool spazio(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

double riferimento(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && spazio(t[i]))
    ++i;
  bool negativo = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
  std::string cifre;
  bool numero = false;
  for (; i < t.size() && cifra(t[i]); ++i, numero = true)
    cifre += t[i];
  if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
    cifre += '.';
    for (++i; i < t.size() && cifra(t[i]); ++i, numero = true)
      cifre += t[i];
  }
  if (!numero) return 0;
  const double valore = std::strtod(("0" + cifre).c_str(), nullptr);
  return negativo ? -valore : valore;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t lunghezza) {
  const std::string_view testo(reinterpret_cast<const char*>(dati), lunghezza);
  const double letto = sp::ui::leggiNumero(testo);
  const double atteso = riferimento(testo);
  if (std::isnan(letto) || letto != atteso || std::signbit(letto) != std::signbit(atteso)) {
    std::fprintf(stderr, "read %.17g, expected %.17g\n", letto, atteso);
    std::abort();
  }
  return 0;
}
