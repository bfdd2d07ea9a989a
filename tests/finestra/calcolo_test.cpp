// The calculation frame around any rules: reset, outcome, discount, format.
#include "finestra/calcolo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finestra/modello/finestra_modello.h"

namespace sp::prezzi {
namespace {

constexpr const char* kLunga = "Prezzo di riferimento con scontistica applicata € ";

// An alert that also notes what the result line read while it was shown.
struct AlertSpia final : finestra::AlertFactory {
  struct Visto {
    std::string messaggio, informativo, riga;
    int stile = 0;
  };
  // The setters fill this alert's own Visto, which reaches the spy's list in runModal. An alert
  // that is created but not run therefore leaves no trace in visti.
  struct Alert final : finestra::Alert {
    AlertSpia& spia;
    Visto visto;
    explicit Alert(AlertSpia& s) : spia(s) {}
    void setMessageText(std::string_view t) override { visto.messaggio = t; }
    void setInformativeText(std::string_view t) override { visto.informativo = t; }
    void setAlertStyle(int s) override { visto.stile = s; }
    void runModal() override {
      // The line has to be read here, while the alert is up. Once calcola returns, the line
      // already shows its final text, and the one behind the alert is gone.
      visto.riga = spia.finestra->prnquotaro.text();
      spia.visti.push_back(visto);
    }
  };
  std::unique_ptr<finestra::Alert> createAlert() override { return std::make_unique<Alert>(*this); }
  // Not owned, and it must be set before the first alert runs, because runModal dereferences it.
  // The fixture's constructor does this.
  FinestraModello* finestra = nullptr;
  std::vector<Visto> visti;
};

class Cornice : public ::testing::Test {
 protected:
  // Gives the frame two readable values, 12 and 34, and shows the second field, which is hidden
  // after launch. The spy points into app, which is declared before it and so outlives it.
  Cornice() {
    spia.finestra = &app.finestra;
    app.finestra.txtprima.setStringValue("12");
    app.finestra.txtseconda.setStringValue("34");
    app.finestra.txtseconda.setHidden(false);
  }
  // Calls the calculation directly, with the test's rules and the spy. A click on Calcola would
  // use the application's own rules and send its alerts to app.finestra.alerts.
  void calcolaCon(Regole regole) { calcola(app.delegate.outlets(), app.stato, spia, regole); }

  AppModello app;
  AlertSpia spia;
};

// The weights tell the two inputs apart: 12 and 34 give 1234, while swapped they would give 3412.
Esito listino(const StatoScelte&, Ingressi in) {
  return Esito::listino(in.x * 100 + in.y);
}
Esito rifiutoPrima(const StatoScelte&, Ingressi) {
  return Esito::rifiuto("fuori");
}
Esito rifiutoSeconda(const StatoScelte&, Ingressi) {
  return Esito::rifiuto("fuori", Campo::txtseconda);
}
Esito avviso(const StatoScelte&, Ingressi) {
  return Esito::avviso("solo avviso");
}
// Still raises an alert, with the usual title but an empty informative text.
Esito avvisoMuto(const StatoScelte&, Ingressi) {
  return Esito::avvisoSenzaMessaggio();
}
Esito niente(const StatoScelte&, Ingressi) {
  return Esito::niente();
}

TEST_F(Cornice, AListPriceIsDiscountedFormattedAndShown) {
  calcolaCon(listino);
  // The list price 1234 loses a fifth: 1234 × 0.8 = 987.2, which is printed with a decimal comma
  // as "987,2".
  EXPECT_EQ(app.stato.prezzo, (12 * 100 + 34) * 0.8);
  EXPECT_EQ(app.stato.prezzostampa, "987,2");
  EXPECT_EQ(app.finestra.prnquotaro.text(), std::string(kLunga) + "987,2");
  EXPECT_TRUE(spia.visti.empty());
  calcolaCon(listino);  // the same again: no accumulation
  EXPECT_EQ(app.finestra.prnquotaro.text(), std::string(kLunga) + "987,2");
}

TEST_F(Cornice, ARejectionEmptiesTheFailingFieldAndShowsTheMessage) {
  // A price left from before, so that the 0 expected below proves a reset and not just an
  // untouched initial value.
  app.stato.prezzo = 55;
  calcolaCon(rifiutoPrima);
  ASSERT_EQ(spia.visti.size(), 1U);
  EXPECT_EQ(spia.visti[0].messaggio, "Attenzione");
  EXPECT_EQ(spia.visti[0].informativo, "fuori");
  EXPECT_EQ(spia.visti[0].stile, 2);
  // A rejection passes through two texts: the short caption with "0,0" while the alert is up, then
  // the long caption with "0" once the calculation ends.
  EXPECT_EQ(spia.visti[0].riga, "Prezzo di riferimento € 0,0");
  // A rejection that names no field empties the first one; rifiutoSeconda below names txtseconda
  // instead.
  EXPECT_EQ(app.finestra.txtprima.text(), "");
  EXPECT_EQ(app.finestra.txtseconda.text(), "34");
  EXPECT_EQ(app.stato.prezzo, 0);
  EXPECT_EQ(app.stato.prezzostampa, "0");
  EXPECT_EQ(app.finestra.prnquotaro.text(), std::string(kLunga) + "0");
}

TEST_F(Cornice, ARejectionOfTheSecondValueEmptiesOnlyThatField) {
  calcolaCon(rifiutoSeconda);
  ASSERT_EQ(spia.visti.size(), 1U);
  EXPECT_EQ(app.finestra.txtprima.text(), "12");
  EXPECT_EQ(app.finestra.txtseconda.text(), "");
}

TEST_F(Cornice, AlertsWithoutResetEmptyNothing) {
  calcolaCon(avviso);
  calcolaCon(avvisoMuto);
  ASSERT_EQ(spia.visti.size(), 2U);
  EXPECT_EQ(spia.visti[0].informativo, "solo avviso");
  EXPECT_EQ(spia.visti[1].informativo, "");
  EXPECT_EQ(spia.visti[1].messaggio, "Attenzione");
  // Here the long caption already stands behind the alert. The short one belongs to rejections, so
  // this line tells the two outcomes apart.
  for (const auto& visto : spia.visti)
    EXPECT_EQ(visto.riga, "Prezzo di riferimento con scontistica applicata € 0,0");
  EXPECT_EQ(app.finestra.txtprima.text(), "12");
  EXPECT_EQ(app.finestra.txtseconda.text(), "34");
  EXPECT_EQ(app.finestra.prnquotaro.text(), std::string(kLunga) + "0");
}

TEST_F(Cornice, NothingAppliedShowsZeroWithoutAlert) {
  // The old price must go even when the rules produce nothing; otherwise 9 would survive as if it
  // had just been calculated.
  app.stato.prezzo = 9;
  calcolaCon(niente);
  EXPECT_TRUE(spia.visti.empty());
  EXPECT_EQ(app.stato.prezzo, 0);
  EXPECT_EQ(app.finestra.prnquotaro.text(), std::string(kLunga) + "0");
  EXPECT_EQ(app.finestra.txtprima.text(), "12");
}

// Kept outside the rule so the test can see whether it ran. The rule also rejects, so running it
// by mistake would empty the first field as well as raise the count.
int regoleLette = 0;
Esito contaERifiuta(const StatoScelte&, Ingressi) {
  ++regoleLette;
  return Esito::rifiuto("fuori");
}

// A text refused by the read step: one alert before any rule, both fields as
// typed, the price 0.
TEST_F(Cornice, AnUnreadableTextStopsBeforeAnyRuleAndIsKept) {
  auto& f = app.finestra;
  f.lblprima.setStringValue("Peso kg");
  f.lblseconda.setStringValue("Larghezza m");
  struct Caso {
    const char *prima, *seconda, *messaggio;
  };
  // In the second case " 12 kg " is accepted, since spaces and the unit of the caption "Peso kg"
  // may surround the number. The alert is therefore about "€ 3", the first text that cannot be
  // read.
  for (const Caso& c :
       {Caso{"300 CV", "34",
             "Valore non leggibile: «300 CV». Scrivi solo il numero, per esempio "
             "1.200 o 96,5"},
        Caso{" 12 kg ", "€ 3",
             "Valore non leggibile: «€ 3». Scrivi solo il numero, per esempio "
             "1.200 o 96,5"},
        // The first field is read first, and only its text is said.
        Caso{"abc", "-",
             "Valore non leggibile: «abc». Scrivi solo il numero, per esempio 1.200 "
             "o 96,5"}}) {
    f.txtprima.setStringValue(c.prima);
    f.txtseconda.setStringValue(c.seconda);
    // Price, alerts and counter are set again for each case, so nothing left by the previous one
    // can satisfy the checks.
    app.stato.prezzo = 55;
    spia.visti.clear();
    regoleLette = 0;
    calcolaCon(contaERifiuta);
    EXPECT_EQ(regoleLette, 0) << c.prima;
    ASSERT_EQ(spia.visti.size(), 1U) << c.prima;
    EXPECT_EQ(spia.visti[0].messaggio, "Attenzione");
    EXPECT_EQ(spia.visti[0].stile, 2);
    EXPECT_EQ(spia.visti[0].informativo, c.messaggio);
    EXPECT_EQ(spia.visti[0].riga, "Prezzo di riferimento con scontistica applicata € 0,0");
    // Unlike a rejection by the rules, a reading failure leaves the text in place for the user to
    // correct.
    EXPECT_EQ(f.txtprima.text(), c.prima);
    EXPECT_EQ(f.txtseconda.text(), c.seconda);
    EXPECT_EQ(app.stato.prezzo, 0);
    EXPECT_EQ(f.prnquotaro.text(), std::string(kLunga) + "0");
  }
}

// The unit is the one of the caption shown when Calcola is pressed.
TEST_F(Cornice, UnitsAreReadAgainstTheCaptionsShownNow) {
  auto& f = app.finestra;
  // The texts go in before the captions, so the units can match only if they are compared at
  // calculation time. "34 litri" suits its caption, while kW against "Potenza CV" is stopped with
  // the converted value in the message.
  f.txtprima.setStringValue("96,5 kW");
  f.txtseconda.setStringValue("34 litri");
  f.lblseconda.setStringValue("Volume mcubi o litri");
  f.lblprima.setStringValue("Potenza CV");
  calcolaCon(listino);
  ASSERT_EQ(spia.visti.size(), 1U);
  EXPECT_EQ(spia.visti[0].informativo, "Il valore va scritto in CV: 96,5 kW sono circa 131,2 CV");
  EXPECT_EQ(f.txtprima.text(), "96,5 kW");
  f.lblprima.setStringValue("Potenza kW");
  calcolaCon(listino);
  // The count stays at 1 because the second run adds no alert. The same "96,5 kW" now agrees with
  // its caption and is read as 96.5, giving (9650 + 34) × 0.8 = 7747.2.
  EXPECT_EQ(spia.visti.size(), 1U);
  EXPECT_EQ(app.stato.prezzo, (96.5 * 100 + 34) * 0.8);
}

TEST_F(Cornice, ACategoryOutsideTheMenuIsRejected) {
  // The category menu has five entries, numbered from 0, so 5 is the first value past its end. The
  // other two lie far beyond it and below it.
  for (std::int64_t scelta : {std::int64_t{121}, std::int64_t{5}, std::int64_t{-1}}) {
    app.stato.scelta = scelta;
    // Each rejection empties this field, so it is filled again; otherwise the later rounds would
    // find it empty from the start.
    app.finestra.txtprima.setStringValue("100");
    app.finestra.alerts.mostrati.clear();
    // Goes through the button, so the application's own rules decide, and the alert lands in the
    // window's list and not in the spy.
    app.finestra.calcola.click();
    ASSERT_EQ(app.finestra.alerts.mostrati.size(), 1U) << scelta;
    EXPECT_EQ(app.finestra.alerts.mostrati[0].informativeText, "Nessuna valore selezionato");
    EXPECT_EQ(app.finestra.txtprima.text(), "");
    EXPECT_EQ(app.finestra.prnquotaro.text(), std::string(kLunga) + "0");
  }
}

}  // namespace
}  // namespace sp::prezzi
