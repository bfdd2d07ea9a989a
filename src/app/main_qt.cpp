// stimaprezzi: the reference price of an agricultural machine, in one window.
#include <QApplication>
#include <QIcon>

#include "app/app_delegate.h"
#include "app/finestra_qt.h"
#include "state/stato_scelte.h"

int main(int argc, char** argv) {
  QApplication applicazione(argc, argv);
  QApplication::setApplicationName(QStringLiteral("stimaprezzi"));
  // The desktop pairs the window with its menu entry, and so its icon, by
  // this id (the name of the installed .desktop file).
  QGuiApplication::setDesktopFileName(QStringLiteral(STIMAPREZZI_APP_ID));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(STIMAPREZZI_APP_ID)));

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
