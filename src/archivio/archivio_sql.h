// archivio: the estimates kept, in SQLite on the desktop or PostgreSQL for an office.
//
// The one archive over either engine: the schema's steps, the record as
// JSON, the search text and every query, written once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "archivio/archivio.h"
#include "archivio/connessione.h"

namespace sp::archivio {

// The schema this program writes; an archive of a higher version is only read.
inline constexpr std::int64_t kVersioneSchema = 2;

class ArchivioSql final : public Archivio {
 public:
  // Without a connection the archive keeps nothing and says `avviso`.
  ArchivioSql(std::string dove, std::unique_ptr<Connessione> connessione, bool scrive,
              std::string avviso);

  const std::string& avviso() const override { return avviso_; }
  bool scrive() const override { return scrive_; }
  const std::string& dove() const override { return dove_; }

  std::int64_t aggiungi(Stima& s) override;
  bool aggiorna(const Stima& s) override;
  bool elimina(std::int64_t id) override;
  bool ripristina(const Stima& s) override;
  std::optional<Stima> leggi(std::int64_t id) override;
  std::vector<Stima> elenco(std::string_view filtro, std::int64_t da, std::int64_t quanti) override;
  std::int64_t conta(std::string_view filtro) override;
  std::int64_t aggiungiPratica(pratica::Pratica& p) override;
  bool aggiornaPratica(const pratica::Pratica& p) override;
  std::optional<pratica::Pratica> leggiPratica(std::int64_t id) override;
  std::vector<pratica::Pratica> pratiche(std::string_view filtro) override;
  std::vector<Stima> stimeDellaPratica(std::int64_t id) override;

 private:
  Risposta esegui(std::string_view sql, const std::vector<Parametro>& parametri);
  // Whether a change may be tried; if not, `avviso` says again why.
  bool modificabile();

  std::string dove_;
  std::unique_ptr<Connessione> connessione_;
  bool scrive_;
  std::string avviso_;
  std::string avvisoFisso_;  // said again when a change is refused
};

// Brings the schema from its version to kVersioneSchema, one step after
// another in one transaction; false with the reason in `motivo` on failure.
// An archive already at kVersioneSchema is not touched.
bool aggiornaSchema(Connessione& c, std::string& motivo);

// The record as stored, and back; `id` is kept apart. A record of an
// earlier version, without the pratica's fields, reads back without them.
std::string inJson(const Stima& s);
std::optional<Stima> daJson(std::string_view json, std::int64_t id);
// The same for a pratica.
std::string inJson(const pratica::Pratica& p);
std::optional<pratica::Pratica> praticaDaJson(std::string_view json, std::int64_t id);

// What the filter searches in, lower-cased: the titles, the options'
// captions, the suppliers and the date as "19/12/2026", one per line.
std::string testoDiRicerca(const Stima& s);
// Lower case, also of accented letters.
std::string minuscolo(std::string_view testo);

// The URL as the user may see it: without the password.
std::string senzaPassword(std::string_view url);

// The SQLite engine behind `apri`; PostgreSQL's is a module of its own.
std::unique_ptr<Archivio> apriSqlite(const std::string& percorso);

}  // namespace sp::archivio
