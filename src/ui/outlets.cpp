/*
 * Checks a window's wiring by putting each outlet's name beside its pointer and stopping at the
 * first null.
 */
#include "ui/outlets.h"

#include <utility>

namespace sp::ui {

std::string_view Outlets::primoMancante() const {
  // Pointers to unlike control types share one table as const void*, since only null matters. The
  // names are string literals, so the returned view outlives the table.
  const std::pair<std::string_view, const void*> tutti[] = {
      {"window", window},
      {"popscelta", popscelta},
      {"popprimascelta", popprimascelta},
      {"popsecondascelta", popsecondascelta},
      {"RadioStandard", RadioStandard},
      {"RadioCVT", RadioCVT},
      {"RadioPowershift", RadioPowershift},
      {"frmtrasmissioni", frmtrasmissioni},
      {"radiocabina", radiocabina},
      {"radionocabina", radionocabina},
      {"CBReversibile", CBReversibile},
      {"radiogomma", radiogomma},
      {"radioacciaio", radioacciaio},
      {"radiofissa", radiofissa},
      {"radioautolivellante", radioautolivellante},
      {"radiomais", radiomais},
      {"radiofrumento", radiofrumento},
      {"radiogirasole", radiogirasole},
      {"radiosemoventi", radiosemoventi},
      {"radiotrainate", radiotrainate},
      {"lblprima", lblprima},
      {"lblseconda", lblseconda},
      {"txtprima", txtprima},
      {"txtseconda", txtseconda},
      {"formattonumero", formattonumero},
      {"txtstampo", txtstampo},
      {"txtstampovaluta", txtstampovaluta},
      {"prnquotaro", prnquotaro},
  };
  // This compares the table with kNumeroOutlet, not with the struct: a new outlet has to go into
  // the struct, the constant and the table together, or its null goes unreported.
  static_assert(std::size(tutti) == kNumeroOutlet);
  for (const auto& [nome, outlet] : tutti)
    if (outlet == nullptr) return nome;
  return {};
}

}  // namespace sp::ui
