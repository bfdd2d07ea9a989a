// lotto: the batch pricer, CSV rows priced by the engine without a window.
//
// Pricing a whole CSV file, streamed: the header row names the columns, each
// row after it gives one output row with its fields as they came, then the
// list price, the reference price, the outcome and, when asked, the costs.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "lotto/lettore_csv.h"
#include "lotto/scrittore_csv.h"

namespace sp::lotto {

// The three columns every output row ends with.
inline constexpr std::string_view kColonnaListino = "prezzo di listino";
inline constexpr std::string_view kColonnaRiferimento = "prezzo di riferimento";
inline constexpr std::string_view kColonnaEsito = "esito";
// After them, when the file has a column "anni" or "ore annue", the
// remaining value at the end of the years of use and, with a column
// "gasolio" too, the cost an hour. Columns "rf1" and "rf2" give the repair
// factors where the machine has no published ones. A cell the costs refuse
// leaves both empty and its reason in "esito".
inline constexpr std::string_view kColonnaResiduo = "valore residuo";
inline constexpr std::string_view kColonnaCostoOrario = "costo orario";

struct Bilancio {
  int codice = 0;              // 0: every row was read; 1: the input could not be
  std::string errore;          // read, or the output not written (errore says why)
  bool uscitaFallita = false;  // the sink refused the bytes: its own error says why
  std::size_t righe = 0;
  std::size_t conPrezzo = 0;
};

// The prices in plain digits, rounded as the result line rounds them, with a
// decimal comma or, for a ',' separated file, a point.
std::string importo(double valore, char separatore);

// Reads every row of `ingresso`, writing to `scrivi` with `separatore` (by
// default the input's). `avanzamento`, if any, is told the rows done.
Bilancio prezzaFile(LettoreCsv& ingresso, const ScrittoreCsv::Destinazione& scrivi,
                    std::optional<char> separatore,
                    const std::function<void(std::size_t righe)>& avanzamento = {});

// "12.000 righe: 11.870 con prezzo, 130 senza".
std::string riepilogo(const Bilancio& bilancio);

}  // namespace sp::lotto
