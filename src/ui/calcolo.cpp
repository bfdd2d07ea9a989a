/*
 * Prices the current selection and writes the outcome to the window. The state and the two typed
 * numbers go to a rule function, whose Esito decides whether an alert runs; every outcome then
 * passes through pricing::prezzoDi, which supplies the reference price and text kept in the state
 * and shown on the result line.
 */
#include "ui/calcolo.h"

#include <string>
#include <utility>

#include "pricing/esito.h"
#include "pricing/prezzo.h"
#include "pricing/selezione.h"
#include "ui/riga_risultato.h"

namespace sp::ui {
namespace {

TextField& campo(const Outlets& outlets, pricing::Campo quale) {
  return quale == pricing::Campo::txtprima ? *outlets.txtprima : *outlets.txtseconda;
}

}  // namespace

void cmdcalcola(const Outlets& outlets, StatoScelte& stato, AlertFactory& alerts) {
  calcola(outlets, stato, alerts, pricing::regoleDellaCategoria);
}

void calcola(const Outlets& outlets, StatoScelte& stato, AlertFactory& alerts,
             pricing::Regole regole) {
  const auto alert = alerts.createAlert();
  alert->setMessageText("Attenzione");
  alert->setAlertStyle(kAlertStyleCritical);

  // The old price is wiped before the rules receive the state, so they start from 0.
  stato.prezzo = 0;
  outlets.prnquotaro->setStringValue(kRigaIniziale);

  // Both numbers are read once, here, so emptying a field on a refusal can't alter what was
  // priced.
  const pricing::Ingressi in{outlets.txtprima->doubleValue(), outlets.txtseconda->doubleValue()};
  const pricing::Esito esito = regole(stato, in);
  switch (esito.tipo) {
    case pricing::Esito::Tipo::prezzo:
      break;
    case pricing::Esito::Tipo::rifiuto:
      // The refused field and the line are reset before runModal, so they already stand cleared
      // when the alert runs.
      campo(outlets, esito.campo).setStringValue("");
      outlets.prnquotaro->setStringValue(kRigaAzzerata);
      alert->setInformativeText(esito.messaggio);
      alert->runModal();
      break;
    case pricing::Esito::Tipo::avvisoSenzaAzzeramento:
      alert->setInformativeText(esito.messaggio);
      alert->runModal();
      break;
    case pricing::Esito::Tipo::avvisoSenzaMessaggio:
      alert->runModal();
      break;
    case pricing::Esito::Tipo::nienteApplicato:
      break;
  }

  // The output step, whatever the outcome: the discount, the format, the line.
  pricing::Prezzo prezzo = pricing::prezzoDi(esito);
  stato.prezzo = prezzo.riferimento;
  stato.prezzostampa = std::move(prezzo.testo);
  outlets.prnquotaro->setStringValue(std::string(kPrefissoPrezzo) + stato.prezzostampa);
}

}  // namespace sp::ui
