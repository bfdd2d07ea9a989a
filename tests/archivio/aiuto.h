// The archive's tests: sample records, and a fresh archive on each engine,
// an SQLite file in a folder of its own or a database of its own on the
// throwaway PostgreSQL server that the CTest fixture starts.
#pragma once

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "archivio/archivio.h"
#include "archivio/stima.h"

namespace sp::archivio::prova {

namespace fs = std::filesystem;

inline std::string contenuto(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream t;
  t << in.rdbuf();
  return t.str();
}

// The i-th of a run of records: every field filled, each record its own.
inline Stima esempio(int i, std::string quando = "2026-12-19 10:31:05") {
  Stima s;
  s.quando = std::move(quando);
  s.percorso = {"Trattori", "Trattrici a ruote", "Standard " + std::to_string(i)};
  s.indici = {0, 1, i};
  s.opzioni = {{"RadioStandard", "Standard"}, {"radiocabina", "Con cabina"}};
  s.valori = {{"Potenza CV", std::to_string(80 + i), 80.0 + i, "Valori ammessi: da 41 a 170"}};
  s.listino = 84952.0 + i / 8.0;
  s.riferimento = s.listino * 0.8;
  s.preventivi[0] = {"Rossi & figli", "48.500,50"};
  s.preventivi[1] = {"Bianchi", std::to_string(51000 + i)};
  s.versione = "1.0.0";
  return s;
}

// The server's URL, from the file the fixture wrote; empty when none.
inline std::string urlServer() {
  const char* file = std::getenv("STIMAPREZZI_POSTGRESQL");
  if (!file) return {};
  std::string url;
  std::ifstream(file) >> url;
  return url;
}

// Runs one statement on the server's database `db`; its first value.
inline std::string sulServer(const std::string& url, const std::string& sql) {
  PGconn* c = PQconnectdb(url.c_str());
  std::string valore;
  if (PQstatus(c) == CONNECTION_OK) {
    PGresult* r = PQexec(c, sql.c_str());
    const auto stato = PQresultStatus(r);
    if (stato != PGRES_TUPLES_OK && stato != PGRES_COMMAND_OK)
      ADD_FAILURE() << sql << ": " << PQresultErrorMessage(r);
    else if (PQntuples(r) > 0)
      valore = PQgetvalue(r, 0, 0);
    PQclear(r);
  } else {
    ADD_FAILURE() << url << ": " << PQerrorMessage(c);
  }
  PQfinish(c);
  return valore;
}

// An archive that each test has to itself.
class Sqlite {
 public:
  Sqlite() {
    cartella_ = fs::temp_directory_path() /
                ("archivio_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(cartella_);
    fs::create_directories(cartella_);
  }
  ~Sqlite() {
    std::error_code e;
    fs::remove_all(cartella_, e);
  }
  Sqlite(const Sqlite&) = delete;
  Sqlite& operator=(const Sqlite&) = delete;

  std::string dove() const { return (cartella_ / "archivio.sqlite").string(); }
  const fs::path& cartella() const { return cartella_; }

 private:
  fs::path cartella_;
};

class Postgresql {
 public:
  Postgresql() {
    server_ = urlServer();
    if (server_.empty()) {
      ADD_FAILURE() << "No PostgreSQL server: STIMAPREZZI_POSTGRESQL names no URL file (the "
                       "CTest fixture starts one)";
      return;
    }
    static int n = 0;
    nome_ = "prova_" + std::to_string(::getpid()) + "_" + std::to_string(++n);
    sulServer(server_, "CREATE DATABASE " + nome_);
  }
  ~Postgresql() {
    if (!nome_.empty()) sulServer(server_, "DROP DATABASE IF EXISTS " + nome_ + " WITH (FORCE)");
  }
  Postgresql(const Postgresql&) = delete;
  Postgresql& operator=(const Postgresql&) = delete;

  // postgresql://prova@127.0.0.1:PORT/prova_…
  std::string dove() const { return server_.substr(0, server_.rfind('/') + 1) + nome_; }

 private:
  std::string server_;
  std::string nome_;
};

}  // namespace sp::archivio::prova
