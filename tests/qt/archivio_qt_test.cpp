// The real window's list of estimates as the archive, offscreen: opening a
// record by double click or Return, duplicating, removing with Canc and
// bringing back with Ctrl+Z, searching, and quotes that belong to a machine.
#include <unistd.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "avviata_qt.h"
#include "qt/finestra_qt.h"

namespace sp {
namespace {

namespace fs = std::filesystem;

struct Avviata : test::FinestraAvviata {
  explicit Avviata(const std::string& archivio = ":memory:") {
    f.finestra()->show();
    f.apriArchivio(archivio);
  }
  // "Raccoglitrici semoventi da terra" at `cv` CV, as a user chooses it.
  void olive(const char* cv) {
    scegli(f.popscelta, 4);
    scegli(f.popprimascelta, 3);
    f.txtprima->clear();
    QTest::keyClicks(f.txtprima, QString::fromLatin1(cv));
    QTest::mouseClick(f.calcola, Qt::LeftButton);
  }
  // A tractor, standard transmission with cab, at `cv` CV.
  void trattore(const char* cv) {
    scegli(f.popscelta, 0);
    scegli(f.popprimascelta, 0);
    scegli(f.popsecondascelta, 0);
    f.RadioStandard->click();
    f.radiocabina->click();
    f.txtprima->clear();
    QTest::keyClicks(f.txtprima, QString::fromLatin1(cv));
    QTest::mouseClick(f.calcola, Qt::LeftButton);
  }
  QAbstractItemModel* righe() { return f.pannello->elenco->model(); }
  QString cella(int r, int c) { return righe()->index(r, c).data().toString(); }
};

}  // namespace

class ArchivioQtTest : public QObject {
  Q_OBJECT

 private slots:
  // Quotes typed after Calcola change the top row in place; another machine
  // empties the quote fields.
  void quotesBelongToTheRowAndToTheMachine() {
    Avviata a;
    a.olive("30");
    PannelloStime& p = *a.f.pannello;
    QTest::keyClicks(p.preventivi[0].fornitore, QStringLiteral("Rossi"));
    QTest::keyClicks(p.preventivi[0].importo, QStringLiteral("17.000"));
    QCOMPARE(a.righe()->rowCount(), 1);
    QVERIFY2(a.cella(0, 7).contains(QStringLiteral("Rossi: \u20ac 17.000")),
             qPrintable(a.cella(0, 7)));
    a.trattore("100");
    QCOMPARE(p.preventivi[0].fornitore->text(), QString());
    QCOMPARE(p.preventivi[0].importo->text(), QString());
    QCOMPARE(a.righe()->rowCount(), 2);
    QCOMPARE(a.cella(0, 7), QString());
  }

  // Return on a row, or a double click, puts the record back in the window
  // and prices it; Duplica copies it at the top; Canc removes, Ctrl+Z
  // brings back.
  void openDuplicateRemoveUndo() {
    Avviata a;
    a.olive("30");
    QTest::keyClicks(a.f.pannello->preventivi[1].importo, QStringLiteral("18.000"));
    a.trattore("100");
    const QString trattore = a.f.prnquotaro->text();
    PannelloStime& p = *a.f.pannello;
    QTableView* elenco = p.elenco;
    elenco->setFocus();
    elenco->setCurrentIndex(a.righe()->index(1, 0));
    QTest::keyClick(elenco, Qt::Key_Return);
    QCOMPARE(a.f.popscelta->currentIndex(), 4);
    QCOMPARE(a.f.popprimascelta->currentIndex(), 3);
    QCOMPARE(a.f.txtprima->text(), QStringLiteral("30"));
    QCOMPARE(a.f.prnquotaro->text(),
             QStringLiteral("Prezzo di riferimento con scontistica applicata \u20ac 17.995,68"));
    QCOMPARE(p.preventivi[1].importo->text(), QStringLiteral("18.000"));
    QVERIFY(!p.preventivi[1].esito->text().isEmpty());
    QCOMPARE(a.righe()->rowCount(), 2);  // opening adds no record

    QVERIFY(QTest::qWaitForWindowExposed(a.f.finestra()));
    elenco->scrollToTop();
    const QRect riga = elenco->visualRect(a.righe()->index(0, 2));
    QVERIFY2(elenco->viewport()->rect().contains(riga.center()),
             qPrintable(QStringLiteral("%1,%2 in %3x%4")
                            .arg(riga.x())
                            .arg(riga.y())
                            .arg(elenco->viewport()->width())
                            .arg(elenco->viewport()->height())));
    // A double click: press and release, then the second press.
    QTest::mouseClick(elenco->viewport(), Qt::LeftButton, {}, riga.center());
    QTest::mouseDClick(elenco->viewport(), Qt::LeftButton, {}, riga.center());
    QCOMPARE(a.f.prnquotaro->text(), trattore);
    QVERIFY(a.f.RadioStandard->isChecked());
    QVERIFY(a.f.radiocabina->isChecked());

    elenco->setCurrentIndex(a.righe()->index(1, 0));
    QTest::mouseClick(p.duplica, Qt::LeftButton);
    QCOMPARE(a.righe()->rowCount(), 3);
    QCOMPARE(a.cella(0, 2), a.cella(2, 2));

    elenco->setFocus();
    elenco->selectionModel()->select(
        a.righe()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClick(elenco, Qt::Key_Delete);
    QCOMPARE(a.righe()->rowCount(), 2);
    QTest::keyClick(elenco, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(a.righe()->rowCount(), 3);
  }

  void theSearchFieldFiltersTheList() {
    Avviata a;
    a.olive("30");
    a.trattore("100");
    a.olive("40");
    PannelloStime& p = *a.f.pannello;
    QTest::keyClicks(p.cerca, QStringLiteral("olive"));
    QCOMPARE(a.righe()->rowCount(), 2);
    QTest::keyClicks(p.cerca, QStringLiteral(" cabina"));
    QCOMPARE(a.righe()->rowCount(), 0);
    p.cerca->clear();
    QCOMPARE(a.righe()->rowCount(), 3);
  }

  // What was priced in one window is there in the next, on the same file.
  void aNewWindowFindsTheRecords() {
    const fs::path cartella =
        fs::temp_directory_path() / ("archivio_qt_" + std::to_string(::getpid()));
    fs::remove_all(cartella);
    const std::string file = (cartella / "archivio.sqlite").string();
    {
      Avviata a(file);
      a.olive("30");
      QTest::keyClicks(a.f.pannello->preventivi[0].importo, QStringLiteral("17.000"));
    }
    Avviata b(file);
    QCOMPARE(b.righe()->rowCount(), 1);
    b.f.pannello->elenco->setCurrentIndex(b.righe()->index(0, 0));
    b.f.pannello->apriCorrente();
    QCOMPARE(b.f.txtprima->text(), QStringLiteral("30"));
    QCOMPARE(b.f.pannello->preventivi[0].importo->text(), QStringLiteral("17.000"));
    fs::remove_all(cartella);
  }
};

}  // namespace sp

QTEST_MAIN(sp::ArchivioQtTest)
#include "archivio_qt_test.moc"
