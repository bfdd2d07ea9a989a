// The read step on arbitrary bytes, against a second reading of its rule
// written with regular expressions: ASCII blanks, an optional sign, then a
// number grouped by thousands ("1.200,5") or plain ("6,4", ",5"), then only
// blanks or one unit word, which is handed back. Blanks alone are empty, no
// number at the start is unreadable, both read 0; a number followed by
// anything else reads NaN. The digits found go to strtod as "int.frac",
// which rounds to the nearest double.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

#include "base/lettura.h"

namespace {

// What is matched is ASCII only, so a byte-wise regex is exact.
const std::regex kRaggruppato(
    R"(^[ \t\n\v\f\r]*([+-]?)([1-9][0-9]{0,2}(?:\.[0-9]{3})+)(?![0-9.])(?:,([0-9]*))?)");
const std::regex kSemplice(R"(^[ \t\n\v\f\r]*([+-]?)([0-9]*)(?:[.,]([0-9]*))?)");
const std::regex kCoda(R"(^[ \t\n\v\f\r]*([A-Za-z]*)[ \t\n\v\f\r]*$)");
const std::regex kVuoto(R"(^[ \t\n\v\f\r]*$)");

using Tipo = sp::base::Lettura::Tipo;

struct Atteso {
  Tipo tipo;
  double valore;
  std::string unita;
};

Atteso riferimento(const std::string& t) {
  if (std::regex_match(t, kVuoto)) return {Tipo::vuoto, 0, {}};
  std::smatch m;
  std::string intera;
  if (std::regex_search(t, m, kRaggruppato)) {
    for (const char c : m[2].str())
      if (c != '.') intera += c;
  } else {
    std::regex_search(t, m, kSemplice);  // matches every text, if only emptily
    intera = m[2].str();
    if (intera.empty() && m[3].str().empty()) return {Tipo::illeggibile, 0, {}};
  }
  const std::string coda = m.suffix().str();
  std::smatch parola;
  if (!std::regex_match(coda, parola, kCoda)) return {Tipo::numero, std::nan(""), {}};
  const double valore = std::strtod(("0" + intera + "." + m[3].str() + "0").c_str(), nullptr);
  return {Tipo::numero, m[1].str() == "-" ? -valore : valore, parola[1].str()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t lunghezza) {
  // Long inputs only slow the regular expressions down; the grammar is short.
  if (lunghezza > 1024) return 0;
  const std::string testo(reinterpret_cast<const char*>(dati), lunghezza);
  const sp::base::Lettura lettura = sp::base::leggi(testo);
  const double letto = sp::base::leggiNumero(testo);
  const Atteso atteso = riferimento(testo);
  const bool uguali =
      lettura.tipo == atteso.tipo && lettura.unita == atteso.unita &&
      (std::isnan(atteso.valore) ? std::isnan(letto) && std::isnan(lettura.valore)
                                 : letto == atteso.valore && lettura.valore == atteso.valore &&
                                       std::signbit(letto) == std::signbit(atteso.valore));
  if (!uguali) {
    std::fprintf(stderr, "read %d %.17g \"%.*s\", expected %d %.17g \"%s\"\n",
                 static_cast<int>(lettura.tipo), letto, static_cast<int>(lettura.unita.size()),
                 lettura.unita.data(), static_cast<int>(atteso.tipo), atteso.valore,
                 atteso.unita.c_str());
    std::abort();
  }
  return 0;
}
