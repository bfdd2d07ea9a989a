#include "catalogue/selezione.h"

namespace sp::catalogue {

// The menu handlers arrive with the catalogue of sub-types; until then a
// choice changes nothing.
void cmdscelta(const ui::Outlets&, StatoScelte&, const ui::PopUp&) {}
void cmdprimascelta(const ui::Outlets&, StatoScelte&, const ui::PopUp&) {}
void cmdsecondascelta(const ui::Outlets&, StatoScelte&, const ui::PopUp&) {}

}  // namespace sp::catalogue
