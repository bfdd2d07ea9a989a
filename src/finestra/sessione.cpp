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

void Sessione::calcolato(const finestra::Outlets& o, const StatoScelte& stato, prezzi::Ingressi in,
                         std::string_view riga, Momento quando) {
  // The machine first: quotes of another machine are not this estimate's.
  dopoAzione(stato, riga);
  const prezzi::Prezzo prezzo = prezzi::prezzoDi(stato, in);
  // Only a price the line shows is an estimate: a text the calculation
  // refused before any rule gives none, whatever number it holds.
  if (!prezzo.haPrezzo() || !finestra::mostraPrezzo(riga, stato)) {
    ultima_.reset();
    nellElenco_ = false;
    return;
  }
  stime_.push_front(
      stimaDi(o, stato, in, prezzo, preventivi_, std::move(quando.data), std::move(quando.ora)));
  ultima_ = stime_.front();
  nellElenco_ = true;
}

void Sessione::dopoAzione(const StatoScelte& stato, std::string_view riga) {
  // A selection between two machines (a category chosen, its type not yet)
  // is no machine: the quotes wait for the next one.
  if (const catalogo::Foglia* foglia = catalogo::fogliaDi(stato)) {
    if (macchina_ && foglia != macchina_) preventivi_ = {};
    macchina_ = foglia;
  }
  if (!finestra::mostraPrezzo(riga, stato)) {
    ultima_.reset();
    nellElenco_ = false;
  }
}

void Sessione::impostaPreventivo(std::size_t k, std::string importo, std::string fornitore) {
  preventivi_.at(k) = {std::move(fornitore), std::move(importo)};
  if (!ultima_) return;
  // Typed while the estimate's price is shown: the quote is the estimate's.
  ultima_->preventivi = preventivi_;
  ultima_->confronti = prezzi::confronta(preventivi_, ultima_->riferimento);
  if (nellElenco_) stime_.front() = *ultima_;
}

void Sessione::impostaCosti(std::optional<CostiStimati> costi) {
  if (!ultima_) return;
  ultima_->costi = std::move(costi);
  if (nellElenco_) stime_.front().costi = ultima_->costi;
}

prezzi::Confronti Sessione::confronti() const {
  return prezzi::confronta(preventivi_,
                           ultima_ ? std::optional(ultima_->riferimento) : std::nullopt);
}

std::optional<Stima> Sessione::scheda() const {
  return ultima_;
}

}  // namespace sp
