// A pratica of three machines as its views see it: the warnings of each
// machine, whether it can be printed, the printout's HTML and the CSV.
#include <gtest/gtest.h>

#include <sstream>

#include "finestra/csv_pratica.h"
#include "finestra/stampa_pratica.h"
#include "pratica_prova.h"

namespace sp {
namespace {

const std::string kTrattore =
    "Macchina 1 (Macchine agricole semoventi \u203a Trattori \u203a Trattori convenzionali): ";
const std::string kOlive =
    "Macchina 2 (Macchine raccolta olive \u203a Raccoglitrici semoventi da terra): ";
const std::string kAratro =
    "Macchina 3 (Macchina operatrici \u203a Lavorazione del Terreno \u203a Aratri bassa "
    "tecnologia): ";

std::size_t volte(std::string_view testo, std::string_view cosa) {
  std::size_t n = 0;
  for (auto i = testo.find(cosa); i != std::string_view::npos; i = testo.find(cosa, i + 1))
    ++n;
  return n;
}

TEST(Pratica, EveryWarningAfterItsMachine) {
  const prova::PraticaDiProva d;
  EXPECT_EQ(
      avvisiPratica(d.p, d.macchine),
      (std::vector<std::string>{
          kOlive + "Solo due preventivi validi: ne servono tre",
          kOlive + "Il preventivo 1 (Oliveti Sud) e il preventivo 2 (Frantoio & C.) hanno la "
                   "stessa partita IVA 01234567897",
          kOlive + "Il preventivo 1 (Oliveti Sud) \u00e8 datato 20/12/2026, dopo la data della "
                   "pratica (19/12/2026)",
          kOlive + "Il preventivo 1 (Oliveti Sud), quello scelto, supera il prezzo di "
                   "riferimento di \u20ac 504,32 (+2,8 %)",
          kAratro + "Il preventivo 1 (Aratri Bassa) \u00e8 scaduto il 31/10/2026, prima della "
                    "data della pratica (19/12/2026)",
      }));
}

TEST(Pratica, AChoiceAboveTheLowestWithoutItsReasonIsNotPrinted) {
  prova::PraticaDiProva d;
  EXPECT_FALSE(praticaNonStampabile(d.macchine));
  d.macchine[0].dossier.motivo.clear();
  EXPECT_EQ(praticaNonStampabile(d.macchine).value_or(""),
            kTrattore +
                "Manca il motivo della scelta: il preventivo 3 (Meccanica Reno) non \u00e8 il "
                "pi\u00f9 basso; scrivi perch\u00e9 \u00e8 stato scelto");
  EXPECT_EQ(praticaNonStampabile({}).value_or(""),
            "Nessuna macchina nella pratica: calcola il prezzo di una macchina mentre la pratica "
            "\u00e8 aperta");
}

TEST(Pratica, ThePrintoutEscapesWhatIsTypedAndStartsAPagePerSection) {
  const prova::PraticaDiProva d;
  const std::string html = praticaHtml(d.p, d.macchine);
  EXPECT_EQ(titoloPratica(d.p), "Pratica Azienda agricola <Rossi> & figli");
  pratica::Pratica senzaNome;
  senzaNome.id = 12;
  EXPECT_EQ(titoloPratica(senzaNome), "Pratica 12");
  for (const char* atteso : {
           "<h1>Pratica Azienda agricola &lt;Rossi&gt; &amp; figli</h1>",
           "Frantoio &amp; C.",
           "Acquisto con il bando 2026<br>sottomisura 4.1",
           // The first page's totals: the chosen quotes against the reference prices.
           "<b>\u20ac&nbsp;67.619,68</b>",
           "<b>\u20ac&nbsp;67.200</b>",
           "<b>\u2212 \u20ac&nbsp;419,68 (\u22120,6&nbsp;%)</b>",
           // The tractor's quote typed with VAT, its lowest and the chosen one.
           "\u20ac&nbsp;47.000<br><small>da 57.340 IVA 22&nbsp;% compresa</small>",
           "<th>Preventivo 3<br>scelto</th>",
           "Assistenza a 5 km dall'azienda",
           // The harvester's empty slot; the plough's choice needs no reason.
           "non presentato",
           "il preventivo pi\u00f9 basso",
       })
    EXPECT_NE(html.find(atteso), std::string::npos) << atteso;
  EXPECT_EQ(html.find("<Rossi>"), std::string::npos);
  EXPECT_EQ(html.find("Frantoio & C."), std::string::npos);
  // Each machine's section and the last page.
  EXPECT_EQ(volte(html, "page-break-before:always"), 4u);
  EXPECT_EQ(volte(html, "<h3>Quadro di raffronto dei preventivi</h3>"), 3u);
}

TEST(Pratica, TheCsvHasARowPerQuoteWithItsMachinesColumns) {
  prova::PraticaDiProva d;
  // A machine without quotes keeps its row.
  d.macchine.push_back(d.macchine[2]);
  d.macchine.back().preventivi = {};
  const std::string csv = praticaCsv(d.p, d.macchine);
  ASSERT_TRUE(csv.starts_with("\xef\xbb\xbfPratica;Richiedente;Codice;"));
  std::vector<std::string> righe;
  std::istringstream in(csv);
  for (std::string r; std::getline(in, r, '\n');) {
    EXPECT_TRUE(r.ends_with('\r')) << r;
    righe.push_back(r.substr(0, r.size() - 1));
  }
  ASSERT_EQ(righe.size(), 1 + 3 + 2 + 3 + 1u);
  const auto campi = [](const std::string& r) { return volte(r, ";"); };
  for (const std::string& r : righe)
    EXPECT_EQ(campi(r), campi(righe[0])) << r;
  // The tractor's second quote, typed with VAT.
  EXPECT_EQ(righe[2],
            "Azienda agricola <Rossi> & figli;Azienda agricola <Rossi> & figli;RSSMRA80A01H501U;"
            "19/12/2026;1;Macchine agricole semoventi \u203a Trattori \u203a Trattori "
            "convenzionali;Trattore a quattro ruote motrici, cabina, caricatore;Standard, Con "
            "cabina;Potenza CV;100;;;58465;46772;2;Trattori Po spa;12345678903;05/12/2026;"
            "31/12/2026;31/12/2026;;;57.340;s\u00ec;22;47000;228;0,5;90 giorni;alla consegna;no;;"
            ";");
  // The chosen one with its reason; the lowest marked.
  EXPECT_TRUE(
      righe[3].ends_with(";46000;-772;-1,7;15 giorni;leasing;s\u00ec;;s\u00ec;Assistenza "
                         "a 5 km dall'azienda"))
      << righe[3];
  EXPECT_TRUE(righe[1].ends_with(";s\u00ec;s\u00ec;;")) << righe[1];
  EXPECT_TRUE(righe[9].ends_with(";Peso kg;500;;;3565;2852;;;;;;;;;;;;;;;;;;;;")) << righe[9];
}

// What a spreadsheet would run as a formula reaches the pratica's CSV as
// text; the program's own negative numbers stay numbers.
TEST(Pratica, TheCsvMarksFormulasTypedInItsFields) {
  prova::PraticaDiProva d;
  d.macchine[0].preventivi[0].fornitore = "=HYPERLINK(\"http://x\",\"clic\")";
  d.macchine[0].dossier.descrizione = "+1+2";
  pratica::imposta(d.p, "note", "@SUM(A1)");
  const std::string csv = praticaCsv(d.p, d.macchine);
  EXPECT_NE(csv.find(";\"'=HYPERLINK(\"\"http://x\"\",\"\"clic\"\")\";"), std::string::npos)
      << csv.substr(0, 600);
  EXPECT_NE(csv.find(";'+1+2;"), std::string::npos);
  EXPECT_EQ(csv.find(";=HYPERLINK"), std::string::npos);
  EXPECT_NE(csv.find(";-772;"), std::string::npos);
}

}  // namespace
}  // namespace sp
