/*
 * Walks the outlet list in declaration order to find the first null pointer.
 */
#include "finestra/outlets.h"

namespace sp::finestra {

std::string_view Outlets::primoMancante() const {
  std::string_view mancante;
  perOgniOutlet(
      [&](auto, std::string_view nome, const auto* outlet) {
        // Once a name is held, later nulls cannot replace it.
        if (outlet == nullptr && mancante.empty()) mancante = nome;
      },
      *this);
  return mancante;
}

}  // namespace sp::finestra
