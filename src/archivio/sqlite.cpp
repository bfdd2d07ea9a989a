// The SQLite engine: one file, its folder created at first use, WAL journal
// so that readers never wait, and a busy timeout so that two processes
// writing at once both succeed.
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "archivio/archivio_sql.h"
#include "archivio/testi.h"
#include "base/file_sicuro.h"

namespace sp::archivio {
namespace {

namespace fs = std::filesystem;

constexpr int kAttesaMs = 5000;
// Between two tries of what SQLite refuses at once while another holds it.
constexpr int kPausaMs = 20;

std::string motivo(sqlite3* db, int codice) {
  switch (codice & 0xff) {
    case SQLITE_FULL:
      return testo(Testo::MotivoDisco);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return testo(Testo::MotivoOccupato);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return testo(Testo::MotivoNonArchivio);
    default:
      break;
  }
  const int errore = db ? sqlite3_system_errno(db) : 0;
  if (errore != 0) return base::motivoInItaliano(errore);
  if ((codice & 0xff) == SQLITE_READONLY) return base::motivoInItaliano(EACCES);
  return testo(Testo::MotivoSqlite, {db ? sqlite3_errmsg(db) : sqlite3_errstr(codice)});
}

class ConnessioneSqlite final : public Connessione {
 public:
  explicit ConnessioneSqlite(sqlite3* db) : db_(db) {}
  ~ConnessioneSqlite() override {
    for (auto& [sql, istruzione] : preparate_)
      sqlite3_finalize(istruzione);
    sqlite3_close_v2(db_);
  }
  ConnessioneSqlite(const ConnessioneSqlite&) = delete;
  ConnessioneSqlite& operator=(const ConnessioneSqlite&) = delete;

  Motore motore() const override { return Motore::sqlite; }

  Risposta esegui(std::string_view sql, const std::vector<Parametro>& parametri) override {
    if (parametri.empty() && sql.find(';') != std::string_view::npos) return script(sql);
    Risposta r;
    sqlite3_stmt* istruzione = preparata(sql, r);
    if (!istruzione) return r;
    for (std::size_t i = 0; i < parametri.size(); ++i) {
      const int n = static_cast<int>(i + 1);
      if (const auto* intero = std::get_if<std::int64_t>(&parametri[i])) {
        sqlite3_bind_int64(istruzione, n, *intero);
      } else {
        const auto& t = std::get<std::string>(parametri[i]);
        sqlite3_bind_text(istruzione, n, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
      }
    }
    int codice;
    while ((codice = sqlite3_step(istruzione)) == SQLITE_ROW) {
      auto& riga = r.righe.emplace_back();
      const int colonne = sqlite3_column_count(istruzione);
      for (int c = 0; c < colonne; ++c) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(istruzione, c));
        riga.emplace_back(
            t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(istruzione, c)))
              : std::string());
      }
    }
    if (codice != SQLITE_DONE) fallita(r, codice);
    sqlite3_reset(istruzione);
    sqlite3_clear_bindings(istruzione);
    return r;
  }

  std::int64_t versione() override {
    const Risposta r = esegui("PRAGMA user_version", {});
    if (!r.ok || r.righe.empty()) return -1;
    return std::stoll(r.righe[0][0]);
  }
  bool scriviVersione(std::int64_t v) override {
    // A number of this program, never a user's text.
    return script("PRAGMA user_version = " + std::to_string(v) + ";").ok;
  }
  Risposta iniziaSchema() override { return esegui("BEGIN IMMEDIATE", {}); }

  sqlite3* db() const { return db_; }

 private:
  void fallita(Risposta& r, int codice) {
    r.ok = false;
    r.righe.clear();
    r.duplicato = codice == SQLITE_CONSTRAINT_PRIMARYKEY || codice == SQLITE_CONSTRAINT_UNIQUE;
    r.motivo = motivo(db_, codice);
  }

  sqlite3_stmt* preparata(std::string_view sql, Risposta& r) {
    const std::string chiave(sql);
    if (auto it = preparate_.find(chiave); it != preparate_.end()) return it->second;
    sqlite3_stmt* istruzione = nullptr;
    const int codice = sqlite3_prepare_v3(db_, chiave.c_str(), static_cast<int>(chiave.size()),
                                          SQLITE_PREPARE_PERSISTENT, &istruzione, nullptr);
    if (codice != SQLITE_OK) {
      fallita(r, codice);
      return nullptr;
    }
    preparate_.emplace(chiave, istruzione);
    return istruzione;
  }

  Risposta script(std::string_view sql) {
    Risposta r;
    const std::string testoSql(sql);
    char* errore = nullptr;
    const int codice = sqlite3_exec(db_, testoSql.c_str(), nullptr, nullptr, &errore);
    sqlite3_free(errore);
    if (codice != SQLITE_OK) fallita(r, sqlite3_extended_errcode(db_));
    return r;
  }

  sqlite3* db_;
  std::unordered_map<std::string, sqlite3_stmt*> preparate_;
};

struct Aperta {
  std::unique_ptr<ConnessioneSqlite> connessione;
  int codice = SQLITE_OK;
  std::string motivo;
};

Aperta apriFile(const std::string& percorso, int modo) {
  sqlite3* db = nullptr;
  const int codice = sqlite3_open_v2(percorso.c_str(), &db, modo, nullptr);
  Aperta a;
  if (codice != SQLITE_OK) {
    a.codice = codice;
    a.motivo = motivo(db, codice);
    sqlite3_close_v2(db);
    return a;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kAttesaMs);
  a.connessione = std::make_unique<ConnessioneSqlite>(db);
  return a;
}

// A URI for the file, with the characters a URI gives a meaning escaped.
std::string uri(const std::string& percorso, std::string_view opzioni) {
  std::string u = "file:";
  for (char c : percorso) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr char kCifre[] = "0123456789ABCDEF";
      u += '%';
      u += kCifre[(static_cast<unsigned char>(c) >> 4) & 0xf];
      u += kCifre[static_cast<unsigned char>(c) & 0xf];
    } else {
      u += c;
    }
  }
  return u + '?' + std::string(opzioni);
}

// The file opened only to read. In WAL mode a reader needs the shared-memory
// file beside it: where none can be made (a read-only disk), the file is read
// as one that nobody changes.
Aperta apriInLettura(const std::string& percorso) {
  Aperta a = apriFile(uri(percorso, "mode=ro"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  if (a.connessione && a.connessione->versione() < 0 &&
      (sqlite3_errcode(a.connessione->db()) & 0xff) == SQLITE_CANTOPEN) {
    a = apriFile(uri(percorso, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
  return a;
}

// The file, read only: what it holds is judged before anything writes to it.
enum class Stato { nuovo, buono, danneggiato, piuRecente };

Stato esamina(const std::string& percorso) {
  std::error_code e;
  if (!fs::exists(percorso, e) || fs::file_size(percorso, e) == 0) return Stato::nuovo;
  Aperta a = apriInLettura(percorso);
  if (!a.connessione) return a.codice == SQLITE_NOTADB ? Stato::danneggiato : Stato::buono;
  const std::int64_t v = a.connessione->versione();
  if (v < 0) {
    const int codice = sqlite3_errcode(a.connessione->db());
    return codice == SQLITE_NOTADB || codice == SQLITE_CORRUPT ? Stato::danneggiato : Stato::buono;
  }
  if (v > kVersioneSchema) return Stato::piuRecente;
  const Risposta r = a.connessione->esegui("PRAGMA quick_check", {});
  if (!r.ok) {
    const int codice = sqlite3_errcode(a.connessione->db()) & 0xff;
    return codice == SQLITE_BUSY || codice == SQLITE_LOCKED ? Stato::buono : Stato::danneggiato;
  }
  return r.righe.size() == 1 && r.righe[0] == std::vector<std::string>{"ok"} ? Stato::buono
                                                                             : Stato::danneggiato;
}

// An archive that is only read, saying why.
std::unique_ptr<Archivio> soloLettura(const std::string& percorso, Testo perche) {
  Aperta a = apriInLettura(percorso);
  if (!a.connessione) {
    return std::make_unique<ArchivioSql>(percorso, nullptr, false,
                                         testo(Testo::FileNonAperto, {percorso, a.motivo}));
  }
  return std::make_unique<ArchivioSql>(percorso, std::move(a.connessione), false,
                                       testo(perche, {percorso}));
}

// Moves the damaged file and its journals aside under one name:
// "archivio.sqlite.danneggiato-20261219-103105".
std::optional<std::string> mettiDaParte(const std::string& percorso, std::string& perche) {
  const std::time_t adesso = std::time(nullptr);
  std::tm locale{};
  localtime_r(&adesso, &locale);
  char data[32];
  std::strftime(data, sizeof data, "%Y%m%d-%H%M%S", &locale);
  std::string nuovo = percorso + ".danneggiato-" + data;
  std::error_code e;
  for (int n = 2; fs::exists(nuovo, e); ++n)
    nuovo = percorso + ".danneggiato-" + data + "-" + std::to_string(n);
  fs::rename(percorso, nuovo, e);
  if (e) {
    perche = base::motivoInItaliano(e.value());
    return std::nullopt;
  }
  for (const char* coda : {"-wal", "-shm", "-journal"})
    if (fs::exists(percorso + coda, e)) fs::rename(percorso + coda, nuovo + coda, e);
  return nuovo;
}

std::unique_ptr<Archivio> nessuno(const std::string& percorso, std::string avviso) {
  return std::make_unique<ArchivioSql>(percorso, nullptr, false, std::move(avviso));
}

}  // namespace

std::unique_ptr<Archivio> apriSqlite(const std::string& percorso) {
  // SQLite would take no name for a temporary file, gone at the end.
  if (percorso.empty())
    return nessuno(percorso, testo(Testo::FileNonAperto, {"", base::motivoInItaliano(ENOENT)}));
  const fs::path cartella = fs::path(percorso).parent_path();
  std::error_code e;
  if (!cartella.empty() && !fs::is_directory(cartella, e)) {
    fs::create_directories(cartella, e);
    if (e) {
      return nessuno(percorso, testo(Testo::CartellaNonCreata,
                                     {cartella.string(), base::motivoInItaliano(e.value())}));
    }
  }

  std::string avviso;
  switch (esamina(percorso)) {
    case Stato::piuRecente:
      return soloLettura(percorso, Testo::PiuRecente);
    case Stato::danneggiato: {
      std::string perche;
      const auto daParte = mettiDaParte(percorso, perche);
      if (!daParte)
        return nessuno(percorso, testo(Testo::DanneggiatoNonSpostato, {percorso, perche}));
      avviso = testo(Testo::Danneggiato, {percorso, *daParte});
      break;
    }
    case Stato::nuovo:
    case Stato::buono:
      break;
  }

  Aperta a = apriFile(percorso, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!a.connessione) {
    // SQLite tells the last of its tries (to read a file that is not there):
    // a folder that cannot be written says more.
    if (!fs::exists(percorso, e) && ::access(cartella.empty() ? "." : cartella.c_str(), W_OK) != 0)
      a.motivo = base::motivoInItaliano(errno);
    return nessuno(percorso, testo(Testo::FileNonAperto, {percorso, a.motivo}));
  }
  auto& c = *a.connessione;
  if (sqlite3_db_readonly(c.db(), "main") == 1) {
    a.connessione.reset();
    return soloLettura(percorso, Testo::SolaLettura);
  }
  // Each change is on disk, in the journal, before it returns. Turning a
  // file to WAL needs it alone, and SQLite answers busy at once, without its
  // wait, while another program is opening it too: it is asked again.
  Risposta modo;
  for (int prova = 0; prova * kPausaMs < kAttesaMs; ++prova) {
    modo = c.esegui("PRAGMA journal_mode = WAL", {});
    if (modo.ok || modo.motivo != testo(Testo::MotivoOccupato)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(kPausaMs));
  }
  if (!modo.ok) return nessuno(percorso, testo(Testo::FileNonAperto, {percorso, modo.motivo}));
  c.esegui("PRAGMA synchronous = FULL", {});
  std::string perche;
  if (!aggiornaSchema(c, perche))
    return nessuno(percorso, testo(Testo::ScritturaFallita, {percorso, perche}));
  return std::make_unique<ArchivioSql>(percorso, std::move(a.connessione), true, std::move(avviso));
}

}  // namespace sp::archivio
