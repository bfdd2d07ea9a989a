// The window's look, offscreen: one size from launch whatever machine is
// chosen and priced, the result line first to the eye with the list price
// under it, and alerts wide enough for their message.
#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "avviata_qt.h"
#include "finestra/riga_risultato.h"
#include "motore/catalogo/foglie.h"
#include "motore/prezzi/ammessi.h"
#include "qt/controlli_qt.h"
#include "qt/finestra_qt.h"

namespace sp {
namespace {

struct Avviata : test::FinestraMostrata {
  // The first button of each box the machine shows, as a user would click it.
  void primeOpzioni() {
    for (QWidget* box : f.opzioniBox)
      for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled()) {
          if (!b->isChecked()) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, 8));
          break;
        }
  }
  // A value of the field's accepted set, or 1 without one.
  QString ammesso(prezzi::Campo campo) {
    const auto insieme = prezzi::ammessi(stato, campo);
    if (!insieme || insieme->empty()) return QStringLiteral("1");
    const prezzi::Intervallo& i = insieme->front();
    const double v = std::isfinite(i.minimo) ? i.minimo : std::isfinite(i.massimo) ? i.massimo : 1;
    return QString::number(v, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','));
  }
  QScrollArea* area() {
    return static_cast<QScrollArea*>(static_cast<QMainWindow*>(f.finestra())->centralWidget());
  }
};

// Dismisses each alert as soon as it is shown.
class Avvisi {
 public:
  Avvisi() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->buttons().at(0)->click();
    });
    timer_.start(5);
  }

 private:
  QTimer timer_;
};

}  // namespace

class AspettoQtTest : public QObject {
  Q_OBJECT

 private slots:
  // Every machine of every category chosen, its options set, priced, and the
  // list gaining a row each time: the window neither grows nor moves, and
  // nothing needs scrolling. The list's columns fit the machine and values.
  void theWindowKeepsItsSizeAndPlaceFromLaunch() {
    Avviata a;
    QWidget* w = a.f.finestra();
    QApplication::processEvents();
    const QRect prima = w->geometry();
    Avvisi avvisi;
    std::set<std::int64_t> categoriePrezzate;
    for (const catalogo::Foglia& foglia : catalogo::kFoglie) {
      const QString percorso = QString::fromStdString(catalogo::percorso(foglia));
      a.aMano(foglia);
      a.primeOpzioni();
      a.f.txtprima->setText(a.ammesso(prezzi::Campo::txtprima));
      if (!a.f.txtseconda->isHidden())
        a.f.txtseconda->setText(a.ammesso(prezzi::Campo::txtseconda));
      QTest::mouseClick(a.f.calcola, Qt::LeftButton);
      if (a.stato.prezzo > 0) categoriePrezzate.insert(foglia.scelta);
      QApplication::processEvents();
      QVERIFY2(w->geometry() == prima, qPrintable(percorso));
      const QSize voluto = a.area()->widget()->minimumSizeHint();
      const QSize spazio = a.area()->viewport()->size();
      QVERIFY2(voluto.width() <= spazio.width() && voluto.height() <= spazio.height(),
               qPrintable(percorso + QStringLiteral(" %1x%2 in %3x%4")
                                         .arg(voluto.width())
                                         .arg(voluto.height())
                                         .arg(spazio.width())
                                         .arg(spazio.height())));
      QVERIFY2(!a.area()->horizontalScrollBar()->isVisible(), qPrintable(percorso));
      QVERIFY2(!a.area()->verticalScrollBar()->isVisible(), qPrintable(percorso));
    }
    QCOMPARE(categoriePrezzate.size(), std::size_t{5});
    QTableView* elenco = a.f.pannello->elenco;
    QVERIFY(elenco && elenco->model()->rowCount() >= 5);
    for (int r = 0; r < elenco->model()->rowCount(); ++r)
      for (const int c : {2, 4, 5, 6}) {
        const QString testo = elenco->model()->index(r, c).data().toString();
        QVERIFY2(elenco->columnWidth(c) > elenco->fontMetrics().horizontalAdvance(testo),
                 qPrintable(testo));
      }
  }

  // The longest comparisons beside the quotes wrap beside them: the window
  // neither grows nor scrolls sideways.
  void aQuotesComparisonWrapsBesideIt() {
    Avviata a;
    QWidget* w = a.f.finestra();
    a.aMano(catalogo::kFoglie.front());
    a.primeOpzioni();
    a.f.txtprima->setText(a.ammesso(prezzi::Campo::txtprima));
    QTest::mouseClick(a.f.calcola, Qt::LeftButton);
    QVERIFY(a.stato.prezzo > 0);
    QApplication::processEvents();
    const QRect prima = w->geometry();
    for (auto& r : a.f.pannello->preventivi) {
      r.fornitore->setText(QStringLiteral("Concessionaria Macchine Agricole"));
      r.importo->setText(QStringLiteral("1.250.000,50"));
    }
    QApplication::processEvents();
    QCOMPARE(w->geometry(), prima);
    // Each comparison is shown whole, on as many lines as it needs.
    for (const auto& r : a.f.pannello->preventivi) {
      const QLabel* e = r.esito;
      QVERIFY(!e->text().isEmpty());
      const bool intero = e->wordWrap() ? e->heightForWidth(e->width()) <= e->height()
                                        : e->minimumSizeHint().width() <= e->width();
      QVERIFY2(intero, qPrintable(e->text()));
    }
    const QSize voluto = a.area()->widget()->minimumSizeHint();
    const QSize spazio = a.area()->viewport()->size();
    QVERIFY2(voluto.width() <= spazio.width(),
             qPrintable(QStringLiteral("%1 in %2").arg(voluto.width()).arg(spazio.width())));
    QVERIFY(!a.area()->horizontalScrollBar()->isVisible());
    QVERIFY(!a.area()->verticalScrollBar()->isVisible());
  }

  // The result line in a larger, bold face of the window's font; under it
  // the list price and the discount while it shows a price, nothing after.
  void theResultLineStandsOutWithTheListPriceUnderIt() {
    Avviata a;
    const QFont proprio = a.f.finestra()->font();
    const QFont riga = a.f.prnquotaro->font();
    QVERIFY(riga.bold());
    QCOMPARE(QFontInfo(riga).family(), QFontInfo(proprio).family());
    QVERIFY(QFontInfo(riga).pixelSize() > QFontInfo(proprio).pixelSize());
    QVERIFY(a.f.rigalistino->text().isEmpty());

    // "Raccoglitrici semoventi da terra": 30 CV give € 17.995,68.
    a.scegli(a.f.popscelta, 4);
    a.scegli(a.f.popprimascelta, 3);
    a.f.txtprima->setText(QStringLiteral("30"));
    QTest::mouseClick(a.f.calcola, Qt::LeftButton);
    QCOMPARE(a.f.prnquotaro->text(),
             QString::fromUtf8(finestra::kPrefissoPrezzo.data()) + QStringLiteral("17.995,68"));
    QCOMPARE(a.f.rigalistino->text(),
             QStringLiteral("Prezzo di listino \u20ac 22.494,6 \u2212 sconto 20 %"));
    const int sotto = a.f.rigalistino->mapTo(a.f.finestra(), QPoint()).y();
    QVERIFY(sotto >=
            a.f.prnquotaro->mapTo(a.f.finestra(), QPoint()).y() + a.f.prnquotaro->height());

    a.scegli(a.f.popprimascelta, 0);  // another machine: the line shows no price
    QVERIFY(a.f.rigalistino->text().isEmpty());
  }

  // The longest messages of a refused value stay on one or two lines.
  void aRefusedValuesAlertIsWideEnoughForItsMessage() {
    const QString quaranta(40, QLatin1Char('x'));
    const std::pair<QString, int> casi[] = {
        {QStringLiteral("Il valore digitato deve essere compreso tra 19 e 48 CV"), 1},
        {QStringLiteral("Il valore digitato deve essere compreso tra 0,38 e 0,9 kWe"), 1},
        {QStringLiteral("Il valore va scritto in CV: 96,5 kW sono circa 131,2 CV"), 1},
        {QStringLiteral("Valore non leggibile: \u00ab") + quaranta +
             QStringLiteral("\u2026\u00bb. Scrivi solo il numero, per esempio 1.200 o 96,5"),
         2},
        {QStringLiteral("Valore non ammesso. Valori ammessi: da 72 a 189, da 190 a 600, da 601 "
                        "a 700, da 701 a 800, da 801 a 900"),
         2},
    };
    QWidget finestra;
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    for (const auto& [messaggio, righe] : casi) {
      qt::QtAlert alert(&finestra);
      alert.setMessageText("Attenzione");
      alert.setAlertStyle(finestra::kAlertStyleCritical);
      alert.setInformativeText(messaggio.toStdString());
      const auto box = alert.costruisci();
      box->open();
      QVERIFY(QTest::qWaitForWindowExposed(box.get()));
      auto* testo = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
      QVERIFY(testo);
      QCOMPARE(testo->text(), messaggio);
      // Its height at its width, against that of the text on one line.
      const int altezza = testo->heightForWidth(testo->width());
      const int riga = testo->fontMetrics().lineSpacing();
      const int linee = 1 + (altezza - testo->heightForWidth(100000) + riga / 2) / riga;
      QVERIFY2(linee <= righe, qPrintable(messaggio + QStringLiteral(": %1 lines").arg(linee)));
      QVERIFY2(testo->height() >= altezza, qPrintable(messaggio));  // nothing cut
      QVERIFY(box->width() <= box->screen()->availableSize().width());
      box->buttons().at(0)->click();
    }
  }
};

}  // namespace sp

// On a desktop's screen rather than the offscreen platform's 800 × 600 one,
// where no window of this size fits.
int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    const std::filesystem::path schermo =
        std::filesystem::temp_directory_path() /
        ("aspetto_qt_test_" + std::to_string(QCoreApplication::applicationPid()) + ".json");
    std::ofstream(schermo) << R"({"screens": [{"name": "desktop", "x": 0, "y": 0,
        "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QByteArray(schermo.c_str()));
  }
  QApplication applicazione(argc, argv);
  if (const QByteArray p = qgetenv("QT_QPA_PLATFORM"); p.startsWith("offscreen:configfile="))
    std::filesystem::remove(p.mid(21).toStdString());
  sp::AspettoQtTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "aspetto_qt_test.moc"
