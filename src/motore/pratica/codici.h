// motore/pratica: the grant dossier's rules: tax codes, dates, a quote's details, the choice, the
// warnings.
//
// Italian tax codes checked by their check character: the codice fiscale of
// a person (16 characters) and the partita IVA of a business (11 digits).
//
// Each check answers the Italian reason a code is wrong, or nothing. A code
// is read without regard to case and blanks; a partita IVA may be written
// with the country's prefix "IT". `normalizzato` gives the form a code is
// kept and compared in: capitals, no blanks, no prefix.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sp::pratica {

inline constexpr std::size_t kLunghezzaCodiceFiscale = 16;
inline constexpr std::size_t kCifrePartitaIva = 11;

// "RSSMRA80A01H501U" for " rssmra80a01h501u", "01234567897" for
// "IT 01234567897".
std::string normalizzato(std::string_view codice);

// The codice fiscale's check character for its first 15 characters, or 0
// when they are not 15 letters and digits.
char carattereDiControllo(std::string_view primi15);
// The partita IVA's check digit for its first 10 digits, or 0 when they are
// not 10 digits.
char cifraDiControllo(std::string_view prime10);

// Six letters, two digits, the month's letter, two digits, a letter, three
// digits, the check letter; the digits may be the letters L to V that stand
// for them when two people would have the same code.
std::optional<std::string> erroreCodiceFiscale(std::string_view codice);
std::optional<std::string> errorePartitaIva(std::string_view codice);
// A field that takes either: 11 digits are a partita IVA, 16 characters a
// codice fiscale.
std::optional<std::string> erroreCodice(std::string_view codice);

}  // namespace sp::pratica
