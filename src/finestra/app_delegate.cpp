/*
 * Puts the window into its starting state and passes the user's actions on to free handlers in
 * finestra. The handlers receive the same outlets_ and stato_ by reference, so what a menu stores
 * is there when an option or the calculation reads it. connetti must run first, because the other
 * methods use the outlets without a test; applicationDidFinishLaunching then prepares the controls
 * for the first choice.
 */
#include "finestra/app_delegate.h"

#include <cstdio>
#include <cstdlib>

#include "finestra/calcolo.h"
#include "finestra/menu.h"
#include "finestra/opzioni.h"
#include "finestra/riga_risultato.h"
#include "motore/catalogo/catalogo.h"

namespace sp {

// The check comes before anything is stored. Of the alert factory only the address is kept, so the
// caller must keep it alive for as long as cmdcalcola can be called.
void AppDelegate::connetti(const finestra::Outlets& outlets, finestra::AlertFactory& alerts) {
  if (const auto mancante = outlets.primoMancante(); !mancante.empty()) {
    // A string_view need not end in a zero byte, so its length is passed as the precision, which
    // printf takes as an int.
    std::fprintf(stderr, "stimaprezzi: the window was built without the control '%.*s'\n",
                 static_cast<int>(mancante.size()), mancante.data());
    std::abort();
  }
  outlets_ = outlets;
  alerts_ = &alerts;
}

void AppDelegate::applicationDidFinishLaunching() {
  for (finestra::Button* opzione : outlets_.opzioni())
    opzione->setEnabled(false);
  outlets_.lblseconda->setHidden(true);
  outlets_.txtseconda->setHidden(true);
  outlets_.popscelta->removeAllItems();
  outlets_.popscelta->addItemsWithTitles(catalogo::kCategorie);
  outlets_.popprimascelta->removeAllItems();
  // The lower menus stay closed until the one above is used: cmdscelta enables this one,
  // cmdprimascelta the next.
  outlets_.popprimascelta->setEnabled(false);
  outlets_.popsecondascelta->removeAllItems();
  outlets_.popsecondascelta->setEnabled(false);
  stato_.prezzo = 0;
  outlets_.txtprima->setStringValue("");
  outlets_.prnquotaro->setStringValue(finestra::kRigaIniziale);
}

void AppDelegate::cmdscelta(const finestra::PopUp& sender) {
  finestra::cmdscelta(outlets_, stato_, sender);
}
void AppDelegate::cmdprimascelta(const finestra::PopUp& sender) {
  finestra::cmdprimascelta(outlets_, stato_, sender);
}
void AppDelegate::cmdsecondascelta(const finestra::PopUp& sender) {
  finestra::cmdsecondascelta(outlets_, stato_, sender);
}
void AppDelegate::cmdsceltatrasmissioni(const finestra::Button& sender) {
  finestra::cmdsceltatrasmissioni(outlets_, stato_, sender);
}
void AppDelegate::cmdsceltapostoguida(const finestra::Button& sender) {
  finestra::cmdsceltapostoguida(outlets_, stato_, sender);
}
void AppDelegate::cmbsceltarevesibile(const finestra::Button& sender) {
  finestra::cmbsceltarevesibile(outlets_, stato_, sender);
}
void AppDelegate::cmdsceltacingolatura(const finestra::Button& sender) {
  finestra::cmdsceltacingolatura(outlets_, stato_, sender);
}
void AppDelegate::cmdsceltamietitrebbia(const finestra::Button& sender) {
  finestra::cmdsceltamietitrebbia(outlets_, stato_, sender);
}
void AppDelegate::cmdsceltatestata(const finestra::Button& sender) {
  finestra::cmdsceltatestata(outlets_, stato_, sender);
}
void AppDelegate::cmdvendemmiatrici(const finestra::Button& sender) {
  finestra::cmdvendemmiatrici(outlets_, stato_, sender);
}
// alerts_ is null until connetti has run, so this action may only arrive after it.
void AppDelegate::cmdcalcola(const finestra::Control&) {
  finestra::cmdcalcola(outlets_, stato_, *alerts_);
}
// As after a selection: prezzo and prezzostampa keep what they hold, the
// line no longer shows them.
void AppDelegate::valoreModificato(const finestra::TextField&) {
  outlets_.prnquotaro->setStringValue(finestra::kRigaAzzerata);
}

}  // namespace sp
