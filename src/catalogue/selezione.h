// The handlers of the three cascading menus: category, machine type, sub-type.
//
// Each stores its own index in StatoScelte, switches every option off and
// reconfigures the window below it. An entry that a refilled menu shows but
// that nobody chose counts as not chosen (its stored index is -1), so that
// what is priced is always what the user picked.
#pragma once

#include "state/stato_scelte.h"
#include "ui/operations.h"
#include "ui/outlets.h"

namespace sp::catalogue {

void cmdscelta(const ui::Outlets& outlets, StatoScelte& stato, const ui::PopUp& sender);
void cmdprimascelta(const ui::Outlets& outlets, StatoScelte& stato, const ui::PopUp& sender);
void cmdsecondascelta(const ui::Outlets& outlets, StatoScelte& stato, const ui::PopUp& sender);

}  // namespace sp::catalogue
