/*
 * Checks Italian tax codes and words the reason a code is refused. Each check normalizes the text,
 * looks for foreign characters, then tests length and form, and only then compares the check
 * character, so the message names the first thing wrong. That order also matters for correctness:
 * the later steps treat one byte as one character, which holds only once estraneo has found
 * nothing. erroreCodice chooses between the two checks by length and content.
 */
#include "motore/pratica/codici.h"

#include <algorithm>
#include <array>

namespace sp::pratica {
namespace {

// Only membership is tested, so a letter's place in the string has no effect.
constexpr std::string_view kMesi = "ABCDEHLMPRST";
// The letters that stand for the digits 0 to 9 in a codice fiscale.
constexpr std::string_view kOmocodia = "LMNPQRSTUV";
// The value of a character in an odd position (the first, the third…): the
// digits 0 to 9 count as the letters A to J.
constexpr std::array<int, 26> kDispari{1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                       20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

bool cifra(char c) {
  return c >= '0' && c <= '9';
}
bool lettera(char c) {
  return c >= 'A' && c <= 'Z';
}

// The first character that is no ASCII letter or digit, as written (a whole
// UTF-8 sequence), and its place from 1; nothing when all are.
struct Estraneo {
  std::size_t posizione;
  std::string testo;
};
// `i` counts bytes and `posizione` characters, so the place reported is the one the user would
// count. Capitals are expected: a lower-case letter would be reported as foreign, hence the call
// to normalizzato beforehand.
std::optional<Estraneo> estraneo(std::string_view t) {
  std::size_t posizione = 0;
  for (std::size_t i = 0; i < t.size(); ++posizione) {
    std::size_t lunghezza = 1;
    const auto c = static_cast<unsigned char>(t[i]);
    // The first byte of a UTF-8 sequence tells its length; taking it whole keeps an accented
    // letter from being cut in half in the message.
    if (c >= 0xf0)
      lunghezza = 4;
    else if (c >= 0xe0)
      lunghezza = 3;
    else if (c >= 0xc0)
      lunghezza = 2;
    if (!cifra(t[i]) && !lettera(t[i]))
      return Estraneo{posizione + 1, std::string(t.substr(i, lunghezza))};
    i += lunghezza;
  }
  return std::nullopt;
}

std::string errore(std::string_view inizio, std::string_view perche) {
  return std::string(inizio).append(": ").append(perche);
}

// Takes a single byte, so it suits only texts estraneo has already passed.
std::string quale(std::size_t posizione, char c) {
  return "il carattere " + std::to_string(posizione) + " (\"" + std::string(1, c) + "\")";
}

constexpr std::string_view kCf = "Codice fiscale non valido";
constexpr std::string_view kPiva = "Partita IVA non valida";

}  // namespace

std::string normalizzato(std::string_view codice) {
  std::string t;
  // Only ASCII letters are changed; bytes of other characters pass through untouched, so that
  // estraneo can report them as written.
  for (char c : codice)
    if (c != ' ' && c != '\t') t += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  // Tested after blanks are gone and letters raised, so "it 01234567897" qualifies. Requiring
  // exactly 11 digits after the prefix leaves a codice fiscale that begins with IT alone.
  // Normalizing a second time changes nothing, which lets erroreCodice pass on its own result.
  if (t.size() == kCifrePartitaIva + 2 && t.starts_with("IT") &&
      std::all_of(t.begin() + 2, t.end(), cifra))
    t.erase(0, 2);
  return t;
}

char carattereDiControllo(std::string_view primi15) {
  if (primi15.size() != kLunghezzaCodiceFiscale - 1) return 0;
  int somma = 0;
  for (std::size_t i = 0; i < primi15.size(); ++i) {
    const char c = primi15[i];
    if (!cifra(c) && !lettera(c)) return 0;
    // Digits and letters share the indices from 0, so '1' and 'B' weigh the same in either kind of
    // place.
    const int indice = cifra(c) ? c - '0' : c - 'A';
    // Places are counted from 1: index 0 is the first, an odd place.
    somma += i % 2 == 0 ? kDispari[static_cast<std::size_t>(indice)] : indice;
  }
  // For RSSMRA80A01H501 the sum is 98, and 98 % 26 = 20 gives 'U'.
  return static_cast<char>('A' + somma % 26);
}

char cifraDiControllo(std::string_view prime10) {
  if (prime10.size() != kCifrePartitaIva - 1 || !std::all_of(prime10.begin(), prime10.end(), cifra))
    return 0;
  int somma = 0;
  for (std::size_t i = 0; i < prime10.size(); ++i) {
    int c = prime10[i] - '0';
    // Each digit in an even place is doubled, and 9 taken from a double of
    // two digits.
    if (i % 2 == 1) {
      c *= 2;
      if (c > 9) c -= 9;
    }
    somma += c;
  }
  // The digit that brings the sum to a multiple of ten. For 0123456789 the sum is 43, so the digit
  // is 7; the outer remainder turns 10 into 0 when the sum is already a multiple.
  return static_cast<char>('0' + (10 - somma % 10) % 10);
}

std::optional<std::string> erroreCodiceFiscale(std::string_view codice) {
  const std::string t = normalizzato(codice);
  // Comes before the length test, which counts bytes: an accented letter would otherwise give a
  // misleading number of characters.
  if (const auto e = estraneo(t))
    return errore(kCf, "il carattere " + std::to_string(e->posizione) + " (\"" + e->testo +
                           "\") non \u00e8 una lettera n\u00e9 una cifra");
  if (t.size() != kLunghezzaCodiceFiscale)
    return errore(kCf, "ha " + std::to_string(t.size()) + " caratteri invece di 16");
  // L: a letter; 9: a digit or the letter that stands for it; M: a month.
  constexpr std::string_view kForma = "LLLLLL99M99L999L";
  // The length test above guarantees that t and kForma have the same size, so one index serves
  // both.
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    switch (kForma[i]) {
      case 'L':
        if (!lettera(c)) return errore(kCf, quale(i + 1, c) + " dovrebbe essere una lettera");
        break;
      case '9':
        if (!cifra(c) && kOmocodia.find(c) == std::string_view::npos)
          return errore(kCf, quale(i + 1, c) + " dovrebbe essere una cifra");
        break;
      default:
        if (kMesi.find(c) == std::string_view::npos)
          return errore(kCf, quale(i + 1, c) +
                                 " dovrebbe essere la lettera di un mese: A, B, C, D, E, H, L, M, "
                                 "P, R, S o T");
    }
  }
  // Computed on the characters as written: letters standing for digits are not turned back first,
  // so replacing a digit changes the check character as well. The result cannot be 0 here, since
  // all 15 are letters or digits.
  const char atteso = carattereDiControllo(std::string_view(t).substr(0, 15));
  if (t.back() != atteso)
    return errore(kCf,
                  "il carattere di controllo dovrebbe essere \"" + std::string(1, atteso) + "\"");
  return std::nullopt;
}

std::optional<std::string> errorePartitaIva(std::string_view codice) {
  const std::string t = normalizzato(codice);
  if (const auto e = estraneo(t))
    return errore(kPiva, "il carattere " + std::to_string(e->posizione) + " (\"" + e->testo +
                             "\") non \u00e8 una cifra");
  // A letter is named before the length is judged, so the count in the next message is truly one
  // of digits.
  if (const auto l = std::find_if(t.begin(), t.end(), lettera); l != t.end())
    return errore(kPiva,
                  quale(static_cast<std::size_t>(l - t.begin()) + 1, *l) + " non \u00e8 una cifra");
  if (t.size() != kCifrePartitaIva)
    return errore(kPiva, "ha " + std::to_string(t.size()) + " cifre invece di 11");
  const char atteso = cifraDiControllo(std::string_view(t).substr(0, 10));
  if (t.back() != atteso)
    return errore(kPiva,
                  "la cifra di controllo dovrebbe essere \"" + std::string(1, atteso) + "\"");
  return std::nullopt;
}

std::optional<std::string> erroreCodice(std::string_view codice) {
  const std::string t = normalizzato(codice);
  // Eleven characters with a letter among them match neither branch and get the general message,
  // as it is unclear which code was meant.
  if (t.size() == kCifrePartitaIva && std::all_of(t.begin(), t.end(), cifra))
    return errorePartitaIva(t);
  if (t.size() == kLunghezzaCodiceFiscale && !estraneo(t)) return erroreCodiceFiscale(t);
  return "Codice non valido: scrivi il codice fiscale di 16 caratteri o la partita IVA di 11 "
         "cifre";
}

}  // namespace sp::pratica
