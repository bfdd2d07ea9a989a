/*
 * Turns a click on an option control into a new StatoScelte and the window changes that go with
 * it. The radio handlers differ only in the GruppoOpzioni they pass to scegli, which resets the
 * result line, asks sceltaOpzione for the state after the click and hands the effect to
 * mostraEffetto. The check box handler resets the line too, but keeps only the state and drops the
 * effect.
 */
#include "ui/opzioni.h"

#include <utility>

#include "catalogue/gruppi_opzioni.h"
#include "ui/riga_risultato.h"

namespace sp::ui {
namespace {

// An option changes the machine priced: the old amount does not stay beside it.
void scegli(const Outlets& o, StatoScelte& stato, catalogue::GruppoOpzioni gruppo,
            const Button& sender) {
  o.prnquotaro->setStringValue(kRigaAzzerata);
  catalogue::DopoOpzione dopo = catalogue::sceltaOpzione(stato, gruppo, sender.tag());
  stato = std::move(dopo.stato);
  mostraEffetto(o, dopo.effetto);
}

}  // namespace

// Each field has a value that means leave as is: an empty text, an absent optional, a false flag.
// The spegni flags only switch off, so an effect can clear a choice here but not make one.
void mostraEffetto(const Outlets& o, const catalogue::EffettoOpzione& effetto) {
  if (!effetto.lblprima.empty()) o.lblprima->setStringValue(effetto.lblprima);
  // Absent and false differ: absent leaves both radios as they are, while false disables both.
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
  scegli(o, stato, catalogue::GruppoOpzioni::trasmissione, sender);
}

void cmdsceltapostoguida(const Outlets& o, StatoScelte& stato, const Button& sender) {
  scegli(o, stato, catalogue::GruppoOpzioni::postoGuida, sender);
}

// The box has no tag: its state, read from the outlet, is what counts.
void cmbsceltarevesibile(const Outlets& o, StatoScelte& stato, const Button&) {
  o.prnquotaro->setStringValue(kRigaAzzerata);
  stato = catalogue::sceltaOpzione(stato, catalogue::GruppoOpzioni::reversibile,
                                   o.CBReversibile->state() != 0 ? 1 : 0)
              .stato;
}

void cmdsceltacingolatura(const Outlets& o, StatoScelte& stato, const Button& sender) {
  scegli(o, stato, catalogue::GruppoOpzioni::cingolatura, sender);
}

void cmdsceltamietitrebbia(const Outlets& o, StatoScelte& stato, const Button& sender) {
  scegli(o, stato, catalogue::GruppoOpzioni::mietitrebbia, sender);
}

void cmdsceltatestata(const Outlets& o, StatoScelte& stato, const Button& sender) {
  scegli(o, stato, catalogue::GruppoOpzioni::testata, sender);
}

void cmdvendemmiatrici(const Outlets& o, StatoScelte& stato, const Button& sender) {
  scegli(o, stato, catalogue::GruppoOpzioni::vendemmiatrici, sender);
}

}  // namespace sp::ui
