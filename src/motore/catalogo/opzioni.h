// motore/catalogo: the engine's catalogue, its captions and options as data, pure steps.
//
// The seven option groups of the self-propelled machines: what choosing an
// option does, as a pure function of the selection state.
//
// A choice stores the button's tag, sets its group's flags and, for some
// groups, changes the caption or other option controls. The window's
// handlers apply it (finestra/opzioni.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "motore/catalogo/foglie.h"
#include "motore/stato/stato_scelte.h"

namespace sp::catalogo {

// What a choice does to the controls besides the one pressed.
struct EffettoOpzione {
  std::string_view lblprima;            // the new caption; empty: unchanged
  std::optional<bool> cabinaAbilitata;  // radiocabina and radionocabina enabled or not
  bool spegniCabina = false;            // radiocabina and radionocabina set to not chosen
  bool spegniCVT = false;               // RadioCVT set to not chosen

  friend constexpr bool operator==(const EffettoOpzione&, const EffettoOpzione&) = default;
};

struct DopoOpzione {
  StatoScelte stato;
  EffettoOpzione effetto;
};

// Choosing in `gruppo` the button of `tag`; for the check box of the
// reversible driving position, `tag` is its state after the click (non-zero:
// on). The prices and the menu indices of `stato` are carried over unchanged.
DopoOpzione sceltaOpzione(const StatoScelte& stato, GruppoOpzioni gruppo, std::int64_t tag);

}  // namespace sp::catalogo
