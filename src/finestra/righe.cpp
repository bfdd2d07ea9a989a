#include "finestra/righe.h"

#include "motore/prezzi/preventivi.h"

namespace sp {

void Righe::campo(std::string_view testo) {
  if (!primo_) riga_ += separatore_;
  primo_ = false;
  if (separatore_ == '\t') {
    for (char c : testo)
      riga_ += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    return;
  }
  if (testo.find_first_of(std::string{separatore_, '"', '\n', '\r'}) == std::string_view::npos) {
    riga_ += testo;
    return;
  }
  riga_ += '"';
  for (char c : testo) {
    if (c == '"') riga_ += '"';
    riga_ += c;
  }
  riga_ += '"';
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
