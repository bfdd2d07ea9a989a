// The seven option groups of the self-propelled machines: what choosing an
// option does, first as a pure function of the selection state, then as the
// handlers that apply it to the window.
//
// A choice stores the button's tag, sets its group's flags and, for some
// groups, changes the caption or other option controls. Each handler also
// resets the result line: a price shown belongs to the options it was
// computed with.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "catalogue/foglie.h"
#include "state/stato_scelte.h"
#include "ui/operations.h"
#include "ui/outlets.h"

namespace sp::catalogue {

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

// The effect applied to the window, in a fixed order: caption, the cab
// buttons' enabled state, then the buttons turned off.
void mostraEffetto(const ui::Outlets& outlets, const EffettoOpzione& effetto);

void cmdsceltatrasmissioni(const ui::Outlets& outlets, StatoScelte& stato,
                           const ui::Button& sender);
void cmdsceltapostoguida(const ui::Outlets& outlets, StatoScelte& stato, const ui::Button& sender);
void cmbsceltarevesibile(const ui::Outlets& outlets, StatoScelte& stato, const ui::Button& sender);
void cmdsceltacingolatura(const ui::Outlets& outlets, StatoScelte& stato, const ui::Button& sender);
void cmdsceltamietitrebbia(const ui::Outlets& outlets, StatoScelte& stato,
                           const ui::Button& sender);
void cmdsceltatestata(const ui::Outlets& outlets, StatoScelte& stato, const ui::Button& sender);
void cmdvendemmiatrici(const ui::Outlets& outlets, StatoScelte& stato, const ui::Button& sender);

}  // namespace sp::catalogue
