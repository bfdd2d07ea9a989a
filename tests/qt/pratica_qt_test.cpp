// A pratica in the real window, offscreen, driven by keyboard and mouse: the
// dialog that creates it refuses a wrong tax code beside the field, the
// title names it, two machines priced belong to it, a quote's details typed
// in their dialog, a choice above the lowest without its reason refuses the
// printout, with it the PDF has the applicant and its pages, and the CSV its
// reason; its fields edited; closing it, and opening it again from the list; a record moved to
// another pratica and out of any.
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "avviata_qt.h"
#include "qt/finestra_qt.h"
#include "qt/pratica_qt.h"

namespace sp {
namespace {

namespace fs = std::filesystem;

const QString kTitolo =
    QStringLiteral("stimaprezzi \u2013 Prezzo di riferimento delle macchine agricole");

struct Avviata : test::FinestraMostrata {
  Avviata() { f.apriArchivio(":memory:"); }

  // The dialog of type D the window shows, once the last ones closed are
  // gone; active, as the desktop makes a new dialog.
  template <class D>
  D* aperto() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (D* d : f.finestra()->findChildren<D*>())
      if (d->isVisible()) {
        QApplication::setActiveWindow(d);
        return QTest::qWaitForWindowActive(d) ? d : nullptr;
      }
    return nullptr;
  }
  // Types into the widget with the focus, then Tab.
  static void scrivi(const QString& testo, bool tab = true) {
    QWidget* campo = QApplication::focusWidget();
    QVERIFY(campo);
    QTest::keyClicks(campo, testo);
    if (tab) QTest::keyClick(campo, Qt::Key_Tab);
  }
  static void invio() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

  void nuovaPratica(const QString& richiedente, const QString& codice) {
    f.pratica->nuova->trigger();
    DialogoPratica* d = aperto<DialogoPratica>();
    QVERIFY(d);
    QCOMPARE(QApplication::focusWidget(), d->campi[0]);
    scrivi(richiedente);
    scrivi(codice, false);
    invio();
  }
  void prezzo(int scelta, int tipo, int sotto, const char* valore) {
    scegli(f.popscelta, scelta);
    scegli(f.popprimascelta, tipo);
    if (sotto >= 0) scegli(f.popsecondascelta, sotto);
    if (f.RadioStandard->isEnabled()) f.RadioStandard->click();
    if (f.radiocabina->isEnabled()) f.radiocabina->click();
    f.txtprima->clear();
    QTest::keyClicks(f.txtprima, QString::fromLatin1(valore));
    QTest::mouseClick(f.calcola, Qt::LeftButton);
    QVERIFY(stato.prezzo > 0);
  }
  void preventivo(std::size_t k, const QString& fornitore, const QString& importo) {
    QTest::keyClicks(f.pannello->preventivi[k].fornitore, fornitore);
    QTest::keyClicks(f.pannello->preventivi[k].importo, importo);
  }
  DialogoDettagli* dettagli(std::size_t k) {
    QTest::mouseClick(f.pannello->preventivi[k].dettagli, Qt::LeftButton);
    return aperto<DialogoDettagli>();
  }
  // The critical message shown, its informative text; it is closed.
  QString messaggio() {
    auto* m = f.finestra()->findChild<QMessageBox*>();
    if (!m) return {};
    const QString testo = m->informativeText();
    m->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return testo;
  }
};

QString testoPdf(const std::string& pdf) {
  const std::string txt = pdf + ".txt";
  if (std::system(("pdftotext -enc UTF-8 '" + pdf + "' '" + txt + "'").c_str()) != 0) return {};
  std::stringstream testo;
  testo << std::ifstream(txt).rdbuf();
  fs::remove(txt);
  return QString::fromStdString(testo.str()).simplified();
}

}  // namespace

class PraticaQtTest : public QObject {
  Q_OBJECT

 private slots:
  void aPraticaFromItsDialogToItsPdf() {
    Avviata a;
    FinestraQt& f = a.f;
    QCOMPARE(f.finestra()->windowTitle(), kTitolo);
    QVERIFY(!f.pratica->stampaPratica->isEnabled());

    // A wrong check character: the dialog stays, the reason beside the field.
    a.nuovaPratica(QStringLiteral("Azienda agricola Rossi"), QStringLiteral("RSSMRA80A01H501X"));
    QPointer<DialogoPratica> d = a.aperto<DialogoPratica>();
    QVERIFY(d);
    QCOMPARE(d->errori[1]->text(),
             QStringLiteral("Codice fiscale non valido: il carattere di controllo dovrebbe "
                            "essere \"U\""));
    QVERIFY(!f.sessione.pratica());
    QTest::keyClick(d->campi[1], Qt::Key_Backspace);
    QTest::keyClicks(d->campi[1], QStringLiteral("U"));
    QTest::keyClick(d->campi[1], Qt::Key_Return);
    QVERIFY(!a.aperto<DialogoPratica>());
    QVERIFY(f.sessione.pratica());
    QCOMPARE(f.sessione.pratica()->codice, "RSSMRA80A01H501U");
    QCOMPARE(f.finestra()->windowTitle(),
             QStringLiteral("stimaprezzi \u2013 Pratica Azienda agricola Rossi"));
    QVERIFY(f.pratica->stampaPratica->isEnabled());

    // Two machines; the second with three quotes.
    a.prezzo(0, 0, 0, "100");
    a.preventivo(0, QStringLiteral("Agri Emilia"), QStringLiteral("45.000"));
    a.prezzo(4, 3, -1, "30");
    a.preventivo(0, QStringLiteral("Rossi"), QStringLiteral("17.000"));
    a.preventivo(1, QStringLiteral("Bianchi"), QStringLiteral("18.000"));
    a.preventivo(2, QStringLiteral("Verdi"), QStringLiteral("21.960"));
    QCOMPARE(f.sessione.macchinePratica().size(), 2u);
    QVERIFY2(f.pannello->avvisi->toolTip().isEmpty(), qPrintable(f.pannello->avvisi->toolTip()));

    // Quote 3 typed with VAT: the net is derived as it is typed.
    DialogoDettagli* d3 = a.dettagli(2);
    QVERIFY(d3);
    QCOMPARE(QApplication::focusWidget(), d3->piva);
    a.scrivi(QStringLiteral("12345678903"));
    QCOMPARE(QApplication::focusWidget(), d3->data);
    a.scrivi(QStringLiteral("20/12/2026"));
    a.scrivi(QStringLiteral(""));  // validity
    QCOMPARE(QApplication::focusWidget(), d3->conIva);
    QTest::keyClick(d3->conIva, Qt::Key_Space);
    QTest::keyClick(d3->conIva, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d3->aliquota);
    a.scrivi(QStringLiteral("22"), false);
    QCOMPARE(d3->netto->text(), QStringLiteral("Netto \u20ac 18.000"));
    a.invio();
    QVERIFY(!a.aperto<DialogoDettagli>());
    QCOMPARE(f.sessione.dossier().dettagli[2].aliquota, 22);
    // Dated after the pratica: a warning beside the quotes, not a refusal.
    QVERIFY2(f.pannello->avvisi->toolTip().contains(QStringLiteral("dopo la data della pratica")),
             qPrintable(f.pannello->avvisi->toolTip()));

    // Quote 2: a wrong partita IVA changes nothing and says why.
    DialogoDettagli* d2 = a.dettagli(1);
    QVERIFY(d2);
    a.scrivi(QStringLiteral("01234567890"));
    a.scrivi(QStringLiteral("05/12/2026"), false);
    a.invio();
    QCOMPARE(a.aperto<DialogoDettagli>(), d2);
    QVERIFY2(d2->errori[0]->text().startsWith(QStringLiteral("Partita IVA non valida")),
             qPrintable(d2->errori[0]->text()));
    QCOMPARE(f.sessione.dossier().dettagli[1], pratica::DettagliPreventivo{});
    d2->piva->setFocus();
    d2->piva->selectAll();
    a.scrivi(QStringLiteral("02909860963"), false);
    // Chosen above the lowest, without its reason yet.
    d2->scegli->setFocus();
    QTest::keyClick(d2->scegli, Qt::Key_Space);
    QVERIFY(d2->motivo->isEnabled());
    a.invio();
    QVERIFY(!a.aperto<DialogoDettagli>());
    QCOMPARE(f.sessione.dossier().dettagli[1].piva, "02909860963");
    QVERIFY2(f.pannello->preventivi[1].esito->text().endsWith(QStringLiteral("\u2013 scelto")),
             qPrintable(f.pannello->preventivi[1].esito->text()));

    // The printout is refused with the reason.
    const fs::path pdf =
        fs::temp_directory_path() / ("pratica_qt_" + std::to_string(::getpid()) + ".pdf");
    const std::string perche =
        "Macchina 2 (Macchine raccolta olive \u203a Raccoglitrici semoventi da terra): Manca il "
        "motivo della scelta: il preventivo 2 (Bianchi) non \u00e8 il pi\u00f9 basso; scrivi "
        "perch\u00e9 \u00e8 stato scelto";
    f.pratica->stampaPratica->trigger();
    QCOMPARE(a.messaggio(), QString::fromStdString(perche));
    QCOMPARE(f.pratica->esportaPdf(pdf.string()).value_or(""), perche);
    QCOMPARE(a.messaggio(), QString::fromStdString(perche));
    QVERIFY(!fs::exists(pdf));

    DialogoDettagli* motivo = a.dettagli(1);
    QVERIFY(motivo);
    motivo->motivo->setFocus();
    a.scrivi(QStringLiteral("Assistenza a 5 km"), false);
    a.invio();
    QVERIFY(!f.pratica->esportaPdf(pdf.string()));
    const QString testo = testoPdf(pdf.string());
    fs::remove(pdf);
    QVERIFY2(testo.contains(QStringLiteral("Azienda agricola Rossi")), qPrintable(testo));
    QVERIFY2(testo.contains(QStringLiteral("Pagina 1 di")), qPrintable(testo));
    QVERIFY2(testo.contains(QStringLiteral("Assistenza a 5 km")), qPrintable(testo));

    const fs::path csv = fs::path(pdf).replace_extension(".csv");
    QVERIFY(!f.pratica->esportaCsv(csv.string()));
    std::stringstream righe;
    righe << std::ifstream(csv).rdbuf();
    fs::remove(csv);
    QVERIFY2(righe.str().find("Assistenza a 5 km") != std::string::npos, righe.str().c_str());

    // Modifica pratica… shows the fields; a place typed is kept.
    f.pratica->modifica->trigger();
    auto* modifica = a.aperto<DialogoPratica>();
    QVERIFY(modifica);
    QCOMPARE(modifica->campi[1]->text(), QStringLiteral("RSSMRA80A01H501U"));
    modifica->campi[3]->setFocus();
    a.scrivi(QStringLiteral("Bologna"), false);
    a.invio();
    QVERIFY(!a.aperto<DialogoPratica>());
    QCOMPARE(f.sessione.archivio().leggiPratica(f.sessione.pratica()->id)->luogo, "Bologna");

    // Closed: the window's own title, the pratica's items off, no warnings.
    f.pratica->chiudi->trigger();
    QCOMPARE(f.finestra()->windowTitle(), kTitolo);
    QVERIFY(!f.pratica->pdf->isEnabled());
    QVERIFY(f.pannello->avvisi->toolTip().isEmpty());

    // Opened again from the list, by its search and Return.
    f.pratica->apri->trigger();
    auto* scelta = a.aperto<DialogoScegliPratica>();
    QVERIFY(scelta);
    a.scrivi(QStringLiteral("rossi"), false);
    QCOMPARE(scelta->elenco->count(), 1);
    a.invio();
    QCOMPARE(f.finestra()->windowTitle(),
             QStringLiteral("stimaprezzi \u2013 Pratica Azienda agricola Rossi"));
    QCOMPARE(f.sessione.macchinePratica().size(), 2u);
  }

  void aRecordMovesToAnotherPraticaAndOutOfAny() {
    Avviata a;
    FinestraQt& f = a.f;
    a.nuovaPratica(QStringLiteral("Azienda agricola Rossi"), QString());
    const std::int64_t rossi = f.sessione.pratica()->id;
    a.prezzo(4, 3, -1, "30");
    const std::int64_t id = f.sessione.scheda()->id;
    a.nuovaPratica(QStringLiteral("Cascina Verdi"), QStringLiteral("01234567897"));
    const std::int64_t verdi = f.sessione.pratica()->id;
    QVERIFY(rossi != verdi);
    QCOMPARE(f.sessione.archivio().leggi(id)->idPratica, rossi);

    QTableView* elenco = f.pannello->elenco;
    QVERIFY(elenco);
    const auto sposta = [&](const QString& cerca) {
      elenco->selectionModel()->select(
          elenco->model()->index(0, 0),
          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      QVERIFY(elenco->actions().contains(f.pannello->sposta));
      f.pannello->sposta->trigger();
      auto* d = a.aperto<DialogoScegliPratica>();
      QVERIFY(d);
      a.scrivi(cerca, false);
      a.invio();
    };
    sposta(QStringLiteral("verdi"));
    QCOMPARE(f.sessione.archivio().leggi(id)->idPratica, verdi);
    QCOMPARE(f.sessione.macchinePratica().size(), 1u);
    sposta(QString());  // the first row: none
    QCOMPARE(f.sessione.archivio().leggi(id)->idPratica, 0);
    QVERIFY(f.sessione.macchinePratica().empty());
  }
};

}  // namespace sp

QTEST_MAIN(sp::PraticaQtTest)
#include "pratica_qt_test.moc"
