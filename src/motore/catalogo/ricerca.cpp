#include "motore/catalogo/ricerca.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <bitset>
#include <map>
#include <utility>

namespace sp::catalogo {
namespace {

using Foglie = std::bitset<kNumeroFoglie>;

// Every word of the leaves' paths, sorted, with the leaves whose path holds
// it: the words that a typed word starts are one run of this list.
const std::vector<std::pair<std::string, Foglie>>& paroleDelleFoglie() {
  static const auto parole = [] {
    std::map<std::string, Foglie> perParola;
    for (std::size_t i = 0; i < kNumeroFoglie; ++i)
      for (std::string& parola : paroleDaCercare(percorso(kFoglie[i])))
        perParola[std::move(parola)].set(i);
    return std::vector<std::pair<std::string, Foglie>>(perParola.begin(), perParola.end());
  }();
  return parole;
}

// The leaves with a word of their path that `cercata` starts.
Foglie conParolaCheInizia(const std::string& cercata) {
  const auto& parole = paroleDelleFoglie();
  const auto prima = [](const std::pair<std::string, Foglie>& voce, const std::string& parola) {
    return voce.first < parola;
  };
  Foglie foglie;
  for (auto v = std::lower_bound(parole.begin(), parole.end(), cercata, prima);
       v != parole.end() && v->first.starts_with(cercata); ++v)
    foglie |= v->second;
  return foglie;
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
    if (!parola.empty()) parole.push_back(std::move(parola));
    parola.clear();
  };
  if (U_FAILURE(errore)) return parole;
  for (std::int32_t i = 0; i < scomposto.length();) {
    const UChar32 c = scomposto.char32At(i);
    i += U16_LENGTH(c);
    // An accent, once apart from its letter, is dropped and joins the word.
    if (U_GET_GC_MASK(c) & U_GC_MN_MASK) continue;
    if (!u_isalnum(c)) {
      chiudi();
      continue;
    }
    std::array<char, U8_MAX_LENGTH> unita{};
    std::int32_t n = 0;
    U8_APPEND_UNSAFE(unita.data(), n, u_foldCase(c, U_FOLD_CASE_DEFAULT));
    parola.append(unita.data(), static_cast<std::size_t>(n));
  }
  chiudi();
  return parole;
}

std::vector<const Foglia*> cerca(std::string_view testo) {
  const std::vector<std::string> cercate = paroleDaCercare(testo);
  std::vector<const Foglia*> trovate;
  if (cercate.empty()) return trovate;
  Foglie restano;
  restano.set();
  for (const std::string& cercata : cercate) {
    restano &= conParolaCheInizia(cercata);
    if (restano.none()) return trovate;
  }
  for (std::size_t i = 0; i < kNumeroFoglie; ++i)
    if (restano.test(i)) trovate.push_back(&kFoglie[i]);
  return trovate;
}

}  // namespace sp::catalogo
