/*
 * Reads the amounts typed for the quotes, compares them with a reference price and words the
 * result in Italian. `confronta` drives the work: `leggiImporto` strips and checks each text
 * before converting it, then `confrontaImporto` rounds the difference and has `frase` and
 * `percentuale` build the sentence. The lowest quote is marked in a second pass, once all amounts
 * are known. The two spreadsheet functions at the end stand apart from that path. No state is kept
 * between calls.
 */
#include "motore/prezzi/preventivi.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "base/formato_numeri.h"
#include "motore/prezzi/prezzo.h"

namespace sp::prezzi {
namespace {

constexpr std::string_view kEuro = "\u20ac";
constexpr std::string_view kMeno = "\u2212";  // the minus sign, not a hyphen
// Blanks a typed or pasted amount may hold: ASCII ones, the no-break space
// and the narrow no-break space that some programs group thousands with.
constexpr std::array<std::string_view, 4> kSpazi{" ", "\t", "\u00a0", "\u202f"};

// Compares directly instead of calling `std::isdigit`, whose result is undefined for the negative
// `char` values that bytes of "€" can have.
bool cifra(char c) {
  return c >= '0' && c <= '9';
}

// The text without "€" and blanks.
std::string essenziale(std::string_view testo) {
  std::string resto;
  // Blanks and "€" are dropped wherever they stand, so "48 500" becomes "48500".
  while (!testo.empty()) {
    bool saltato = false;
    for (const std::string_view s : kSpazi)
      if (testo.starts_with(s)) {
        testo.remove_prefix(s.size());
        saltato = true;
      }
    if (testo.starts_with(kEuro)) {
      testo.remove_prefix(kEuro.size());
      saltato = true;
    }
    // After a skip `testo` may be empty, so `front()` is reached only when nothing was skipped in
    // this round.
    if (!saltato) {
      resto += testo.front();
      testo.remove_prefix(1);
    }
  }
  return resto;
}

// The integer part's digits: plain ("48500") or grouped ("48.500"); empty
// when it is neither.
std::string intera(std::string_view t) {
  if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return cifra(c) || c == '.'; }))
    return {};
  if (t.find('.') == std::string_view::npos) return std::string(t);
  const auto primo = t.find('.');
  // A leading zero is refused only in grouped text: "0.500" must not read as 500, while a plain
  // "0500" passes.
  if (primo < 1 || primo > 3 || t.front() == '0') return {};
  std::string cifre(t.substr(0, primo));
  // `i` stands on each dot in turn. "48.500" has its dot at 2 and ends at 6; "48.50" leaves 3
  // characters where 4 are needed; in "1.2345" the next step lands on "5" instead of a dot.
  for (std::size_t i = primo; i < t.size(); i += 4) {
    if (t[i] != '.' || t.size() - i < 4) return {};
    const std::string_view gruppo = t.substr(i + 1, 3);
    if (!std::all_of(gruppo.begin(), gruppo.end(), cifra)) return {};
    cifre += gruppo;
  }
  return cifre;
}

// Rounded to `decimali` decimals, from the double's exact value.
double arrotonda(double valore, int decimali) {
  // The largest double has 309 integer digits, so sign, point and three decimals still fit.
  char testo[400];
  const auto fine =
      std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::fixed, decimali);
  // Going through text avoids the error of scaling first: 0.15 is stored slightly below 0.15 and
  // gives 0.1 at one decimal, whereas 0.15 * 10 would round up to 2.
  double arrotondato = 0;
  std::from_chars(testo, fine.ptr, arrotondato);
  return arrotondato == 0 ? 0 : arrotondato;  // no -0
}

// The thousandth is the finest the result line shows.
double alMillesimo(double valore) {
  return arrotonda(valore, 3);
}

}  // namespace

std::optional<double> leggiImporto(std::string_view testo) {
  const std::string t = essenziale(testo);
  const auto virgola = t.find(',');
  // Without a comma `virgola` is `npos` and the whole text is taken. ",50" has no integer part and
  // is refused.
  const std::string cifre = intera(std::string_view(t).substr(0, virgola));
  if (cifre.empty()) return std::nullopt;
  std::string numero = cifre;
  if (virgola != std::string::npos) {
    const std::string_view decimali = std::string_view(t).substr(virgola + 1);
    // Refuses "48500," and also a second comma, which ends up among the decimals.
    if (decimali.empty() || !std::all_of(decimali.begin(), decimali.end(), cifra))
      return std::nullopt;
    numero += '.';
    numero += decimali;
  }
  double valore = 0;
  const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), valore);
  // A number too large for a double is reported through `errore` and refused like any other bad
  // text.
  if (errore != std::errc{} || fine != numero.data() + numero.size() || !std::isfinite(valore))
    return std::nullopt;
  // Nobody quotes a machine for nothing: 0 is a slip, not an amount.
  if (valore <= 0) return std::nullopt;
  return valore;
}

double alDecimo(double valore) {
  return arrotonda(valore, 1);
}

bool importoNonValido(std::string_view testo) {
  // Empty text is not an error, but a lone "€" is.
  const bool vuoto = testo.find_first_not_of(" \t") == std::string_view::npos;
  return !vuoto && !leggiImporto(testo);
}

std::string percentuale(double percento) {
  char testo[400];
  const auto fine =
      std::to_chars(testo, testo + sizeof testo, std::fabs(percento), std::chars_format::fixed, 1);
  std::string cifre(testo, fine.ptr);
  // A finite value ends in a point and one digit, so the point is second from last. The loop below
  // then counts back from the comma: "11604,8" gets its dot at 5 - 3 = 2 and becomes "11.604,8".
  cifre.replace(cifre.size() - 2, 1, ",");
  // Thousands grouped as in every other number the window shows.
  for (std::size_t i = cifre.size() - 2; i > 3; i -= 3)
    cifre.insert(cifre.begin() + static_cast<std::ptrdiff_t>(i - 3), '.');
  // A difference too small for one decimal still says which way it goes.
  if (percento == 0) return cifre;
  // The sign comes from the unrounded value, so -0.04 gives "−0,0".
  return std::string(percento < 0 ? kMeno : "+") + cifre;
}

std::string frase(double differenza, double percento) {
  if (differenza == 0) return "uguale al prezzo di riferimento";
  return std::string(differenza > 0 ? "superiore" : "inferiore") +
         " al prezzo di riferimento di \u20ac " + formatta(std::fabs(differenza)) + " (" +
         percentuale(percento) + " %)";
}

Confronto confrontaImporto(double importo, double riferimento) {
  Confronto c;
  c.importo = importo;
  c.differenza = alMillesimo(importo - riferimento);
  // A difference that rounds to 0 forces the per cent to 0, so both agree with "uguale". Otherwise
  // the unrounded difference is used: 48500 against 48000 gives 500 and 1.0417, shown as "+1,0".
  c.percento = *c.differenza == 0 ? 0 : (importo - riferimento) / riferimento * 100;
  c.testo = frase(*c.differenza, *c.percento);
  return c;
}

Confronti confronta(const Preventivi& preventivi, std::optional<double> riferimento) {
  Confronti confronti{};
  std::optional<double> minimo;
  for (std::size_t i = 0; i < kNumeroPreventivi; ++i) {
    Confronto& c = confronti[i];
    const std::string_view testo = preventivi[i].importo;
    c.importo = leggiImporto(testo);
    if (importoNonValido(testo)) c.testo = kImportoNonValido;
    if (!c.importo) continue;
    // Updated before the reference is looked at, so the lowest quote is marked even without a
    // price.
    minimo = minimo ? std::min(*minimo, *c.importo) : *c.importo;
    // 0 is what `Prezzo` holds without a price, and dividing by it must be avoided.
    if (!riferimento || *riferimento == 0) continue;
    c = confrontaImporto(*c.importo, *riferimento);
  }
  // Has to follow the loop above, which replaces whole entries and knows the minimum only at its
  // end. Equal lowest quotes are all marked.
  for (Confronto& c : confronti)
    c.minimo = c.importo && *c.importo == minimo;
  return confronti;
}

std::string numeroFoglio(double valore) {
  char testo[400];
  // With no precision given, `to_chars` writes the shortest digits that read back as the same
  // double, and `fixed` rules out an exponent.
  const auto fine = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::fixed);
  std::string t(testo, fine.ptr);
  std::replace(t.begin(), t.end(), '.', ',');
  return t;
}

std::string importoFoglio(double importo) {
  base::NumberFormatter formato;
  formato.setNumberStyle(base::kNumberStyleDecimal);
  formato.setLocale("it_IT");
  // Style and locale match those in `formatta`; only the grouping differs.
  formato.setUsesGroupingSeparator(false);
  return formato.stringForObjectValue(importo);
}

}  // namespace sp::prezzi
