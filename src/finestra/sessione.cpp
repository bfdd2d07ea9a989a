/*
 * Keeps the working state between the window and the archive: the quotes and dossier being typed,
 * the estimate whose price is shown, the open pratica and the steps to undo. calcolato puts a new
 * or reopened estimate in ultima_; the edit methods change the working copy, copy it into ultima_
 * and save it through conserva. An edit made while no price is shown stays in the session until a
 * calculation takes it up. dopoAzione empties the quotes when the machine changes and drops the
 * estimate when the line shows no price.
 */
#include "finestra/sessione.h"

#include <ctime>
#include <utility>

#include "finestra/riga_risultato.h"

namespace sp {

std::string adesso() {
  const std::time_t t = std::time(nullptr);
  std::tm locale{};
  // localtime_r fills the caller's own struct, where std::localtime would return a buffer shared
  // between calls.
  localtime_r(&t, &locale);
  char quando[32];
  std::strftime(quando, sizeof quando, "%Y-%m-%d %H:%M:%S", &locale);
  return quando;
}

std::string oggi() {
  const std::string quando = adesso();  // "2026-12-19 10:31:05"
  return quando.substr(8, 2) + '/' + quando.substr(5, 2) + '/' + quando.substr(0, 4);
}

Sessione::Sessione(std::unique_ptr<archivio::Archivio> archivio) {
  usaArchivio(std::move(archivio));
}

void Sessione::usaArchivio(std::unique_ptr<archivio::Archivio> archivio) {
  // A null argument opens the in-memory archive instead, since the other methods use archivio_
  // without testing it.
  archivio_ = archivio ? std::move(archivio) : archivio::apri(archivio::kInMemoria);
  // A record removed from another archive cannot come back into this one.
  eliminate_.clear();
  ++righeCambiate_;
}

void Sessione::calcolato(const finestra::Outlets& o, const StatoScelte& stato, prezzi::Ingressi in,
                         std::string_view riga, std::string quando) {
  // The machine first: quotes of another machine are not this estimate's.
  dopoAzione(stato, riga);
  // The exchange empties riaperta_ at once: one call to riapri serves one calculation, even a
  // calculation that gives no price.
  std::optional<Stima> riaperta = std::exchange(riaperta_, std::nullopt);
  riapertura_.reset();
  const prezzi::Prezzo prezzo = prezzi::prezzoDi(stato, in);
  // Only a price the line shows is an estimate: a text the calculation
  // refused before any rule gives none, whatever number it holds.
  const bool mostrato = prezzo.haPrezzo() && finestra::mostraPrezzo(riga, stato);
  if (riaperta) {
    // The record stays as it was priced; the line's price is today's.
    Riapertura r{riaperta->id, riaperta->riferimento, std::nullopt};
    if (mostrato) r.prezzoAttuale = prezzo.riferimento;
    riapertura_ = r;
    if (!mostrato) {
      ultima_.reset();
      return;
    }
    // The reopened record takes the session's quotes and dossier but keeps its own reference
    // price. Saved at 50.000 and priced today at 52.000, it stays at 50.000, the quotes are
    // compared with 50.000, and the 52.000 is held only in riapertura_.
    mettiPreventivi(*riaperta, preventivi_);
    riaperta->dossier = dossier_;
    ultima_ = std::move(riaperta);
    conserva();
    return;
  }
  if (!mostrato) {
    ultima_.reset();
    return;
  }
  ultima_ = stimaDi(o, stato, in, prezzo, preventivi_, std::move(quando));
  ultima_->dossier = dossier_;
  if (pratica_) ultima_->idPratica = pratica_->id;
  // A result of 0 leaves the row counter alone, yet the estimate is still shown.
  if (archivio_->aggiungi(*ultima_) != 0) ++righeCambiate_;
  // Forgets the id of a record removed earlier: annullaElimina could otherwise give it to this new
  // estimate when its own id is 0.
  staccata_ = 0;
}

void Sessione::dopoAzione(const StatoScelte& stato, std::string_view riga) {
  // A selection between two machines (a category chosen, its type not yet)
  // is no machine: the quotes wait for the next one.
  if (const catalogo::Foglia* foglia = catalogo::fogliaDi(stato)) {
    // Machines are compared by the address of their Foglia. While macchina_ is still null nothing
    // is emptied, so quotes typed before the first machine was chosen are kept.
    if (macchina_ && foglia != macchina_) {
      preventivi_ = {};
      dossier_ = {};
    }
    macchina_ = foglia;
  }
  if (!finestra::mostraPrezzo(riga, stato)) {
    ultima_.reset();
    riapertura_.reset();
  }
}

void Sessione::impostaPreventivo(std::size_t k, std::string importo, std::string fornitore) {
  // The supplier goes first in the slot, the reverse of the parameter order; both are strings, so
  // a swap would compile.
  preventivi_.at(k) = {std::move(fornitore), std::move(importo)};
  if (!ultima_) return;
  // Typed while the estimate's price is shown: the quote is the estimate's.
  mettiPreventivi(*ultima_, preventivi_);
  conserva();
}

std::optional<std::string> Sessione::nuovaPratica(std::string_view richiedente,
                                                  std::string_view data) {
  // The new pratica is built aside and replaces the open one only once the archive has taken it;
  // each early return leaves pratica_ as it was.
  pratica::Pratica p;
  if (auto perche = pratica::imposta(p, "richiedente", richiedente)) return perche;
  if (auto perche = pratica::impostaData(p, data)) return perche;
  if (archivio_->aggiungiPratica(p) == 0) {
    const std::string& avviso = archivio_->avviso();
    return avviso.empty() ? std::string("La pratica non \u00e8 stata creata") : avviso;
  }
  pratica_ = std::move(p);
  return std::nullopt;
}

bool Sessione::apriPratica(std::int64_t id) {
  std::optional<pratica::Pratica> p = archivio_->leggiPratica(id);
  // An id that cannot be read leaves the pratica already open in its place.
  if (!p) return false;
  pratica_ = std::move(p);
  return true;
}

std::optional<std::string> Sessione::campoPratica(std::string_view nome, std::string_view testo) {
  if (!pratica_) return std::string(kNessunaPratica);
  // Works on a copy, so that pratica_ changes only after both the check of the text and the
  // archive have accepted it.
  pratica::Pratica p = *pratica_;
  if (auto perche = pratica::imposta(p, nome, testo)) return perche;
  if (!archivio_->aggiornaPratica(p)) return archivio_->avviso();
  pratica_ = std::move(p);
  return std::nullopt;
}

std::vector<MacchinaPratica> Sessione::macchinePratica() const {
  std::vector<MacchinaPratica> macchine;
  if (!pratica_) return macchine;
  for (Stima& s : archivio_->stimeDellaPratica(pratica_->id)) {
    // The record shown holds the details typed since it was read.
    if (ultima_ && ultima_->id == s.id) s = *ultima_;
    macchine.push_back(std::move(s));
  }
  return macchine;
}

bool Sessione::sposta(std::int64_t idStima, std::int64_t idPratica) {
  std::optional<Stima> s = archivio_->leggi(idStima);
  // An idPratica of 0 takes the record out of its pratica and needs no lookup; any other id must
  // be found before the record is touched.
  if (!s || (idPratica != 0 && !archivio_->leggiPratica(idPratica))) return false;
  s->idPratica = idPratica;
  if (!archivio_->aggiorna(*s)) return false;
  // The copy shown has to follow, or the next conserva would write the old idPratica back over the
  // move.
  if (ultima_ && ultima_->id == idStima) ultima_->idPratica = idPratica;
  ++righeCambiate_;
  return true;
}

std::optional<std::string> Sessione::campoPreventivo(std::size_t k, std::string_view nome,
                                                     std::string_view testo) {
  if (auto perche = pratica::imposta(dossier_.dettagli.at(k), nome, testo)) return perche;
  conservaDossier();
  return std::nullopt;
}

std::optional<std::string> Sessione::scegliPreventivo(std::size_t k, std::string_view motivo) {
  if (auto perche = pratica::scegli(dossier_, preventivi_, k, motivo)) return perche;
  conservaDossier();
  return std::nullopt;
}

void Sessione::scegliIlPiuBasso() {
  dossier_.scelto.reset();
  dossier_.motivo.clear();
  conservaDossier();
}

pratica::Raffronto Sessione::raffronto() const {
  // Here a reference of 0 stands for no price shown, while confronti passes an empty optional for
  // the same case.
  return pratica::raffronta(preventivi_, dossier_, ultima_ ? ultima_->riferimento : 0,
                            pratica_ ? pratica_->data : std::nullopt);
}

void Sessione::descrizione(std::string testo) {
  dossier_.descrizione = std::move(testo);
  conservaDossier();
}

void Sessione::conservaDossier() {
  if (!ultima_) return;
  ultima_->dossier = dossier_;
  conserva();
}

// Callers make sure that ultima_ holds an estimate. An id of 0 means it has no record in the
// archive: nothing is written, and the edits wait in ultima_ until annullaElimina gives the id
// back.
void Sessione::conserva() {
  // A record removed while shown is not brought back by a quote.
  if (ultima_->id != 0 && archivio_->aggiorna(*ultima_)) ++recordCambiati_;
}

void Sessione::impostaCosti(std::optional<CostiStimati> costi) {
  if (!ultima_) return;
  // Only the inputs are kept; costiDi calculates the results from them again when they are needed.
  ultima_->costi = costi ? std::optional(costi->ingressi) : std::nullopt;
  conserva();
}

prezzi::Confronti Sessione::confronti() const {
  return prezzi::confronta(preventivi_,
                           ultima_ ? std::optional(ultima_->riferimento) : std::nullopt);
}

std::vector<Stima> Sessione::stime(std::string_view filtro, std::int64_t da,
                                   std::int64_t quanti) const {
  return archivio_->elenco(filtro, da, quanti);
}

std::int64_t Sessione::conta(std::string_view filtro) const {
  return archivio_->conta(filtro);
}

bool Sessione::elimina(std::span<const std::int64_t> ids) {
  std::vector<Stima> passo;
  for (const std::int64_t id : ids) {
    // The record is read before it is removed, because this copy is what annullaElimina puts back.
    // Ids that cannot be read or removed are skipped: of three ids with one unknown, the step
    // holds two records.
    std::optional<Stima> s = archivio_->leggi(id);
    if (!s || !archivio_->elimina(id)) continue;
    passo.push_back(std::move(*s));
    if (ultima_ && ultima_->id == id) {
      // The estimate stays shown without its record: id 0 keeps conserva from writing, and
      // staccata_ remembers which id to give back.
      ultima_->id = 0;
      staccata_ = id;
    }
  }
  if (passo.empty()) return false;
  eliminate_.push_back(std::move(passo));
  ++righeCambiate_;
  return true;
}

bool Sessione::annullaElimina() {
  if (eliminate_.empty()) return false;
  bool rimesso = false;
  for (const Stima& s : eliminate_.back()) {
    if (!archivio_->ripristina(s)) continue;
    rimesso = true;
    // The record shown comes back with the quotes typed since.
    if (ultima_ && ultima_->id == 0 && staccata_ == s.id) {
      ultima_->id = s.id;
      // ripristina put back the record as it was when removed; this second write adds what has
      // changed in ultima_ since then.
      conserva();
    }
  }
  // The step is used up whether or not its records came back; the result says if at least one did.
  eliminate_.pop_back();
  ++righeCambiate_;
  return rimesso;
}

std::int64_t Sessione::duplica(std::int64_t id, std::string quando) {
  std::optional<Stima> s = archivio_->leggi(id);
  if (!s) return 0;
  // Only the id and the time are replaced, so the copy keeps the price, the quotes and the
  // idPratica of its source.
  s->id = 0;
  s->quando = std::move(quando);
  const std::int64_t nuovo = archivio_->aggiungi(*s);
  if (nuovo != 0) ++righeCambiate_;
  return nuovo;
}

}  // namespace sp
