// The archive of estimates on 100,000 records (goals: a record kept in under
// 1 ms, the first screen of 50 rows, a search and a pratica of 20 machines
// opened, each in under 50 ms), and
// the check of a file's soundness on opening, quick against full.
//
// SQLite on a file in the temporary folder; PostgreSQL too when
// STIMAPREZZI_POSTGRESQL_URL names a database to fill (it is emptied), e.g.
// one of the server that tests/archivio/postgresql.sh starts.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "archivio/archivio.h"
#include "archivio/archivio_sql.h"

namespace {

namespace fs = std::filesystem;
using sp::archivio::Archivio;
using sp::archivio::Stima;

constexpr int kStime = 100'000;

constexpr std::array<std::array<const char*, 3>, 6> kMacchine{{
    {"Trattori", "Trattrici a ruote", "Standard"},
    {"Trattori", "Trattrici a cingoli", ""},
    {"Macchine per la raccolta", "Mietitrebbie", "Con testata"},
    {"Macchine per la fienagione", "Falciatrici", "Rotative"},
    {"Macchine operatrici", "Erpici", "Rotanti"},
    {"Macchine forestali", "Pinze per tronchi", ""},
}};
constexpr std::array<const char*, 8> kFornitori{"Rossi & figli",         "Bianchi", "Verdi srl",
                                                "Società Agricola Nèri", "Gialli",  "Ferri",
                                                "Agrimacchine",          "Colombo"};

// The i-th record: a machine, two suppliers, a date in the year.
Stima stima(int i) {
  Stima s;
  // Kept as they are priced: one every five minutes from 1 January 2026.
  const std::time_t t = 1767225600 + static_cast<std::time_t>(i) * 300;
  std::tm ora{};
  gmtime_r(&t, &ora);
  char quando[32];
  std::strftime(quando, sizeof quando, "%Y-%m-%d %H:%M:%S", &ora);
  s.quando = quando;
  const auto& m = kMacchine[static_cast<std::size_t>(i) % kMacchine.size()];
  s.percorso = {m[0], m[1], m[2]};
  s.indici = {i % 5, i % 7, i % 3};
  s.opzioni = {{"RadioStandard", "Standard"}, {"radiocabina", "Con cabina"}};
  s.valori = {
      {"Potenza CV", std::to_string(80 + i % 90), 80.0 + i % 90, "Valori ammessi: da 41 a 170"}};
  s.listino = 50000.0 + i % 1000 * 37.5;
  s.riferimento = s.listino * 0.8;
  s.preventivi[0] = {kFornitori[static_cast<std::size_t>(i) % kFornitori.size()], "48.500,50"};
  s.preventivi[1] = {kFornitori[static_cast<std::size_t>(i / 8) % kFornitori.size()], "51.000"};
  s.versione = "1.0.0";
  return s;
}

fs::path percorsoDelFile() {
  return fs::temp_directory_path() / ("archivio_bench_" + std::to_string(::getpid()) + ".sqlite");
}

// A file of kStime records, filled once in one transaction beside the
// archive's own writes, with the archive's own rows.
const std::string& fileSqlite() {
  static const std::string percorso = [] {
    const fs::path p = percorsoDelFile();
    fs::remove(p);
    sp::archivio::apri(p.string());  // the schema
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO stime (quando, cerca, dati) VALUES (?, ?, ?)", -1, &s,
                       nullptr);
    for (int i = 0; i < kStime; ++i) {
      const Stima st = stima(i);
      const std::string cerca = sp::archivio::testoDiRicerca(st), dati = sp::archivio::inJson(st);
      sqlite3_bind_text(s, 1, st.quando.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 2, cerca.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, dati.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return p.string();
  }();
  return percorso;
}

// The same records in the database of STIMAPREZZI_POSTGRESQL_URL; empty
// without one.
const std::string& databasePostgresql() {
  static const std::string url = []() -> std::string {
    const char* u = std::getenv("STIMAPREZZI_POSTGRESQL_URL");
    if (!u) return {};
    PGconn* c = PQconnectdb(u);
    PQclear(PQexec(c, "DROP TABLE IF EXISTS stime, versione"));
    sp::archivio::apri(u);  // the schema
    PQclear(PQexec(c, "BEGIN"));
    for (int i = 0; i < kStime; ++i) {
      const Stima st = stima(i);
      const std::string cerca = sp::archivio::testoDiRicerca(st), dati = sp::archivio::inJson(st);
      const char* valori[] = {st.quando.c_str(), cerca.c_str(), dati.c_str()};
      PQclear(PQexecParams(c, "INSERT INTO stime (quando, cerca, dati) VALUES ($1, $2, $3)", 3,
                           nullptr, valori, nullptr, nullptr, 0));
    }
    PQclear(PQexec(c, "COMMIT"));
    PQclear(PQexec(c, "VACUUM ANALYZE stime"));
    PQfinish(c);
    return u;
  }();
  return url;
}

std::string dove(int motore) {
  return motore == 0 ? fileSqlite() : databasePostgresql();
}

std::unique_ptr<Archivio> aperto(benchmark::State& state) {
  const std::string d = dove(static_cast<int>(state.range(0)));
  if (d.empty()) {
    state.SkipWithError("STIMAPREZZI_POSTGRESQL_URL names no database");
    return nullptr;
  }
  auto a = sp::archivio::apri(d);
  if (!a->scrive() || a->conta("") < kStime) state.SkipWithError(a->avviso().c_str());
  return a;
}

void BM_aggiungi(benchmark::State& state) {
  auto a = aperto(state);
  if (!a) return;
  int i = 0;
  std::vector<std::int64_t> aggiunte;
  for (auto _ : state) {
    Stima s = stima(i++);
    aggiunte.push_back(a->aggiungi(s));
  }
  for (auto id : aggiunte)
    a->elimina(id);  // after the timed loop
}
BENCHMARK(BM_aggiungi)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_prima_schermata(benchmark::State& state) {
  auto a = aperto(state);
  if (!a) return;
  for (auto _ : state) {
    auto righe = a->elenco("", 0, 50);
    auto quante = a->conta("");
    benchmark::DoNotOptimize(righe.data());
    benchmark::DoNotOptimize(quante);
  }
}
BENCHMARK(BM_prima_schermata)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first screen of a search and its count: a word in one record in 8, two
// words, a word in none.
void BM_ricerca(benchmark::State& state, const char* filtro) {
  auto a = aperto(state);
  if (!a) return;
  for (auto _ : state) {
    auto righe = a->elenco(filtro, 0, 50);
    auto quante = a->conta(filtro);
    benchmark::DoNotOptimize(righe.data());
    benchmark::DoNotOptimize(quante);
  }
}
BENCHMARK_CAPTURE(BM_ricerca, un_fornitore, "nèri")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ricerca, macchina_e_data, "falciatrici 05/2026")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ricerca, nessuna, "mietitrebbia")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// Opening a pratica of 20 machines among the 100,000 records (goal: under
// 50 ms): the pratica, then its records with each quote's details.
void BM_apri_pratica(benchmark::State& state) {
  auto a = aperto(state);
  if (!a) return;
  sp::pratica::Pratica p;
  sp::pratica::imposta(p, "richiedente", "Azienda agricola Rossi");
  sp::pratica::imposta(p, "codice", "RSSMRA80A01H501U");
  if (a->aggiungiPratica(p) == 0) {
    state.SkipWithError("the pratica was not kept");
    return;
  }
  std::vector<std::int64_t> aggiunte;
  for (int i = 0; i < 20; ++i) {
    Stima s = stima(kStime + i);
    s.idPratica = p.id;
    s.dossier.descrizione = "Trattore a quattro ruote motrici, cabina, caricatore frontale";
    for (auto& d : s.dossier.dettagli) {
      sp::pratica::imposta(d, "piva", "01234567897");
      sp::pratica::imposta(d, "data", "01/12/2026");
      sp::pratica::imposta(d, "validita", "60");
      sp::pratica::imposta(d, "consegna", "30 giorni dall'ordine");
    }
    aggiunte.push_back(a->aggiungi(s));
  }
  for (auto _ : state) {
    auto letta = a->leggiPratica(p.id);
    auto macchine = a->stimeDellaPratica(p.id);
    benchmark::DoNotOptimize(letta);
    benchmark::DoNotOptimize(macchine.data());
  }
  for (auto id : aggiunte)
    a->elimina(id);  // after the timed loop
}
BENCHMARK(BM_apri_pratica)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Opening the SQLite file, with its quick check, against the full check.
void BM_apertura(benchmark::State& state) {
  const std::string& p = fileSqlite();
  for (auto _ : state)
    benchmark::DoNotOptimize(sp::archivio::apri(p));
}
BENCHMARK(BM_apertura)->Unit(benchmark::kMillisecond);

void BM_controllo(benchmark::State& state, const char* pragma) {
  const std::string& p = fileSqlite();
  sqlite3* db = nullptr;
  sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  for (auto _ : state)
    sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}
BENCHMARK_CAPTURE(BM_controllo, quick_check, "PRAGMA quick_check")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_controllo, integrity_check, "PRAGMA integrity_check")
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The file is removed, with its journals, once the benchmarks have run.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char* coda : {"", "-wal", "-shm"}) {
    std::error_code e;
    fs::remove(percorsoDelFile().string() + coda, e);
  }
  return 0;
}
