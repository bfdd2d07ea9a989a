#include "pricing/calcolo.h"

#include <array>
#include <cstdint>
#include <string>

#include "pricing/categorie.h"
#include "pricing/esito.h"
#include "ui/number_formatter.h"
#include "ui/riga_risultato.h"

namespace sp::pricing {
namespace {

// Indexed by `scelta`.
constexpr std::array<Regole, 5> kRegolePerCategoria{
    prezziSemoventi, prezziOperatrici, prezziViticoltura, prezziForestali, prezziOlive};

ui::TextField& campo(const ui::Outlets& outlets, Campo quale) {
  return quale == Campo::txtprima ? *outlets.txtprima : *outlets.txtseconda;
}

}  // namespace

Esito regoleDellaCategoria(const StatoScelte& stato, Ingressi in) {
  // Unsigned, so that a negative index is out of range too.
  const auto categoria = static_cast<std::uint64_t>(stato.scelta);
  if (categoria >= kRegolePerCategoria.size()) return Esito::rifiuto("Nessuna valore selezionato");
  return kRegolePerCategoria[categoria](stato, in);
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
      stato.prezzo = esito.importo;
      break;
    case Esito::Tipo::rifiuto:
      stato.prezzo = 0;
      campo(outlets, esito.campo).setStringValue("");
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

  // The output step, whatever the outcome.
  stato.prezzo = stato.prezzo * kSconto;
  ui::NumberFormatter formato;
  formato.setNumberStyle(ui::kNumberStyleDecimal);
  formato.setLocale("it_IT");
  stato.prezzostampa = formato.stringForObjectValue(stato.prezzo);
  outlets.prnquotaro->setStringValue(std::string(ui::kPrefissoPrezzo) + stato.prezzostampa);
}

}  // namespace sp::pricing
