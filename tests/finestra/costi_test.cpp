// The costs panel's controller on an estimate made by hand, the price sheet's
// section, and the record's costs through the scripted front end.
#include "finestra/costi.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "finestra/scheda.h"
#include "motore/catalogo/foglie.h"
#include "script/interprete.h"

namespace sp::finestra {
namespace {

using costi::Voce;

// Returns a reference into the static table, so it stays valid for the whole run. An unknown name
// throws, which makes a renamed leaf fail its test at once instead of costing the wrong machine.
const catalogo::Foglia& foglia(std::string_view tipo, std::string_view sottotipo) {
  for (const catalogo::Foglia& f : catalogo::kFoglie)
    if (f.tipo == tipo && f.sottotipo == sottotipo) return f;
  throw std::logic_error("no such leaf");
}

// The record of an estimate of the leaf `f`.
Stima stimaDi(const catalogo::Foglia& f) {
  Stima s;
  s.percorso = {std::string(f.categoria), std::string(f.tipo), std::string(f.sottotipo)};
  // A negative secondascelta is stored as 0, so the record holds no negative index for that level.
  s.indici = {f.scelta, f.primascelta, std::max<std::int64_t>(f.secondascelta, 0)};
  return s;
}

// A conventional tractor of 182,5 CV (180 hp), listed at € 146.195,275.
Stima trattore() {
  Stima s = stimaDi(foglia("Trattori", "Trattori convenzionali"));
  s.valori = {{"Potenza CV", "182,5", 182.5, ""}};
  s.listino = 146195.275;
  // The reference price is the list price less a fifth: 146195.275 × 0.8 = 116956.22. The tests
  // need both, since the purchase price defaults to this one and the residual value is given as a
  // share of the other.
  s.riferimento = 116956.22;
  return s;
}

class PannelloCostiTest : public ::testing::Test {
 protected:
  // Each test starts from a new panel with the tractor loaded and nothing typed.
  void SetUp() override { pannello.perStima(trattore()); }
  PannelloCosti pannello;
};

TEST_F(PannelloCostiTest, DefaultsShowTheirSourcesAndWhatIsAsked) {
  EXPECT_EQ(pannello.campo(Voce::prezzo).predefinito, "\u20ac 116.956,22");
  EXPECT_NE(pannello.campo(Voce::prezzo).fonte.find("prezzo di riferimento"), std::string::npos);
  EXPECT_EQ(pannello.campo(Voce::anni).predefinito, "15 anni");
  EXPECT_NE(pannello.campo(Voce::anni).fonte.find("A3-29"), std::string::npos);
  EXPECT_EQ(pannello.campo(Voce::interesse).predefinito, "5 %");
  EXPECT_EQ(pannello.campo(Voce::potenza).predefinito, "182,5 CV");
  EXPECT_NE(pannello.campo(Voce::potenza).fonte.find("presa di potenza"), std::string::npos);
  EXPECT_EQ(pannello.campo(Voce::ore).predefinito, "obbligatorio");
  // Which drive a conventional tractor has is not known: RF1 and RF2 are asked.
  EXPECT_EQ(pannello.campo(Voce::rf1).predefinito, "da indicare");
  EXPECT_NE(pannello.campo(Voce::rf2).fonte.find(
                "trattrice a 2 ruote motrici RF1 0,007, RF2 2; trattrice a 4 ruote motrici RF1 "
                "0,003, RF2 2"),
            std::string::npos);
  // The notice names the missing inputs in one sentence. Labour is not among them, because a field
  // left empty may count as zero.
  EXPECT_EQ(pannello.avviso(),
            "Mancano: Ore di lavoro all'anno, Prezzo del gasolio, Coefficiente di riparazione "
            "RF1, Esponente di riparazione RF2");
  // Without the hours there is no residual value yet, so the yearly series is empty.
  EXPECT_TRUE(pannello.residuiAnnui().empty());

  // The hours alone unlock the residual value. Fuel price, RF1 and RF2 are still missing at this
  // point, and they hold back other results but not this one.
  pannello.scrivi(Voce::ore, "400");
  EXPECT_EQ(pannello.campo(Voce::ore).fonte, "Valore digitato");
  // A typed value keeps the default's source beside it.
  pannello.scrivi(Voce::anni, "10");
  // rfind with position 0 matches only at the start of the text, so this is a prefix check.
  EXPECT_EQ(pannello.campo(Voce::anni).fonte.rfind("Valore digitato. Predefinito: 15 anni. ", 0),
            0u);
  // Emptying a field brings its default back, so the sentence below speaks of 15 years and not of
  // the 10 typed before.
  pannello.scrivi(Voce::anni, "");
  // The percentage is taken on the list price, not on the purchase price: 33279.703 / 146195.275
  // is about 22.8 %.
  EXPECT_EQ(fraseResiduo(*pannello.calcolo()),
            "Valore residuo dopo 15 anni: \u20ac 33.279,703 (22,8\u00a0% del prezzo di listino)");
  const std::vector<double> anni = pannello.residuiAnnui();
  // One value for each year of ownership, so the last one must equal the residual value of the
  // calculation.
  ASSERT_EQ(anni.size(), 15u);
  EXPECT_DOUBLE_EQ(anni.back(), *pannello.calcolo()->residuo);
  EXPECT_GT(anni.front(), anni.back());
}

// Every field refuses its bad texts beside itself, and nothing is computed
// until it reads again.
TEST_F(PannelloCostiTest, BadInputsAreSaidBesideTheFieldAndComputeNothing) {
  // With the hours in place a calculation exists before the loop, so its absence after a bad text
  // is due to that text and not to a missing input.
  pannello.scrivi(Voce::ore, "400");
  // The cases cover text that is no number, negative values, zero where it is refused, an interest
  // rate above 100, and units that do not belong to the field, such as kW for a power in CV.
  const struct {
    Voce voce;
    std::string_view testo;
  } cattivi[] = {
      {Voce::prezzo, "abc"},     {Voce::prezzo, "-1"},     {Voce::eta, "-2"},
      {Voce::anni, "0"},         {Voce::anni, "dieci"},    {Voce::ore, "-400"},
      {Voce::ore, "0"},          {Voce::interesse, "101"}, {Voce::interesse, "5 ore"},
      {Voce::gasolio, "-1,2"},   {Voce::gasolio, "x"},     {Voce::manodopera, "-5"},
      {Voce::potenza, "130 kW"}, {Voce::rf1, "-0,1"},      {Voce::rf2, "0"},
  };
  for (const auto& c : cattivi) {
    SCOPED_TRACE(std::string(costi::campo(c.voce).nome) + ": " + std::string(c.testo));
    // The earlier text is put back at the end of each round, so the next case starts from a panel
    // that computes. For the hours this is "400", for the others an empty text.
    const std::string prima = pannello.campo(c.voce).testo;
    pannello.scrivi(c.voce, std::string(c.testo));
    EXPECT_FALSE(pannello.campo(c.voce).errore.empty());
    EXPECT_EQ(pannello.campo(c.voce).testo, c.testo);
    EXPECT_FALSE(pannello.calcolo());
    EXPECT_TRUE(pannello.righe().empty());
    // A wrong text changes the notice from what is missing to what has to be corrected.
    EXPECT_EQ(pannello.avviso().rfind("Correggi", 0), 0u);
    pannello.scrivi(c.voce, prima);
    EXPECT_TRUE(pannello.campo(c.voce).errore.empty());
    ASSERT_TRUE(pannello.calcolo());
  }
}

TEST_F(PannelloCostiTest, RowsAYearAndAnHour) {
  // These are the four inputs the notice names as missing for this tractor; with them it becomes
  // empty and the table can be filled completely.
  for (const auto& [voce, testo] : std::initializer_list<std::pair<Voce, std::string>>{
           {Voce::ore, "400"}, {Voce::gasolio, "1,20"}, {Voce::rf1, "0,007"}, {Voce::rf2, "2"}})
    pannello.scrivi(voce, testo);
  EXPECT_EQ(pannello.avviso(), "");
  const costi::Calcolo& c = *pannello.calcolo();
  const std::vector<RigaCosto> righe = pannello.righe();
  ASSERT_EQ(righe.size(), 9u);
  EXPECT_EQ(righe[0].voce, "Quota capitale");
  EXPECT_EQ(righe[0].anno, "\u20ac " + prezzi::formatta(*c.quotaCapitale));
  // The capital share is a yearly cost, so its hourly figure is the yearly one divided by the 400
  // hours.
  EXPECT_EQ(righe[0].ora, "\u20ac " + prezzi::formatta(*c.quotaCapitale / 400));
  EXPECT_EQ(righe[4].voce, "Carburante");
  EXPECT_EQ(righe[4].ora, "\u20ac 35,978");
  // Fuel goes the other way: it is known by the hour and multiplied by 400 for the year.
  EXPECT_EQ(righe[4].anno, "\u20ac " + prezzi::formatta(*c.carburanteOra * 400));
  EXPECT_EQ(righe[6].voce, "Manodopera");
  // Labour was not typed and is shown as a zero cost, not as a gap.
  EXPECT_EQ(righe[6].ora, "\u20ac 0");
  EXPECT_EQ(righe[8].voce, "Costo totale");
  EXPECT_TRUE(righe[8].totale);
  EXPECT_EQ(righe[8].ora, "\u20ac " + prezzi::formatta(*c.costoOrario));
  // Without a price on the line there is nothing to cost; the texts stay.
  pannello.perStima(std::nullopt);
  EXPECT_FALSE(pannello.calcolo());
  EXPECT_EQ(pannello.campo(Voce::gasolio).testo, "1,20");
}

TEST(PannelloCosti, AMachineWithoutAnEngineNeedsNoFuel) {
  PannelloCosti p;
  const catalogo::Foglia& aratro = foglia("Lavorazione del Terreno", "Aratri bassa tecnologia");
  Stima s = stimaDi(aratro);
  s.valori = {{"Peso kg", "500", 500, ""}};
  // The prices keep the same ratio as for the tractor: 3565 × 0.8 = 2852.
  s.listino = 3565;
  s.riferimento = 2852;
  p.perStima(s);
  // Fields with serve off are not asked for, which is why the hours alone complete this form. RF1
  // also has a default here, unlike for the tractor.
  EXPECT_FALSE(p.campo(Voce::gasolio).serve);
  EXPECT_FALSE(p.campo(Voce::potenza).serve);
  EXPECT_EQ(p.campo(Voce::anni).predefinito, "12 anni");
  EXPECT_EQ(p.campo(Voce::rf1).predefinito, "0,29");
  EXPECT_NE(p.campo(Voce::rf1).fonte.find("aratro a versoio"), std::string::npos);
  p.scrivi(Voce::ore, "100");
  EXPECT_EQ(p.avviso(), "");
  // The fuel cost is a real 0, not an absent value, so it can be read without a check for
  // presence.
  EXPECT_EQ(p.calcolo()->carburanteOra, 0);
}

TEST(SchedaCosti, TheSheetShowsCostsOnlyWhenAsked) {
  Stima s = trattore();
  EXPECT_EQ(schedaHtml(s, "1").find("Costi"), std::string::npos);
  PannelloCosti p;
  p.perStima(s);
  p.scrivi(Voce::ore, "400");
  p.scrivi(Voce::anni, "10");
  // The record stores just the inputs. The sheet works out the results from them and the estimate,
  // so no computed figure has to be kept in step.
  s.costi = costiStimati(p)->ingressi;
  const std::string html = schedaHtml(s, "1");
  // The source numbers skip the typed years: price is (1), age (2) and interest (3). A dash marks
  // what cannot be computed, here also the total, since RF1 is missing.
  for (const std::string_view atteso :
       {">Costi</h3>", "<b>Valore residuo dopo 10 anni",
        "Anni di possesso</td><td>10 anni</td><td><small>digitato<",
        // The sources of the defaults, numbered in order of use.
        "Prezzo d'acquisto</td><td>\u20ac 116.956,22</td><td><small>predefinito (1)<",
        "Tasso d'interesse reale</td><td>5 %</td><td><small>predefinito (3)<",
        "(1) Il prezzo di riferimento della stima. (2) Macchina nuova. (3) Tasso reale",
        "Coefficiente di riparazione RF1</td><td>\u2013</td><td><small>mancante<",
        "trattrice \u2265 150 hp", "PM 710, tabella 3", "<td>Costo totale</td><td><b>\u2013"})
    EXPECT_NE(html.find(atteso), std::string::npos) << atteso;
}

// The script's record keeps its costs once one input is set, and a new
// price gets them too.
TEST(SchedaCosti, TheScriptsRecordKeepsItsCosts) {
  // The save callback ignores its arguments and returns an empty optional, so the script runs
  // without writing a file.
  Interprete i(
      {.salva = [](const std::string&, std::string_view) { return std::optional<std::string>{}; },
       .pdf = {},
       .pdfPratica = {}});
  bool esci = false;
  for (const char* riga :
       {"scegli popscelta 4", "scegli popprimascelta 3", "scrivi txtprima 30", "calcola"})
    i.esegui(riga, esci);
  ASSERT_TRUE(i.sessione().scheda());
  // Calculating a price does not create costs by itself; they appear with the first costs command.
  EXPECT_FALSE(i.sessione().scheda()->costi);
  auto j = nlohmann::json::parse(i.esegui("costi ore 200", esci));
  EXPECT_EQ(j["aggiunte"]["costi"]["ingressi"]["ore"], 200);
  ASSERT_TRUE(i.sessione().scheda()->costi);
  EXPECT_EQ((*i.sessione().stime().front().costi)[Voce::ore], 200);
  // A refused value changes nothing.
  j = nlohmann::json::parse(i.esegui("costi ore -1", esci));
  EXPECT_EQ(j["ok"], false);
  EXPECT_EQ((*i.sessione().scheda()->costi)[Voce::ore], 200);
  // The second calculation adds a record and does not replace the first. It carries the hours
  // over, but its power has to come from the newly typed value.
  i.esegui("scrivi txtprima 31", esci);
  i.esegui("calcola", esci);
  ASSERT_TRUE(i.sessione().scheda()->costi);
  EXPECT_EQ(i.sessione().stime().size(), 2u);
  // The newest estimate stands at the front, so a power of 31 shows that the costs follow the new
  // record and not the one with 30.
  EXPECT_EQ(costiDi(i.sessione().stime().front())->calcolo.usato(Voce::potenza).valore, 31);
}

}  // namespace
}  // namespace sp::finestra
