// AppDelegate: the controller of the one window.
//
//   user gesture → a binding sends the action → AppDelegate handler →
//   selection/option handlers (catalogue) or the calculation (pricing) →
//   StatoScelte and the widget operations (ui)
//
// It owns nothing: the outlets point at controls that the window owns, and
// the selection state is the process's one StatoScelte.
#pragma once

#include "motore/stato/stato_scelte.h"
#include "ui/operations.h"
#include "ui/outlets.h"

namespace sp {

class AppDelegate {
 public:
  explicit AppDelegate(StatoScelte& stato) : stato_(stato) {}

  // Connecting with an outlet missing ends the process with a message naming
  // it: no handler ever meets a missing control.
  void connetti(const ui::Outlets& outlets, ui::AlertFactory& alerts);

  const ui::Outlets& outlets() const { return outlets_; }
  StatoScelte& stato() const { return stato_; }

  void applicationDidFinishLaunching();
  void applicationWillTerminate() {}

  void cmdscelta(const ui::PopUp& sender);
  void cmdprimascelta(const ui::PopUp& sender);
  void cmdsecondascelta(const ui::PopUp& sender);
  void cmdsceltatrasmissioni(const ui::Button& sender);
  void cmdsceltapostoguida(const ui::Button& sender);
  void cmbsceltarevesibile(const ui::Button& sender);
  void cmdsceltacingolatura(const ui::Button& sender);
  void cmdsceltamietitrebbia(const ui::Button& sender);
  void cmdsceltatestata(const ui::Button& sender);
  void cmdvendemmiatrici(const ui::Button& sender);
  void cmdcalcola(const ui::Control& sender);
  void testoprima(const ui::Control&) {}

 private:
  StatoScelte& stato_;
  ui::Outlets outlets_;
  ui::AlertFactory* alerts_ = nullptr;
};

}  // namespace sp
