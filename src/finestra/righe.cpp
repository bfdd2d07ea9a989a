/*
 * Accumulates one row at a time, then appends it to the caller's text and resets for the next.
 */
#include "finestra/righe.h"

#include "motore/prezzi/preventivi.h"

namespace sp {

void Righe::campo(std::string_view testo) {
  // A flag marks the first field, since an empty one may leave the row empty yet still needs a
  // separator after it.
  if (!primo_) riga_ += separatore_;
  primo_ = false;
  campo_.aggiungi(riga_, testo);
}

void Righe::numero(std::optional<double> v) {
  campo(v ? prezzi::numeroFoglio(*v) : "");
}

void Righe::importo(std::optional<double> v) {
  campo(v ? prezzi::importoFoglio(*v) : "");
}

void Righe::fine(std::string& testo, std::string_view finRiga) {
  testo += riga_;
  testo += finRiga;
  riga_.clear();
  primo_ = true;
}

}  // namespace sp
