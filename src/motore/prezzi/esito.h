// motore/prezzi: the engine's price rules as data, the price, the accepted values, quotes.
//
// What the price rules of a category hand back to the calculation frame.
#pragma once

#include <string>
#include <string_view>

namespace sp::prezzi {

enum class Campo { txtprima, txtseconda };

// The values of the two fields, read once per calculation; reading has no side
// effect, so a rule that tests a value twice sees the same number.
struct Ingressi {
  double x = 0;  // txtprima
  double y = 0;  // txtseconda
};

struct Esito {
  enum class Tipo {
    prezzo,                  // a list price, before the discount
    rifiuto,                 // price 0, `campo` emptied, short result line, alert
    avvisoSenzaAzzeramento,  // alert with `messaggio`; nothing emptied
    avvisoSenzaMessaggio,    // alert with its title alone
    nienteApplicato,         // price 0, no alert
  };

  Tipo tipo = Tipo::nienteApplicato;
  double importo = 0;
  // Owned: most messages are the tables' own, some are made for the
  // selection (what a group accepts).
  std::string messaggio;
  Campo campo = Campo::txtprima;

  static Esito listino(double importo) { return {Tipo::prezzo, importo, {}, {}}; }
  static Esito rifiuto(std::string_view messaggio, Campo campo = Campo::txtprima) {
    return {Tipo::rifiuto, 0, std::string(messaggio), campo};
  }
  static Esito avviso(std::string_view messaggio) {
    return {Tipo::avvisoSenzaAzzeramento, 0, std::string(messaggio), {}};
  }
  static Esito avvisoSenzaMessaggio() { return {Tipo::avvisoSenzaMessaggio, 0, {}, {}}; }
  static Esito niente() { return {}; }

  friend bool operator==(const Esito&, const Esito&) = default;
};

}  // namespace sp::prezzi
