/*
 * Runs one calculation for the window: it resets the old price, reads both fields, asks the rules
 * for an outcome, shows the alert that the outcome calls for and writes the result line. The rules
 * arrive as a function pointer, so cmdcalcola is this same frame with the category's rules.
 */
#include "pricing/calcolo.h"

#include <string>
#include <utility>

#include "pricing/esito.h"
#include "pricing/prezzo.h"
#include "pricing/selezione.h"
#include "ui/riga_risultato.h"

namespace sp::pricing {
namespace {

ui::TextField& campo(const ui::Outlets& outlets, Campo quale) {
  return quale == Campo::txtprima ? *outlets.txtprima : *outlets.txtseconda;
}

}  // namespace

Esito regoleDellaCategoria(const StatoScelte& stato, Ingressi in) {
  return valuta(regolaDi(stato), stato, in);
}

void cmdcalcola(const ui::Outlets& outlets, StatoScelte& stato, ui::AlertFactory& alerts) {
  calcola(outlets, stato, alerts, regoleDellaCategoria);
}

void calcola(const ui::Outlets& outlets, StatoScelte& stato, ui::AlertFactory& alerts,
             Regole regole) {
  const auto alert = alerts.createAlert();
  alert->setMessageText("Attenzione");
  alert->setAlertStyle(ui::kAlertStyleCritical);

  stato.prezzo = 0;
  outlets.prnquotaro->setStringValue(ui::kRigaIniziale);

  const Ingressi in{outlets.txtprima->doubleValue(), outlets.txtseconda->doubleValue()};
  const Esito esito = regole(stato, in);
  switch (esito.tipo) {
    case Esito::Tipo::prezzo:
      break;
    case Esito::Tipo::rifiuto:
      // Only the field named by the outcome is emptied; the other keeps what was typed.
      campo(outlets, esito.campo).setStringValue("");
      // In place before the alert runs; the output step below then writes over it.
      outlets.prnquotaro->setStringValue(ui::kRigaAzzerata);
      alert->setInformativeText(esito.messaggio);
      alert->runModal();
      break;
    case Esito::Tipo::avvisoSenzaAzzeramento:
      alert->setInformativeText(esito.messaggio);
      alert->runModal();
      break;
    case Esito::Tipo::avvisoSenzaMessaggio:
      alert->runModal();
      break;
    case Esito::Tipo::nienteApplicato:
      break;
  }

  // The output step, whatever the outcome: the discount, the format, the line.
  Prezzo prezzo = prezzoDi(esito);
  stato.prezzo = prezzo.riferimento;
  // The text is moved out, so the line below reads it from stato.
  stato.prezzostampa = std::move(prezzo.testo);
  outlets.prnquotaro->setStringValue(std::string(ui::kPrefissoPrezzo) + stato.prezzostampa);
}

}  // namespace sp::pricing
