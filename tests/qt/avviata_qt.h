// The real window after launch, built and connected as the program does it:
// what every Qt test of the window starts from.
#pragma once

#include "finestra/app_delegate.h"
#include "motore/stato/stato_scelte.h"
#include "qt/finestra_qt.h"

namespace sp::test {

struct FinestraAvviata {
  StatoScelte stato;
  FinestraQt f;
  AppDelegate delegate{stato};

  FinestraAvviata() {
    delegate.connetti(f.outlets(), f.alerts());
    f.collega(delegate);
    delegate.applicationDidFinishLaunching();
  }
};

}  // namespace sp::test
