/*
 * Turns the text of a value field into a number or a worded refusal. leggiCampo is the centre:
 * base::leggi parses the text, unitaDelCampo compares the unit found with the caption's last
 * words, and a message builder words the alert when the text is refused. valoreDelCampo runs the
 * same path and reduces the result to one double. unDecimale, which the kW alert uses, rounds on
 * decimal digits instead of binary arithmetic.
 */
#include "motore/prezzi/digitato.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

#include "base/lettura.h"
#include "motore/prezzi/prezzo.h"

namespace sp::prezzi {
namespace {

constexpr std::string_view kBlanchi = " \t\n\v\f\r";
constexpr std::string_view kCavalli = "CV";
constexpr std::string_view kChilowatt = "kW";

// Folds ASCII letters alone, whatever the locale: "cv" matches "CV", while accented bytes must be
// identical.
bool ugualiSenzaMaiuscole(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto minuscola = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (minuscola(a[i]) != minuscola(b[i])) return false;
  }
  return true;
}

std::string_view senzaBlanchi(std::string_view testo) {
  const auto inizio = testo.find_first_not_of(kBlanchi);
  // Empty or all-blank text ends here; substr would throw std::out_of_range for a start of npos.
  if (inizio == std::string_view::npos) return {};
  return testo.substr(inizio, testo.find_last_not_of(kBlanchi) - inizio + 1);
}

// The caption's last three words, the last one last; empty where it has fewer.
std::array<std::string_view, 3> ultimeParole(std::string_view didascalia) {
  std::array<std::string_view, 3> parole{};
  std::string_view resto = senzaBlanchi(didascalia);
  // Fills from the back: "Volume mcubi o litri" gives {mcubi, o, litri}, "Potenza CV" gives
  // {empty, Potenza, CV}.
  for (std::size_t k = parole.size(); k-- > 0 && !resto.empty();) {
    const auto spazio = resto.find_last_of(kBlanchi);
    parole[k] = spazio == std::string_view::npos ? resto : resto.substr(spazio + 1);
    resto = spazio == std::string_view::npos ? std::string_view{}
                                             : senzaBlanchi(resto.substr(0, spazio));
  }
  return parole;
}

// The bytes of a well-formed UTF-8 sequence at the start of `s`, or 0.
std::size_t sequenzaUtf8(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = byte(0);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  unsigned char minimo = 0x80, massimo = 0xBF;
  // C0 and C1 could only start overlong forms, so they end at 0 along with stray continuation
  // bytes.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    // The narrower second byte after E0 or F0 refuses overlong forms; after F4 it keeps the code
    // point within U+10FFFF.
    if (c == 0xE0) minimo = 0xA0;
    if (c == 0xED) massimo = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) minimo = 0x90;
    if (c == 0xF4) massimo = 0x8F;
  } else {
    return 0;
  }
  // The length test comes first, since byte(1) would read past the end of a cut sequence.
  if (s.size() < n || byte(1) < minimo || byte(1) > massimo) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return n;
}

}  // namespace

bool unitaDelCampo(std::string_view unita, std::string_view didascalia) {
  // A blank caption has an empty last word, which an empty unit would otherwise match.
  if (unita.empty()) return false;
  const auto [primaDiO, o, ultima] = ultimeParole(didascalia);
  return ugualiSenzaMaiuscole(unita, ultima) ||
         (o == "o" && !primaDiO.empty() && ugualiSenzaMaiuscole(unita, primaDiO));
}

Digitato leggiCampo(std::string_view testo, std::string_view didascalia) {
  const base::Lettura letto = base::leggi(testo);
  if (letto.tipo == base::Lettura::Tipo::illeggibile) return {0, messaggioIlleggibile(testo)};
  if (letto.unita.empty() || unitaDelCampo(letto.unita, didascalia)) return {letto.valore, {}};
  // A caption that itself ends in kW has already accepted the number above.
  if (ugualiSenzaMaiuscole(letto.unita, kChilowatt) && unitaDelCampo(kCavalli, didascalia))
    return {0, messaggioKw(letto.valore)};
  return {0, messaggioIlleggibile(testo)};
}

std::string messaggioIlleggibile(std::string_view testo) {
  testo = senzaBlanchi(testo);
  // Characters, not bytes: a well-formed sequence is one, a stray byte too.
  std::size_t fine = 0;
  // A stray byte yields 0, raised to 1 so that the loop advances; a whole sequence counts once, so
  // the cut cannot split it.
  for (std::size_t caratteri = 0; fine < testo.size() && caratteri < kCaratteriCitati; ++caratteri)
    fine += std::max<std::size_t>(sequenzaUtf8(testo.substr(fine)), 1);
  std::string citato(testo.substr(0, fine));
  if (fine < testo.size()) citato += "…";
  return "Valore non leggibile: «" + citato + "». Scrivi solo il numero, per esempio 1.200 o 96,5";
}

std::string messaggioKw(double kw) {
  const double cavalli = unDecimale(kw * 1000 / kWattPerCavallo);
  return "Il valore va scritto in " + std::string(kCavalli) + ": " + formatta(kw) + " " +
         std::string(kChilowatt) + " sono circa " + formatta(cavalli) + " " + std::string(kCavalli);
}

double unDecimale(double valore) {
  if (!std::isfinite(valore)) return valore;
  // The shortest form of the largest double runs to 309 digits; of the
  // smallest, to 2 + 323 zeros + 17 digits.
  std::array<char, 400> buffer{};
  const auto scritto = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                     std::fabs(valore), std::chars_format::fixed);
  const std::string cifre(buffer.data(), scritto.ptr);
  const auto punto = cifre.find('.');
  if (punto == std::string::npos || cifre.size() - punto <= 2) return valore;

  // The digits kept, up to the tenths, and what decides the rounding after them.
  std::string tenute = cifre.substr(0, punto) + cifre[punto + 1];
  const std::string_view resto = std::string_view(cifre).substr(punto + 2);
  // The kept digits hold no point: 0.25 gives "02" and a rest of "5", a half after an even digit,
  // so it becomes 0.2, while 0.35 becomes 0.4.
  const bool pari = (tenute.back() - '0') % 2 == 0;
  // The shortest form ends in a non-zero digit: "5" alone is exactly half.
  const bool su = resto[0] > '5' || (resto[0] == '5' && (resto.size() > 1 || !pari));
  if (su) {
    std::size_t i = tenute.size();
    // Carries through trailing nines: 9.96 holds "99", turns to "00", gains a leading 1 and reads
    // back as 10.0.
    while (i > 0 && tenute[i - 1] == '9')
      tenute[--i] = '0';
    if (i == 0)
      tenute.insert(tenute.begin(), '1');
    else
      ++tenute[i - 1];
  }
  tenute.insert(tenute.end() - 1, '.');
  double arrotondato = 0;
  std::from_chars(tenute.data(), tenute.data() + tenute.size(), arrotondato);
  // The digits came from the absolute value, so the sign is put back here.
  return std::signbit(valore) ? -arrotondato : arrotondato;
}

double valoreDelCampo(std::string_view testo, std::string_view didascalia) {
  const Digitato d = leggiCampo(testo, didascalia);
  // NaN keeps a refusal apart from a typed 0, since a refused Digitato also carries 0.
  return d.rifiuto ? std::numeric_limits<double>::quiet_NaN() : d.valore;
}

}  // namespace sp::prezzi
