// The SQLite archive's file: where it is, its schema's versions, and every
// condition that keeps it from writing: a damaged file set aside, a newer one
// only read, a folder that cannot be made or written, a full disk.
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <regex>

#include "aiuto.h"
#include "archivio/archivio.h"

namespace sp::archivio {
namespace {

using prova::contenuto;
using prova::esempio;
namespace fs = std::filesystem;

// One statement on the file, as another program would run it.
std::string sqlDiretto(const std::string& percorso, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string valore;
  EXPECT_EQ(sqlite3_open(percorso.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  int codice;
  while ((codice = sqlite3_step(s)) == SQLITE_ROW)
    if (valore.empty() && sqlite3_column_text(s, 0))
      valore = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  EXPECT_EQ(codice, SQLITE_DONE) << sql << ": " << sqlite3_errmsg(db);
  sqlite3_finalize(s);
  sqlite3_close(db);
  return valore;
}

class ArchivioSqlite : public ::testing::Test {
 protected:
  // An archive written by this program, closed.
  void scritto(int quante) {
    auto a = apri(file.dove());
    ASSERT_TRUE(a->scrive()) << a->avviso();
    for (int i = 0; i < quante; ++i) {
      Stima s = esempio(i);
      ASSERT_GT(a->aggiungi(s), 0);
    }
  }
  // A disk of its own: a tmpfs of `dimensione` on the test's folder, in this
  // test's own mount namespace. False where mounting is not allowed (not root).
  bool unDisco(const std::string& dimensione) {
    montato =
        ::unshare(CLONE_NEWNS) == 0 &&
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        ::mount("tmpfs", file.cartella().c_str(), "tmpfs", 0, ("size=" + dimensione).c_str()) == 0;
    return montato;
  }
  void TearDown() override {
    if (montato) ::umount2(file.cartella().c_str(), MNT_DETACH);
  }
  prova::Sqlite file;
  bool montato = false;
};

TEST(PercorsoPredefinito, FollowsXdgDataHomeOnlyWhenAbsolute) {
  const char* vecchioXdg = std::getenv("XDG_DATA_HOME");
  const std::string xdg = vecchioXdg ? vecchioXdg : "";
  const std::string casa = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", "/home/mario", 1);
  const struct {
    const char* xdg;
    const char* atteso;
  } casi[] = {
      {"/dati/mario", "/dati/mario/stimaprezzi/archivio.sqlite"},
      {"dati/relativi", "/home/mario/.local/share/stimaprezzi/archivio.sqlite"},
      {"", "/home/mario/.local/share/stimaprezzi/archivio.sqlite"},
      {nullptr, "/home/mario/.local/share/stimaprezzi/archivio.sqlite"},
  };
  for (const auto& c : casi) {
    if (c.xdg)
      ::setenv("XDG_DATA_HOME", c.xdg, 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(percorsoPredefinito(), c.atteso) << (c.xdg ? c.xdg : "(unset)");
  }
  if (vecchioXdg)
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", casa.c_str(), 1);
}

TEST_F(ArchivioSqlite, CreatesItsFolderAndFileAtFirstUse) {
  const fs::path dove = file.cartella() / "dati" / "stimaprezzi" / "archivio.sqlite";
  auto a = apri(dove.string());
  EXPECT_TRUE(a->scrive()) << a->avviso();
  EXPECT_EQ(a->avviso(), "");
  EXPECT_EQ(a->dove(), dove.string());
  EXPECT_TRUE(fs::is_regular_file(dove));
  Stima s = esempio(1);
  EXPECT_GT(a->aggiungi(s), 0);
  a.reset();
  EXPECT_EQ(sqlDiretto(dove.string(), "PRAGMA journal_mode"), "wal");
}

// A file at each version before this program's, as that version left it.
// Version 0 is a file that holds nothing yet; a later version adds a row.
const std::vector<std::function<void(const std::string&)>> kVersioniPrecedenti = {
    [](const std::string& p) { std::ofstream{p}; },
    [](const std::string& p) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
      EXPECT_EQ(sqlite3_exec(db, prova::kSchemaVersione1Sqlite, nullptr, nullptr, nullptr),
                SQLITE_OK);
      EXPECT_EQ(sqlite3_exec(db, prova::kStimaVersione1, nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    },
};

TEST_F(ArchivioSqlite, EveryEarlierVersionIsBroughtUpToDate) {
  for (std::size_t v = 0; v < kVersioniPrecedenti.size(); ++v) {
    SCOPED_TRACE("from version " + std::to_string(v));
    fs::remove(file.dove());
    kVersioniPrecedenti[v](file.dove());
    {
      auto a = apri(file.dove());
      EXPECT_EQ(a->avviso(), "");
      // What the earlier version kept reads as it was, in no pratica.
      if (v >= 1) {
        EXPECT_EQ(a->leggi(1), prova::stimaVersione1());
      }
      Stima s = esempio(1);
      s.idPratica = 1;
      s.dossier.descrizione = "Trattore con caricatore";
      ASSERT_GT(a->aggiungi(s), 0) << a->avviso();
      EXPECT_EQ(a->leggi(s.id), s);
      EXPECT_EQ(a->stimeDellaPratica(1), std::vector<Stima>{s});
    }
    EXPECT_EQ(sqlDiretto(file.dove(), "PRAGMA user_version"),
              std::to_string(kVersioniPrecedenti.size()));
  }
}

TEST_F(ArchivioSqlite, AnArchiveOfThisVersionIsOpenedAsItIs) {
  scritto(3);
  const std::string prima = contenuto(file.dove());
  auto a = apri(file.dove());
  EXPECT_EQ(a->avviso(), "");
  EXPECT_EQ(a->conta(""), 3);
  a.reset();
  EXPECT_EQ(contenuto(file.dove()), prima);
}

TEST_F(ArchivioSqlite, ANewerArchiveIsReadAndNeverAltered) {
  scritto(2);
  sqlDiretto(file.dove(), "PRAGMA user_version = 3");
  const std::string prima = contenuto(file.dove());
  {
    auto a = apri(file.dove());
    const std::string atteso = "L'archivio \u00ab" + file.dove() +
                               "\u00bb \u00e8 di una versione pi\u00f9 recente del programma: "
                               "lo leggo senza modificarlo.";
    EXPECT_EQ(a->avviso(), atteso);
    EXPECT_FALSE(a->scrive());
    const auto stime = a->elenco("", 0, 10);
    ASSERT_EQ(stime.size(), 2u);
    EXPECT_EQ(a->conta("trattori"), 2);
    Stima s = esempio(5);
    EXPECT_EQ(a->aggiungi(s), 0);
    Stima cambiata = stime[0];
    cambiata.preventivi[0].fornitore = "Altri";
    EXPECT_FALSE(a->aggiorna(cambiata));
    EXPECT_FALSE(a->elimina(stime[1].id));
    EXPECT_FALSE(a->ripristina(stime[1]));
    EXPECT_EQ(a->avviso(), atteso);
    EXPECT_EQ(a->leggi(stime[0].id), stime[0]);
  }
  EXPECT_EQ(contenuto(file.dove()), prima);
  EXPECT_FALSE(fs::exists(file.dove() + "-wal") && fs::file_size(file.dove() + "-wal") > 0);
}

// A file that SQLite cannot use as it is: set aside whole, and a new one started.
TEST_F(ArchivioSqlite, ADamagedFileIsSetAsideAndANewOneStarted) {
  const struct {
    const char* caso;
    std::function<void(const std::string&)> guasta;
  } casi[] = {
      {"not a database", [](const std::string& p) { std::ofstream(p) << "stime del 2026\n"; }},
      {"a page overwritten",
       [](const std::string& p) {
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(3 * 4096);  // the fourth page, from its header
         for (int i = 0; i < 2000; ++i)
           f.put(static_cast<char>(i * 37));
       }},
      {"cut short", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) - 1500); }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    fs::remove_all(file.cartella());
    fs::create_directories(file.cartella());
    scritto(300);
    c.guasta(file.dove());
    const std::string guasto = contenuto(file.dove());

    auto a = apri(file.dove());
    EXPECT_TRUE(a->scrive());
    // Its journals, if any, go along with it, named after it.
    std::vector<fs::path> daParte;
    const std::regex nome(R"(archivio\.sqlite\.danneggiato-\d{8}-\d{6})");
    for (const auto& voce : fs::directory_iterator(file.cartella()))
      if (std::regex_match(voce.path().filename().string(), nome)) daParte.push_back(voce.path());
    ASSERT_EQ(daParte.size(), 1u) << a->avviso();
    EXPECT_EQ(contenuto(daParte[0]), guasto);
    EXPECT_EQ(a->avviso(), "L'archivio \u00ab" + file.dove() +
                               "\u00bb era danneggiato: l'ho messo da parte come \u00ab" +
                               daParte[0].string() + "\u00bb e ne ho iniziato uno nuovo.");
    EXPECT_EQ(a->conta(""), 0);
    Stima s = esempio(1);
    EXPECT_GT(a->aggiungi(s), 0);
    EXPECT_EQ(a->leggi(s.id), s);
  }
}

// Places where nothing can be written, even by root: below a regular file,
// and in /proc.
TEST_F(ArchivioSqlite, WhereNothingCanBeWrittenItSaysWhyAndKeepsNothing) {
  std::ofstream(file.cartella() / "un-file") << "x";
  const struct {
    std::string dove;
    std::string cartella;  // named by the message
    std::string motivo;
  } casi[] = {
      {(file.cartella() / "un-file" / "stimaprezzi" / "archivio.sqlite").string(),
       (file.cartella() / "un-file" / "stimaprezzi").string(),
       "un elemento del percorso non \u00e8 una cartella"},
      {"/proc/stimaprezzi/archivio.sqlite", "/proc/stimaprezzi", "file o cartella inesistente"},
      {"/proc/self/archivio.sqlite", "/proc/self/archivio.sqlite", "operazione non permessa"},
      {"", "", "file o cartella inesistente"},  // no name at all
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.dove);
    auto a = apri(c.dove);
    EXPECT_FALSE(a->scrive());
    EXPECT_TRUE(a->avviso().starts_with("Le stime non vengono conservate: ")) << a->avviso();
    EXPECT_NE(a->avviso().find("\u00ab" + c.cartella + "\u00bb"), std::string::npos) << a->avviso();
    EXPECT_TRUE(a->avviso().ends_with(" (" + c.motivo + ").")) << a->avviso();
    const std::string avviso = a->avviso();
    Stima s = esempio(1);
    EXPECT_EQ(a->aggiungi(s), 0);
    EXPECT_EQ(s.id, 0);
    EXPECT_FALSE(a->elimina(1));
    EXPECT_EQ(a->conta(""), 0);
    EXPECT_TRUE(a->elenco("", 0, 10).empty());
    EXPECT_EQ(a->avviso(), avviso);
  }
}

TEST_F(ArchivioSqlite, AFullDiskSaysSoLosesNothingKeptBeforeAndWritesAgainOnceFreed) {
  if (!unDisco("512k"))
    GTEST_SKIP() << "no tmpfs can be mounted here (" << std::strerror(errno) << "): run as root";
  // Room that can be given back.
  std::ofstream(file.cartella() / "zavorra") << std::string(64 * 1024, 'z');
  std::vector<Stima> tenute;
  auto a = apri(file.dove());
  ASSERT_TRUE(a->scrive()) << a->avviso();
  for (int i = 0; i < 100000; ++i) {
    Stima s = esempio(i);
    s.percorso[2] += std::string(200, 'x');
    if (a->aggiungi(s) == 0) break;
    tenute.push_back(s);
  }
  EXPECT_EQ(a->avviso(),
            "Le stime non vengono conservate: non riesco a scrivere nell'archivio \u00ab" +
                file.dove() + "\u00bb (spazio esaurito sul disco).");
  EXPECT_TRUE(a->scrive());
  ASSERT_GT(tenute.size(), 10u);
  {
    auto riaperto = apri(file.dove());
    for (const auto& s : tenute)
      ASSERT_EQ(riaperto->leggi(s.id), s);
    EXPECT_EQ(riaperto->conta(""), static_cast<std::int64_t>(tenute.size()));
  }

  fs::remove(file.cartella() / "zavorra");
  Stima dopo = esempio(0);
  EXPECT_GT(a->aggiungi(dopo), 0);
  EXPECT_EQ(a->avviso(), "");
  EXPECT_EQ(a->leggi(dopo.id), dopo);
}

// A read-only disk, which even root cannot write: the archive on it is read,
// and one that is not there yet cannot be started.
TEST_F(ArchivioSqlite, OnAReadOnlyDiskAnArchiveIsOnlyRead) {
  if (!unDisco("4m"))
    GTEST_SKIP() << "no tmpfs can be mounted here (" << std::strerror(errno) << "): run as root";
  scritto(3);
  ASSERT_EQ(::mount(nullptr, file.cartella().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
      << std::strerror(errno);
  auto a = apri(file.dove());
  EXPECT_FALSE(a->scrive());
  EXPECT_EQ(a->avviso(), "L'archivio \u00ab" + file.dove() +
                             "\u00bb \u00e8 in sola lettura: lo leggo, ma le stime nuove non "
                             "vengono conservate.");
  EXPECT_EQ(a->conta(""), 3);
  EXPECT_EQ(a->elenco("", 0, 10).size(), 3u);
  Stima s = esempio(9);
  EXPECT_EQ(a->aggiungi(s), 0);

  const std::string nuovo = (file.cartella() / "altro.sqlite").string();
  auto b = apri(nuovo);
  EXPECT_FALSE(b->scrive());
  EXPECT_EQ(b->avviso(), "Le stime non vengono conservate: non riesco ad aprire l'archivio \u00ab" +
                             nuovo + "\u00bb (il disco \u00e8 in sola lettura).");
}

}  // namespace
}  // namespace sp::archivio
