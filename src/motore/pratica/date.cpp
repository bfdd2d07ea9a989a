/*
 * Reads dates and the validity of a quote as typed, writes dates back, and works out when a quote
 * expires. leggiData splits the text at its slashes and checks year, month and day in that order,
 * each step relying on the one before. leggiValidita hands a text with a slash to leggiData and
 * otherwise reads a number of days; scadenza turns either form into a date. Refusals are returned
 * as Italian text beside an empty value.
 */
#include "motore/pratica/date.h"

#include <array>
#include <charconv>

namespace sp::pratica {
namespace {

constexpr std::array<std::string_view, 12> kNomiMesi{
    "gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
    "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

std::string_view senzaSpazi(std::string_view t) {
  const auto inizio = t.find_first_not_of(" \t");
  if (inizio == std::string_view::npos) return {};
  return t.substr(inizio, t.find_last_not_of(" \t") - inizio + 1);
}

// The number that `t` is, made of `minimo` to `massimo` digits only; none
// otherwise.
std::optional<int> numero(std::string_view t, std::size_t minimo, std::size_t massimo) {
  // Checking for digits first matters because from_chars would accept a minus sign. An empty text
  // is refused by `minimo`, which is 1 in the calls here.
  if (t.size() < minimo || t.size() > massimo ||
      t.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int n = 0;
  const auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), n);
  if (errore != std::errc{} || fine != t.data() + t.size()) return std::nullopt;
  return n;
}

std::string dueCifre(unsigned n) {
  std::string t = std::to_string(n);
  if (n < 10) t.insert(t.begin(), '0');
  return t;
}

}  // namespace

DataLetta leggiData(std::string_view testo) {
  const std::string_view t = senzaSpazi(testo);
  const std::string inizio = "Data non valida: \u00ab" + std::string(t) + "\u00bb: ";
  const auto primo = t.find('/');
  // Without a first slash there is no second, so the single test below covers both cases.
  const auto secondo = primo == std::string_view::npos ? primo : t.find('/', primo + 1);
  if (secondo == std::string_view::npos)
    return {std::nullopt, inizio + "scrivi giorno, mese e anno, per esempio 19/12/2026"};
  const auto giorno = numero(t.substr(0, primo), 1, 2);
  const auto mese = numero(t.substr(primo + 1, secondo - primo - 1), 1, 2);
  // Takes all that follows the second slash, so a third one lands in the year and makes it
  // unreadable.
  const std::string_view testoAnno = t.substr(secondo + 1);
  // Shorter years are let through here so that "19/12/26" gets the message about four digits
  // rather than the general one.
  const auto anno = numero(testoAnno, 1, 4);
  if (!giorno || !mese || !anno)
    return {std::nullopt, inizio + "scrivi giorno, mese e anno, per esempio 19/12/2026"};
  // "0228" has four digits, but no year of four.
  if (testoAnno.size() != 4 || *anno < 1000)
    return {std::nullopt, inizio + "scrivi l'anno con quattro cifre, per esempio 2026"};
  // Must precede the lines below, which use the month to index kNomiMesi and to find the month's
  // length.
  if (*mese < 1 || *mese > 12) return {std::nullopt, inizio + "i mesi vanno da 1 a 12"};
  const std::chrono::year_month fineMese{std::chrono::year{*anno},
                                         std::chrono::month{static_cast<unsigned>(*mese)}};
  // `last` accounts for leap years: February has 29 days in 2024 and 28 in 2026. So 31/4/2026 is
  // refused with "aprile 2026 ha 30 giorni".
  const unsigned giorni = static_cast<unsigned>((fineMese / std::chrono::last).day());
  if (*giorno < 1 || static_cast<unsigned>(*giorno) > giorni)
    return {std::nullopt, inizio + std::string(kNomiMesi[static_cast<std::size_t>(*mese - 1)]) +
                              " " + std::to_string(*anno) + " ha " + std::to_string(giorni) +
                              " giorni"};
  return {fineMese / std::chrono::day{static_cast<unsigned>(*giorno)}, {}};
}

// Day and month are padded to two digits, so "5/3/2026" once read is written "05/03/2026".
std::string scriviData(Data data) {
  return dueCifre(static_cast<unsigned>(data.day())) + "/" +
         dueCifre(static_cast<unsigned>(data.month())) + "/" +
         std::to_string(static_cast<int>(data.year()));
}

ValiditaLetta leggiValidita(std::string_view testo) {
  std::string_view t = senzaSpazi(testo);
  // An empty text is accepted as no validity given: neither a date, nor days, nor an error.
  if (t.empty()) return {};
  if (t.find('/') != std::string_view::npos) {
    DataLetta d = leggiData(t);
    if (!d.data) return {{}, std::move(d.errore)};
    return {{d.data, std::nullopt}, {}};
  }
  // "30", "30 giorni", "30 gg", "30 gg."
  const auto cifre = t.find_first_not_of("0123456789");
  // A text of digits only has no first non-digit, and substr would throw on npos; the size gives
  // an empty word instead.
  std::string_view parola =
      senzaSpazi(t.substr(cifre == std::string_view::npos ? t.size() : cifre));
  const auto giorni = numero(t.substr(0, cifre), 1, 4);
  // Zero days is refused, so the accepted range is 1 to 9999. A word before the number, as in
  // "giorni 30", leaves no leading digits and is refused too.
  if (giorni && *giorni > 0 &&
      (parola.empty() || parola == "giorni" || parola == "giorno" || parola == "gg" ||
       parola == "gg."))
    return {{std::nullopt, giorni}, {}};
  return {{},
          "Validit\u00e0 non valida: \u00ab" + std::string(t) +
              "\u00bb: scrivi fino a quando vale (19/12/2026) o per quanti giorni dalla data del "
              "preventivo (30)"};
}

std::optional<Data> scadenza(const Validita& validita, std::optional<Data> dataPreventivo) {
  // An explicit end date needs no quote date; a number of days cannot be placed without one.
  if (validita.fino) return validita.fino;
  if (!validita.giorni || !dataPreventivo) return std::nullopt;
  // Days are added on the count of days, which carries over months and years: 19/12/2026 plus 30
  // days is 18/01/2027.
  return Data{std::chrono::sys_days{*dataPreventivo} + std::chrono::days{*validita.giorni}};
}

}  // namespace sp::pratica
