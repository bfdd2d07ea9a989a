// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// What a session adds to the window: the quotes typed under the result line,
// their comparison with the last price, and the list of estimates.
//
// Both front ends tell it of every action: a calculation with the values it
// read, anything else (an edit of a value field too) with the result line it
// left. The comparison holds while the result line shows the price it was
// made against (finestra::mostraPrezzo); a calculation without a price, or
// any action that resets the line, clears it. Quotes typed while a price is
// shown belong to its estimate: its row, its CSV line and its sheet show
// them. Quotes belong to a machine: choosing another one empties them, while
// options and values may change and the quotes stay. The costs asked of a
// shown price are its estimate's too. Nothing is kept after the session.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "finestra/outlets.h"
#include "finestra/stime.h"
#include "motore/catalogo/foglie.h"
#include "motore/prezzi/preventivi.h"

namespace sp {

// The local date and time, as a row shows them.
struct Momento {
  std::string data;  // "18/12/2026"
  std::string ora;   // "20:31:05"
};
Momento adesso();

class Sessione {
 public:
  // After a calculation that read the values `in` and left the line `riga`,
  // the window `o` as it shows it.
  void calcolato(const finestra::Outlets& o, const StatoScelte& stato, prezzi::Ingressi in,
                 std::string_view riga, Momento quando);
  // After any other action, with the result line it left.
  void dopoAzione(const StatoScelte& stato, std::string_view riga);

  // Whether the line shows the last price: the quotes are compared with it,
  // and it may be copied and printed.
  bool prezzoMostrato() const { return ultima_.has_value(); }

  // Slot k from 0; an empty amount empties the slot's comparison.
  void impostaPreventivo(std::size_t k, std::string importo, std::string fornitore);
  const prezzi::Preventivi& preventivi() const { return preventivi_; }
  prezzi::Confronti confronti() const;

  // The costs asked of the shown price in the panel "Costi e valore
  // dell'usato", or none: its estimate's section "Costi".
  void impostaCosti(std::optional<CostiStimati> costi);

  // The estimate of the last price with the quotes as they are now: what the
  // price sheet shows. None while there is no price.
  std::optional<Stima> scheda() const;

  // Newest first.
  const std::deque<Stima>& stime() const { return stime_; }
  void svuota() {
    stime_.clear();
    nellElenco_ = false;
  }

 private:
  prezzi::Preventivi preventivi_;
  std::optional<Stima> ultima_;                 // the last price, while its line is shown
  bool nellElenco_ = false;                     // ultima_ is stime_.front()
  const catalogo::Foglia* macchina_ = nullptr;  // the machine the quotes belong to
  std::deque<Stima> stime_;
};

}  // namespace sp
