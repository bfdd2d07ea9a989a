// The read step on arbitrary bytes, against a second reading of its rule
// written with regular expressions: ASCII blanks, an optional sign, then a
// number grouped by thousands ("1.200,5") or plain ("6,4", ",5"), then only
// blanks or one unit word. No number at the start reads 0; a number followed
// by anything else reads NaN. The digits found go to strtod as "int.frac",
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
const std::regex kCoda(R"(^[ \t\n\v\f\r]*[A-Za-z]*[ \t\n\v\f\r]*$)");

double riferimento(const std::string& t) {
  std::smatch m;
  std::string intera;
  if (std::regex_search(t, m, kRaggruppato)) {
    for (const char c : m[2].str())
      if (c != '.') intera += c;
  } else {
    std::regex_search(t, m, kSemplice);  // matches every text, if only emptily
    intera = m[2].str();
    if (intera.empty() && m[3].str().empty()) return 0;
  }
  if (!std::regex_match(m.suffix().str(), kCoda)) return std::nan("");
  const double valore = std::strtod(("0" + intera + "." + m[3].str() + "0").c_str(), nullptr);
  return m[1].str() == "-" ? -valore : valore;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t lunghezza) {
  // Long inputs only slow the regular expressions down; the grammar is short.
  if (lunghezza > 1024) return 0;
  const std::string testo(reinterpret_cast<const char*>(dati), lunghezza);
  const double letto = sp::base::leggiNumero(testo);
  const double atteso = riferimento(testo);
  const bool uguali = std::isnan(atteso)
                          ? std::isnan(letto)
                          : letto == atteso && std::signbit(letto) == std::signbit(atteso);
  if (!uguali) {
    std::fprintf(stderr, "read %.17g, expected %.17g\n", letto, atteso);
    std::abort();
  }
  return 0;
}
