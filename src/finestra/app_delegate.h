// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// AppDelegate: the controller of the one window.
//
//   user gesture → a binding sends the action → AppDelegate handler →
//   the menu, option or calculate handler (menu.h, opzioni.h, calcolo.h),
//   which asks the engine (motore/) → StatoScelte and the widget operations
//
// It owns nothing: the outlets point at controls that the window owns, and
// the selection state is the process's one StatoScelte.
#pragma once

#include "finestra/operazioni.h"
#include "finestra/outlets.h"
#include "motore/stato/stato_scelte.h"

namespace sp {

class AppDelegate {
 public:
  explicit AppDelegate(StatoScelte& stato) : stato_(stato) {}

  // Connecting with an outlet missing ends the process with a message naming
  // it: no handler ever meets a missing control.
  void connetti(const finestra::Outlets& outlets, finestra::AlertFactory& alerts);

  const finestra::Outlets& outlets() const { return outlets_; }
  StatoScelte& stato() const { return stato_; }

  void applicationDidFinishLaunching();
  void applicationWillTerminate() {}

  void cmdscelta(const finestra::PopUp& sender);
  void cmdprimascelta(const finestra::PopUp& sender);
  void cmdsecondascelta(const finestra::PopUp& sender);
  void cmdsceltatrasmissioni(const finestra::Button& sender);
  void cmdsceltapostoguida(const finestra::Button& sender);
  void cmbsceltarevesibile(const finestra::Button& sender);
  void cmdsceltacingolatura(const finestra::Button& sender);
  void cmdsceltamietitrebbia(const finestra::Button& sender);
  void cmdsceltatestata(const finestra::Button& sender);
  void cmdvendemmiatrici(const finestra::Button& sender);
  void cmdcalcola(const finestra::Control& sender);
  void testoprima(const finestra::Control&) {}
  // The user edited txtprima or txtseconda (never a change made by a
  // handler): the price shown is no longer the price of what the fields say.
  void valoreModificato(const finestra::TextField& sender);

 private:
  StatoScelte& stato_;
  finestra::Outlets outlets_;
  finestra::AlertFactory* alerts_ = nullptr;
};

}  // namespace sp
