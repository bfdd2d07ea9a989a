// The real window after launch, built and connected as the program does it:
// what every Qt test of the window starts from.
#pragma once

#include <QComboBox>
#include <QTest>
#include <cstdint>

#include "finestra/app_delegate.h"
#include "motore/catalogo/foglie.h"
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

  // What the combo's popup does when the user picks item n.
  static void scegli(QComboBox* menu, std::int64_t n) {
    menu->setCurrentIndex(static_cast<int>(n));
    emit menu->activated(static_cast<int>(n));
  }
  // The three menus of a leaf chosen by hand, in order.
  void aMano(const catalogo::Foglia& foglia) {
    scegli(f.popscelta, foglia.scelta);
    scegli(f.popprimascelta, foglia.primascelta);
    if (foglia.secondascelta >= 0) scegli(f.popsecondascelta, foglia.secondascelta);
  }
};

// The same window shown, once the screen has it.
struct FinestraMostrata : FinestraAvviata {
  FinestraMostrata() {
    f.finestra()->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.finestra()));
  }
};

}  // namespace sp::test
