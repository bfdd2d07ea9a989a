/*
 * Compares typed text with titles through normalised copies held in two vectors parallel to the
 * list, so one index serves all three. cerca wants equality with either form, while forse measures
 * edit distance and returns the list's own spelling.
 */
#include "lotto/titoli.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <numeric>

#include "motore/catalogo/refusi.h"

namespace sp::lotto {
namespace {

bool spazio(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

std::string normalizza(std::string_view testo) {
  std::string compatto;
  compatto.reserve(testo.size());
  bool ascii = true;
  for (const char c : testo) {
    if (spazio(c)) {
      // A space goes in only after a non-blank, which drops leading blanks; at most one trailing
      // space is left for the pop after the loop.
      if (!compatto.empty() && compatto.back() != ' ') compatto.push_back(' ');
      continue;
    }
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) ascii = false;
    compatto.push_back(u >= 'A' && u <= 'Z' ? static_cast<char>(u - 'A' + 'a') : c);
  }
  if (!compatto.empty() && compatto.back() == ' ') compatto.pop_back();
  if (ascii) return compatto;
  std::string piegato;
  icu::UnicodeString::fromUTF8(compatto).foldCase().toUTF8String(piegato);
  return piegato;
}

std::size_t distanza(std::string_view a, std::string_view b) {
  // One row of the edit table is enough: after pass i, riga[j] is the distance between the first i
  // bytes of a and the first j of b.
  std::vector<std::size_t> riga(b.size() + 1);
  std::iota(riga.begin(), riga.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Keeps the previous pass's value at j - 1, which riga[j - 1] has already overwritten.
    std::size_t diagonale = riga[0];
    riga[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t sopra = riga[j];
      riga[j] = std::min({riga[j] + 1, riga[j - 1] + 1, diagonale + (a[i - 1] != b[j - 1])});
      diagonale = sopra;
    }
  }
  return riga[b.size()];
}

// Only a view of the titles is kept, so their array must outlive the Elenco.
Elenco::Elenco(std::span<const std::string_view> titoli) : titoli_(titoli) {
  normalizzati_.reserve(titoli.size());
  corretti_.reserve(titoli.size());
  for (const std::string_view t : titoli) {
    normalizzati_.push_back(normalizza(t));
    corretti_.push_back(normalizza(catalogo::titoloCorretto(t)));
  }
}

std::optional<std::size_t> Elenco::cerca(std::string_view testo) const {
  // Exact matches are tried over the whole list first, so an earlier title that is equal only
  // after normalising cannot win.
  for (std::size_t i = 0; i < titoli_.size(); ++i)
    if (titoli_[i] == testo) return i;  // as the menu writes it
  const std::string cercato = normalizza(testo);
  for (std::size_t i = 0; i < normalizzati_.size(); ++i)
    if (normalizzati_[i] == cercato || corretti_[i] == cercato) return i;
  return std::nullopt;
}

std::optional<std::string_view> Elenco::forse(std::string_view testo) const {
  const std::string cercato = normalizza(testo);
  std::optional<std::string_view> migliore;
  std::size_t minima = static_cast<std::size_t>(-1);
  for (std::size_t i = 0; i < normalizzati_.size(); ++i)
    for (const std::string* titolo : {&normalizzati_[i], &corretti_[i]}) {
      // A slip is a few characters of the title, not a different word. The
      // lengths alone rule out most titles, and a long text at once.
      const std::size_t tollerati = std::max<std::size_t>(2, titolo->size() / 4);
      // The distance is never below the difference in length. A 6-byte title tolerates 2 edits, a
      // 22-byte one 5.
      const std::size_t divario =
          std::max(cercato.size(), titolo->size()) - std::min(cercato.size(), titolo->size());
      if (divario > tollerati) continue;
      const std::size_t d = distanza(cercato, *titolo);
      // The strict comparison keeps the earlier title on a tie.
      if (d <= tollerati && d < minima) {
        minima = d;
        migliore = titoli_[i];
      }
    }
  return migliore;
}

}  // namespace sp::lotto
