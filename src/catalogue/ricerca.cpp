/*
 * Finds catalogue leaves by typed words. The typed text and each leaf's path are cut by the same
 * routine, so case and accents count on neither side. A leaf matches when every typed word begins
 * some word of its path; results are pointers into kFoglie, in its order.
 */
#include "catalogue/ricerca.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>

namespace sp::catalogue {
namespace {

// Every leaf's path, cut into words once.
const std::array<std::vector<std::string>, kNumeroFoglie>& paroleDelleFoglie() {
  // Built on the first search and kept; entry i belongs to kFoglie[i], which `cerca` relies on.
  static const auto parole = [] {
    std::array<std::vector<std::string>, kNumeroFoglie> p;
    for (std::size_t i = 0; i < kNumeroFoglie; ++i)
      p[i] = paroleDaCercare(percorso(kFoglie[i]));
    return p;
  }();
  return parole;
}

// Word order is free, and two typed words may match the same path word. An empty `cercate` would
// match every leaf, so `cerca` returns before that.
bool trovata(const std::vector<std::string>& delPercorso, const std::vector<std::string>& cercate) {
  return std::all_of(cercate.begin(), cercate.end(), [&](const std::string& cercata) {
    return std::any_of(delPercorso.begin(), delPercorso.end(),
                       [&](const std::string& parola) { return parola.starts_with(cercata); });
  });
}

}  // namespace

std::vector<std::string> paroleDaCercare(std::string_view testo) {
  UErrorCode errore = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(errore);
  const icu::UnicodeString scomposto =
      nfd->normalize(icu::UnicodeString::fromUTF8(
                         icu::StringPiece(testo.data(), static_cast<std::int32_t>(testo.size()))),
                     errore);
  std::vector<std::string> parole;
  std::string parola;
  const auto chiudi = [&] {
    // A moved-from string has unspecified content, hence the clear that follows.
    if (!parola.empty()) parole.push_back(std::move(parola));
    parola.clear();
  };
  if (U_FAILURE(errore)) return parole;
  for (std::int32_t i = 0; i < scomposto.length();) {
    const UChar32 c = scomposto.char32At(i);
    i += U16_LENGTH(c);
    // An accent, once apart from its letter, is dropped and joins the word.
    if (U_GET_GC_MASK(c) & U_GC_MN_MASK) continue;
    // Digits stay in words; an apostrophe or hyphen splits them, so "dell'olio" gives "dell" and
    // "olio".
    if (!u_isalnum(c)) {
      chiudi();
      continue;
    }
    std::array<char, U8_MAX_LENGTH> unita{};
    std::int32_t n = 0;
    // Folding is one code point to one, so four bytes always suffice.
    U8_APPEND_UNSAFE(unita.data(), n, u_foldCase(c, U_FOLD_CASE_DEFAULT));
    parola.append(unita.data(), static_cast<std::size_t>(n));
  }
  // The last word has no separator after it to close it.
  chiudi();
  return parole;
}

std::vector<const Foglia*> cerca(std::string_view testo) {
  const std::vector<std::string> cercate = paroleDaCercare(testo);
  std::vector<const Foglia*> trovate;
  if (cercate.empty()) return trovate;
  const auto& parole = paroleDelleFoglie();
  for (std::size_t i = 0; i < kNumeroFoglie; ++i)
    if (trovata(parole[i], cercate)) trovate.push_back(&kFoglie[i]);
  return trovate;
}

}  // namespace sp::catalogue
