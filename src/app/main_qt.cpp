// stimaprezzi: the reference price of an agricultural machine, in one window.
#include <QApplication>

#include "app/app_delegate.h"
#include "app/finestra_qt.h"
#include "state/stato_scelte.h"

int main(int argc, char** argv) {
  QApplication applicazione(argc, argv);
  QApplication::setApplicationName(QStringLiteral("stimaprezzi"));

  sp::StatoScelte stato;
  sp::FinestraQt finestra;
  sp::AppDelegate delegate(stato);
  delegate.connetti(finestra.outlets(), finestra.alerts());
  finestra.collega(delegate);
  delegate.applicationDidFinishLaunching();
  QObject::connect(&applicazione, &QApplication::aboutToQuit,
                   [&delegate] { delegate.applicationWillTerminate(); });

  finestra.finestra()->show();
  return QApplication::exec();
}
