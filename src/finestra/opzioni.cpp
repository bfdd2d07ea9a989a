/*
 * Each handler clears the displayed price, asks the catalogue what the choice means for the
 * record, stores the new record and passes any visible effect to the window. All but the
 * reversible box share one path, where the sender's tag says which option of the group was chosen.
 * The record belongs to the caller and is replaced whole, so a handler keeps nothing between
 * calls.
 */
#include "finestra/opzioni.h"

#include <utility>

#include "finestra/riga_risultato.h"
#include "motore/catalogo/gruppi_opzioni.h"

namespace sp::finestra {
namespace {

// An option changes the machine priced: the old amount does not stay beside it.
void scegli(const Outlets& o, StatoScelte& stato, catalogo::GruppoOpzioni gruppo,
            const Button& sender) {
  o.prnquotaro->setStringValue(kRigaAzzerata);
  catalogo::DopoOpzione dopo = catalogo::sceltaOpzione(stato, gruppo, sender.tag());
  // Only the record is moved out; the effect beside it stays intact for the next line.
  stato = std::move(dopo.stato);
  mostraEffetto(o, dopo.effetto);
}

}  // namespace

void mostraEffetto(const Outlets& o, const catalogo::EffettoOpzione& effetto) {
  // An empty caption means no change, so the label keeps the text it has.
  if (!effetto.lblprima.empty()) o.lblprima->setStringValue(effetto.lblprima);
  // This tests whether the catalogue gave an answer, not the answer itself: a contained false
  // still enters and greys both buttons, while no value leaves them as they are.
  if (effetto.cabinaAbilitata) {
    o.radiocabina->setEnabled(*effetto.cabinaAbilitata);
    o.radionocabina->setEnabled(*effetto.cabinaAbilitata);
  }
  if (effetto.spegniCabina) {
    o.radiocabina->setState(0);
    o.radionocabina->setState(0);
  }
  if (effetto.spegniCVT) o.RadioCVT->setState(0);
}

void cmdsceltatrasmissioni(const Outlets& o, StatoScelte& stato, const Button& sender) {
  scegli(o, stato, catalogo::GruppoOpzioni::trasmissione, sender);
}

void cmdsceltapostoguida(const Outlets& o, StatoScelte& stato, const Button& sender) {
  scegli(o, stato, catalogo::GruppoOpzioni::postoGuida, sender);
}

// The box has no tag: its state, read from the outlet, is what counts.
void cmbsceltarevesibile(const Outlets& o, StatoScelte& stato, const Button&) {
  o.prnquotaro->setStringValue(kRigaAzzerata);
  // The state is reduced to tag 1 or 0, and only the new record is taken from the answer; its
  // effect is not applied to the window.
  stato = catalogo::sceltaOpzione(stato, catalogo::GruppoOpzioni::reversibile,
                                  o.CBReversibile->state() != 0 ? 1 : 0)
              .stato;
}

void cmdsceltacingolatura(const Outlets& o, StatoScelte& stato, const Button& sender) {
  scegli(o, stato, catalogo::GruppoOpzioni::cingolatura, sender);
}

void cmdsceltamietitrebbia(const Outlets& o, StatoScelte& stato, const Button& sender) {
  scegli(o, stato, catalogo::GruppoOpzioni::mietitrebbia, sender);
}

void cmdsceltatestata(const Outlets& o, StatoScelte& stato, const Button& sender) {
  scegli(o, stato, catalogo::GruppoOpzioni::testata, sender);
}

void cmdvendemmiatrici(const Outlets& o, StatoScelte& stato, const Button& sender) {
  scegli(o, stato, catalogo::GruppoOpzioni::vendemmiatrici, sender);
}

}  // namespace sp::finestra
