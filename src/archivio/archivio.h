// archivio: the estimates kept, in SQLite on the desktop or PostgreSQL for an office.
//
// The archive of estimates: every record priced, newest first, kept across
// sessions and shared by the processes that open the same archive.
//
// An archive is opened from a path (an SQLite file, created at first use with
// its folder) or a URL "postgresql://utente@host[:porta]/db". Opening never
// fails: an archive that cannot be kept still answers, keeps nothing and
// says why in one Italian line (`avviso`), and a program works on without it.
// A damaged file is renamed aside and a new one started; a file written by a
// newer version is read and never altered. Each change is one transaction.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archivio/stima.h"
#include "motore/pratica/dettagli.h"

namespace sp::archivio {

class Archivio {
 public:
  virtual ~Archivio() = default;

  // One Italian line for the user, empty while all is well: why estimates
  // are not kept, that a damaged archive was set aside, that a newer one is
  // only read. Each failed change replaces it with its reason.
  virtual const std::string& avviso() const = 0;
  // Whether changes are kept.
  virtual bool scrive() const = 0;
  // Where it is: the file's path, or the URL without a password.
  virtual const std::string& dove() const = 0;

  // Keeps a new record and gives it its id (set in `s` too); 0 when it could
  // not be kept (`avviso` says why).
  virtual std::int64_t aggiungi(Stima& s) = 0;
  // Replaces the record of id `s.id` (its quotes changed); false when not kept.
  virtual bool aggiorna(const Stima& s) = 0;
  // Removes a record; false when there is none of that id or it is not kept.
  virtual bool elimina(std::int64_t id) = 0;
  // Puts back a removed record under its own id (undoing `elimina`).
  virtual bool ripristina(const Stima& s) = 0;

  virtual std::optional<Stima> leggi(std::int64_t id) = 0;
  // The records that `filtro` selects, newest first (the highest `quando`,
  // then the highest id), from the `da`-th, at most `quanti`. A filter is
  // words separated by blanks, each found, without regard to case, in the
  // machine's titles, the options, the suppliers or the date as
  // "19/12/2026"; an empty filter selects all.
  virtual std::vector<Stima> elenco(std::string_view filtro, std::int64_t da,
                                    std::int64_t quanti) = 0;
  virtual std::int64_t conta(std::string_view filtro) = 0;

  // The grant dossiers: each kept with its own id, its records bound to it
  // by their `idPratica`.
  virtual std::int64_t aggiungiPratica(pratica::Pratica& p) = 0;
  virtual bool aggiornaPratica(const pratica::Pratica& p) = 0;
  virtual std::optional<pratica::Pratica> leggiPratica(std::int64_t id) = 0;
  // The pratiche whose applicant, tax code, technician, place, name or date
  // hold every word of `filtro`, the newest first.
  virtual std::vector<pratica::Pratica> pratiche(std::string_view filtro) = 0;
  // A pratica's records, in the order they were priced.
  virtual std::vector<Stima> stimeDellaPratica(std::int64_t id) = 0;
};

// The desktop's archive: $XDG_DATA_HOME/stimaprezzi/archivio.sqlite, with
// ~/.local/share for an unset or relative XDG_DATA_HOME.
std::string percorsoPredefinito();

// An archive that lives in memory and ends with the process: for a program
// that keeps nothing, and while the desktop's archive is not yet open.
inline constexpr std::string_view kInMemoria = ":memory:";

// Opens the archive at a path, a postgresql:// URL or kInMemoria; never null.
std::unique_ptr<Archivio> apri(std::string_view dove);

}  // namespace sp::archivio
