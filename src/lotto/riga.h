// lotto: the batch pricer, CSV rows priced by the engine without a window.
//
// One row of a price list: the machine by its titles, the options clicked
// and the two values typed, priced exactly as the window prices the same
// gestures made right after start.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "motore/costi/costi.h"

namespace sp::lotto {

struct Riga {
  std::string_view categoria;
  std::string_view tipo;
  std::string_view sottotipo;  // empty for the machines without sub-types
  std::string_view opzioni;    // captions joined by "+", clicked in this order
  std::string_view valore;
  std::string_view secondoValore;
};

struct Risultato {
  bool conPrezzo = false;
  double listino = 0;      // before the discount
  double riferimento = 0;  // what the result line shows
  // "ok"; the alert's text ("Attenzione" without one), a value that cannot
  // be read included; "nessun prezzo"; or what is wrong with the row itself,
  // a missing value included.
  std::string esito;
  // With a price, the machine as its costs take it.
  costi::Macchina macchina;
};

inline constexpr std::string_view kEsitoOk = "ok";
inline constexpr std::string_view kEsitoNessunPrezzo = "nessun prezzo";
inline constexpr std::string_view kAttenzione = "Attenzione";
// The header names of the two values' columns.
inline constexpr std::string_view kColonnaValore = "valore";
inline constexpr std::string_view kColonnaSecondoValore = "secondo valore";

// The most characters of a row's title or option an outcome quotes.
inline constexpr std::size_t kCitazioneMassima = 60;

Risultato prezzaRiga(const Riga& riga);

}  // namespace sp::lotto
