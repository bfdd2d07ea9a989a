// archivio: the estimates kept, in SQLite on the desktop or PostgreSQL for an office.
//
// What the two engines have in common, under one archive: a connection runs
// one statement with its parameters bound (never text put into the SQL) and
// answers its rows as text, or the Italian reason it failed.
//
// The statements are written once with `?` for each parameter; a connection
// that numbers its parameters ($1, $2…) renumbers them (`numerati`).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sp::archivio {

using Parametro = std::variant<std::int64_t, std::string>;

struct Risposta {
  bool ok = true;
  std::vector<std::vector<std::string>> righe;
  std::string motivo;      // in Italian, when not ok
  bool duplicato = false;  // a key already taken
};

enum class Motore { sqlite, postgresql };

class Connessione {
 public:
  virtual ~Connessione() = default;
  virtual Motore motore() const = 0;
  virtual Risposta esegui(std::string_view sql, const std::vector<Parametro>& parametri) = 0;
  // The schema's version, 0 for an archive never written; -1 when unreadable.
  virtual std::int64_t versione() = 0;
  // Inside the schema's transaction.
  virtual bool scriviVersione(std::int64_t v) = 0;
  // Opens the transaction that changes the schema, taken before any other
  // writer can start one.
  virtual Risposta iniziaSchema() = 0;
};

// `sql` with each `?` outside quotes turned into $1, $2…
std::string numerati(std::string_view sql);

}  // namespace sp::archivio
