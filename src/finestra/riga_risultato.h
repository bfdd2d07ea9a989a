// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The texts of the result line `prnquotaro`.
#pragma once

#include <string_view>

#include "motore/stato/stato_scelte.h"

namespace sp::finestra {

// At launch, at the start of a calculation and after a forestry or
// olive-harvesting machine type is chosen.
inline constexpr std::string_view kRigaIniziale =
    "Prezzo di riferimento con scontistica applicata € 0,0";
// After a selection, and while the alert of a rejected value is shown.
inline constexpr std::string_view kRigaAzzerata = "Prezzo di riferimento € 0,0";
// A calculation ends with this text followed directly by the formatted price.
inline constexpr std::string_view kPrefissoPrezzo =
    "Prezzo di riferimento con scontistica applicata € ";

// Whether the line `riga` shows a price: the one the last calculation gave,
// and no gesture has reset the line since. Only then does anything compare a
// quote with it, copy it or print it.
inline bool mostraPrezzo(std::string_view riga, const StatoScelte& stato) {
  return stato.prezzo != 0 && riga.starts_with(kPrefissoPrezzo) &&
         riga.substr(kPrefissoPrezzo.size()) == stato.prezzostampa;
}

}  // namespace sp::finestra
