// The real window's quotes, list of estimates and menu bar, offscreen.
#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "avviata_qt.h"
#include "finestra/app_delegate.h"
#include "motore/stato/stato_scelte.h"
#include "qt/finestra_qt.h"
#include "qt/ricerca_qt.h"
#include "qt/traduzioni_qt.h"

namespace sp {
namespace {

// The window after launch, shown.
struct Avviata : test::FinestraAvviata {
  Avviata() { f.finestra()->show(); }
  // "Raccoglitrici semoventi da terra" at `cv` CV, as a user chooses it.
  void olive(const char* cv) {
    f.popscelta->setCurrentIndex(4);
    emit f.popscelta->activated(4);
    f.popprimascelta->setCurrentIndex(3);
    emit f.popprimascelta->activated(3);
    f.txtprima->setText(QString::fromLatin1(cv));
    QTest::mouseClick(f.calcola, Qt::LeftButton);
  }
};

QStringList voci(QMenu* menu) {
  QStringList testi;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) testi << a->text() + QLatin1Char('|') + a->shortcut().toString();
  return testi;
}

}  // namespace

class SchedaQtTest : public QObject {
  Q_OBJECT

 private slots:
  void theMenuBarHoldsFileEditAndHelp() {
    Avviata a;
    auto* barra = static_cast<QMainWindow*>(a.f.finestra())->menuBar();
    QList<QMenu*> menu;
    for (QAction* voce : barra->actions())
      menu << voce->menu();
    QCOMPARE(menu.size(), 3);
    QCOMPARE(barra->actions()[0]->text(), QStringLiteral("&File"));
    QCOMPARE(barra->actions()[1]->text(), QStringLiteral("&Modifica"));
    QCOMPARE(barra->actions()[2]->text(), QStringLiteral("&Aiuto"));
    QCOMPARE(
        voci(menu[0]),
        (QStringList{
            QStringLiteral("&Stampa\u2026|Ctrl+P"), QStringLiteral("Esporta &PDF\u2026|"),
            QStringLiteral("Esporta stime &CSV\u2026|"), QStringLiteral("&Nuova pratica\u2026|"),
            QStringLiteral("Apri p&ratica\u2026|"), QStringLiteral("&Modifica pratica\u2026|"),
            QStringLiteral("C&hiudi pratica|"), QStringLiteral("Stampa pra&tica\u2026|"),
            QStringLiteral("Esporta pratica P&DF\u2026|"),
            QStringLiteral("Esporta pratica CS&V\u2026|"), QStringLiteral("&Archivio\u2026|"),
            QStringLiteral("&Esci|Ctrl+Q")}));
    QCOMPARE(voci(menu[1]),
             (QStringList{QStringLiteral("&Copia prezzo|Ctrl+C"),
                          QStringLiteral("Cerca &macchina|Ctrl+F"),
                          QStringLiteral("Costi e &valore dell'usato\u2026|Ctrl+K")}));
    QCOMPARE(voci(menu[2]), QStringList{QStringLiteral("&Informazioni su stimaprezzi|")});
    QVERIFY(testoInformazioni().contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(testoInformazioni().contains(QStringLiteral(STIMAPREZZI_VERSIONE)));
    // The sheet needs a price.
    QVERIFY(!a.f.barra->stampa->isEnabled());
    a.olive("30");
    QVERIFY(a.f.barra->stampa->isEnabled());
    QVERIFY(a.f.barra->pdf->isEnabled());
    a.f.barra->copiaPrezzo->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("17.995,68"));
    // The search item takes the user to the search field.
    a.f.barra->cercaMacchina->trigger();
    QCOMPARE(a.f.finestra()->focusWidget(), static_cast<QWidget*>(a.f.cercamacchina));
  }

  void quotesAreComparedAsTheyAreTypedAndClearedByAReset() {
    Avviata a;
    a.olive("30");
    PannelloStime& p = *a.f.pannello;
    QTest::keyClicks(p.preventivi[0].importo, QStringLiteral("10.000"));
    QCOMPARE(p.preventivi[0].esito->text(),
             QStringLiteral("inferiore al prezzo di riferimento di \u20ac 7.995,68 (\u221244,4 %)"
                            " \u2013 il pi\u00f9 basso"));
    // A field's own Ctrl+C copies its selection, not the menu's price.
    QVERIFY(QTest::qWaitForWindowActive(a.f.finestra()));
    p.preventivi[0].importo->setFocus();
    p.preventivi[0].importo->selectAll();
    QTest::keyClick(p.preventivi[0].importo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("10.000"));
    QTest::keyClicks(p.preventivi[1].importo, QStringLiteral("10.00"));
    QCOMPARE(p.preventivi[1].esito->text(),
             QStringLiteral("Importo non valido: scrivi per esempio 48.500 o 48.500,50"));
    emit a.f.popprimascelta->activated(3);  // a menu choice resets the line
    QCOMPARE(p.preventivi[0].esito->text(), QString());
    QVERIFY(!a.f.barra->pdf->isEnabled());
  }

  // Typing a value after a price: the line no longer shows it, and nothing
  // compares with it, copies it or prints it until Calcola.
  void anEditedValueTakesThePriceOffTheLine() {
    Avviata a;
    a.olive("30");
    PannelloStime& p = *a.f.pannello;
    QTest::keyClicks(p.preventivi[0].importo, QStringLiteral("10.000"));
    QVERIFY(!p.preventivi[0].esito->text().isEmpty());
    QGuiApplication::clipboard()->setText(QStringLiteral("prima"));

    QTest::keyClicks(a.f.txtprima, QStringLiteral("5"));  // "305"
    QCOMPARE(a.f.prnquotaro->text(), QStringLiteral("Prezzo di riferimento € 0,0"));
    QCOMPARE(a.stato.prezzostampa, std::string("17.995,68"));  // kept, not shown
    QCOMPARE(p.preventivi[0].esito->text(), QString());
    QVERIFY(!a.f.barra->stampa->isEnabled());
    QVERIFY(!a.f.barra->pdf->isEnabled());
    QVERIFY(!a.f.barra->copiaPrezzo->isEnabled());
    a.f.barra->copiaPrezzo->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("prima"));

    // A change made by the program is no edit: the price stays on the line.
    a.olive("40");
    const QString riga = a.f.prnquotaro->text();
    a.f.txtprima->setText(QStringLiteral("41"));
    QCOMPARE(a.f.prnquotaro->text(), riga);
    QVERIFY(a.f.barra->copiaPrezzo->isEnabled());
  }

  void selectedRowsCopyAsTabSeparatedText() {
    Avviata a;
    a.olive("30");
    a.olive("40");
    PannelloStime& p = *a.f.pannello;
    QAbstractItemModel* righe = p.elenco->model();
    QCOMPARE(righe->rowCount(), 2);
    // The newest first, with the price the result line showed.
    QVERIFY(a.f.prnquotaro->text().endsWith(righe->index(0, 6).data().toString()));
    p.elenco->selectionModel()->select(righe->index(1, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    p.elenco->setFocus();
    QTest::keyClick(p.elenco, Qt::Key_C, Qt::ControlModifier);
    const QStringList copiate = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(copiate.size(), 3);  // the header, the row, the last line end
    QVERIFY(copiate[0].startsWith(QStringLiteral("Data\tOra\tMacchina")));
    QVERIFY2(copiate[1].contains(QStringLiteral("\tPotenza CV\t30\t\t\t22494,6\t17995,68\t")),
             qPrintable(copiate[1]));
    // Canc removes the selected rows, Ctrl+Z brings them back.
    p.elenco->selectAll();
    QTest::keyClick(p.elenco, Qt::Key_Delete);
    QCOMPARE(righe->rowCount(), 0);
    QTest::keyClick(p.elenco, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(righe->rowCount(), 2);
  }

  // A failed save tells the user where and why; the list and the old file
  // stay as they were. Root, whom permissions do not stop, gets a small file
  // system remounted read-only, or filled up.
  void aFailedExportShowsWhyAndLosesNothing_data() {
    QTest::addColumn<bool>("pieno");
    QTest::newRow("read_only_folder") << false;
    QTest::newRow("full_disk") << true;
  }
  void aFailedExportShowsWhyAndLosesNothing() {
    QFETCH(bool, pieno);
    Avviata a;
    a.olive("30");
    namespace fs = std::filesystem;
    const fs::path cartella =
        fs::temp_directory_path() / ("scheda_qt_" + std::to_string(::getpid()));
    fs::create_directories(cartella);
    const fs::path file = cartella / "stime.csv";
    const std::string monta =
        "mount -t tmpfs -o size=16k tmpfs '" + cartella.string() + "' 2>/dev/null";
    const bool montata = ::geteuid() == 0 && std::system(monta.c_str()) == 0;
    if ((::geteuid() == 0 || pieno) && !montata) {
      fs::remove_all(cartella);
      QSKIP("no small file system can be mounted here");
    }
    std::ofstream(file) << "vecchio";
    if (pieno)
      std::ofstream(cartella / "riempitivo") << std::string(1 << 20, 'x');
    else if (montata)
      QCOMPARE(std::system(("mount -o remount,ro '" + cartella.string() + "'").c_str()), 0);
    else
      fs::permissions(cartella, fs::perms::owner_read | fs::perms::owner_exec);

    const auto errore = a.f.barra->esportaCsv(file.string());
    QVERIFY(errore);
    auto* messaggio = a.f.finestra()->findChild<QMessageBox*>();
    QVERIFY(messaggio);
    QCOMPARE(messaggio->icon(), QMessageBox::Critical);
    QVERIFY(messaggio->informativeText().contains(QString::fromStdString(file.string())));
    QCOMPARE(a.f.pannello->elenco->model()->rowCount(), 1);
    std::string testo;
    std::getline(std::ifstream(file), testo);
    QCOMPARE(testo, std::string("vecchio"));
    if (montata) QCOMPARE(std::system(("umount '" + cartella.string() + "'").c_str()), 0);
    fs::permissions(cartella, fs::perms::owner_all);
    // The same sheet saves once the place is right.
    QVERIFY(!a.f.barra->esportaPdf((cartella / "scheda.pdf").string()));
    std::string inizio(5, ' ');
    std::ifstream(cartella / "scheda.pdf").read(inizio.data(), 5);
    QCOMPARE(inizio, std::string("%PDF-"));
    fs::remove_all(cartella);
  }

  // "Stampa…" loads the printing module and opens the platform's dialog.
  void printingOpensThePrintDialog() {
    Avviata a;
    a.olive("30");
    QString visto;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        visto = QString::fromLatin1(dialogo->metaObject()->className());
        dialogo->reject();
      }
    });
    timer.start(20);
    a.f.barra->stampa->trigger();
    QVERIFY2(visto.contains(QStringLiteral("PrintDialog")), qPrintable(visto));
  }

  void qtSpeaksItalianInAnItalianSession() {
    QVERIFY(caricaTraduzioniQt(QLocale(QLocale::Italian, QLocale::Italy)));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copia"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
  }
};

}  // namespace sp

QTEST_MAIN(sp::SchedaQtTest)
#include "scheda_qt_test.moc"
