#include "catalogue/opzioni.h"

namespace sp::catalogue {

// The option handlers arrive with the catalogue; until then a click changes
// nothing.
void cmdsceltatrasmissioni(const ui::Outlets&, StatoScelte&, const ui::Button&) {}
void cmdsceltapostoguida(const ui::Outlets&, StatoScelte&, const ui::Button&) {}
void cmbsceltarevesibile(const ui::Outlets&, StatoScelte&, const ui::Button&) {}
void cmdsceltacingolatura(const ui::Outlets&, StatoScelte&, const ui::Button&) {}
void cmdsceltamietitrebbia(const ui::Outlets&, StatoScelte&, const ui::Button&) {}
void cmdsceltatestata(const ui::Outlets&, StatoScelte&, const ui::Button&) {}
void cmdvendemmiatrici(const ui::Outlets&, StatoScelte&, const ui::Button&) {}

}  // namespace sp::catalogue
