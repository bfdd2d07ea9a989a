// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// What a session adds to the window: the quotes typed under the result line,
// their comparison with the last price, and the archive of estimates that the
// list shows.
//
// Both front ends tell it of every action: a calculation with the values it
// read, anything else (an edit of a value field too) with the result line it
// left. The comparison holds while the result line shows the price it was
// made against (finestra::mostraPrezzo); a calculation without a price, or
// any action that resets the line, clears it. Every price is one record, kept
// in the archive as soon as Calcola gives it. Quotes typed while a price is
// shown belong to its record: the archive keeps them with it, and its row,
// its CSV line and its sheet show them. Quotes belong to a machine: choosing
// another one empties them, while options and values may change and the
// quotes stay. The costs asked of a shown price are its record's too.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "archivio/archivio.h"
#include "finestra/outlets.h"
#include "finestra/pratica.h"
#include "finestra/stime.h"
#include "motore/catalogo/foglie.h"
#include "motore/prezzi/preventivi.h"

namespace sp {

// The local date and time, as a record keeps them: "2026-12-19 10:31:05".
std::string adesso();
// The local date, as a pratica takes it: "19/12/2026".
std::string oggi();

// What opening a record gave: its saved price and today's, when they differ.
struct Riapertura {
  std::int64_t id = 0;
  double prezzoSalvato = 0;
  std::optional<double> prezzoAttuale;  // none: today's rules give no price
};

class Sessione {
 public:
  // Keeps its records in `archivio`; without one, in memory until the front
  // end gives it the archive (after its window is shown).
  explicit Sessione(std::unique_ptr<archivio::Archivio> archivio = nullptr);
  void usaArchivio(std::unique_ptr<archivio::Archivio> archivio);
  archivio::Archivio& archivio() { return *archivio_; }
  const archivio::Archivio& archivio() const { return *archivio_; }

  // After a calculation that read the values `in` and left the line `riga`,
  // the window `o` as it shows it.
  void calcolato(const finestra::Outlets& o, const StatoScelte& stato, prezzi::Ingressi in,
                 std::string_view riga, std::string quando);
  // After any other action, with the result line it left.
  void dopoAzione(const StatoScelte& stato, std::string_view riga);

  // The next calculation reopens the record `s` rather than make a new one:
  // the steps of a user's gestures restore it, then Calcola prices it again.
  // What the pratica keeps of the machine comes back with it.
  void riapri(const Stima& s) {
    riaperta_ = s;
    dossier_ = s.dossier;
  }
  // What the last reopening gave, while its price is shown.
  const std::optional<Riapertura>& riapertura() const { return riapertura_; }

  // Whether the line shows the last price: the quotes are compared with it,
  // and it may be copied and printed.
  bool prezzoMostrato() const { return ultima_.has_value(); }

  // Slot k from 0; an empty amount empties the slot's comparison.
  void impostaPreventivo(std::size_t k, std::string importo, std::string fornitore);
  const prezzi::Preventivi& preventivi() const { return preventivi_; }
  prezzi::Confronti confronti() const;

  // The costs asked of the shown price in the panel "Costi e valore
  // dell'usato", or none: its estimate's section "Costi".
  void impostaCosti(std::optional<CostiStimati> costi);

  // The record of the last price with the quotes as they are now: what the
  // price sheet shows. None while there is no price.
  const std::optional<Stima>& scheda() const { return ultima_; }

  // The archive's records that `filtro` selects, newest first.
  std::vector<Stima> stime(std::string_view filtro = {}, std::int64_t da = 0,
                           std::int64_t quanti = 1'000'000) const;
  std::int64_t conta(std::string_view filtro = {}) const;

  // Removes records from the archive, as one step that `annullaElimina`
  // undoes while the session lasts (the last step first). False when none
  // was removed.
  bool elimina(std::span<const std::int64_t> ids);
  bool elimina(std::int64_t id) { return elimina(std::span(&id, 1)); }
  bool annullaElimina();
  bool puoAnnullare() const { return !eliminate_.empty(); }
  // A copy of a record, as a new one of now; its id, 0 when not kept.
  std::int64_t duplica(std::int64_t id, std::string quando);

  // The grant dossier open, if any: each price while it is open is one of
  // its records. Creating or opening one opens it in place of another.
  const std::optional<pratica::Pratica>& pratica() const { return pratica_; }
  // The reason when it cannot be: a blank applicant, a wrong date, an
  // archive that keeps nothing.
  std::optional<std::string> nuovaPratica(std::string_view richiedente, std::string_view data);
  bool apriPratica(std::int64_t id);
  void chiudiPratica() { pratica_.reset(); }
  // Sets a field of the open pratica by its name (kCampiPratica): the
  // Italian reason when there is none open or the text is wrong, and then
  // nothing changes.
  std::optional<std::string> campoPratica(std::string_view nome, std::string_view testo);
  // The open pratica's machines: each record with what it keeps of it.
  std::vector<MacchinaPratica> macchinePratica() const;
  // Moves a record into the pratica `idPratica` (0: none).
  bool sposta(std::int64_t idStima, std::int64_t idPratica);

  // What a pratica keeps of the machine beside its quotes: the description,
  // each quote's details, the choice. Like the quotes they belong to the
  // machine, and the record of the price shown keeps them.
  const archivio::Macchina& dossier() const { return dossier_; }
  std::optional<std::string> campoPreventivo(std::size_t k, std::string_view nome,
                                             std::string_view testo);
  std::optional<std::string> scegliPreventivo(std::size_t k, std::string_view motivo);
  // The choice goes back to the lowest valid quote, without a reason.
  void scegliIlPiuBasso();
  // The quadro di raffronto of the machine in the window: its quotes and
  // details against the price shown (none: no comparison), on the open
  // pratica's date.
  pratica::Raffronto raffronto() const;
  void descrizione(std::string testo);

  // Counters of the changes the session made to the archive: records come
  // or go (or another archive is used), and records change in place.
  std::int64_t righeCambiate() const { return righeCambiate_; }
  std::int64_t recordCambiati() const { return recordCambiati_; }

 private:
  void conserva();
  // The record shown keeps the dossier as it now is.
  void conservaDossier();

  std::unique_ptr<archivio::Archivio> archivio_;
  std::optional<pratica::Pratica> pratica_;
  prezzi::Preventivi preventivi_;
  archivio::Macchina dossier_;
  std::optional<Stima> ultima_;  // the last price, while its line is shown
  std::optional<Stima> riaperta_;
  std::optional<Riapertura> riapertura_;
  const catalogo::Foglia* macchina_ = nullptr;  // the machine the quotes belong to
  std::vector<std::vector<Stima>> eliminate_;   // for annullaElimina, the last at the back
  std::int64_t staccata_ = 0;
  std::int64_t righeCambiate_ = 0;
  std::int64_t recordCambiati_ = 0;  // the id of the record shown, when it was removed
};

}  // namespace sp
