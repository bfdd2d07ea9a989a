// motore/pratica: the grant dossier's rules: tax codes, dates, a quote's details, the choice, the
// warnings.
//
// Dates written the Italian way, "19/12/2026" (day and month of one or two
// digits, a year of four), and a quote's validity: a date, or a number of
// days from the quote's own date ("30", "30 giorni").
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sp::pratica {

using Data = std::chrono::year_month_day;

// The date a text denotes, or the Italian reason it denotes none: a form
// that is not day/month/year, a month past 12, a day its month does not have
// ("febbraio 2027 ha 28 giorni").
struct DataLetta {
  std::optional<Data> data;
  std::string errore;  // empty when `data` is set
};
DataLetta leggiData(std::string_view testo);

// "19/12/2026", "01/02/2027".
std::string scriviData(Data data);

// A quote's validity: until a date, or for some days from its date.
struct Validita {
  std::optional<Data> fino;
  std::optional<int> giorni;

  bool operator==(const Validita&) const = default;
};

struct ValiditaLetta {
  Validita validita;  // neither set: an empty text, or a wrong one
  std::string errore;
};
ValiditaLetta leggiValidita(std::string_view testo);

// The last day a quote holds: its `fino`, or its date plus its days; none
// when it says neither, or counts days from a date it does not have.
std::optional<Data> scadenza(const Validita& validita, std::optional<Data> dataPreventivo);

}  // namespace sp::pratica
