#include "motore/costi/costi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "motore/catalogo/foglie.h"

namespace sp::costi {
namespace {

// A power in US horsepower, as the window takes it: in CV.
double cv(double hp) {
  return hp * kWattPerHp / 735.49875;
}

const catalogo::Foglia& foglia(std::string_view tipo, std::string_view sottotipo) {
  for (const catalogo::Foglia& f : catalogo::kFoglie)
    if (f.tipo == tipo && f.sottotipo == sottotipo) return f;
  throw std::logic_error("no such leaf");
}

Ingressi ingressi(std::initializer_list<std::pair<Voce, double>> valori) {
  Ingressi in;
  for (const auto& [v, x] : valori)
    in[v] = x;
  return in;
}

// The worked example: a 180 hp tractor, 15 years, 400 hours a year.
TEST(CostiValoreResiduo, EsempioPubblicato) {
  EXPECT_EQ(classeTrattrice(cv(180)), Residuo::trattriceGrande);
  const double percento = residuoPercento(classe(Residuo::trattriceGrande), 15, 400);
  EXPECT_NEAR(percento, 22.8, 0.05);
}

// The printed cells the data file lists: percent of the list price at an
// age and hours a year, within the tables' rounding.
TEST(CostiValoreResiduo, CelleDelleTabelle) {
  struct Cella {
    Residuo classe;
    double eta, ore, percento;
  };
  const Cella celle[] = {
      {Residuo::trattricePiccola, 1, 200, 65},
      {Residuo::trattriceGrande, 15, 400, 23},
      {Residuo::mietitrebbiatrice, 1, 100, 79},
      {Residuo::mietitrebbiatrice, 1, 300, 69},
      {Residuo::mietitrebbiatrice, 1, 500, 63},
      {Residuo::aratro, 5, 0, 39},
      {Residuo::aratro, 10, 0, 33},
      {Residuo::aratro, 20, 0, 26},
      {Residuo::lavorazioni, 5, 0, 42},
      {Residuo::lavorazioni, 10, 0, 30},
      {Residuo::lavorazioni, 20, 0, 16},
      {Residuo::seminatrici, 10, 0, 40},
      {Residuo::seminatrici, 15, 0, 34},
      {Residuo::seminatrici, 20, 0, 29},
      {Residuo::falciatrici, 1, 0, 47},
      {Residuo::falciatrici, 10, 0, 30},
      {Residuo::falciatrici, 20, 0, 21},
      {Residuo::presse, 1, 0, 56},
      {Residuo::presse, 10, 0, 28},
      {Residuo::presse, 20, 0, 16},
      {Residuo::andanatrici, 1, 0, 49},
      {Residuo::andanatrici, 10, 0, 25},
      {Residuo::andanatrici, 20, 0, 15},
      {Residuo::altre, 1, 0, 69},
      {Residuo::altre, 10, 0, 35},
      {Residuo::altre, 20, 0, 20},
  };
  for (const Cella& c : celle)
    EXPECT_NEAR(residuoPercento(classe(c.classe), c.eta, c.ore), c.percento, 0.6)
        << classe(c.classe).nome << " a " << c.eta << " anni, " << c.ore << " ore";
}

TEST(CostiValoreResiduo, ClassiDiPotenzaAlleSoglie) {
  EXPECT_EQ(classeTrattrice(cv(79.9)), Residuo::trattricePiccola);
  EXPECT_EQ(classeTrattrice(cv(80)), Residuo::trattriceMedia);
  EXPECT_EQ(classeTrattrice(cv(149.9)), Residuo::trattriceMedia);
  EXPECT_EQ(classeTrattrice(cv(150)), Residuo::trattriceGrande);
  // 80 hp are 81,1 CV: a tractor typed at 81 CV is still a small one.
  EXPECT_EQ(classeTrattrice(81), Residuo::trattricePiccola);
}

// Past the age where the formula's base reaches 0 the value stays 0 rather
// than growing again with the square.
TEST(CostiValoreResiduo, NonRisaleDopoZero) {
  const ClasseResiduo& m = classe(Residuo::mietitrebbiatrice);
  EXPECT_EQ(residuoPercento(m, 40, 500), 0);
  EXPECT_EQ(residuoPercento(m, 100, 500), 0);
  const std::vector<double> anni = residuiAnnui(m, 100000, 0, 45, 500);
  ASSERT_EQ(anni.size(), 45u);
  for (std::size_t k = 1; k < anni.size(); ++k)
    EXPECT_LE(anni[k], anni[k - 1]) << k;
  // A fractional ownership ends at its last day.
  EXPECT_EQ(residuiAnnui(m, 100000, 0, 2.5, 500).size(), 3u);
}

// Table 3's cells: accumulated repairs in per cent of the list price at H hours.
TEST(CostiRiparazioni, CelleDellaTabella) {
  struct Cella {
    Riparazioni classe;
    double ore, percento;
  };
  const Cella celle[] = {
      {Riparazioni::trattrice2rm, 5000, 18},     {Riparazioni::trattrice2rm, 10000, 70},
      {Riparazioni::trattrice4rm, 5000, 8},      {Riparazioni::trattrice4rm, 10000, 30},
      {Riparazioni::aratro, 1000, 29},           {Riparazioni::aratro, 2000, 101},
      {Riparazioni::erpiceDischi, 1000, 18},     {Riparazioni::erpiceDischi, 2000, 58},
      {Riparazioni::chisel, 1000, 28},           {Riparazioni::chisel, 2000, 74},
      {Riparazioni::coltivatore, 1000, 27},      {Riparazioni::coltivatore, 2000, 71},
      {Riparazioni::seminatrice, 500, 7},        {Riparazioni::seminatrice, 1000, 32},
      {Riparazioni::fresatrice, 500, 9},         {Riparazioni::fresatrice, 1000, 36},
      {Riparazioni::falciatrice, 500, 14},       {Riparazioni::falciatrice, 1000, 46},
      {Riparazioni::irroratrice, 1000, 41},      {Riparazioni::irroratrice, 2000, 101},
      {Riparazioni::mietitrebbiatrice, 1500, 9}, {Riparazioni::mietitrebbiatrice, 3000, 40},
  };
  for (const Cella& c : celle) {
    const ClasseRiparazioni& k = classe(c.classe);
    // One year of H hours from new: the accumulated cost itself.
    EXPECT_NEAR(riparazioniAnno(100, k.rf1, k.rf2, 0, 1, c.ore), c.percento, 0.6)
        << k.nome << " a " << c.ore << " ore";
  }
  // Bought used, only the hours of ownership count: from 2.000 to 6.000 h.
  EXPECT_NEAR(riparazioniAnno(1000, 0.007, 2.0, 5, 10, 400), 0.007 * 1000 * (36 - 4) / 10, 1e-9);
}

TEST(CostiCapitale, FattoreAssicurazioneCarburante) {
  EXPECT_NEAR(fattoreRecupero(0.05, 15), 0.0963, 5e-5);
  EXPECT_DOUBLE_EQ(fattoreRecupero(0, 8), 0.125);
  // With nothing left, capital recovery is the annuity of the price paid.
  EXPECT_NEAR(quotaCapitale(100000, 0, 0.05, 15), 9634.229, 1e-3);
  // A3-29's calculator: 977 a year for 160.000 paid and 35.391 left.
  EXPECT_NEAR(assicurazioneRicovero(160000, 35391), 977, 0.5);
  // 180 hp burn 7,92 gallons, 29,98 litres, an hour.
  EXPECT_NEAR(carburanteOra(cv(180), 1), 29.9808, 1e-9);
}

// The whole computation for an isodiametric tractor, against amounts worked
// out apart from the program.
TEST(CostiCalcolo, TrattriceCompleta) {
  const Macchina m{&foglia("Trattori", "Trattori isodiametrici"), 100000, 80000, cv(180), false};
  const Calcolo c =
      calcola(m, ingressi({{Voce::ore, 400}, {Voce::gasolio, 1.2}, {Voce::manodopera, 20}}));
  EXPECT_TRUE(c.mancanti.empty());
  EXPECT_EQ(c.classeResiduo, "trattrice \u2265 150 hp");
  EXPECT_EQ(c.classeRiparazioni, "trattrice a 4 ruote motrici");
  EXPECT_EQ(c.usato(Voce::anni).valore, 15);
  EXPECT_EQ(c.usato(Voce::anni).origine, Origine::predefinito);
  EXPECT_EQ(c.usato(Voce::prezzo).valore, 80000);
  EXPECT_EQ(c.usato(Voce::interesse).valore, 5);
  EXPECT_NEAR(*c.residuoPercento, 22.76387058592715, 1e-9);
  EXPECT_NEAR(*c.residuo, 22763.87058592715, 1e-7);
  EXPECT_NEAR(*c.quotaCapitale, 6652.453170946892, 1e-7);
  EXPECT_NEAR(*c.assicurazioneRicovero, 513.8193529296358, 1e-7);
  EXPECT_NEAR(*c.riparazioniAnno, 720, 1e-7);
  EXPECT_NEAR(*c.carburanteOra, 35.97696, 1e-9);
  EXPECT_NEAR(*c.lubrificanteOra, 5.396544, 1e-9);
  EXPECT_NEAR(*c.manodoperaOra, 20, 1e-12);
  EXPECT_NEAR(*c.fissiAnno, 7166.272523876528, 1e-7);
  EXPECT_NEAR(*c.variabiliOra, 63.173504, 1e-9);
  EXPECT_NEAR(*c.costoOrario, 81.08918530969132, 1e-9);

  // Bought used at 3 years: the value is read at 18 years, repairs from 1.200 h.
  Ingressi usato = ingressi({{Voce::ore, 400}, {Voce::gasolio, 1.2}, {Voce::eta, 3}});
  const Calcolo u = calcola(m, usato);
  EXPECT_NEAR(*u.residuoPercento, residuoPercento(classe(Residuo::trattriceGrande), 18, 400),
              1e-12);
  EXPECT_NEAR(*u.riparazioniAnno, 100000 * 0.003 * (7.2 * 7.2 - 1.2 * 1.2) / 15, 1e-7);
}

TEST(CostiCalcolo, ClassiEPredefinitiDelleFoglie) {
  struct Caso {
    std::string_view tipo, sottotipo;
    std::string_view residuo;
    bool riparazioni;  // a checked repair class
    bool carburante;   // fuel is the machine's
    double anni;
  };
  const Caso casi[] = {
      {"Trattori", "Trattori convenzionali", "trattrice 80-149 hp", false, true, 15},
      {"Mietitrebbiatrici", "Mietitrebbiatrici", "mietitrebbiatrice", true, true, 12},
      {"Lavorazione del Terreno", "Aratri bassa tecnologia", "aratro", true, false, 12},
      {"Lavorazione del Terreno", "Zappatrici", "altre lavorazioni del terreno", true, false, 12},
      {"Semina", "A righe", "seminatrici, irroratrici", true, false, 12},
      {"Difesa delle colture", "Atomizzatori bassa tecnologia", "seminatrici, irroratrici", false,
       false, 12},
      {"Fienagione", "Rotoimballatrici", "presse, rotopresse", false, false, 12},
      {"Fienagione", "Voltafieno e ranghinatori", "andanatrici, ranghinatori", false, false, 12},
      {"Fienagione", "Falciatrici a lama oscillante", "falciatrici, trinciatrici", true, false, 12},
      {"Trasporto", "Rimorchi 2 assi", "tutte le altre macchine", false, false, 12},
      {"Scuotitrici semoventi", "", "tutte le altre macchine", false, true, 12},
  };
  for (const Caso& k : casi) {
    const Macchina m{&foglia(k.tipo, k.sottotipo), 50000, 40000, 120, false};
    const Calcolo c = calcola(m, ingressi({{Voce::ore, 300}}));
    SCOPED_TRACE(std::string(k.tipo) + " " + std::string(k.sottotipo));
    EXPECT_EQ(c.classeResiduo, k.residuo);
    EXPECT_EQ(c.usato(Voce::anni).valore, k.anni);
    EXPECT_TRUE(c.residuo.has_value());
    std::vector<Voce> mancanti;
    if (k.carburante) mancanti.push_back(Voce::gasolio);
    if (!k.riparazioni) mancanti.insert(mancanti.end(), {Voce::rf1, Voce::rf2});
    std::sort(mancanti.begin(), mancanti.end());
    EXPECT_EQ(c.mancanti, mancanti);
    EXPECT_EQ(c.riparazioniAnno.has_value(), k.riparazioni);
    // A machine drawn by a tractor burns none of its own.
    EXPECT_EQ(c.carburanteOra, k.carburante ? std::nullopt : std::optional(0.0));
    EXPECT_EQ(c.costoOrario.has_value(), !k.carburante && k.riparazioni);
    EXPECT_TRUE(c.fissiAnno.has_value());
  }
}

TEST(CostiCalcolo, IngressiMancantiODigitati) {
  const Macchina spollonatrice{&foglia("Spollonatrici", "Laterali"), 10000, 8000, {}, false};
  // Without the hours nothing is computed.
  const Calcolo senzaOre = calcola(spollonatrice, {});
  EXPECT_EQ(senzaOre.mancanti, (std::vector{Voce::ore, Voce::rf1, Voce::rf2}));
  EXPECT_FALSE(senzaOre.residuo || senzaOre.fissiAnno || senzaOre.costoOrario);
  // RF1 and RF2 typed where no class has them give the repairs and the total.
  const Calcolo conRf =
      calcola(spollonatrice, ingressi({{Voce::ore, 100}, {Voce::rf1, 0.3}, {Voce::rf2, 1.5}}));
  EXPECT_TRUE(conRf.mancanti.empty());
  EXPECT_NEAR(*conRf.riparazioniAnno, 10000 * 0.3 * std::pow(1.2, 1.5) / 12, 1e-9);
  ASSERT_TRUE(conRf.costoOrario);
  // A typed value wins over the class's.
  const Macchina aratro{
      &foglia("Lavorazione del Terreno", "Aratri alta tecnologia"), 10000, 8000, {}, false};
  EXPECT_EQ(calcola(aratro, ingressi({{Voce::ore, 100}, {Voce::rf1, 0.5}})).usato(Voce::rf1).valore,
            0.5);
  // The grape harvester burns fuel only when self-propelled; without a power
  // typed for its price, the power is asked.
  const catalogo::Foglia& vendemmiatrice = foglia("Vendemmiatrici", "Vendemmiatrici");
  EXPECT_EQ(calcola({&vendemmiatrice, 1, 1, {}, false}, ingressi({{Voce::ore, 100}})).carburanteOra,
            0);
  EXPECT_EQ(calcola({&vendemmiatrice, 1, 1, {}, true}, ingressi({{Voce::ore, 100}})).mancanti,
            (std::vector{Voce::gasolio, Voce::potenza, Voce::rf1, Voce::rf2}));
  // The interest at 0: the price paid less the value left, spread evenly.
  const Calcolo zero = calcola(aratro, ingressi({{Voce::ore, 100}, {Voce::interesse, 0}}));
  EXPECT_NEAR(*zero.quotaCapitale, (8000 - *zero.residuo) / 12, 1e-9);
}

TEST(CostiLettura, TestiDigitati) {
  struct Caso {
    Voce voce;
    std::string_view testo;
    std::optional<double> valore;
    std::string_view errore;  // its start; empty when read
  };
  const Caso casi[] = {
      {Voce::prezzo, "48.500,50", 48500.5, ""},
      {Voce::prezzo, "\u20ac 48.500", 48500, ""},
      {Voce::prezzo, "0", {}, "Il prezzo d'acquisto deve essere maggiore di 0"},
      {Voce::eta, "0", 0, ""},
      {Voce::eta, "3 anni", 3, ""},
      {Voce::eta, "-1", {}, "L'et\u00e0 all'acquisto non pu\u00f2 essere negativa"},
      {Voce::anni, "0", {}, "Gli anni di possesso devono essere pi\u00f9 di 0"},
      {Voce::anni, "12 ore", {}, "Valore non leggibile: \u00ab12 ore\u00bb"},
      {Voce::ore, "-400", {}, "Le ore di lavoro all'anno devono essere pi\u00f9 di 0"},
      {Voce::ore, "1.200", 1200, ""},
      {Voce::ore, "abc", {}, "Valore non leggibile: \u00ababc\u00bb"},
      {Voce::ore, "4 00", {}, "Valore non leggibile"},
      {Voce::interesse, "5 %", 5, ""},
      {Voce::interesse, "4,5%", 4.5, ""},
      {Voce::interesse, "100", 100, ""},
      {Voce::interesse, "100,1", {}, "Il tasso d'interesse va da 0 a 100 %"},
      {Voce::gasolio, "1,45", 1.45, ""},
      {Voce::gasolio, "-1", {}, "Il prezzo del gasolio non pu\u00f2 essere negativo"},
      {Voce::potenza, "150 cv", 150, ""},
      {Voce::potenza, "110 kW", {}, "Il valore va scritto in CV: 110 kW sono circa 149,6 CV"},
      {Voce::rf1, "0,3 CV", {}, "Valore non leggibile"},
      {Voce::rf2, "0", {}, "RF2 deve essere maggiore di 0"},
      {Voce::rf1, "0,007", 0.007, ""},
      {Voce::manodopera, "  ", {}, ""},
  };
  for (const Caso& k : casi) {
    const LetturaCosto l = leggi(k.voce, k.testo);
    SCOPED_TRACE(std::string(campo(k.voce).nome) + ": " + std::string(k.testo));
    EXPECT_EQ(l.valore, k.valore);
    if (k.errore.empty())
      EXPECT_FALSE(l.errore);
    else
      EXPECT_TRUE(l.errore && l.errore->starts_with(k.errore)) << l.errore.value_or("nessuno");
  }
  EXPECT_EQ(voceDi("interesse"), Voce::interesse);
  EXPECT_EQ(voceDi("residuo"), std::nullopt);
}

}  // namespace
}  // namespace sp::costi
