// The session's quotes and estimates through the scripted front end, and the
// texts they leave: the CSV file, the clipboard's rows and the price sheet.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "finestra/scheda.h"
#include "finestra/stime.h"
#include "motore/catalogo/foglie.h"
#include "script/interprete.h"

namespace sp {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class StimeTest : public ::testing::Test {
 protected:
  Json esegui(std::string_view riga) {
    bool esci = false;
    return Json::parse(interprete.esegui(riga, esci));
  }
  // "Raccoglitrici semoventi da terra": one value, 30 CV give € 17.995,68.
  void olive(std::string_view cv = "30") {
    esegui("scegli popscelta 4");
    esegui("scegli popprimascelta 3");
    esegui("scrivi txtprima " + std::string(cv));
  }
  Interprete interprete;
};

TEST_F(StimeTest, TheComparisonFollowsTheQuotesAndEndsWithThePrice) {
  olive();
  EXPECT_EQ(esegui("preventivo 2 10.000 Bianchi srl")["aggiunte"]["preventivi"][1]["testo"], "");
  Json a = esegui("calcola")["aggiunte"];
  EXPECT_EQ(a["stime"], 1);
  EXPECT_EQ(a["preventivi"][1]["fornitore"], "Bianchi srl");
  EXPECT_EQ(a["preventivi"][1]["testo"],
            "inferiore al prezzo di riferimento di \u20ac 7.995,68 (\u221244,4 %)");
  EXPECT_EQ(a["preventivi"][1]["minimo"], true);
  // A quote typed after the calculation is compared at once.
  a = esegui("preventivo 1 \u20ac17.995,68")["aggiunte"];
  EXPECT_EQ(a["preventivi"][0]["testo"], "uguale al prezzo di riferimento");
  // Typing a value resets the result line: the 30 CV price is not compared
  // beside 31 CV. The quote stays, read and marked.
  Json j = esegui("scrivi txtprima 31");
  EXPECT_EQ(j["window"]["prnquotaro"]["text"], "Prezzo di riferimento \u20ac 0,0");
  EXPECT_EQ(j["stato"]["prezzostampa"], "17.995,68");
  a = j["aggiunte"];
  EXPECT_TRUE(a["preventivi"][0]["differenza"].is_null());
  EXPECT_EQ(a["preventivi"][0]["testo"], "");
  EXPECT_EQ(a["preventivi"][0]["importo"], 17995.68);
  EXPECT_EQ(a["preventivi"][1]["minimo"], true);
  EXPECT_EQ(a["stime"], 1);
  EXPECT_EQ(esegui("esporta pdf x.pdf")["ok"], false);
  // A new calculation compares again, with the price of 31 CV.
  a = esegui("calcola")["aggiunte"];
  EXPECT_NE(a["preventivi"][0]["testo"], "uguale al prezzo di riferimento");
  EXPECT_FALSE(a["preventivi"][0]["differenza"].is_null());
  EXPECT_EQ(a["stime"], 2);
  // A menu choice resets the result line and clears the comparison too.
  a = esegui("scegli popprimascelta 3")["aggiunte"];
  EXPECT_TRUE(a["preventivi"][0]["differenza"].is_null());
  EXPECT_EQ(a["preventivi"][0]["importo"], 17995.68);
  EXPECT_EQ(a["stime"], 2);
  // `preventivo K` alone empties the slot.
  a = esegui("preventivo 1")["aggiunte"];
  EXPECT_TRUE(a["preventivi"][0]["importo"].is_null());
  EXPECT_EQ(a["preventivi"][0]["fornitore"], "");
}

TEST_F(StimeTest, ACalculationWithoutAPriceAddsNoRowAndClearsTheComparison) {
  olive();
  esegui("preventivo 1 20.000");
  esegui("calcola");
  esegui("scrivi txtprima 500");  // out of range: refused with an alert
  const Json j = esegui("calcola");
  EXPECT_EQ(j["alerts"].size(), 1u);
  EXPECT_EQ(j["aggiunte"]["stime"], 1);
  EXPECT_TRUE(j["aggiunte"]["preventivi"][0]["differenza"].is_null());
  EXPECT_EQ(esegui("esporta pdf x.pdf")["error"],
            "Nessun prezzo da stampare: premi Calcola per il prezzo dei valori digitati");
}

// A text the calculation refuses before any rule gives no price, and so no
// row, though the number in it would give one.
TEST_F(StimeTest, ARefusedTextAddsNoRow) {
  for (const char* testo : {"30 kW", "30 abc", "30a"}) {
    olive(testo);
    const Json j = esegui("calcola");
    EXPECT_EQ(j["alerts"].size(), 1u) << testo;
    EXPECT_EQ(j["aggiunte"]["stime"], 0) << testo;
  }
  olive("30 CV");
  EXPECT_EQ(esegui("calcola")["aggiunte"]["stime"], 1);
}

TEST_F(StimeTest, BadCommandsAreRefused) {
  for (const char* riga : {"preventivo 0 1.000", "preventivo 4 1.000", "preventivo x",
                           "preventivo 1 ", "esporta doc x", "esporta csv ", "svuota"})
    EXPECT_EQ(esegui(riga)["ok"], false) << riga;
}

TEST_F(StimeTest, RowsAreNewestFirstAndTheCsvReadsAsAnItalianSpreadsheetDoes) {
  olive("30");
  esegui("preventivo 3 9.000 Neri; \"il vecchio\"");
  esegui("calcola");
  olive("40");
  esegui("calcola");
  const auto& stime = interprete.sessione().stime();
  ASSERT_EQ(stime.size(), 2u);
  EXPECT_EQ(stime[0].valori[0].valore, 40);
  EXPECT_EQ(macchinaDi(stime[1]),
            "Macchine raccolta olive \u203a Raccoglitrici semoventi da terra");
  EXPECT_EQ(stime[1].valori[0].didascalia, "Potenza CV");
  EXPECT_EQ(stime[1].valori[0].ammessi, "Valori ammessi: da 19 a 48");

  const std::string csv = testoCsv(stime);
  ASSERT_TRUE(
      csv.starts_with("\xef\xbb\xbf"
                      "Data;Ora;Macchina;Opzioni;"));
  std::istringstream righe(csv.substr(3));
  std::string intestazione, prima, seconda;
  std::getline(righe, intestazione);
  std::getline(righe, prima);
  std::getline(righe, seconda);
  EXPECT_TRUE(intestazione.ends_with("\r"));
  // The older row: decimal comma, no grouping, the quoted supplier.
  EXPECT_NE(seconda.find(";Potenza CV;30;;;22494,6;17995,68;"), std::string::npos) << seconda;
  EXPECT_NE(seconda.find(";\"Neri; \"\"il vecchio\"\"\";9000;-8995,68;-50;s\u00ec\r"),
            std::string::npos)
      << seconda;
  EXPECT_NE(prima.find(";Potenza CV;40;"), std::string::npos) << prima;

  // The clipboard's rows cannot quote: a tab typed in a name becomes a blank.
  esegui("preventivo 1 1.000 a\tb");
  esegui("calcola");
  const std::string tsv = testoTabulato(interprete.sessione().stime());
  EXPECT_TRUE(tsv.starts_with("Data\tOra\tMacchina\t"));
  EXPECT_NE(tsv.find("\ta b\t1000\t"), std::string::npos) << tsv;
}

// A supplier or an amount typed as a formula reaches a spreadsheet as text,
// in the CSV and in the clipboard's rows; numbers, negative ones included,
// stay numbers.
TEST_F(StimeTest, NoFormulaReachesASpreadsheet) {
  olive("30");
  esegui("preventivo 1 9.000 =HYPERLINK(\"http://x\";\"clic\")");
  esegui("preventivo 2 -2+3 @SUM(A1)");
  esegui("preventivo 3 1.000 +1+2");
  esegui("calcola");
  const std::string csv = testoCsv(interprete.sessione().stime());
  for (const char* atteso : {";\"'=HYPERLINK(\"\"http://x\"\";\"\"clic\"\")\";9000;-8995,68;-50;",
                             ";'@SUM(A1);'-2+3;Importo non valido;", ";'+1+2;1000;-16995,68;"}) {
    EXPECT_NE(csv.find(atteso), std::string::npos) << atteso << "\n" << csv;
  }
  const std::string tsv = testoTabulato(interprete.sessione().stime());
  for (const char* atteso : {"\t'=HYPERLINK(\"http://x\";\"clic\")\t9000\t-8995,68\t-50\t",
                             "\t'@SUM(A1)\t'-2+3\t", "\t'+1+2\t1000\t"}) {
    EXPECT_NE(tsv.find(atteso), std::string::npos) << atteso << "\n" << tsv;
  }
}

TEST_F(StimeTest, TheSheetHoldsTheWindowsAmountsAndEscapesWhatIsTyped) {
  olive();
  esegui("preventivo 1 20.000 <b>Rossi</b> & figli");
  esegui("calcola");
  const std::string html = schedaHtml(*interprete.sessione().scheda(), "9.9");
  for (const char* atteso :
       {"Scheda del prezzo di riferimento", "Raccoglitrici semoventi da terra", "Potenza CV",
        "Valori ammessi: da 19 a 48", "\u20ac 22.494,6", "\u20ac 4.498,92", "\u20ac 17.995,68",
        "&lt;b&gt;Rossi&lt;/b&gt; &amp; figli", "\u20ac 20.000", "stimaprezzi 9.9"})
    EXPECT_NE(html.find(atteso), std::string::npos) << atteso;
  EXPECT_EQ(html.find("<b>Rossi"), std::string::npos);
}

// A failed export says where and why and loses nothing: the list stays, the
// old file stays, no temporary file is left. Root is not stopped by
// permissions: it gets a small file system remounted read-only, or filled up.
class EsportazioneFallita : public StimeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EsportazioneFallita, ChangesNothing) {
  const bool pieno = GetParam();
  olive();
  esegui("calcola");
  const fs::path cartella = fs::temp_directory_path() /
                            ("stime_" + std::to_string(::getpid()) + (pieno ? "_pieno" : "_ro"));
  fs::create_directories(cartella);
  const fs::path file = cartella / "stime.csv";
  const bool montata =
      ::geteuid() == 0 &&
      std::system(
          ("mount -t tmpfs -o size=16k tmpfs '" + cartella.string() + "' 2>/dev/null").c_str()) ==
          0;
  if ((::geteuid() == 0 || pieno) && !montata) GTEST_SKIP() << "no file system can be mounted";
  std::ofstream(file) << "vecchio";
  if (pieno) {
    std::ofstream(cartella / "riempitivo") << std::string(1 << 20, 'x');
  } else if (montata) {
    ASSERT_EQ(std::system(("mount -o remount,ro '" + cartella.string() + "'").c_str()), 0);
  } else {
    fs::permissions(cartella, fs::perms::owner_read | fs::perms::owner_exec);
  }
  const std::size_t prima =
      static_cast<std::size_t>(std::distance(fs::directory_iterator(cartella), {}));

  const Json j = esegui("esporta csv " + file.string());
  ASSERT_EQ(j["ok"], false);
  const std::string errore = j["error"];
  EXPECT_NE(errore.find(file.string()), std::string::npos) << errore;
  if (pieno) {
    EXPECT_NE(errore.find("spazio esaurito"), std::string::npos) << errore;
  }
  EXPECT_EQ(interprete.sessione().stime().size(), 1u);
  std::string testo;
  std::getline(std::ifstream(file), testo);
  EXPECT_EQ(testo, "vecchio");
  EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(cartella), {})), prima);
  if (montata) {
    EXPECT_EQ(std::system(("umount '" + cartella.string() + "'").c_str()), 0);
  }
  fs::permissions(cartella, fs::perms::owner_all);
  fs::remove_all(cartella);
}

INSTANTIATE_TEST_SUITE_P(StimeTest, EsportazioneFallita, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& caso) {
                           return caso.param ? "discoPieno" : "solaLettura";
                         });

}  // namespace
}  // namespace sp

namespace sp {
namespace {

// A grey option is not in effect; quotes stay over options and values, go
// with another machine, and the record keeps those typed after Calcola.
TEST(RecordTest, GreyOptionsQuotesAfterCalcolaAndAnotherMachine) {
  Interprete in;
  bool esci = false;
  const auto esegui = [&](const std::string& riga) { return Json::parse(in.esegui(riga, esci)); };
  for (const char* riga :
       {"scegli popscelta 0", "scegli popprimascelta 0", "scegli popsecondascelta 0",
        "premi RadioStandard", "premi radiocabina", "premi RadioCVT", "scrivi txtprima 100"})
    esegui(riga);
  ASSERT_EQ(esegui("calcola")["window"]["radiocabina"]["enabled"], false);
  ASSERT_EQ(in.sessione().stime().size(), 1u);
  EXPECT_EQ(opzioniDi(in.sessione().stime().front()), std::vector<std::string>{"CVT"});
  esegui("preventivo 1 1.000 Rossi");
  esegui("preventivo 2 mille");
  const Stima s = in.sessione().stime().front();
  EXPECT_EQ(s.preventivi[0].fornitore, "Rossi");
  EXPECT_EQ(importoNonValido(s, 1), "mille");
  EXPECT_NE(testoCsv(in.sessione().stime()).find(";Rossi;1000;"), std::string::npos);
  const std::string html = schedaHtml(*in.sessione().scheda(), "1");
  EXPECT_NE(html.find("mille"), std::string::npos);
  esegui("premi RadioPowershift");
  EXPECT_EQ(esegui("scrivi txtprima 90")["aggiunte"]["preventivi"][0]["importo"], 1000);
  esegui("scegli popprimascelta 1");
  EXPECT_TRUE(esegui("scegli popscelta 1")["aggiunte"]["preventivi"][0]["importo"].is_null());
}

// For every machine of the catalogue and every option pressed in turn, a
// priced estimate records what the window shows at Calcola: each field's
// caption, the options chosen and enabled, no value for a field that accepts
// any value.
TEST(RecordTest, EveryMachineRecordsWhatTheWindowShows) {
  const auto qualunque = [](const Json& ammessi) {
    return ammessi.is_array() && ammessi.size() == 1 && ammessi[0][0].is_null() &&
           ammessi[0][1].is_null();
  };
  std::size_t prezzate = 0;
  for (const catalogo::Foglia& foglia : catalogo::kFoglie) {
    Interprete in;
    bool esci = false;
    const auto esegui = [&](const std::string& riga) { return Json::parse(in.esegui(riga, esci)); };
    esegui("scegli popscelta " + std::to_string(foglia.scelta));
    esegui("scegli popprimascelta " + std::to_string(foglia.primascelta));
    if (foglia.secondascelta >= 0)
      esegui("scegli popsecondascelta " + std::to_string(foglia.secondascelta));
    for (std::size_t i = 0; i <= catalogo::kVociOpzioni.size(); ++i) {
      if (i > 0) esegui("premi " + std::string(catalogo::kVociOpzioni[i - 1].nome));
      Json j = esegui("scrivi txtprima 1");
      for (const char* campo : {"txtprima", "txtseconda"}) {
        const Json ammessi = j["aggiunte"]["ammessi"][campo];
        if (!ammessi.is_array() || ammessi.empty() || qualunque(ammessi)) continue;
        const Json& estremo = ammessi[0][0].is_null() ? ammessi[0][1] : ammessi[0][0];
        j = esegui("scrivi " + std::string(campo) + " " +
                   prezzi::numeroFoglio(estremo.get<double>()));
      }
      const std::size_t prima = in.sessione().stime().size();
      j = esegui("calcola");
      if (in.sessione().stime().size() == prima) continue;
      ++prezzate;
      const Stima s = in.sessione().stime().front();
      const Json& w = j["window"];
      const std::string dove = macchinaDi(s) + ", " + std::to_string(i) + " options pressed";
      std::vector<std::string> opzioni;
      for (const auto& voce : catalogo::kVociOpzioni)
        if (w[voce.nome]["state"] == 1 && w[voce.nome]["enabled"] == true)
          opzioni.emplace_back(voce.didascalia);
      EXPECT_EQ(opzioniDi(s), opzioni) << dove;
      std::vector<std::string> didascalie;
      for (const auto& [campo, lbl] :
           {std::pair{"txtprima", "lblprima"}, std::pair{"txtseconda", "lblseconda"}})
        if (!w[campo]["hidden"].get<bool>() && !qualunque(j["aggiunte"]["ammessi"][campo]))
          didascalie.push_back(w[lbl]["text"]);
      std::vector<std::string> registrate;
      for (const ValoreStimato& v : s.valori)
        registrate.push_back(v.didascalia);
      EXPECT_EQ(registrate, didascalie) << dove;
    }
  }
  EXPECT_GT(prezzate, catalogo::kFoglie.size());
}

}  // namespace
}  // namespace sp
