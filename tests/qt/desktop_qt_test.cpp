// The real window as a keyboard and screen-reader user meets it, offscreen.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string_view>

#include "avviata_qt.h"
#include "finestra/app_delegate.h"
#include "finestra/riga_risultato.h"
#include "motore/stato/stato_scelte.h"
#include "qt/finestra_qt.h"
#include "qt/ricerca_qt.h"

namespace sp {
namespace {

// The window after launch, shown when the test asks.
struct Avviata : test::FinestraAvviata {
  bool mostra() {
    f.finestra()->show();
    return QTest::qWaitForWindowActive(f.finestra());
  }
};

// Dismisses each alert as soon as it is shown and keeps what it said.
class Avvisi {
 public:
  Avvisi() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      testi << box->text() + QStringLiteral(" | ") + box->informativeText();
      box->buttons().at(0)->click();
    });
    timer_.start(5);
  }
  QStringList testi;

 private:
  QTimer timer_;
};

// The widget that has the focus after each of n presses of key.
QList<QWidget*> giro(int n, Qt::Key tasto = Qt::Key_Tab) {
  QList<QWidget*> visti;
  for (int i = 0; i < n; ++i) {
    QTest::keyClick(QApplication::focusWidget(), tasto);
    visti << QApplication::focusWidget();
  }
  return visti;
}

QString testo(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

QString nome(QWidget* w) {
  return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

}  // namespace

class DesktopQtTest : public QObject {
  Q_OBJECT

 private slots:
  void theCategoryMenuHasTheFocusAtStart() {
    Avviata a;
    QVERIFY(a.mostra());
    QCOMPARE(QApplication::focusWidget(), a.f.popscelta);
  }

  void tabGoesDownTheWindowAsItReads() {
    Avviata a;
    QVERIFY(a.mostra());
    FinestraQt& f = a.f;
    const finestra::Outlets o = f.outlets();

    // Below the result line: the quotes, supplier, amount and details, then
    // the list's search field (its buttons are off while no row is chosen).
    QList<QWidget*> pannello;
    for (const PannelloStime::Riga& r : f.pannello->preventivi)
      pannello << r.fornitore << r.importo << r.dettagli;
    pannello << f.pannello->cerca;

    // After launch only what is enabled and shown takes part.
    QCOMPARE(giro(15), (QList<QWidget*>{f.txtprima, f.calcola, f.prnquotaro} + pannello +
                        QList<QWidget*>{f.cercamacchina, f.popscelta}));

    // With everything on, Tab enters each radio group once; the arrow keys
    // move within it. The check box is a stop of its own.
    o.popprimascelta->setEnabled(true);
    o.popsecondascelta->setEnabled(true);
    for (finestra::Button* b : o.opzioni())
      b->setEnabled(true);
    for (QWidget* box : f.opzioniBox)  // as for a machine that uses every option
      box->show();
    o.lblseconda->setHidden(false);
    o.txtseconda->setHidden(false);
    const QList<QWidget*> avanti =
        QList<QWidget*>{f.popprimascelta, f.popsecondascelta, f.RadioStandard, f.radiocabina,
                        f.CBReversibile,  f.radiogomma,       f.radiofissa,    f.radiomais,
                        f.radiosemoventi, f.txtprima,         f.txtseconda,    f.calcola,
                        f.prnquotaro} +
        pannello + QList<QWidget*>{f.cercamacchina, f.popscelta};
    QCOMPARE(giro(25), avanti);
    QList<QWidget*> indietro(avanti.rbegin() + 1, avanti.rend());
    indietro << f.popscelta;
    QCOMPARE(giro(25, Qt::Key_Backtab), indietro);

    // A group stays a stop when the button Tab would enter it at is disabled
    // and others of the group are enabled, as a new sub-type may do.
    f.RadioCVT->setFocus(Qt::TabFocusReason);
    f.popsecondascelta->setFocus(Qt::BacktabFocusReason);
    o.RadioCVT->setEnabled(false);
    QCOMPARE(giro(1), QList<QWidget*>{f.RadioStandard});
    for (finestra::Button* b : o.opzioni())
      b->setEnabled(false);
    o.RadioPowershift->setEnabled(true);
    f.popsecondascelta->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(giro(1), QList<QWidget*>{f.RadioPowershift});
  }

  void returnInAValueFieldCalculatesOnceAsTheButtonDoes_data() {
    QTest::addColumn<bool>("secondo");
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    QTest::newRow("txtprima_return") << false << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("txtprima_keypad_enter")
        << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("txtseconda_return") << true << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("txtseconda_keypad_enter")
        << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  }
  void returnInAValueFieldCalculatesOnceAsTheButtonDoes() {
    QFETCH(bool, secondo);
    QFETCH(int, tasto);
    QFETCH(int, modificatori);

    // The same calculation twice: once by clicking "Calcola", once by the key.
    // A selection without price rules shows one alert per calculation, so a
    // second calculation would show up as a second alert.
    const auto esito = [secondo](const std::function<void(FinestraQt&, QLineEdit*)>& avvia) {
      Avviata a;
      a.stato.scelta = kSenzaLista;
      if (!a.mostra()) return QStringList{QStringLiteral("window not shown")};
      QLineEdit* campo = secondo ? a.f.txtseconda : a.f.txtprima;
      a.f.txtseconda->show();
      QTest::keyClicks(a.f.txtprima, QStringLiteral("30"));
      QTest::keyClicks(a.f.txtseconda, QStringLiteral("12"));
      Avvisi avvisi;
      avvia(a.f, campo);
      QTest::qWait(20);
      return avvisi.testi + QStringList{a.f.prnquotaro->text(), a.f.txtprima->text(),
                                        a.f.txtseconda->text(), QString::number(a.stato.prezzo)};
    };
    const QStringList clic =
        esito([](FinestraQt& f, QLineEdit*) { QTest::mouseClick(f.calcola, Qt::LeftButton); });
    const QStringList tastiera = esito([&](FinestraQt&, QLineEdit* campo) {
      QTest::keyClick(campo, Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
    });
    QCOMPARE(clic.size(), 5);  // one alert, then the window
    QCOMPARE(tastiera, clic);
  }

  void everyControlHasAnAccessibleName() {
    Avviata a;
    QVERIFY(a.mostra());
    FinestraQt& f = a.f;

    for (QWidget* w : f.finestra()->findChildren<QWidget*>()) {
      if (w->isVisible() && w->focusPolicy() != Qt::NoFocus)
        QVERIFY2(!nome(w).isEmpty(), w->metaObject()->className());
    }
    QCOMPARE(nome(f.finestra()), f.finestra()->windowTitle());
    QCOMPARE(QAccessible::queryAccessibleInterface(f.finestra())->role(), QAccessible::Window);

    // Each menu is labelled by its caption.
    const std::pair<QComboBox*, QString> menu[] = {
        {f.popscelta, QStringLiteral("Categoria")},
        {f.popprimascelta, QStringLiteral("Tipo di macchina")},
        {f.popsecondascelta, QStringLiteral("Sottotipo")}};
    for (const auto& [combo, didascalia] : menu) {
      const auto etichette =
          QAccessible::queryAccessibleInterface(combo)->relations(QAccessible::Label);
      QCOMPARE(etichette.size(), 1);
      QCOMPARE(etichette.at(0).first->text(QAccessible::Name), didascalia);
    }

    // Each option is labelled by the title of its group.
    for (finestra::Button* opzione : f.outlets().opzioni()) {
      QAbstractButton* b = static_cast<qt::QtButton*>(opzione)->button;
      const auto gruppi = QAccessible::queryAccessibleInterface(b)->relations(QAccessible::Label);
      QCOMPARE(gruppi.size(), 1);
      QCOMPARE(gruppi.at(0).first->text(QAccessible::Name),
               qobject_cast<QGroupBox*>(b->parentWidget())->title());
    }

    // A value field is named by its caption, whatever a handler writes there.
    f.outlets().lblprima->setStringValue("Potenza CV");
    f.outlets().lblseconda->setStringValue("Larghezza m");
    QCOMPARE(nome(f.txtprima), QStringLiteral("Potenza CV"));
    QCOMPARE(nome(f.txtseconda), QStringLiteral("Larghezza m"));
  }

  void screenReadersAreToldTheLineThatAnActionLeaves() {
    // The accessible name of the result line is what a screen reader says of
    // it; it must be the line on screen once a calculation or a choice is over.
    Avviata a;
    a.stato.scelta = kSenzaLista;
    QVERIFY(a.mostra());
    QLabel* riga = a.f.prnquotaro;
    {
      Avvisi avvisi;
      QTest::mouseClick(a.f.calcola, Qt::LeftButton);
      QCOMPARE(avvisi.testi.size(), 1);
    }
    QCOMPARE(riga->accessibleName(), riga->text());
    QCOMPARE(nome(riga), riga->text());

    QTest::keyClick(a.f.popscelta, Qt::Key_Down);  // chooses the next category
    QCOMPARE(a.f.popscelta->currentIndex(), 1);
    QCOMPARE(riga->accessibleName(), riga->text());
  }

  void ctrlCOnTheResultLineCopiesTheAmount_data() {
    QTest::addColumn<QString>("riga");
    QTest::addColumn<int>("selezione");
    QTest::addColumn<QString>("copiato");
    const QString prezzo = testo(finestra::kPrefissoPrezzo);
    QTest::newRow("a_price") << prezzo + QStringLiteral("67.961,552") << 0
                             << QStringLiteral("67.961,552");
    QTest::newRow("a_price_in_millions")
        << prezzo + QStringLiteral("1.234.567,8") << 0 << QStringLiteral("1.234.567,8");
    QTest::newRow("the_launch_line")
        << testo(finestra::kRigaIniziale) << 0 << QStringLiteral("0,0");
    QTest::newRow("the_line_after_a_selection")
        << testo(finestra::kRigaAzzerata) << 0 << QStringLiteral("0,0");
    QTest::newRow("a_selection_is_copied_as_it_is")
        << prezzo + QStringLiteral("67.961,552") << 6 << QStringLiteral("Prezzo");
  }
  void ctrlCOnTheResultLineCopiesTheAmount() {
    QFETCH(QString, riga);
    QFETCH(int, selezione);
    QFETCH(QString, copiato);
    Avviata a;
    QVERIFY(a.mostra());
    QLabel* risultato = a.f.prnquotaro;
    QVERIFY(risultato->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    QVERIFY(risultato->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));

    a.f.outlets().prnquotaro->setStringValue(riga.toStdString());
    risultato->setFocus(Qt::TabFocusReason);
    if (selezione > 0) risultato->setSelection(0, selezione);
    QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
    QTest::keyClick(risultato, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copiato);
    QCOMPARE(risultato->text(), riga);
  }

  void theWindowFollowsTheDesktopPalette() {
    Avviata a;
    QVERIFY(a.mostra());
    const QPalette chiara = QApplication::palette();
    QPalette scura = chiara;
    scura.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    scura.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    scura.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    scura.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    QApplication::setPalette(scura);
    QCoreApplication::processEvents();  // the change reaches widgets as events

    QList<QWidget*> tutti = a.f.finestra()->findChildren<QWidget*>();
    tutti << a.f.finestra();
    for (QWidget* w : tutti) {
      QVERIFY2(w->styleSheet().isEmpty(), w->metaObject()->className());
      for (auto ruolo : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text})
        QVERIFY2(
            w->palette().color(QPalette::Active, ruolo) == scura.color(QPalette::Active, ruolo),
            w->metaObject()->className());
    }
    QApplication::setPalette(chiara);
  }
};

}  // namespace sp

QTEST_MAIN(sp::DesktopQtTest)
#include "desktop_qt_test.moc"
