// motore/prezzi: the engine's price rules as data, the price, the accepted values, quotes.
//
// A value field's text as the rules take it, read against the caption the
// field shows: the number, or the alert that refuses the text before any
// rule runs. The window's Calcola and the batch pricer both read so.
//
// A word after the number is the field's unit only when it is, case aside,
// the caption's last word, or either word of a caption that ends "A o B"
// ("Potenza CV": CV; "Volume mcubi o litri": mcubi and litri). A text with
// any other word, or one that does not begin with a number, is unreadable;
// a value in kW where the unit is CV is told in CV instead. An empty text
// reads 0, and a number that goes on with something else reads NaN, for the
// rules' range checks to refuse.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sp::prezzi {

// One kilowatt in metric horsepower is 1000 W over this many.
inline constexpr double kWattPerCavallo = 735.49875;
// The texts quoted in an alert are cut past this many characters.
inline constexpr std::size_t kCaratteriCitati = 40;

struct Digitato {
  double valore = 0;
  // The alert's informative text when the text is refused; `valore` is then 0.
  std::optional<std::string> rifiuto;
};

// Whether `unita` is, case aside, a unit that `didascalia` names.
bool unitaDelCampo(std::string_view unita, std::string_view didascalia);

Digitato leggiCampo(std::string_view testo, std::string_view didascalia);
// The value Calcola takes from the text, NaN when it refuses the text: what a
// chart marks as typed.
double valoreDelCampo(std::string_view testo, std::string_view didascalia);

// "Valore non leggibile: «T». Scrivi solo il numero, per esempio 1.200 o 96,5",
// T the text without blanks around, cut to its first 40 characters and "…".
std::string messaggioIlleggibile(std::string_view testo);
// "Il valore va scritto in CV: 96,5 kW sono circa 131,2 CV".
std::string messaggioKw(double kw);

// `valore` rounded half to even to one decimal, on its shortest decimal form.
double unDecimale(double valore);

}  // namespace sp::prezzi
