#include "finestra/riapertura.h"

#include <algorithm>

#include "motore/catalogo/foglie.h"
#include "motore/prezzi/prezzo.h"

namespace sp::finestra {

void riapri(const Stima& s, const Outlets& o, Sessione& sessione, Gesti& gesti) {
  gesti.scegli(0, s.indici[0]);
  gesti.scegli(1, s.indici[1]);
  if (!s.percorso[2].empty()) gesti.scegli(2, s.indici[2]);

  // A radio button sends its action whenever it is clicked; the check box
  // turns over, so it is clicked only when it is not as the record has it.
  const auto bottoni = o.opzioni();
  for (std::size_t i = 0; i < catalogo::kVociOpzioni.size(); ++i) {
    const bool scelta = std::ranges::any_of(s.opzioni, [i](const OpzioneStimata& op) {
      return op.nome == catalogo::kVociOpzioni[i].nome;
    });
    if (!bottoni[i]->isEnabled()) continue;
    if (catalogo::kGruppoDellOpzione[i] == catalogo::GruppoOpzioni::reversibile) {
      if ((bottoni[i]->state() != 0) != scelta) gesti.premi(i);
    } else if (scelta) {
      gesti.premi(i);
    }
  }

  // Each value goes to the field whose caption it was recorded with.
  for (const ValoreStimato& v : s.valori) {
    if (v.didascalia == o.lblprima->stringValue())
      gesti.scrivi(0, v.testo);
    else if (v.didascalia == o.lblseconda->stringValue())
      gesti.scrivi(1, v.testo);
  }
  for (std::size_t k = 0; k < s.preventivi.size(); ++k)
    gesti.preventivo(k, s.preventivi[k].importo, s.preventivi[k].fornitore);
  sessione.riapri(s);
  gesti.calcola();
}

std::string rigaRiapertura(const Riapertura& r) {
  if (r.prezzoAttuale && *r.prezzoAttuale == r.prezzoSalvato) return {};
  std::string riga = "Prezzo salvato \u20ac " + prezzi::formatta(r.prezzoSalvato) + "; ";
  riga += r.prezzoAttuale ? "con le regole di oggi \u20ac " + prezzi::formatta(*r.prezzoAttuale)
                          : std::string("con le regole di oggi nessun prezzo");
  return riga;
}

}  // namespace sp::finestra
