// stimaprezzi: the reference price of an agricultural machine, in one window.
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <string>

#include "archivio/archivio.h"
#include "finestra/app_delegate.h"
#include "motore/stato/stato_scelte.h"
#include "qt/finestra_qt.h"
#include "qt/stile_qt.h"
#include "qt/traduzioni_qt.h"

namespace {

// The window's own icon, for window managers that show it rather than the
// menu entry's. The images are built into the program: finding them in the
// icon themes would take a third of the whole start-up.
void mettiIcona() {
  QIcon icona;
  for (const int lato : {16, 32, 48, 64})
    icona.addPixmap(
        sp::immaginePng(QStringLiteral(":/icona/%1x%1/" STIMAPREZZI_APP_ID ".png").arg(lato)));
  QApplication::setWindowIcon(icona);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication applicazione(argc, argv);
  QApplication::setStyle(new sp::StileQt);
  QApplication::setApplicationName(QStringLiteral("stimaprezzi"));
  // The desktop pairs the window with its menu entry, and so with its icon,
  // by this id: the name of the installed .desktop file.
  QGuiApplication::setDesktopFileName(QStringLiteral(STIMAPREZZI_APP_ID));
  sp::caricaTraduzioniQt();

  sp::StatoScelte stato;
  sp::FinestraQt finestra;
  sp::AppDelegate delegate(stato);
  delegate.connetti(finestra.outlets(), finestra.alerts());
  finestra.collega(delegate);
  delegate.applicationDidFinishLaunching();
  QObject::connect(&applicazione, &QApplication::aboutToQuit,
                   [&delegate] { delegate.applicationWillTerminate(); });

  // stimaprezzi [--archivio PERCORSO|URL]: the desktop's archive by default.
  std::string archivio = sp::archivio::percorsoPredefinito();
  const QStringList argomenti = QApplication::arguments();
  for (qsizetype i = 1; i < argomenti.size(); ++i) {
    if (argomenti[i] == QLatin1String("--archivio") && i + 1 < argomenti.size())
      archivio = argomenti[++i].toStdString();
    else if (argomenti[i].startsWith(QLatin1String("--archivio=")))
      archivio = argomenti[i].mid(11).toStdString();
  }

  finestra.finestra()->show();
  // Reading the icon's images takes a twentieth of the start-up, and opening
  // the archive more: they wait until the window has been sent to the screen.
  QTimer::singleShot(0, mettiIcona);
  QTimer::singleShot(0, [&finestra, archivio] { finestra.apriArchivio(archivio); });
  return QApplication::exec();
}
