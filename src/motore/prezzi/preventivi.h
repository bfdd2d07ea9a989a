// motore/prezzi: the engine's price rules as data, the price, the accepted values, quotes.
//
// Dealers' quotes against the reference price: how a typed amount reads, and
// what each quote says beside it once a calculation has given a price.
//
// An amount is read the Italian way: "." groups thousands (1 to 3 digits,
// then groups of exactly three), "," separates decimals, "€" and blanks are
// ignored: "48.500", "48500,50", "€ 48.500,50". Anything else, and an
// amount of 0, is refused with kImportoNonValido and left out of the
// comparison.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sp::prezzi {

inline constexpr std::size_t kNumeroPreventivi = 3;

inline constexpr std::string_view kImportoNonValido =
    "Importo non valido: scrivi per esempio 48.500 o 48.500,50";

// A quote as the user typed it.
struct Preventivo {
  std::string fornitore;  // free text, may be empty
  std::string importo;    // the amount's text
};

// The amount an amount's text denotes; none when the text is empty (only
// blanks) or not an amount.
std::optional<double> leggiImporto(std::string_view testo);
// Whether the text holds something that is not an amount.
bool importoNonValido(std::string_view testo);

// A quote read and compared with the reference price.
struct Confronto {
  std::optional<double> importo;     // none: empty or not an amount
  std::optional<double> differenza;  // importo − reference price, to the thousandth
  std::optional<double> percento;    // the difference over the reference price, × 100
  bool minimo = false;               // the lowest of the valid quotes
  std::string testo;                 // what the window shows beside the quote
};

using Preventivi = std::array<Preventivo, kNumeroPreventivi>;
using Confronti = std::array<Confronto, kNumeroPreventivi>;

// Each quote against `riferimento`, the price of the last calculation; with
// no price, the valid quotes are read and marked but not compared.
Confronti confronta(const Preventivi& preventivi, std::optional<double> riferimento);

// One valid amount against `riferimento` (not 0): its difference, per cent
// and sentence, as `confronta` gives them; `minimo` is left false.
Confronto confrontaImporto(double importo, double riferimento);

// "superiore al prezzo di riferimento di € 1.234 (+2,6 %)", "inferiore … (−5,1
// %)", "uguale al prezzo di riferimento".
std::string frase(double differenza, double percento);

// Rounded to one decimal, as a per cent is shown.
double alDecimo(double valore);

// A per cent with one decimal, the Italian way, signed and grouped: "+2,6",
// "−5,1", "0,0", "+11.604,8".
std::string percentuale(double percento);

// A number as an Italian spreadsheet reads it: decimal comma, no grouping,
// every digit the double needs ("67961,552", "-12,5").
std::string numeroFoglio(double valore);

// An amount in euro as an Italian spreadsheet reads it, rounded as the result
// line rounds it: decimal comma, no grouping, at most three decimals
// ("148514,8", not the double's every digit).
std::string importoFoglio(double importo);

}  // namespace sp::prezzi
