/*
 * Reads a text field's content as a number through base::leggiNumero.
 */
#include "ui/operations.h"

#include "base/lettura.h"

namespace sp::ui {

double TextField::doubleValue() const {
  return base::leggiNumero(stringValue());
}

}  // namespace sp::ui
