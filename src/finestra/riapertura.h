// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// Opening a kept record: the menus, options, values and quotes it holds are
// put back through the same steps a user's gestures take, then Calcola
// prices it again with today's rules. Each front end makes the gestures its
// own way; the steps and their order are here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "finestra/outlets.h"
#include "finestra/sessione.h"
#include "finestra/stime.h"

namespace sp::finestra {

class Gesti {
 public:
  virtual ~Gesti() = default;
  // Chooses item `indice` of menu 0 (category), 1 (type) or 2 (sub-type).
  virtual void scegli(std::size_t menu, std::int64_t indice) = 0;
  // Clicks option control `opzione`, in the order of catalogo::kVociOpzioni.
  virtual void premi(std::size_t opzione) = 0;
  // Replaces the text of the first (0) or second (1) value field.
  virtual void scrivi(std::size_t campo, std::string_view testo) = 0;
  virtual void preventivo(std::size_t k, std::string_view importo, std::string_view fornitore) = 0;
  virtual void calcola() = 0;
};

// Opens `s` in the window `o` through `gesti`; the session reprices it as the
// same record rather than a new one.
void riapri(const Stima& s, const Outlets& o, Sessione& sessione, Gesti& gesti);

// The line that says the saved price beside today's when they differ:
// "Prezzo salvato € X; con le regole di oggi € Y"; empty when they agree.
std::string rigaRiapertura(const Riapertura& r);

}  // namespace sp::finestra
