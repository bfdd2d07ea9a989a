// The PostgreSQL archive: its schema's versions in its one-row table, a
// newer database only read, and a server that cannot be reached.
#include <gtest/gtest.h>

#include "aiuto.h"
#include "archivio/archivio.h"

namespace sp::archivio {
namespace {

using prova::esempio;
using prova::sulServer;

TEST(ArchivioPostgresql, ANewDatabaseGetsTheSchemaAndAnUpToDateOneIsLeftAsItIs) {
  prova::Postgresql db;
  {
    auto a = apri(db.dove());
    EXPECT_TRUE(a->scrive()) << a->avviso();
    EXPECT_EQ(a->dove(), db.dove());
    Stima s = esempio(1);
    EXPECT_GT(a->aggiungi(s), 0) << a->avviso();
  }
  EXPECT_EQ(sulServer(db.dove(), "SELECT count(*) || ':' || max(numero) FROM versione"), "1:2");
  const std::string riga = sulServer(db.dove(), "SELECT xmin::text FROM versione");
  auto a = apri(db.dove());
  EXPECT_EQ(a->avviso(), "");
  EXPECT_EQ(a->conta(""), 1);
  EXPECT_EQ(sulServer(db.dove(), "SELECT xmin::text FROM versione"), riga);
}

TEST(ArchivioPostgresql, ANewerDatabaseIsReadAndNeverAltered) {
  prova::Postgresql db;
  std::vector<Stima> stime;
  {
    auto a = apri(db.dove());
    for (int i = 0; i < 2; ++i) {
      stime.push_back(esempio(i));
      a->aggiungi(stime.back());
    }
  }
  sulServer(db.dove(), "UPDATE versione SET numero = 3");
  const std::string quadro = "SELECT string_agg(id || dati, ',' ORDER BY id) FROM stime";
  const std::string prima = sulServer(db.dove(), quadro);
  auto a = apri(db.dove());
  EXPECT_FALSE(a->scrive());
  EXPECT_EQ(a->avviso(), "L'archivio \u00ab" + db.dove() +
                             "\u00bb \u00e8 di una versione pi\u00f9 recente del programma: lo "
                             "leggo senza modificarlo.");
  EXPECT_EQ(a->elenco("", 0, 10), (std::vector<Stima>{stime[1], stime[0]}));
  Stima nuova = esempio(3);
  EXPECT_EQ(a->aggiungi(nuova), 0);
  EXPECT_FALSE(a->elimina(stime[0].id));
  stime[1].preventivi[0].fornitore = "Altri";
  EXPECT_FALSE(a->aggiorna(stime[1]));
  EXPECT_EQ(sulServer(db.dove(), quadro), prima);
  EXPECT_EQ(sulServer(db.dove(), "SELECT numero FROM versione"), "3");
}

TEST(ArchivioPostgresql, ADatabaseOfVersion1IsBroughtUpToDate) {
  prova::Postgresql db;
  sulServer(db.dove(), prova::kSchemaVersione1Postgresql);
  sulServer(db.dove(), prova::kStimaVersione1);
  auto a = apri(db.dove());
  EXPECT_EQ(a->avviso(), "");
  EXPECT_EQ(a->leggi(1), prova::stimaVersione1());
  Stima s = esempio(2);
  s.idPratica = 4;
  ASSERT_GT(a->aggiungi(s), 0) << a->avviso();
  EXPECT_EQ(a->stimeDellaPratica(4), std::vector<Stima>{s});
  EXPECT_EQ(sulServer(db.dove(), "SELECT numero FROM versione"), "2");
}

TEST(ArchivioPostgresql, AConnectionTheServerCutsIsMadeAgainForTheNextChange) {
  prova::Postgresql db;
  auto a = apri(db.dove());
  Stima prima = esempio(1);
  ASSERT_GT(a->aggiungi(prima), 0) << a->avviso();
  const std::string nome = db.dove().substr(db.dove().rfind('/') + 1);
  EXPECT_EQ(sulServer(db.dove(),
                      "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE "
                      "application_name = 'stimaprezzi' AND datname = '" +
                          nome + "'"),
            "1");
  Stima dopo = esempio(2);
  EXPECT_GT(a->aggiungi(dopo), 0) << a->avviso();
  EXPECT_EQ(a->avviso(), "");
  EXPECT_EQ(a->elenco("", 0, 10), (std::vector<Stima>{dopo, prima}));
}

TEST(ArchivioPostgresql, AServerThatCannotBeReachedKeepsNothingAndSaysWhy) {
  const struct {
    const char* url;
    const char* dove;
    const char* server;
    const char* motivo;
  } casi[] = {
      {"postgresql://prova:segreta@127.0.0.1:1/stime", "postgresql://prova@127.0.0.1:1/stime",
       "127.0.0.1:1", "connessione rifiutata"},
      {"postgres://prova@127.0.0.1:1/stime", "postgres://prova@127.0.0.1:1/stime", "127.0.0.1:1",
       "connessione rifiutata"},
      {"postgresql://prova@nessun-server.invalid/stime",
       "postgresql://prova@nessun-server.invalid/stime", "nessun-server.invalid",
       "indirizzo del server sconosciuto"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.url);
    auto a = apri(c.url);
    EXPECT_FALSE(a->scrive());
    EXPECT_EQ(a->dove(), c.dove);
    EXPECT_TRUE(a->avviso().starts_with(
        "Le stime non vengono conservate: non riesco a raggiungere il server PostgreSQL \u00ab" +
        std::string(c.server)))
        << a->avviso();
    EXPECT_TRUE(a->avviso().ends_with("\u00bb (" + std::string(c.motivo) + ").")) << a->avviso();
    EXPECT_EQ(a->avviso().find("segreta"), std::string::npos);
    Stima s = esempio(1);
    EXPECT_EQ(a->aggiungi(s), 0);
    EXPECT_EQ(a->conta(""), 0);
    EXPECT_TRUE(a->elenco("", 0, 5).empty());
  }
}

}  // namespace
}  // namespace sp::archivio
