#include "pricing/categorie.h"

namespace sp::pricing {

// Not priced yet: the frame shows the price 0 without an alert.
Esito prezziSemoventi(const StatoScelte&, Ingressi) {
  return Esito::niente();
}

}  // namespace sp::pricing
