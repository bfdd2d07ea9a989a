// The handlers of the seven option groups of the self-propelled machines.
//
// Each stores the pressed button's tag, sets its group's flags in StatoScelte
// and, for some groups, changes the caption or other option controls. Each
// also resets the result line: a price shown belongs to the options it was
// computed with.
#pragma once

#include "state/stato_scelte.h"
#include "ui/operations.h"
#include "ui/outlets.h"

namespace sp::catalogue {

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
