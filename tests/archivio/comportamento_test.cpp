// The same behaviour on both engines: a record kept exactly, the listing's
// order and pages, the filter, removing and putting back, replacing, and
// processes that write at once or are killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <set>
#include <vector>

#include "aiuto.h"
#include "archivio/archivio.h"

namespace sp::archivio {
namespace {

using prova::esempio;

template <typename Motore>
class Comportamento : public ::testing::Test {
 protected:
  std::unique_ptr<Archivio> apri() {
    auto a = archivio::apri(motore.dove());
    EXPECT_TRUE(a->scrive()) << a->avviso();
    EXPECT_EQ(a->avviso(), "");
    return a;
  }
  static std::vector<std::int64_t> ids(const std::vector<Stima>& stime) {
    std::vector<std::int64_t> v;
    for (const auto& s : stime)
      v.push_back(s.id);
    return v;
  }
  Motore motore;
};

struct NomeMotore {
  template <typename T>
  static std::string GetName(int) {
    return std::is_same_v<T, prova::Sqlite> ? "Sqlite" : "Postgresql";
  }
};
using Motori = ::testing::Types<prova::Sqlite, prova::Postgresql>;
TYPED_TEST_SUITE(Comportamento, Motori, NomeMotore);

TYPED_TEST(Comportamento, ARecordComesBackExactlyAfterReopening) {
  Stima s;
  s.quando = "2026-12-19 10:31:05";
  s.percorso = {"Macchine per la raccolta", "Mietitrebbie", ""};
  s.indici = {3, 12, 0};
  s.opzioni = {{"btncingolata", "Cingolata «più» stretta"}, {"CBReversibile", "Reversibile"}};
  s.valori = {{"Larghezza m", "6,1", 6.1, "Valori ammessi: da 4 a 12"},
              {"Potenza CV", "131,2", 0.1 + 0.2, ""}};
  s.listino = 84952.00000000001;
  s.riferimento = DBL_MIN / 4;  // a subnormal
  s.preventivi = {PreventivoStimato{"Società Agricola Nèri «ÈLITE» 🚜", "12.000,5x"},
                  PreventivoStimato{"O'Brien \"&\" \\ Co.'; DROP TABLE stime; --", "€ 48.500,50"},
                  PreventivoStimato{"", ""}};
  s.versione = "1.0.0";
  {
    auto a = this->apri();
    const std::int64_t id = a->aggiungi(s);
    EXPECT_GT(id, 0);
    EXPECT_EQ(s.id, id);
  }
  auto a = this->apri();
  EXPECT_EQ(a->leggi(s.id), s);
  const auto elenco = a->elenco("", 0, 10);
  ASSERT_EQ(elenco.size(), 1u);
  EXPECT_EQ(elenco[0], s);
  EXPECT_EQ(a->leggi(s.id + 1), std::nullopt);

  // A number that JSON cannot write still reads back as no number.
  Stima strana = esempio(1);
  strana.listino = std::numeric_limits<double>::quiet_NaN();
  ASSERT_GT(a->aggiungi(strana), 0);
  const auto letta = a->leggi(strana.id);
  ASSERT_TRUE(letta.has_value());
  EXPECT_TRUE(std::isnan(letta->listino));
  EXPECT_EQ(letta->riferimento, strana.riferimento);
}

TYPED_TEST(Comportamento, NewestFirstInPagesThatFitTogether) {
  auto a = this->apri();
  // Two records at each second: the later id first between equals.
  std::vector<Stima> stime;
  for (int i = 0; i < 25; ++i) {
    Stima s = esempio(i, "2026-12-" + std::to_string(10 + (i * 7) % 13) + " 08:00:00");
    a->aggiungi(s);
    stime.push_back(s);
  }
  std::sort(stime.begin(), stime.end(), [](const Stima& x, const Stima& y) {
    return x.quando != y.quando ? x.quando > y.quando : x.id > y.id;
  });
  std::vector<Stima> pagine;
  for (std::int64_t da = 0; da < 30; da += 10) {
    const auto pagina = a->elenco("", da, 10);
    EXPECT_EQ(pagina.size(), da < 20 ? 10u : 5u);
    pagine.insert(pagine.end(), pagina.begin(), pagina.end());
  }
  EXPECT_EQ(pagine, stime);
  EXPECT_EQ(a->conta(""), 25);
  EXPECT_TRUE(a->elenco("", 25, 10).empty());
  EXPECT_TRUE(a->elenco("", 0, 0).empty());
  EXPECT_EQ(this->ids(a->elenco("", 24, 10)), std::vector<std::int64_t>{stime.back().id});
}

TYPED_TEST(Comportamento, TheFilterFindsEveryWordInTitlesOptionsSuppliersAndDate) {
  auto a = this->apri();
  Stima trattore = esempio(1, "2026-12-19 10:31:05");
  Stima falciatrice = esempio(2, "2026-12-18 09:00:00");
  falciatrice.percorso = {"Macchine per la fienagione", "Falciatrici", "Rotative"};
  falciatrice.opzioni = {{"btnportata", "Portata"}};
  falciatrice.preventivi[0] = {"CAFÈ Macchine", "12.000"};
  falciatrice.preventivi[1] = {"100% Ricambi_srl", "1"};
  Stima gemello = esempio(3, "2026-12-19 10:31:05");  // the same second as `trattore`
  gemello.preventivi[0] = {"Verdi", "50.000"};
  for (Stima* s : {&trattore, &falciatrice, &gemello})
    a->aggiungi(*s);
  const std::int64_t t = trattore.id, f = falciatrice.id, g = gemello.id;

  const struct {
    const char* filtro;
    std::vector<std::int64_t> attesi;
  } casi[] = {
      {"", {g, t, f}},
      {"   ", {g, t, f}},
      {"trattori standard", {g, t}},
      {"TRATTRICI  rossi", {t}},     // a title and a supplier
      {"trattori falciatrici", {}},  // each word, in one record
      {"cabina", {g, t}},            // an option's caption
      {"portata", {f}},
      {"verdi", {g}},  // a supplier
      {"cafè", {f}},
      {"CAFÈ", {f}},
      {"Cafè fienagione", {f}},
      {"19/12/2026", {g, t}},  // the date as the user writes it
      {"18/12", {f}},
      {"2026-12-19", {}},  // not as it is stored
      {"10:31", {}},
      {"100%", {f}},  // % and _ are letters
      {"0%", {f}},
      {"%", {f}},
      {"i_s", {f}},
      {"_", {f}},
      {"48.500", {}},   // an amount is not searched
      {"potenza", {}},  // nor a value's caption
      {"mietitrebbia", {}},
  };
  for (const auto& c : casi) {
    EXPECT_EQ(this->ids(a->elenco(c.filtro, 0, 10)), c.attesi) << "«" << c.filtro << "»";
    EXPECT_EQ(a->conta(c.filtro), static_cast<std::int64_t>(c.attesi.size()))
        << "«" << c.filtro << "»";
  }
  EXPECT_EQ(this->ids(a->elenco("trattori", 1, 10)), std::vector<std::int64_t>{t});
}

TYPED_TEST(Comportamento, ARemovedRecordComesBackUnderItsOwnId) {
  auto a = this->apri();
  std::vector<Stima> stime;
  for (int i = 0; i < 3; ++i) {
    stime.push_back(esempio(i, "2026-12-19 10:31:0" + std::to_string(i)));
    a->aggiungi(stime.back());
  }
  const Stima ultima = stime[2];
  EXPECT_TRUE(a->elimina(ultima.id));
  EXPECT_EQ(a->leggi(ultima.id), std::nullopt);
  EXPECT_FALSE(a->elimina(ultima.id));
  EXPECT_EQ(this->ids(a->elenco("", 0, 10)), (std::vector<std::int64_t>{stime[1].id, stime[0].id}));

  // A record added meanwhile never takes the removed one's id.
  Stima nuova = esempio(7, "2026-12-19 11:00:00");
  EXPECT_GT(a->aggiungi(nuova), ultima.id);

  EXPECT_TRUE(a->ripristina(ultima));
  EXPECT_EQ(a->leggi(ultima.id), ultima);
  EXPECT_EQ(this->ids(a->elenco("", 0, 10)),
            (std::vector<std::int64_t>{nuova.id, ultima.id, stime[1].id, stime[0].id}));
  EXPECT_EQ(a->avviso(), "");

  // Put back twice: the second finds its id taken and says so.
  EXPECT_FALSE(a->ripristina(ultima));
  EXPECT_NE(a->avviso().find(std::to_string(ultima.id)), std::string::npos) << a->avviso();
  EXPECT_EQ(a->conta(""), 4);
}

TYPED_TEST(Comportamento, AnUpdatedRecordReplacesTheOldOneAndItsSearch) {
  auto a = this->apri();
  Stima s = esempio(1);
  Stima altra = esempio(2);
  a->aggiungi(s);
  a->aggiungi(altra);
  s.preventivi[0] = {"Neri Macchine", "47.000"};
  s.preventivi[2] = {"Gialli", "non so"};
  EXPECT_TRUE(a->aggiorna(s));
  EXPECT_EQ(a->leggi(s.id), s);
  EXPECT_EQ(a->leggi(altra.id), altra);
  EXPECT_EQ(this->ids(a->elenco("neri", 0, 10)), std::vector<std::int64_t>{s.id});
  EXPECT_EQ(this->ids(a->elenco("rossi", 0, 10)), std::vector<std::int64_t>{altra.id});

  Stima assente = esempio(3);
  assente.id = altra.id + 100;
  EXPECT_FALSE(a->aggiorna(assente));
  EXPECT_EQ(a->conta(""), 2);
}

// Runs `lavoro` in a child process; its exit status.
template <typename F>
pid_t figlio(F lavoro) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(lavoro());
  return pid;
}

TYPED_TEST(Comportamento, TwoProcessesWritingAtOnceKeepEveryRecord) {
  constexpr int kOgnuno = 1000;
  const std::string dove = this->motore.dove();
  // Both open a new archive at once, and create it together.
  std::vector<pid_t> figli;
  for (int p = 0; p < 2; ++p) {
    figli.push_back(figlio([&dove, p] {
      auto a = archivio::apri(dove);
      for (int i = 0; i < kOgnuno; ++i) {
        Stima s = esempio(p * kOgnuno + i);
        if (a->aggiungi(s) == 0) {
          std::fprintf(stderr, "%s\n", a->avviso().c_str());
          return 1;
        }
      }
      return 0;
    }));
  }
  for (pid_t pid : figli) {
    int stato = 0;
    ASSERT_EQ(::waitpid(pid, &stato, 0), pid);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "a writer failed";
  }
  auto a = this->apri();
  EXPECT_EQ(a->conta(""), 2 * kOgnuno);
  std::set<std::string> titoli;
  for (const auto& s : a->elenco("", 0, 3 * kOgnuno))
    titoli.insert(s.percorso[2]);
  EXPECT_EQ(titoli.size(), 2u * kOgnuno);
}

TYPED_TEST(Comportamento, AKilledProcessLosesNoRecordItWasToldIsKept) {
  const std::string dove = this->motore.dove();
  int tubo[2];
  ASSERT_EQ(::pipe(tubo), 0);
  const pid_t pid = figlio([&dove, &tubo] {
    ::close(tubo[0]);
    auto a = archivio::apri(dove);
    for (int i = 0;; ++i) {
      Stima s = esempio(i);
      std::int64_t id = a->aggiungi(s);
      if (id == 0) return 1;
      const std::int64_t detto[2] = {i, id};
      if (::write(tubo[1], detto, sizeof detto) != sizeof detto) return 1;
    }
  });
  ::close(tubo[1]);
  std::vector<std::array<std::int64_t, 2>> detti;
  std::array<std::int64_t, 2> detto{};
  bool ucciso = false;
  while (::read(tubo[0], detto.data(), sizeof detto) == sizeof detto) {
    detti.push_back(detto);
    if (detti.size() == 200 && !ucciso) {
      ::kill(pid, SIGKILL);  // what it wrote before dying is still read
      ucciso = true;
    }
  }
  ::close(tubo[0]);
  int stato = 0;
  ASSERT_EQ(::waitpid(pid, &stato, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL) << "the writer stopped by itself";
  ASSERT_GE(detti.size(), 200u);

  auto a = this->apri();
  for (const auto& [i, id] : detti) {
    Stima attesa = esempio(static_cast<int>(i));
    attesa.id = id;
    ASSERT_EQ(a->leggi(id), attesa) << "record " << i << " of id " << id << " was lost";
  }
  EXPECT_GE(a->conta(""), static_cast<std::int64_t>(detti.size()));
}

}  // namespace
// A pratica is kept with its own id, found by the words of its fields, and
// gathers the records bound to it, with their machine's details.
TYPED_TEST(Comportamento, APraticaKeepsItsFieldsAndGathersItsRecords) {
  auto a = this->apri();
  pratica::Pratica p;
  ASSERT_EQ(pratica::imposta(p, "richiedente", "Azienda agricola Nèri"), std::nullopt);
  ASSERT_EQ(pratica::imposta(p, "codice", "01234567897"), std::nullopt);
  ASSERT_EQ(pratica::imposta(p, "luogo", "Bologna"), std::nullopt);
  ASSERT_EQ(pratica::impostaData(p, "19/12/2026"), std::nullopt);
  ASSERT_GT(a->aggiungiPratica(p), 0);
  pratica::Pratica altra;
  pratica::imposta(altra, "richiedente", "Bianchi");
  ASSERT_GT(a->aggiungiPratica(altra), 0);

  Stima s = esempio(1);
  s.idPratica = p.id;
  s.dossier.descrizione = "Trattore 4RM, cabina";
  ASSERT_EQ(pratica::imposta(s.dossier.dettagli[0], "piva", "01234567897"), std::nullopt);
  ASSERT_EQ(pratica::imposta(s.dossier.dettagli[1], "iva", "22"), std::nullopt);
  s.dossier.scelto = 1;
  s.dossier.motivo = "Assistenza in zona";
  ASSERT_GT(a->aggiungi(s), 0);
  Stima fuori = esempio(2);
  ASSERT_GT(a->aggiungi(fuori), 0);

  auto b = this->apri();
  EXPECT_EQ(b->leggiPratica(p.id), p);
  EXPECT_EQ(b->stimeDellaPratica(p.id), std::vector<Stima>{s});
  EXPECT_EQ(b->pratiche("").size(), 2u);
  EXPECT_EQ(b->pratiche("nèri BOLOGNA").size(), 1u);
  EXPECT_EQ(b->pratiche("19/12/2026").size(), 1u);
  EXPECT_EQ(b->pratiche("verdi").size(), 0u);
  // Moving the record to the other pratica.
  s.idPratica = altra.id;
  ASSERT_TRUE(b->aggiorna(s));
  EXPECT_EQ(b->stimeDellaPratica(p.id).size(), 0u);
  EXPECT_EQ(b->stimeDellaPratica(altra.id), std::vector<Stima>{s});
  pratica::imposta(p, "note", "Bando 2026");
  EXPECT_TRUE(b->aggiornaPratica(p));
  EXPECT_EQ(b->leggiPratica(p.id), p);
  EXPECT_EQ(b->leggiPratica(p.id + altra.id), std::nullopt);
}

}  // namespace sp::archivio
