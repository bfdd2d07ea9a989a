// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The estimates of a session: one row per calculation that gave a price, and
// the same rows as text for a spreadsheet (tab-separated, for the clipboard)
// or as a CSV file (UTF-8 with a byte-order mark, ";" between fields).
//
// A row is the one record of an estimate, and every view renders it: the
// list's row, the CSV, the clipboard, the price sheet. It keeps what the
// window showed when it was priced: the machine's path, the options chosen and
// enabled as named on screen, each value the rule read with the caption its
// field showed and its accepted range, list and reference price, the
// quotes typed while its price was shown, with their differences, and, once
// the user asked them, the machine's costs.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "motore/costi/costi.h"
#include "motore/prezzi/esito.h"
#include "motore/prezzi/preventivi.h"
#include "motore/prezzi/prezzo.h"
#include "motore/stato/stato_scelte.h"

namespace sp {

namespace finestra {
struct Outlets;
}

struct ValoreStimato {
  std::string didascalia;  // the field's caption
  double valore = 0;       // the number the field's text read as
  std::string ammessi;     // "Valori ammessi: da 41 a 170"; empty without a rule
};

// The costs of owning and running the machine, when the user asked them:
// the numbers typed and the whole computation.
struct CostiStimati {
  costi::Ingressi ingressi;
  costi::Calcolo calcolo;
};

struct Stima {
  std::string data;                  // "18/12/2026"
  std::string ora;                   // "20:31:05"
  std::string macchina;              // "Categoria › Tipo › Sottotipo"
  std::vector<std::string> opzioni;  // the options chosen and enabled, as named on screen
  std::vector<ValoreStimato> valori;
  double listino = 0;
  double riferimento = 0;
  prezzi::Preventivi preventivi;
  prezzi::Confronti confronti;
  std::optional<CostiStimati> costi;
};

// The row of a priced calculation of the selection `stato` with the values
// `in`, as the window `o` shows it, the quotes typed at the time. A field
// whose accepted set is any value is not read and gives no value.
Stima stimaDi(const finestra::Outlets& o, const StatoScelte& stato, prezzi::Ingressi in,
              const prezzi::Prezzo& prezzo, const prezzi::Preventivi& preventivi, std::string data,
              std::string ora);

// The quote k of `s` as typed when it is no amount; empty when it is one or
// the slot is empty.
std::string importoNonValido(const Stima& s, std::size_t k);

// The rows with a header, tab-separated, one line each: for the clipboard.
std::string testoTabulato(const std::deque<Stima>& stime);
// The rows as a CSV file: a byte-order mark, then the header and one line per
// row, ";" between fields, CRLF line ends.
std::string testoCsv(const std::deque<Stima>& stime);

}  // namespace sp
