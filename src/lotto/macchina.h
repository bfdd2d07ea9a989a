// lotto: the batch pricer, CSV rows priced by the engine without a window.
//
// A machine as the window holds it while a user sets its options, without
// widgets: the record right after the three menus, which option controls are
// enabled, the check box's state and the caption of the first value.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "motore/catalogo/foglie.h"
#include "motore/stato/stato_scelte.h"

namespace sp::lotto {

class Macchina {
 public:
  // Just after start, the leaf's category, machine type and sub-type chosen.
  explicit Macchina(const catalogo::Foglia& foglia);

  // Clicks the option control at `controllo` (outlet order); false, with
  // nothing changed, when the window has it disabled.
  bool clicca(std::size_t controllo);

  const StatoScelte& stato() const { return stato_; }
  const catalogo::Foglia& foglia() const { return *foglia_; }
  std::string_view lblprima() const { return lblprima_; }
  bool abilitato(std::size_t controllo) const { return abilitati_[controllo]; }
  bool reversibile() const { return reversibile_; }

 private:
  const catalogo::Foglia* foglia_;
  StatoScelte stato_;
  std::array<bool, 15> abilitati_{};
  bool reversibile_ = false;  // the check box: it flips at each click
  std::string_view lblprima_;
};

}  // namespace sp::lotto
