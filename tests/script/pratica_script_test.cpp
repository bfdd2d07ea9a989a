// A grant dossier built through the scripted front end: three machines with
// three detailed quotes each, the warnings, a chosen quote that is not the
// lowest refused at print time until it has its reason, then the PDF read
// back as text, every page with its header and "Pagina X di Y".
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "script/interprete.h"

namespace sp {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Runs the program on `comandi`; its answers, one per line.
std::vector<Json> esegui(const std::vector<std::string>& comandi, const fs::path& cartella) {
  const fs::path ingresso = cartella / "comandi.txt";
  const fs::path uscita = cartella / "risposte.txt";
  std::ofstream f(ingresso);
  for (const std::string& c : comandi)
    f << c << '\n';
  f.close();
  const std::string riga = std::string(STIMAPREZZI_SCRIPT) + " --archivio '" +
                           (cartella / "archivio.sqlite").string() + "' < '" + ingresso.string() +
                           "' > '" + uscita.string() + "' 2>/dev/null";
  EXPECT_EQ(std::system(riga.c_str()), 0);
  std::vector<Json> risposte;
  std::ifstream r(uscita);
  for (std::string l; std::getline(r, l);)
    risposte.push_back(Json::parse(l));
  return risposte;
}

std::string comando(const std::string& c) {
  std::string t;
  FILE* p = ::popen(c.c_str(), "r");
  if (!p) return t;
  char b[4096];
  for (std::size_t n; (n = std::fread(b, 1, sizeof b, p)) > 0;)
    t.append(b, n);
  ::pclose(p);
  return t;
}

class PraticaScript : public ::testing::Test {
 protected:
  void SetUp() override {
    cartella = fs::temp_directory_path() / ("pratica_script_" + std::to_string(::getpid()));
    fs::remove_all(cartella);
    fs::create_directories(cartella);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(cartella);
  }
  fs::path cartella;
};

TEST_F(PraticaScript, FieldsAndCodesAreCheckedAndAWrongOneChangesNothing) {
  const auto r =
      esegui({"pratica campo tecnico Bianchi", "pratica nuova Azienda agricola Rossi",
              "pratica campo codice RSSMRA80A01H501U", "pratica campo codice 01234567890",
              "pratica campo colore rosso", "pratica campo luogo Bologna",
              "preventivo 1 campo piva 12345678901", "preventivo 1 campo data 31/02/2026",
              "preventivo 1 campo piva 01234567897", "pratica chiudi"},
             cartella);
  ASSERT_EQ(r.size(), 11u);
  EXPECT_EQ(r[1]["ok"], false);  // no pratica open yet
  const Json& p = r[2]["aggiunte"]["pratica"];
  EXPECT_EQ(p["richiedente"], "Azienda agricola Rossi");
  EXPECT_EQ(r[3]["aggiunte"]["pratica"]["codice"], "RSSMRA80A01H501U");
  EXPECT_EQ(r[4]["ok"], false);
  EXPECT_EQ(r[4]["error"], "Partita IVA non valida: la cifra di controllo dovrebbe essere \"7\"");
  EXPECT_EQ(r[5]["ok"], false);
  EXPECT_EQ(r[6]["aggiunte"]["pratica"]["codice"], "RSSMRA80A01H501U");
  EXPECT_EQ(r[6]["aggiunte"]["pratica"]["luogo"], "Bologna");
  EXPECT_EQ(r[7]["ok"], false);
  EXPECT_NE(r[7]["error"].get<std::string>().find("Partita IVA non valida"), std::string::npos);
  EXPECT_EQ(r[8]["ok"], false);
  EXPECT_EQ(r[9]["ok"], true);
  EXPECT_TRUE(r[10]["aggiunte"]["pratica"].is_null());
}

TEST_F(PraticaScript, AThreeMachinePraticaPrintsEveryFieldOnPagesThatSayWhichOfHowMany) {
  const std::string pdf = (cartella / "pratica.pdf").string();
  const std::string csv = (cartella / "pratica.csv").string();
  std::vector<std::string> c = {
      "pratica nuova Azienda agricola Rossi", "pratica campo codice RSSMRA80A01H501U",
      "pratica campo tecnico Dott. agr. Luca Bianchi", "pratica campo luogo Bologna",
      "pratica campo note Acquisto con il bando 2026"};
  // Three machines: olive harvesters at 30 and 40 CV, a tractor at 100 CV.
  const std::vector<std::vector<std::string>> macchine = {
      {"scegli popscelta 4", "scegli popprimascelta 3", "scrivi txtprima 30"},
      {"scegli popscelta 4", "scegli popprimascelta 3", "scrivi txtprima 40"},
      {"scegli popscelta 0", "scegli popprimascelta 0", "scegli popsecondascelta 0",
       "premi RadioStandard", "premi radiocabina", "scrivi txtprima 100"}};
  for (std::size_t m = 0; m < macchine.size(); ++m) {
    for (const std::string& g : macchine[m])
      c.push_back(g);
    c.push_back("calcola");
    // The tractor's costs go with its record into its section.
    if (m == 2) c.push_back("costi ore 400");
    c.push_back("descrizione Macchina " + std::to_string(m + 1) + " con allestimento base");
    const char* piva[] = {"01234567897", "12345678903", "02909860963"};
    for (int k = 1; k <= 3; ++k) {
      // The machine 1 has two quotes only; the machine 2 two of one supplier.
      if (m == 0 && k == 3) continue;
      c.push_back("preventivo " + std::to_string(k) + " " + std::to_string(17000 + 500 * k) +
                  " Fornitore " + std::to_string(k));
      c.push_back("preventivo " + std::to_string(k) + " campo piva " +
                  piva[m == 1 && k == 2 ? 0 : k - 1]);
      c.push_back("preventivo " + std::to_string(k) + " campo data 01/12/2026");
      c.push_back("preventivo " + std::to_string(k) + " campo validita 60");
      c.push_back("preventivo " + std::to_string(k) + " campo consegna 30 giorni");
      c.push_back("preventivo " + std::to_string(k) + " campo pagamento bonifico a 30 giorni");
      c.push_back("preventivo " + std::to_string(k) + " campo firmato sì");
    }
  }
  c.push_back("preventivo 3 scelto");
  c.push_back("esporta pratica pdf " + pdf);  // refused: no reason for the choice
  c.push_back("preventivo 3 scelto Assistenza in zona");
  c.push_back("esporta pratica pdf " + pdf);
  c.push_back("esporta pratica csv " + csv);
  const auto r = esegui(c, cartella);
  ASSERT_EQ(r.size(), c.size() + 1);
  const std::size_t fine = r.size() - 1;
  for (std::size_t i = 1; i + 4 < fine; ++i)
    EXPECT_EQ(r[i]["ok"], true) << c[i - 1] << ": " << r[i].dump().substr(0, 300);
  EXPECT_EQ(r[fine - 3]["ok"], false);
  EXPECT_NE(r[fine - 3]["error"].get<std::string>().find("Macchina 3"), std::string::npos);
  EXPECT_EQ(r[fine - 1]["ok"], true) << r[fine - 1].dump().substr(0, 300);
  EXPECT_EQ(r[fine]["ok"], true);

  const Json& p = r[fine]["aggiunte"]["pratica"];
  EXPECT_EQ(p["stime"].size(), 3u);
  const Json& stima = r[fine]["aggiunte"]["stima"];
  EXPECT_EQ(stima["preventivi"][2]["scelto"], true);
  EXPECT_EQ(stima["preventivi"][0]["piva"], "01234567897");
  EXPECT_EQ(stima["motivo"], "Assistenza in zona");
  std::vector<std::string> avvisi = p["avvisi"];
  const auto trovato = [&](std::string_view parte) {
    for (const std::string& a : avvisi)
      if (a.find(parte) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(trovato("Macchina 1")) << p["avvisi"].dump();
  EXPECT_TRUE(trovato("Macchina 2")) << p["avvisi"].dump();

  // The PDF as text: every page with its header and "Pagina X di Y".
  // Read as one line of words: the font's ligatures as their letters, the
  // blanks and line ends of the layout as one blank.
  std::string testo;
  {
    std::string grezzo = comando("pdftotext '" + pdf + "' -");
    for (const auto& [legatura, lettere] :
         {std::pair{"\uFB01", "fi"}, std::pair{"\uFB00", "ff"}, std::pair{"\uFB02", "fl"}})
      for (std::size_t i; (i = grezzo.find(legatura)) != std::string::npos;)
        grezzo.replace(i, std::string_view(legatura).size(), lettere);
    for (char ch : grezzo) {
      const bool bianco = ch == ' ' || ch == '\n';
      if (!(bianco && !testo.empty() && (testo.back() == ' ' || testo.back() == '\f')))
        testo += bianco ? ' ' : ch;
    }
  }
  ASSERT_FALSE(testo.empty());
  std::vector<std::string> pagine;
  std::stringstream t(testo);
  for (std::string pagina; std::getline(t, pagina, '\f');)
    if (pagina.find_first_not_of(" \n") != std::string::npos) pagine.push_back(pagina);
  ASSERT_GE(pagine.size(), 4u);
  for (std::size_t i = 0; i < pagine.size(); ++i) {
    const std::string di =
        "Pagina " + std::to_string(i + 1) + " di " + std::to_string(pagine.size());
    EXPECT_NE(pagine[i].find(di), std::string::npos) << pagine[i];
    EXPECT_NE(pagine[i].find("Azienda agricola Rossi"), std::string::npos) << i;
  }
  for (const char* atteso :
       {"RSSMRA80A01H501U", "Dott. agr. Luca Bianchi", "Bologna", "Acquisto con il bando 2026",
        "Macchina 2 con allestimento base", "Fornitore 3", "12345678903", "01/12/2026",
        "bonifico a 30 giorni", "Assistenza in zona", "Raccoglitrici semoventi da terra", "Costi",
        "Valore residuo dopo 15 anni"})
    EXPECT_NE(testo.find(atteso), std::string::npos) << atteso;
  for (const std::string& a : avvisi) {
    // The printout words the warnings as the script gives them.
    const std::string dopo = a.substr(a.find("): ") + 3);
    EXPECT_NE(testo.find(dopo.substr(0, 30)), std::string::npos) << dopo;
  }

  // The CSV: one row per quote (8 quotes), the header first.
  std::ifstream f(csv);
  std::string riga;
  int righe = 0;
  while (std::getline(f, riga))
    ++righe;
  EXPECT_EQ(righe, 1 + 8);
}

}  // namespace
}  // namespace sp
