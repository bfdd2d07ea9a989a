// The PostgreSQL engine, through libpq, as a module the program loads: every parameter is bound
// ($1, $2…), the schema's version is kept in a one-row table, and a server that cannot be reached
// leaves an archive that keeps nothing and says why.
#include <libpq-fe.h>

#include <array>
#include <utility>

#include "archivio/archivio_sql.h"
#include "archivio/testi.h"

namespace sp::archivio {
namespace {

// Taken by the transaction that changes the schema, so that two programs
// starting on a new database do not both create it.
constexpr std::string_view kBloccoSchema = "SELECT pg_advisory_xact_lock(7415001)";

// Null counts as empty text. libpq ends its messages with a newline, so a one-line message loses
// it here too: "a\nb" becomes "a".
std::string primaRiga(const char* t) {
  std::string s = t ? t : "";
  if (const auto a = s.find('\n'); a != std::string::npos) s.erase(a);
  return s;
}

// Why the connection failed, in Italian where libpq's message says.
std::string motivoConnessione(const std::string& messaggio) {
  // Matches fragments of libpq's English wording, and the first match wins. A message such as
  // `role "x" does not exist` names no database, so it falls through to the general reason, which
  // quotes its first line.
  const auto contiene = [&](std::string_view parte) {
    return messaggio.find(parte) != std::string::npos;
  };
  if (contiene("Connection refused")) return testo(Testo::MotivoRifiutata);
  if (contiene("could not translate host name") || contiene("Name or service not known"))
    return testo(Testo::MotivoHostSconosciuto);
  if (contiene("timeout expired") || contiene("timed out")) return testo(Testo::MotivoTempoScaduto);
  if (contiene("authentication failed") || contiene("password")) {
    return testo(Testo::MotivoAutenticazione);
  }
  if (contiene("does not exist") && contiene("database"))
    return testo(Testo::MotivoDatabaseInesistente);
  if (contiene("invalid URI") || contiene("invalid connection option") || contiene("invalid port"))
    return testo(Testo::MotivoIndirizzo);
  return testo(Testo::MotivoServer, {primaRiga(messaggio.c_str())});
}

class ConnessionePostgresql final : public Connessione {
 public:
  // Takes over `c`: the destructor closes it, so nobody else may call PQfinish on it. Copying is
  // deleted because two owners would close it twice.
  explicit ConnessionePostgresql(PGconn* c) : c_(c) {}
  ~ConnessionePostgresql() override { PQfinish(c_); }
  ConnessionePostgresql(const ConnessionePostgresql&) = delete;
  ConnessionePostgresql& operator=(const ConnessionePostgresql&) = delete;

  Motore motore() const override { return Motore::postgresql; }

  // An error in the SQL leaves the connection good and is returned as it is; only a lost
  // connection leads to the second try. If reconnecting fails, the caller gets the first failure.
  Risposta esegui(std::string_view sql, const std::vector<Parametro>& parametri) override {
    Risposta r = unaVolta(sql, parametri);
    // A server restarted meanwhile: connect again, once.
    if (!r.ok && PQstatus(c_) == CONNECTION_BAD) {
      PQreset(c_);
      if (PQstatus(c_) == CONNECTION_OK) r = unaVolta(sql, parametri);
    }
    return r;
  }

  std::int64_t versione() override {
    // The catalogue as a query sees it now, not as the connection cached it.
    const Risposta c = esegui(
        "SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_tables WHERE schemaname = current_schema() "
        "AND tablename = 'versione')",
        {});
    // -1 means the question could not be answered, which must stay distinct from 0, a database
    // without the table.
    if (!c.ok || c.righe.empty()) return -1;
    // Results arrive in text format, where a true boolean is "t".
    if (c.righe[0][0] != "t") return 0;
    const Risposta r = esegui("SELECT numero FROM versione", {});
    // Exactly one row is expected; an empty table or several rows count as unreadable.
    if (!r.ok || r.righe.size() != 1) return -1;
    return std::stoll(r.righe[0][0]);
  }
  bool scriviVersione(std::int64_t v) override {
    // Changes the row already there and does not insert one, so the schema's steps must have
    // created it.
    return esegui("UPDATE versione SET numero = ?", {v}).ok;
  }
  Risposta iniziaSchema() override {
    Risposta r = esegui("BEGIN", {});
    if (!r.ok) return r;
    // The lock belongs to the transaction and is released by its commit or rollback, so it has to
    // be taken after BEGIN. On success the transaction stays open for the caller to end.
    r = esegui(kBloccoSchema, {});
    // Without this the connection would stay inside a failed transaction and refuse the statements
    // that follow.
    if (!r.ok) esegui("ROLLBACK", {});
    return r;
  }

  PGconn* c() const { return c_; }

 private:
  // One try, without reconnecting. Everything is copied out of the libpq result into the answer
  // before the result is freed.
  Risposta unaVolta(std::string_view sql, const std::vector<Parametro>& parametri) {
    PGresult* res;
    // PQexec accepts several statements separated by semicolons, PQexecParams only one. A script
    // must therefore come without parameters, and its text is sent without renumbering any `?`.
    if (parametri.empty()) {
      res = PQexec(c_, std::string(sql).c_str());
    } else {
      // Holds the texts that `valori` points into. The pointers are taken only once this vector is
      // complete, and it must live until the call returns.
      std::vector<std::string> testi;
      testi.reserve(parametri.size());
      for (const auto& p : parametri)
        testi.push_back(std::holds_alternative<std::int64_t>(p)
                            ? std::to_string(std::get<std::int64_t>(p))
                            : std::get<std::string>(p));
      std::vector<const char*> valori;
      for (const auto& t : testi)
        valori.push_back(t.c_str());
      // Values travel as text with no types given, so the server infers each type from the
      // statement: the integer 42 is sent as "42".
      res = PQexecParams(c_, numerati(sql).c_str(), static_cast<int>(valori.size()), nullptr,
                         valori.data(), nullptr, nullptr, 0);
    }
    Risposta r;
    // A null result, as when libpq cannot send the statement, reads as a fatal error and takes the
    // failure branch, where each use of `res` allows for null.
    const ExecStatusType stato = PQresultStatus(res);
    if (stato == PGRES_TUPLES_OK || stato == PGRES_COMMAND_OK) {
      // A command that returns no rows gives 0 here and leaves `righe` empty. An SQL NULL becomes
      // an empty text, not distinguishable from one.
      const int righe = PQntuples(res);
      const int colonne = PQnfields(res);
      r.righe.resize(static_cast<std::size_t>(righe));
      for (int i = 0; i < righe; ++i)
        for (int k = 0; k < colonne; ++k)
          r.righe[static_cast<std::size_t>(i)].emplace_back(
              PQgetvalue(res, i, k), static_cast<std::size_t>(PQgetlength(res, i, k)));
    } else {
      r.ok = false;
      // The SQLSTATE code does not change with the server's language, unlike the message. It is
      // empty when the failure came from libpq itself.
      const std::string codice = res ? primaRiga(PQresultErrorField(res, PG_DIAG_SQLSTATE)) : "";
      r.duplicato = codice == "23505";
      if (codice == "53100") {
        r.motivo = testo(Testo::MotivoDisco);
      } else if (PQstatus(c_) == CONNECTION_BAD) {
        r.motivo = motivoConnessione(PQerrorMessage(c_));
      } else {
        // The primary message lacks the severity prefix and the detail lines; the connection's own
        // message stands in when there is none.
        const char* primo = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        r.motivo = testo(Testo::MotivoServer, {primaRiga(primo ? primo : PQerrorMessage(c_))});
      }
    }
    PQclear(res);
    return r;
  }

  PGconn* c_;
};

// "host:porta" of the URL, for a message.
std::string server(PGconn* c, std::string_view url) {
  // Gives "ufficio:5432" for host "ufficio" and port "5432". When libpq knows no host, as with a
  // URL it could not parse, the URL without its password is shown.
  const char* host = c ? PQhost(c) : nullptr;
  const char* porta = c ? PQport(c) : nullptr;
  if (host && host[0] != '\0')
    return std::string(host) + (porta && porta[0] != '\0' ? std::string(":") + porta : "");
  return senzaPassword(url);
}

}  // namespace

namespace {

// Each way out returns an archive, never null. One that could not be connected or brought to the
// current schema has no connection and carries the reason.
std::unique_ptr<Archivio> apriServer(std::string_view url) {
  const std::string dove = senzaPassword(url);
  // libpq needs a terminated string, which a string_view does not promise; this copy must outlive
  // the connecting call.
  const std::string testoUrl(url);
  // Keys and values pair by position and end at the null. The final argument 1 makes libpq expand
  // the URL given as dbname; the later entries override the same settings in the URL.
  const std::array<const char*, 5> chiavi{"dbname", "connect_timeout", "application_name",
                                          "client_encoding", nullptr};
  const std::array<const char*, 5> valori{testoUrl.c_str(), "5", "stimaprezzi", "UTF8", nullptr};
  PGconn* c = PQconnectdbParams(chiavi.data(), valori.data(), 1);
  if (!c || PQstatus(c) != CONNECTION_OK) {
    std::string avviso = testo(Testo::ServerIrraggiungibile,
                               {server(c, url), motivoConnessione(c ? PQerrorMessage(c) : "")});
    // Comes after the notice is built, because the host and the error text are read from `c`.
    PQfinish(c);
    return std::make_unique<ArchivioSql>(dove, nullptr, false, std::move(avviso));
  }
  // From here the object owns `c`, and the returns below close it by destruction or pass it on to
  // the archive.
  auto connessione = std::make_unique<ConnessionePostgresql>(c);
  // Notices (a table already there) are not the user's concern.
  PQsetNoticeProcessor(
      c, [](void*, const char*) {}, nullptr);
  // Read before the schema is touched, so that a newer database is recognised and left as it is.
  const std::int64_t v = connessione->versione();
  if (v > kVersioneSchema) {
    // The server itself then refuses writes in this session, besides the archive's own `scrive`
    // being false.
    connessione->esegui("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY", {});
    return std::make_unique<ArchivioSql>(dove, std::move(connessione), false,
                                         testo(Testo::PiuRecente, {dove}));
  }
  std::string perche;
  if (!aggiornaSchema(*connessione, perche))
    return std::make_unique<ArchivioSql>(dove, nullptr, false,
                                         testo(Testo::ScritturaFallita, {dove, perche}));
  return std::make_unique<ArchivioSql>(dove, std::move(connessione), true, std::string());
}

}  // namespace

}  // namespace sp::archivio

// What the module gives the program: the archive at `url`, owned by the
// caller.
extern "C" sp::archivio::Archivio* stimaprezzi_apri_postgresql(const char* url,
                                                               std::size_t lunghezza) {
  // The signature must match the `Apri` type in archivio.cpp, since the pointer found by dlsym is
  // cast without a check. The length is passed because the text need not be terminated.
  return sp::archivio::apriServer(std::string_view(url, lunghezza)).release();
}
