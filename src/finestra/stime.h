// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The estimates of a session: one row per calculation that gave a price, and
// the same rows as text for a spreadsheet (tab-separated, for the clipboard)
// or as a CSV file (UTF-8 with a byte-order mark, ";" between fields).
//
// A row keeps what the window showed when it was priced: the machine's path,
// the options the rule read, each value with its caption and accepted range,
// list and reference price, and the quotes with their differences.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "motore/prezzi/esito.h"
#include "motore/prezzi/preventivi.h"
#include "motore/prezzi/prezzo.h"
#include "motore/stato/stato_scelte.h"

namespace sp {

struct ValoreStimato {
  std::string didascalia;  // the field's caption
  double valore = 0;       // the number the field's text read as
  std::string ammessi;     // "Valori ammessi: da 41 a 170"; empty without a rule
};

struct Stima {
  std::string data;                  // "18/12/2026"
  std::string ora;                   // "20:31:05"
  std::string macchina;              // "Categoria › Tipo › Sottotipo"
  std::vector<std::string> opzioni;  // the captions of the options the rule read
  std::vector<ValoreStimato> valori;
  double listino = 0;
  double riferimento = 0;
  prezzi::Preventivi preventivi;
  prezzi::Confronti confronti;
};

// The row of a priced calculation of the selection `stato` with the values
// `in`, the quotes typed at the time.
Stima stimaDi(const StatoScelte& stato, prezzi::Ingressi in, const prezzi::Prezzo& prezzo,
              const prezzi::Preventivi& preventivi, std::string data, std::string ora);

// The rows with a header, tab-separated, one line each: for the clipboard.
std::string testoTabulato(const std::deque<Stima>& stime);
// The rows as a CSV file: a byte-order mark, then the header and one line per
// row, ";" between fields, CRLF line ends.
std::string testoCsv(const std::deque<Stima>& stime);

}  // namespace sp
