#include "motore/catalogo/ricerca.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <map>
#include <utility>

#include "motore/catalogo/refusi.h"

namespace sp::catalogo {
namespace {

using Foglie = std::bitset<kNumeroFoglie>;

// Every word of the leaves' titles, as written and as correctly spelt,
// sorted, with the leaves whose path holds it: the words that a typed word
// starts are one run of this list.
const std::vector<std::pair<std::string, Foglie>>& paroleDelleFoglie() {
  static const auto parole = [] {
    std::map<std::string, Foglie> perParola;
    for (std::size_t i = 0; i < kNumeroFoglie; ++i) {
      const Foglia& f = kFoglie[i];
      for (const std::string_view titolo : {f.categoria, f.tipo, f.sottotipo})
        for (const std::string& scritto : {std::string(titolo), titoloCorretto(titolo)})
          for (std::string& parola : paroleDaCercare(scritto))
            perParola[std::move(parola)].set(i);
    }
    return std::vector<std::pair<std::string, Foglie>>(perParola.begin(), perParola.end());
  }();
  return parole;
}

// The first word of the list not before `parola`.
auto primaNonPrima(const std::string& parola) {
  const auto& parole = paroleDelleFoglie();
  return std::lower_bound(parole.begin(), parole.end(), parola,
                          [](const std::pair<std::string, Foglie>& voce, const std::string& p) {
                            return voce.first < p;
                          });
}

// The endings of a word's singular and plural: the one turns into the other.
constexpr std::array<std::pair<char, char>, 3> kDesinenze{{{'e', 'i'}, {'a', 'e'}, {'o', 'i'}}};

// The shortest stem that the ending may change on: shorter words ("la",
// "di", "tre") are no singular of another.
constexpr std::size_t kRadiceMinima = 3;

bool gutturale(std::string_view radice) {
  return radice.ends_with('c') || radice.ends_with('g');
}

// The forms of `parola` in the other number, when it ends in a vowel of
// kDesinenze after a stem long enough: the ending changed ("trattore" →
// "trattori", "pinza" → "pinze"); after "c" and "g", with the "h" that keeps
// their sound ("disco" → "dischi" and "disci", "motosega" → "motoseghe",
// "dischi" → "disco", not "-ce" for "-ca"); and the "i" of "-io" that the
// plural keeps ("rimorchio" → "rimorchi").
void altriNumeri(const std::string& parola, std::vector<std::string>& forme) {
  if (parola.size() <= kRadiceMinima) return;
  const char finale = parola.back();
  std::string radice = parola.substr(0, parola.size() - 1);
  if (finale == 'o' && radice.ends_with('i')) forme.push_back(radice);
  // After "c" and "g" the stem is hard before "a" and "o", or with its "h".
  bool duro = !(finale == 'e' || finale == 'i');
  if (radice.size() > kRadiceMinima && radice.ends_with('h') &&
      gutturale(std::string_view(radice).substr(0, radice.size() - 1))) {
    radice.pop_back();
    duro = true;
  }
  const bool gutt = gutturale(radice);
  for (const auto& [una, altra] : kDesinenze)
    for (const auto& [da, a] : {std::pair(una, altra), std::pair(altra, una)}) {
      if (da != finale) continue;
      const bool dolceDopo = a == 'e' || a == 'i';
      if (!gutt) {
        // "-io" has its plural in "-i", not "-ii".
        if (!(a == 'o' && radice.ends_with('i'))) forme.push_back(radice + a);
      } else if (duro) {
        // "ca" and "che", "co" and "chi", and "co" and "ci" too.
        forme.push_back(dolceDopo ? radice + 'h' + a : radice + a);
        if (finale == 'o' && a == 'i') forme.push_back(radice + a);
      } else if (dolceDopo || a == 'o') {
        // "ce" and "ci", and "ci" and "co"; never "ce" and "ca".
        forme.push_back(radice + a);
      }
    }
}

// The leaves with a word of their path that `cercata` starts or that is
// `cercata` in the other number.
Foglie conParola(const std::string& cercata) {
  const auto fine = paroleDelleFoglie().end();
  Foglie foglie;
  for (auto v = primaNonPrima(cercata); v != fine && v->first.starts_with(cercata); ++v)
    foglie |= v->second;
  std::vector<std::string> forme;
  altriNumeri(cercata, forme);
  for (const std::string& forma : forme)
    if (const auto v = primaNonPrima(forma); v != fine && v->first == forma) foglie |= v->second;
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
    restano &= conParola(cercata);
    if (restano.none()) return trovate;
  }
  for (std::size_t i = 0; i < kNumeroFoglie; ++i)
    if (restano.test(i)) trovate.push_back(&kFoglie[i]);
  return trovate;
}

}  // namespace sp::catalogo
