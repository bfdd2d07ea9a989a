// Series of choices across the menus and the options: the window never
// prices a machine or an option other than the one it shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "finestra/calcolo.h"
#include "finestra/modello/finestra_modello.h"
#include "finestra/vista.h"

namespace sp {
namespace {

using test::flagVeri;
using test::Nomi;
using test::scegliPercorso;

// What the last calculation's rules were handed.
StatoScelte vistoDalCalcolo;
prezzi::Esito registra(const StatoScelte& stato, prezzi::Ingressi) {
  vistoDalCalcolo = stato;
  return prezzi::Esito::niente();
}

class Sequenze : public ::testing::Test {
 protected:
  void calcola() { finestra::calcola(app.delegate.outlets(), app.stato, f.alerts, registra); }

  AppModello app;
  FinestraModello& f = app.finestra;
};

TEST_F(Sequenze, ANewCategoryPricesNoTypeUntilOneIsPicked) {
  ASSERT_TRUE(scegliPercorso(f, 3, 2));  // Decespugliatori e trincia forestali
  ASSERT_TRUE(f.txtprima.type("30"));
  calcola();
  ASSERT_EQ(vistoDalCalcolo.primascelta, 2);

  ASSERT_TRUE(f.popscelta.choose(4));
  calcola();
  EXPECT_EQ(vistoDalCalcolo.scelta, 4);
  EXPECT_EQ(f.popprimascelta.items()[0], "Bacchiatrici elettriche al piombo");
  EXPECT_EQ(f.popprimascelta.indexOfSelectedItem(), 0);
  EXPECT_EQ(vistoDalCalcolo.primascelta, -1);  // shown, not chosen
  EXPECT_EQ(vistoDalCalcolo.secondascelta, -1);
  EXPECT_EQ(f.popsecondascelta.indexOfSelectedItem(), -1);

  ASSERT_TRUE(f.popprimascelta.choose(0));  // the entry already shown
  calcola();
  EXPECT_EQ(vistoDalCalcolo.primascelta, 0);
}

TEST_F(Sequenze, ANewCategoryForgetsTheSubTypeOfTheOldOne) {
  ASSERT_TRUE(scegliPercorso(f, 0, 0, 3));  // Trattori cingolati
  ASSERT_TRUE(f.popscelta.choose(1));
  calcola();
  EXPECT_EQ(vistoDalCalcolo.scelta, 1);
  EXPECT_EQ(vistoDalCalcolo.primascelta, -1);
  EXPECT_EQ(vistoDalCalcolo.secondascelta, -1);
}

TEST_F(Sequenze, ANewTypePricesNoSubTypeUntilOneIsPicked) {
  ASSERT_TRUE(scegliPercorso(f, 0, 0, 3));  // Trattori cingolati
  ASSERT_TRUE(f.popprimascelta.choose(2));
  EXPECT_EQ(f.popsecondascelta.items()[0], "Mietitrebbiatrici");
  calcola();
  EXPECT_EQ(vistoDalCalcolo.primascelta, 2);
  EXPECT_EQ(vistoDalCalcolo.secondascelta, -1);
  ASSERT_TRUE(f.popsecondascelta.choose(0));
  calcola();
  EXPECT_EQ(vistoDalCalcolo.secondascelta, 0);
}

TEST_F(Sequenze, AForestryTypeAfterASubTypeLeavesNoSubType) {
  ASSERT_TRUE(scegliPercorso(f, 0, 2, 1));  // Testate
  ASSERT_TRUE(f.popscelta.choose(3));
  ASSERT_TRUE(f.popprimascelta.choose(1));
  calcola();
  EXPECT_EQ(vistoDalCalcolo.primascelta, 1);
  EXPECT_EQ(vistoDalCalcolo.secondascelta, -1);
}

TEST_F(Sequenze, CvtAfterACabOnSpecialisedTractorsIsPricedWithoutCab) {
  ASSERT_TRUE(scegliPercorso(f, 0, 0, 1));
  ASSERT_TRUE(f.radiocabina.click());
  ASSERT_TRUE(f.RadioCVT.click());
  calcola();
  EXPECT_EQ(flagVeri(vistoDalCalcolo), Nomi{"cvt"});
}

TEST_F(Sequenze, TagsOutliveEveryMenuChoice) {
  ASSERT_TRUE(scegliPercorso(f, 0, 2, 1));
  ASSERT_TRUE(f.radiogirasole.click());
  ASSERT_TRUE(scegliPercorso(f, 0, 0, 0));
  ASSERT_TRUE(f.RadioCVT.click());
  ASSERT_TRUE(scegliPercorso(f, 1, 3, 7));
  EXPECT_EQ(app.stato.tagtestata, 2);
  EXPECT_EQ(app.stato.tagtrasmissione, 2);
  EXPECT_EQ(flagVeri(app.stato), Nomi{});
}

// A user who chooses and clicks at random, with a fixed seed: after every
// gesture each stored index is the one its menu shows or -1 (shown, not yet
// chosen), and each flag is the state of its option control.
TEST_F(Sequenze, RandomGesturesKeepTheStateEqualToTheWindow) {
  std::mt19937 caso(20240611);
  auto menu = [&](finestra::modello::ModelPopUp& m) {
    const auto n = static_cast<std::int64_t>(m.items().size());
    return m.enabled() && n > 0 &&
           m.choose(std::uniform_int_distribution<std::int64_t>(0, n - 1)(caso));
  };
  std::vector<std::string> gesti;
  int cliccate = 0;
  for (int passo = 0; passo < 20000; ++passo) {
    const int gesto = std::uniform_int_distribution<int>(0, 19)(caso);
    if (gesto == 0) {
      if (menu(f.popscelta)) gesti.push_back("popscelta");
    } else if (gesto <= 2) {
      if (menu(f.popprimascelta)) gesti.push_back("popprimascelta");
    } else if (gesto <= 5) {
      if (menu(f.popsecondascelta)) gesti.push_back("popsecondascelta");
    } else {
      // A user clicks only what is enabled.
      const auto opzioni = f.opzioni();
      std::vector<std::size_t> abilitate;
      for (std::size_t i = 0; i < opzioni.size(); ++i)
        if (opzioni[i]->enabled()) abilitate.push_back(i);
      if (abilitate.empty()) continue;
      const auto i =
          abilitate[std::uniform_int_distribution<std::size_t>(0, abilitate.size() - 1)(caso)];
      ASSERT_TRUE(opzioni[i]->click());
      gesti.push_back(std::string(finestra::kNomiOpzioni[i]));
      ++cliccate;
    }
    if (gesti.empty()) continue;
    ASSERT_EQ(app.stato.scelta, f.popscelta.indexOfSelectedItem()) << gesti.back();
    for (const auto& [indice, mostrato] : {std::pair{app.stato.primascelta, &f.popprimascelta},
                                           std::pair{app.stato.secondascelta, &f.popsecondascelta}})
      ASSERT_TRUE(indice == -1 || indice == mostrato->indexOfSelectedItem())
          << indice << " after " << gesti.back();
    const auto opzioni = f.opzioni();
    for (std::size_t k = 0; k < opzioni.size(); ++k)
      ASSERT_EQ(app.stato.*kOpzioni[k].membro, opzioni[k]->state() != 0)
          << kOpzioni[k].nome << " after " << gesti.size() << " gestures, last " << gesti.back();
  }
  EXPECT_GT(cliccate, 300);  // the walk reaches the options, not only the menus
}

}  // namespace
}  // namespace sp
