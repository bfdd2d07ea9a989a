/*
 * Clears each flag listed in kOpzioni through its member pointer.
 */
#include "motore/stato/stato_scelte.h"

namespace sp {

void StatoScelte::azzeraOpzioni() {
  for (const auto& opzione : kOpzioni)
    this->*opzione.membro = false;
}

}  // namespace sp
