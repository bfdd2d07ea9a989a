/*
 * Checks and stores the window's controls, puts them in their starting state and passes each user
 * action to the ui function of the same name. The handlers hold no logic: they hand on the shared
 * outlets and selection state. connetti has to run first, because the start-up step and the
 * handlers work through the outlets it stores.
 */
#include "app/app_delegate.h"

#include <cstdio>
#include <cstdlib>

#include "motore/catalogo/catalogo.h"
#include "ui/calcolo.h"
#include "ui/menu.h"
#include "ui/opzioni.h"
#include "ui/riga_risultato.h"

namespace sp {

void AppDelegate::connetti(const ui::Outlets& outlets, ui::AlertFactory& alerts) {
  if (const auto mancante = outlets.primoMancante(); !mancante.empty()) {
    // The length is passed with the name, so the characters need no closing null.
    std::fprintf(stderr, "stimaprezzi: the window was built without the control '%.*s'\n",
                 static_cast<int>(mancante.size()), mancante.data());
    std::abort();
  }
  outlets_ = outlets;
  alerts_ = &alerts;
}

void AppDelegate::applicationDidFinishLaunching() {
  for (ui::Button* opzione : outlets_.opzioni())
    opzione->setEnabled(false);
  outlets_.lblseconda->setHidden(true);
  outlets_.txtseconda->setHidden(true);
  outlets_.popscelta->removeAllItems();
  outlets_.popscelta->addItemsWithTitles(catalogo::kCategorie);
  // Unlike the category menu, these two start empty and disabled.
  outlets_.popprimascelta->removeAllItems();
  outlets_.popprimascelta->setEnabled(false);
  outlets_.popsecondascelta->removeAllItems();
  outlets_.popsecondascelta->setEnabled(false);
  // Only the price is reset here; the rest of the state stays as it was.
  stato_.prezzo = 0;
  outlets_.txtprima->setStringValue("");
  outlets_.prnquotaro->setStringValue(ui::kRigaIniziale);
}

void AppDelegate::cmdscelta(const ui::PopUp& sender) {
  ui::cmdscelta(outlets_, stato_, sender);
}
void AppDelegate::cmdprimascelta(const ui::PopUp& sender) {
  ui::cmdprimascelta(outlets_, stato_, sender);
}
void AppDelegate::cmdsecondascelta(const ui::PopUp& sender) {
  ui::cmdsecondascelta(outlets_, stato_, sender);
}
void AppDelegate::cmdsceltatrasmissioni(const ui::Button& sender) {
  ui::cmdsceltatrasmissioni(outlets_, stato_, sender);
}
void AppDelegate::cmdsceltapostoguida(const ui::Button& sender) {
  ui::cmdsceltapostoguida(outlets_, stato_, sender);
}
void AppDelegate::cmbsceltarevesibile(const ui::Button& sender) {
  ui::cmbsceltarevesibile(outlets_, stato_, sender);
}
void AppDelegate::cmdsceltacingolatura(const ui::Button& sender) {
  ui::cmdsceltacingolatura(outlets_, stato_, sender);
}
void AppDelegate::cmdsceltamietitrebbia(const ui::Button& sender) {
  ui::cmdsceltamietitrebbia(outlets_, stato_, sender);
}
void AppDelegate::cmdsceltatestata(const ui::Button& sender) {
  ui::cmdsceltatestata(outlets_, stato_, sender);
}
void AppDelegate::cmdvendemmiatrici(const ui::Button& sender) {
  ui::cmdvendemmiatrici(outlets_, stato_, sender);
}
// The sender goes unused, so whichever control asks gets the same calculation. alerts_ is
// dereferenced here and is null until connetti has run.
void AppDelegate::cmdcalcola(const ui::Control&) {
  ui::cmdcalcola(outlets_, stato_, *alerts_);
}

}  // namespace sp
