// The handlers of the three cascading menus: category, machine type, sub-type.
//
// Each stores its own index in StatoScelte, switches every option off and
// reconfigures the window below it. A choice that refills the menus below
// also stores the indices they now show, so that what is priced is what the
// window shows.
#pragma once

#include "state/stato_scelte.h"
#include "ui/operations.h"
#include "ui/outlets.h"

namespace sp::catalogue {

void cmdscelta(const ui::Outlets& outlets, StatoScelte& stato, const ui::PopUp& sender);
void cmdprimascelta(const ui::Outlets& outlets, StatoScelte& stato, const ui::PopUp& sender);
void cmdsecondascelta(const ui::Outlets& outlets, StatoScelte& stato, const ui::PopUp& sender);

}  // namespace sp::catalogue
