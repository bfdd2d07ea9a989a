// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The record of an estimate as the window makes it at Calcola, and the same
// records as text for a spreadsheet (tab-separated, for the clipboard) or as
// a CSV file (UTF-8 with a byte-order mark, ";" between fields).
//
// Every view renders the one record: the list's row, the CSV, the clipboard,
// the price sheet, the script's answers. It keeps what the window showed when
// it was priced: the machine's path, the options chosen and enabled as named
// on screen, each value the rule read with the caption its field showed, its
// text and accepted range, list and reference price, and the quotes typed
// while its price was shown; their differences are worked out from them;
// once the user asked them, the machine's costs.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "archivio/stima.h"
#include "motore/costi/costi.h"
#include "motore/prezzi/esito.h"
#include "motore/prezzi/preventivi.h"
#include "motore/prezzi/prezzo.h"
#include "motore/stato/stato_scelte.h"

namespace sp {

namespace finestra {
struct Outlets;
}

using archivio::OpzioneStimata;
using archivio::Stima;
using archivio::ValoreStimato;

// The costs of owning and running the machine, when the user asked them:
// the numbers typed and the whole computation.
struct CostiStimati {
  costi::Ingressi ingressi;
  costi::Calcolo calcolo;
};

// The costs of a record that keeps their inputs, worked out anew.
std::optional<CostiStimati> costiDi(const Stima& s);

// The record of a priced calculation of the selection `stato` with the values
// `in`, as the window `o` shows it, the quotes typed at the time, at the
// moment `quando` ("2026-12-19 10:31:05"). A field whose accepted set is any
// value is not read and gives no value.
Stima stimaDi(const finestra::Outlets& o, const StatoScelte& stato, prezzi::Ingressi in,
              const prezzi::Prezzo& prezzo, const prezzi::Preventivi& preventivi,
              std::string quando);

// "19/12/2026" and "10:31:05": the record's moment as the views write it.
std::string dataDi(const Stima& s);
std::string oraDi(const Stima& s);
// "Categoria › Tipo › Sottotipo", or "Categoria › Tipo" without a sub-type.
std::string macchinaDi(const Stima& s);
// The options' captions.
std::vector<std::string> opzioniDi(const Stima& s);

// The record's quotes, and each compared with its reference price.
prezzi::Preventivi preventiviDi(const Stima& s);
prezzi::Confronti confrontiDi(const Stima& s);
void mettiPreventivi(Stima& s, const prezzi::Preventivi& preventivi);

// The quote k of `s` as typed when it is no amount; empty when it is one or
// the slot is empty.
std::string importoNonValido(const Stima& s, std::size_t k);

// The rows with a header, tab-separated, one line each: for the clipboard.
std::string testoTabulato(std::span<const Stima> stime);
// The rows as a CSV file: a byte-order mark, then the header and one line per
// row, ";" between fields, CRLF line ends.
std::string testoCsv(std::span<const Stima> stime);

}  // namespace sp
