// The window right after launch, and connecting with a control missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finestra/modello/finestra_modello.h"

namespace sp {
namespace {

TEST(Avvio, ResetsTheWindow) {
  // Constructing the model is enough to launch it, so everything checked below is the work of that
  // start.
  AppModello app;
  const FinestraModello& f = app.finestra;
  const std::vector<std::string> categorie{"Macchine agricole semoventi", "Macchina operatrici",
                                           "Macchine per la viticultura", "Macchine forestali",
                                           "Macchine raccolta olive"};
  EXPECT_EQ(f.popscelta.items(), categorie);
  EXPECT_EQ(f.popscelta.indexOfSelectedItem(), 0);
  EXPECT_TRUE(f.popscelta.enabled());
  // The lower menus wait for a choice above them: no items, nothing selected (-1) and not enabled.
  for (const auto* menu : {&f.popprimascelta, &f.popsecondascelta}) {
    EXPECT_TRUE(menu->items().empty());
    EXPECT_EQ(menu->indexOfSelectedItem(), -1);
    EXPECT_FALSE(menu->enabled());
  }
  for (auto* opzione : app.finestra.opzioni()) {
    EXPECT_FALSE(opzione->enabled());
    EXPECT_EQ(opzione->state(), 0);
  }
  EXPECT_TRUE(f.lblseconda.hidden());
  EXPECT_TRUE(f.txtseconda.hidden());
  EXPECT_FALSE(f.lblprima.hidden());
  EXPECT_FALSE(f.txtprima.hidden());
  EXPECT_EQ(f.lblprima.text(), "Valore");
  EXPECT_EQ(f.lblseconda.text(), "Secondo valore");
  EXPECT_EQ(f.txtprima.text(), "");
  EXPECT_EQ(f.prnquotaro.text(), "Prezzo di riferimento con scontistica applicata € 0,0");
  EXPECT_TRUE(f.alerts.mostrati.empty());
}

TEST(Avvio, LeavesTheSelectionStateAtItsInitialValues) {
  AppModello app;
  const StatoScelte iniziale;
  // The tables hold pointers to members, so a field added to them is checked here without touching
  // this test.
  for (const auto& campo : kCampiInteri)
    EXPECT_EQ(app.stato.*campo.membro, 0) << campo.nome;
  for (const auto& opzione : kOpzioni)
    EXPECT_FALSE(app.stato.*opzione.membro) << opzione.nome;
  EXPECT_EQ(app.stato.prezzo, 0);
  EXPECT_EQ(app.stato.prezzostampa, iniziale.prezzostampa);
  // The window already shows "0,0" at this point, but that text is not copied into the state,
  // which stays empty until a calculation.
  EXPECT_TRUE(app.stato.prezzostampa.empty());
}

TEST(Avvio, TestoprimaAndTerminateChangeNothing) {
  AppModello app;
  app.finestra.txtprima.setStringValue("12");
  // A price that does not match the result line: if either call recalculated or reset something,
  // the price, the text or the line would change.
  app.stato.prezzo = 3;
  app.delegate.testoprima(app.finestra.txtprima);
  app.delegate.applicationWillTerminate();
  EXPECT_EQ(app.finestra.txtprima.text(), "12");
  EXPECT_EQ(app.stato.prezzo, 3);
  EXPECT_EQ(app.finestra.prnquotaro.text(),
            "Prezzo di riferimento con scontistica applicata € 0,0");
}

TEST(AvvioDeathTest, AMissingControlStopsTheProcessAtConnection) {
  // The window is built without AppModello so that the outlets can be altered before they are
  // connected.
  FinestraModello finestra;
  finestra::Outlets outlets = finestra.outlets();
  outlets.radiogirasole = nullptr;
  StatoScelte stato;
  AppDelegate delegate(stato);
  // The statement runs in a child process, so the abort does not end the test program. The second
  // argument is matched against the error output, which must therefore name the missing control.
  EXPECT_DEATH(delegate.connetti(outlets, finestra.alerts), "radiogirasole");
}

}  // namespace
}  // namespace sp
