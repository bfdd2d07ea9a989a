// The quadro di raffronto of one machine: net amounts, the lowest and the
// chosen quote, whether it can be printed, and its warnings as printed.
#include "motore/pratica/raffronto.h"

#include <gtest/gtest.h>

namespace sp::pratica {
namespace {

using namespace std::chrono;

const Data kDataPratica = 2026y / December / 19d;

struct Quadro : ::testing::Test {
  prezzi::Preventivi preventivi{{{"Rossi", "50.000"}, {"Bianchi", "48.000"}, {"Verdi", "52.000"}}};
  Macchina m;

  void dettaglio(std::size_t k, const char* nome, const char* testo) {
    ASSERT_FALSE(imposta(m.dettagli[k], nome, testo)) << nome << " " << testo;
  }
  Raffronto r(double riferimento = 50000) {
    return raffronta(preventivi, m, riferimento, kDataPratica);
  }
};

TEST_F(Quadro, TheLowestNetAmountIsChosenAndComparedWithTheReference) {
  // 58.560 with VAT at 22 % is 48.000 net, as low as Bianchi: the first wins.
  preventivi[0].importo = "58.560";
  dettaglio(0, "iva", "22");
  const Raffronto a = r();
  EXPECT_EQ(a.voci[0].netto, 48000);
  EXPECT_TRUE(a.voci[0].minimo);
  EXPECT_TRUE(a.voci[1].minimo);
  EXPECT_FALSE(a.voci[2].minimo);
  EXPECT_EQ(a.scelto, 0u);
  EXPECT_TRUE(a.voci[0].scelto);
  EXPECT_FALSE(a.voci[1].scelto);
  EXPECT_EQ(a.voci[2].differenza, 2000);
  EXPECT_EQ(a.voci[2].testo, "superiore al prezzo di riferimento di \u20ac 2.000 (+4,0 %)");
  EXPECT_EQ(a.voci[1].testo, "inferiore al prezzo di riferimento di \u20ac 2.000 (\u22124,0 %)");
  EXPECT_TRUE(a.avvisi.empty()) << a.avvisi.front();
  // Choosing the other lowest needs no reason.
  ASSERT_FALSE(scegli(m, preventivi, 1, ""));
  EXPECT_EQ(r().scelto, 1u);
  EXPECT_FALSE(nonStampabile(preventivi, m));
  // Without a price nothing is compared, but the lowest is still chosen.
  const Raffronto b = r(0);
  EXPECT_FALSE(b.voci[2].differenza);
  EXPECT_EQ(b.voci[2].testo, "");
  EXPECT_EQ(b.scelto, 1u);
}

TEST_F(Quadro, AChoiceAboveTheLowestNeedsAReasonToBePrinted) {
  EXPECT_FALSE(nonStampabile(preventivi, m));
  ASSERT_FALSE(scegli(m, preventivi, 2, "  "));
  EXPECT_EQ(nonStampabile(preventivi, m).value_or(""),
            "Manca il motivo della scelta: il preventivo 3 (Verdi) non \u00e8 il pi\u00f9 basso; "
            "scrivi perch\u00e9 \u00e8 stato scelto");
  const Raffronto a = r();
  EXPECT_EQ(a.scelto, 2u);
  EXPECT_EQ(a.avvisi, std::vector<std::string>{
                          "Il preventivo 3 (Verdi), quello scelto, supera il prezzo di riferimento "
                          "di \u20ac 2.000 (+4,0 %)"});
  ASSERT_FALSE(scegli(m, preventivi, 2, "Assistenza in zona"));
  EXPECT_FALSE(nonStampabile(preventivi, m));
  EXPECT_EQ(m.motivo, "Assistenza in zona");

  // A slot that is no amount cannot be chosen; one that becomes none after
  // the choice stops the printout.
  preventivi[0].importo = "cinquantamila";
  EXPECT_EQ(scegli(m, preventivi, 0, "x").value_or(""),
            "Non si pu\u00f2 scegliere il preventivo 1 (Rossi): non ha un importo valido");
  EXPECT_EQ(scegli(m, preventivi, 3, "x").value_or(""),
            "Preventivo inesistente: i preventivi sono 1, 2 e 3");
  EXPECT_EQ(m.scelto, 2u);
  EXPECT_EQ(m.motivo, "Assistenza in zona");
  preventivi[2].importo = "";
  EXPECT_EQ(nonStampabile(preventivi, m).value_or(""),
            "Il preventivo scelto non ha un importo valido: il preventivo 3 (Verdi); correggi "
            "l'importo o scegli un altro preventivo");
  // The raffronto falls back on the lowest.
  EXPECT_EQ(r().scelto, 1u);
  EXPECT_EQ(r().voci[0].testo, prezzi::kImportoNonValido);
}

TEST_F(Quadro, WarningsAsThePrintoutWordsThem) {
  preventivi[2] = {"", ""};
  preventivi[0].importo = "mille";
  dettaglio(0, "piva", "01234567897");
  dettaglio(1, "piva", "IT 01234567897");
  dettaglio(0, "data", "20/12/2026");  // after the pratica
  dettaglio(1, "data", "01/11/2026");
  dettaglio(1, "validita", "30");          // to 01/12/2026
  dettaglio(0, "validita", "19/12/2026");  // the last day is the pratica's: still valid
  m.dettagli[2] = m.dettagli[1];           // an empty slot is not checked
  ASSERT_FALSE(scegli(m, preventivi, 1, ""));
  preventivi[1].importo = "55.000,50";
  EXPECT_EQ(r().avvisi,
            (std::vector<std::string>{
                "Un solo preventivo valido: ne servono tre",
                "Il preventivo 1 (Rossi) e il preventivo 2 (Bianchi) hanno la stessa partita IVA "
                "01234567897",
                "Il preventivo 1 (Rossi) \u00e8 datato 20/12/2026, dopo la data della pratica "
                "(19/12/2026)",
                "Il preventivo 2 (Bianchi) \u00e8 scaduto il 01/12/2026, prima della data della "
                "pratica (19/12/2026)",
                "Il preventivo 2 (Bianchi), quello scelto, supera il prezzo di riferimento di "
                "\u20ac 5.000,5 (+10,0 %)",
            }));
  // Without the pratica's date no date is checked.
  EXPECT_EQ(raffronta(preventivi, m, 50000, std::nullopt).avvisi.size(), 3u);
  preventivi = {};
  m = {};
  EXPECT_EQ(r().avvisi, std::vector<std::string>{"Nessun preventivo valido: ne servono tre"});
  preventivi[0] = {"Rossi", "1"};
  preventivi[1] = {"", "2"};
  EXPECT_EQ(r().avvisi, std::vector<std::string>{"Solo due preventivi validi: ne servono tre"});
}

}  // namespace
}  // namespace sp::pratica
