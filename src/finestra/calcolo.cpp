#include "finestra/calcolo.h"

#include <optional>
#include <string>
#include <utility>

#include "finestra/riga_risultato.h"
#include "motore/prezzi/digitato.h"
#include "motore/prezzi/esito.h"
#include "motore/prezzi/prezzo.h"
#include "motore/prezzi/selezione.h"

namespace sp::finestra {
namespace {

TextField& campo(const Outlets& outlets, prezzi::Campo quale) {
  return quale == prezzi::Campo::txtprima ? *outlets.txtprima : *outlets.txtseconda;
}

}  // namespace

void cmdcalcola(const Outlets& outlets, StatoScelte& stato, AlertFactory& alerts) {
  calcola(outlets, stato, alerts, prezzi::regoleDellaCategoria);
}

void calcola(const Outlets& outlets, StatoScelte& stato, AlertFactory& alerts,
             prezzi::Regole regole) {
  const auto alert = alerts.createAlert();
  alert->setMessageText("Attenzione");
  alert->setAlertStyle(kAlertStyleCritical);

  stato.prezzo = 0;
  outlets.prnquotaro->setStringValue(kRigaIniziale);

  // txtprima, then txtseconda, each against the caption it shows; a hidden
  // txtseconda is always empty and reads 0. A refused text stops the
  // calculation before any rule, with an alert that keeps both fields.
  const prezzi::Digitato x =
      prezzi::leggiCampo(outlets.txtprima->stringValue(), outlets.lblprima->stringValue());
  const prezzi::Digitato y = x.rifiuto ? prezzi::Digitato{}
                                       : prezzi::leggiCampo(outlets.txtseconda->stringValue(),
                                                            outlets.lblseconda->stringValue());
  const std::optional<std::string>& rifiuto = x.rifiuto ? x.rifiuto : y.rifiuto;
  const prezzi::Esito esito =
      rifiuto ? prezzi::Esito::avviso(*rifiuto) : regole(stato, {x.valore, y.valore});
  switch (esito.tipo) {
    case prezzi::Esito::Tipo::prezzo:
      break;
    case prezzi::Esito::Tipo::rifiuto:
      campo(outlets, esito.campo).setStringValue("");
      outlets.prnquotaro->setStringValue(kRigaAzzerata);
      alert->setInformativeText(esito.messaggio);
      alert->runModal();
      break;
    case prezzi::Esito::Tipo::avvisoSenzaAzzeramento:
      alert->setInformativeText(esito.messaggio);
      alert->runModal();
      break;
    case prezzi::Esito::Tipo::avvisoSenzaMessaggio:
      alert->runModal();
      break;
    case prezzi::Esito::Tipo::nienteApplicato:
      break;
  }

  // The output step, whatever the outcome: the discount, the format, the line.
  prezzi::Prezzo prezzo = prezzi::prezzoDi(esito);
  stato.prezzo = prezzo.riferimento;
  stato.prezzostampa = std::move(prezzo.testo);
  outlets.prnquotaro->setStringValue(std::string(kPrefissoPrezzo) + stato.prezzostampa);
}

}  // namespace sp::finestra
