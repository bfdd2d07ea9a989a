// The archive through the scripted front end: every priced calculation is a
// record kept at once, `aggiunte.stima` is the record the line shows, and
// `archivio`, `apri` and `elimina` list, reopen and remove records; a
// record reopened in another process, even one killed, gives back the same
// window and price.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "archivio/archivio.h"
#include "finestra/riapertura.h"
#include "motore/catalogo/foglie.h"
#include "motore/prezzi/prezzo.h"
#include "script/interprete.h"

namespace sp {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A folder of its own for each test, gone after it.
class Cartella {
 public:
  Cartella()
      : percorso_(fs::temp_directory_path() /
                  ("archivio_script_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(percorso_);
    fs::create_directories(percorso_);
  }
  ~Cartella() { fs::remove_all(percorso_); }
  std::string file(const char* nome) const { return (percorso_ / nome).string(); }

 private:
  fs::path percorso_;
};

struct Script {
  explicit Script(const std::string& dove) : in(esportazioneSuFile(), archivio::apri(dove)) {}
  Script() = default;
  Json operator()(const std::string& riga) {
    bool esci = false;
    return Json::parse(in.esegui(riga, esci));
  }
  Interprete in;
};

// "Raccoglitrici semoventi da terra": one value, 30 CV give € 17.995,68.
void olive(Script& s, const char* cv) {
  s("scegli popscelta 4");
  s("scegli popprimascelta 3");
  s(std::string("scrivi txtprima ") + cv);
}

TEST(ArchivioScript, TheCurrentRecordIsTheOneTheLineShows) {
  Script s;
  olive(s, "30");
  EXPECT_TRUE(s("preventivo 1 mille Rossi")["aggiunte"]["stima"].is_null());
  const Json st = s("calcola")["aggiunte"]["stima"];
  ASSERT_TRUE(st.is_object());
  EXPECT_GT(st["id"].get<std::int64_t>(), 0);
  EXPECT_EQ(st["percorso"], Json({"Macchine raccolta olive", "Raccoglitrici semoventi da terra"}));
  EXPECT_EQ(st["indici"], Json({4, 3}));
  EXPECT_EQ(st["valori"], Json::parse(R"([{"didascalia":"Potenza CV","testo":"30","valore":30}])"));
  EXPECT_EQ(st["listino"], 22494.6);
  EXPECT_EQ(st["riferimento"], 17995.68);
  const Json atteso = Json::parse(
      R"({"fornitore":"Rossi","testo":"mille","importo":null,"valido":false,"piva":"","scelto":false})");
  for (const auto& [chiave, valore] : atteso.items())
    EXPECT_EQ(st["preventivi"][0][chiave], valore) << chiave;
  EXPECT_EQ(st["versione"], STIMAPREZZI_VERSIONE);
  EXPECT_EQ(st["quando"].get<std::string>().size(), 19u);
  // A quote typed while the price is shown is the record's, kept at once.
  const Json dopo = s("preventivo 2 17.000 Bianchi")["aggiunte"]["stima"];
  EXPECT_EQ(dopo["id"], st["id"]);
  EXPECT_EQ(dopo["preventivi"][1]["importo"], 17000);
  EXPECT_EQ(s("archivio")["stime"][0]["preventivi"][1]["importo"], 17000);
  // An edit takes the price off the line, and the record with it.
  EXPECT_TRUE(s("scrivi txtprima 31")["aggiunte"]["stima"].is_null());
}

TEST(ArchivioScript, ListSearchOpenRemove) {
  Script s;
  olive(s, "30");
  s("preventivo 1 17.000 Rossi & figli");
  s("calcola");
  olive(s, "40");
  s("preventivo 1");
  s("calcola");
  s("scegli popscelta 0");
  s("scegli popprimascelta 0");
  s("scegli popsecondascelta 0");
  s("premi RadioStandard");
  s("premi radiocabina");
  s("scrivi txtprima 100");
  EXPECT_EQ(s("calcola")["aggiunte"]["stime"], 3);

  const Json tutte = s("archivio")["stime"];
  ASSERT_EQ(tutte.size(), 3u);
  EXPECT_EQ(tutte[0]["percorso"][1], "Trattori");  // the newest first
  EXPECT_EQ(tutte[2]["valori"][0]["valore"], 30);
  // Every word must be found: in the titles, the options, the suppliers, the date.
  const auto quante = [&](const std::string& testo) {
    return s("archivio " + testo)["stime"].size();
  };
  EXPECT_EQ(quante("olive"), 2u);
  EXPECT_EQ(quante("ROSSI olive"), 1u);
  EXPECT_EQ(quante("cabina"), 1u);
  EXPECT_EQ(quante("olive trattori"), 0u);
  const std::string q = tutte[0]["quando"];
  EXPECT_EQ(quante(q.substr(8, 2) + "/" + q.substr(5, 2) + "/" + q.substr(0, 4)), 3u);
  // `stime` counts what the last `archivio` listed, and the CSV saves it.
  EXPECT_EQ(s("archivio Rossi")["ok"], true);
  EXPECT_EQ(s("scegli popscelta 1")["aggiunte"]["stime"], 1);

  // Opening the oldest: its machine, value and quote come back, priced again.
  const std::int64_t vecchia = tutte[2]["id"];
  const Json aperta = s("apri " + std::to_string(vecchia));
  ASSERT_EQ(aperta["ok"], true) << aperta;
  EXPECT_EQ(aperta["window"]["popscelta"]["selected"], 4);
  EXPECT_EQ(aperta["window"]["txtprima"]["text"], "30");
  EXPECT_EQ(aperta["window"]["prnquotaro"]["text"],
            "Prezzo di riferimento con scontistica applicata \u20ac 17.995,68");
  EXPECT_EQ(aperta["aggiunte"]["preventivi"][0]["fornitore"], "Rossi & figli");
  EXPECT_EQ(aperta["aggiunte"]["stima"]["id"], vecchia);
  EXPECT_EQ(aperta["aperta"],
            Json::parse(R"({"id":)" + std::to_string(vecchia) +
                        R"(,"prezzo_salvato":17995.68,"prezzo_attuale":17995.68})"));
  // Opening adds no record; the next answer has no "aperta".
  s("archivio");
  EXPECT_EQ(s("scegli popscelta 4").count("aperta"), 0u);
  EXPECT_EQ(s("archivio")["stime"].size(), 3u);

  EXPECT_EQ(s("elimina " + std::to_string(vecchia))["aggiunte"]["stime"], 2);
  for (const char* riga :
       {"apri 9999", "elimina 9999", "apri x", "apri", "elimina -1", "svuota stime"})
    EXPECT_EQ(s(riga)["ok"], false) << riga;
  EXPECT_EQ(s("apri " + std::to_string(vecchia))["ok"], false);
}

// A record kept at another price (the rules have changed since) opens at
// today's price, and the window's line says both.
TEST(ArchivioScript, ARecordOfAnotherPriceSaysBoth) {
  Cartella cartella;
  const std::string file = cartella.file("archivio.sqlite");
  std::int64_t id = 0;
  {
    Script a(file);
    olive(a, "30");
    id = a("calcola")["aggiunte"]["stima"]["id"];
  }
  {
    auto archivio = archivio::apri(file);
    Stima vecchia = *archivio->leggi(id);
    vecchia.riferimento = 17000;
    ASSERT_TRUE(archivio->aggiorna(vecchia));
  }
  Script b(file);
  const Json j = b("apri " + std::to_string(id));
  EXPECT_EQ(j["aperta"]["prezzo_salvato"], 17000);
  EXPECT_EQ(j["aperta"]["prezzo_attuale"], 17995.68);
  ASSERT_TRUE(b.in.sessione().riapertura());
  EXPECT_EQ(finestra::rigaRiapertura(*b.in.sessione().riapertura()),
            "Prezzo salvato \u20ac 17.000; con le regole di oggi \u20ac 17.995,68");
  // The record stays as it was priced.
  EXPECT_EQ(j["aggiunte"]["stima"]["riferimento"], 17000);
}

// For every machine and every option pressed in turn, each priced record,
// opened in another process's window that has been through other machines
// since, gives back the menus, the options in effect, the values and the
// price the first window showed.
TEST(ArchivioScript, EveryMachineReopensToTheSameWindowAndPrice) {
  Cartella cartella;
  const std::string file = cartella.file("archivio.sqlite");
  struct Vista {
    std::int64_t id;
    Json window;
  };
  std::vector<Vista> viste;
  {
    Script a(file);
    for (const catalogo::Foglia& foglia : catalogo::kFoglie) {
      a("scegli popscelta " + std::to_string(foglia.scelta));
      a("scegli popprimascelta " + std::to_string(foglia.primascelta));
      if (foglia.secondascelta >= 0)
        a("scegli popsecondascelta " + std::to_string(foglia.secondascelta));
      for (std::size_t i = 0; i <= catalogo::kVociOpzioni.size(); ++i) {
        if (i > 0) a("premi " + std::string(catalogo::kVociOpzioni[i - 1].nome));
        Json j = a("scrivi txtprima 1");
        for (const char* campo : {"txtprima", "txtseconda"}) {
          const Json ammessi = j["aggiunte"]["ammessi"][campo];
          if (!ammessi.is_array() || ammessi.empty() || ammessi[0][0].is_null()) continue;
          j = a("scrivi " + std::string(campo) + " " +
                prezzi::numeroFoglio(ammessi[0][0].get<double>()));
        }
        j = a("calcola");
        if (j["aggiunte"]["stima"].is_null()) continue;
        viste.push_back({j["aggiunte"]["stima"]["id"], j["window"]});
      }
    }
  }
  ASSERT_GT(viste.size(), catalogo::kFoglie.size());

  Script b(file);
  for (const Vista& v : viste) {
    const Json j = b("apri " + std::to_string(v.id));
    ASSERT_EQ(j["ok"], true) << j;
    const Json& w = j["window"];
    const std::string dove =
        w["popscelta"]["items"][w["popscelta"]["selected"].get<int>()].get<std::string>() +
        ", record " + std::to_string(v.id);
    for (const char* menu : {"popscelta", "popprimascelta", "popsecondascelta"})
      EXPECT_EQ(w[menu]["selected"], v.window[menu]["selected"]) << dove << " " << menu;
    for (const auto& voce : catalogo::kVociOpzioni) {
      const Json& prima = v.window[std::string(voce.nome)];
      if (prima["enabled"] == true) {
        EXPECT_EQ(w[std::string(voce.nome)], prima) << dove << " " << voce.nome;
      }
    }
    for (const Json& valore : j["aggiunte"]["stima"]["valori"]) {
      const char* campo = valore["didascalia"] == w["lblprima"]["text"] ? "txtprima" : "txtseconda";
      EXPECT_EQ(w[campo]["text"], v.window[campo]["text"]) << dove;
    }
    EXPECT_EQ(w["prnquotaro"], v.window["prnquotaro"]) << dove;
    EXPECT_EQ(j["aperta"]["prezzo_salvato"], j["aperta"]["prezzo_attuale"]) << dove;
  }
}

// A record whose Calcola had answered survives a SIGKILL of the process
// right after, and another process opens it to the same price.
TEST(ArchivioScript, ARecordOutlivesAKilledProcess) {
  Cartella cartella;
  const std::string file = cartella.file("archivio.sqlite");
  int ingresso[2];
  int uscita[2];
  ASSERT_EQ(::pipe(ingresso), 0);
  ASSERT_EQ(::pipe(uscita), 0);
  const pid_t figlio = ::fork();
  ASSERT_GE(figlio, 0);
  if (figlio == 0) {
    ::dup2(ingresso[0], 0);
    ::dup2(uscita[1], 1);
    ::close(ingresso[1]);
    ::close(uscita[0]);
    ::execl(STIMAPREZZI_SCRIPT, STIMAPREZZI_SCRIPT, "--archivio", file.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ingresso[0]);
  ::close(uscita[1]);
  FILE* comandi = ::fdopen(ingresso[1], "w");
  FILE* risposte = ::fdopen(uscita[0], "r");
  const auto risposta = [&] {
    std::string riga;
    for (int c; (c = std::fgetc(risposte)) != EOF && c != '\n';)
      riga += static_cast<char>(c);
    return riga;
  };
  risposta();  // the window at launch
  for (const char* riga : {"scegli popscelta 4", "scegli popprimascelta 3", "scrivi txtprima 30",
                           "preventivo 1 17.500 Rossi", "calcola"}) {
    std::fprintf(comandi, "%s\n", riga);
    std::fflush(comandi);
    risposta();
  }
  std::fprintf(comandi, "preventivo 2 18.000 Bianchi\n");
  std::fflush(comandi);
  const Json ultima = Json::parse(risposta());
  ASSERT_EQ(::kill(figlio, SIGKILL), 0);
  int stato = 0;
  ::waitpid(figlio, &stato, 0);
  EXPECT_TRUE(WIFSIGNALED(stato));
  std::fclose(comandi);
  std::fclose(risposte);

  Script dopo(file);
  const std::int64_t id = ultima["aggiunte"]["stima"]["id"];
  const Json j = dopo("apri " + std::to_string(id));
  ASSERT_EQ(j["ok"], true) << j;
  EXPECT_EQ(j["aggiunte"]["stima"], ultima["aggiunte"]["stima"]);
  EXPECT_EQ(j["window"]["prnquotaro"]["text"],
            "Prezzo di riferimento con scontistica applicata \u20ac 17.995,68");
  EXPECT_EQ(j["aggiunte"]["preventivi"][1]["fornitore"], "Bianchi");
}

}  // namespace
}  // namespace sp
