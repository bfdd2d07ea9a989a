/*
 * A field's number is parsed from its current text on each call; nothing is cached.
 */
#include "finestra/operazioni.h"

#include "base/lettura.h"

namespace sp::finestra {

double TextField::doubleValue() const {
  return base::leggiNumero(stringValue());
}

}  // namespace sp::finestra
