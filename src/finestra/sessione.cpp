#include "finestra/sessione.h"

#include <ctime>
#include <utility>

#include "finestra/riga_risultato.h"

namespace sp {

Momento adesso() {
  const std::time_t t = std::time(nullptr);
  std::tm locale{};
  localtime_r(&t, &locale);
  char data[32];
  char ora[32];
  std::strftime(data, sizeof data, "%d/%m/%Y", &locale);
  std::strftime(ora, sizeof ora, "%H:%M:%S", &locale);
  return {data, ora};
}

void Sessione::calcolato(const StatoScelte& stato, prezzi::Ingressi in, std::string_view riga,
                         Momento quando) {
  const prezzi::Prezzo prezzo = prezzi::prezzoDi(stato, in);
  if (!prezzo.haPrezzo()) {
    ultima_.reset();
    return;
  }
  stime_.push_front(
      stimaDi(stato, in, prezzo, preventivi_, std::move(quando.data), std::move(quando.ora)));
  ultima_ = stime_.front();
  dopoAzione(stato, riga);
}

void Sessione::dopoAzione(const StatoScelte& stato, std::string_view riga) {
  if (!finestra::mostraPrezzo(riga, stato)) ultima_.reset();
}

void Sessione::impostaPreventivo(std::size_t k, std::string importo, std::string fornitore) {
  preventivi_.at(k) = {std::move(fornitore), std::move(importo)};
}

prezzi::Confronti Sessione::confronti() const {
  return prezzi::confronta(preventivi_,
                           ultima_ ? std::optional(ultima_->riferimento) : std::nullopt);
}

std::optional<Stima> Sessione::scheda() const {
  if (!ultima_) return std::nullopt;
  Stima s = *ultima_;
  s.preventivi = preventivi_;
  s.confronti = confronti();
  return s;
}

}  // namespace sp
