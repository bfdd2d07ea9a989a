// The Qt binding on real widgets, offscreen.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <array>
#include <string>
#include <string_view>

#include "finestra/app_delegate.h"
#include "motore/stato/stato_scelte.h"
#include "qt/controlli_qt.h"
#include "qt/finestra_qt.h"

namespace sp {
namespace {

// A window launched with no category's list, shown: Calcola there refuses
// whatever is typed.
struct SenzaCategoria {
  // The delegate is built from stato, so stato has to be declared before it. Members are destroyed
  // in reverse, so the delegate goes first, while the window and the state still exist.
  StatoScelte stato;
  FinestraQt f;
  AppDelegate delegate{stato};

  SenzaCategoria() {
    // Set before the launch call, so that the window comes up already in this state. The default
    // StatoScelte of windowAfterLaunch shows the first of five categories instead.
    stato.scelta = kSenzaLista;
    // Both directions are tied before the launch: connetti gives the delegate the widgets and
    // alerts it works on, and collega gives the window the delegate that answers its actions.
    delegate.connetti(f.outlets(), f.alerts());
    f.collega(delegate);
    delegate.applicationDidFinishLaunching();
    f.finestra()->show();
  }
};

}  // namespace

// Three tests put one adapter (menu, button, alert) around bare widgets, and the others build a
// whole FinestraQt. Each test makes its own widgets and state, so a choice made in one does not
// reach the next. Input goes through QTest where the user's gesture matters, and results are read
// from the widgets or through the outlets.
class BindingQtTest : public QObject {
  Q_OBJECT

 private slots:
  void windowAfterLaunch() {
    StatoScelte stato;
    FinestraQt f;
    AppDelegate delegate(stato);
    delegate.connetti(f.outlets(), f.alerts());
    f.collega(delegate);
    delegate.applicationDidFinishLaunching();
    f.finestra()->show();

    QCOMPARE(f.popscelta->count(), 5);
    QCOMPARE(f.popscelta->currentIndex(), 0);
    QCOMPARE(f.popscelta->itemText(0), QStringLiteral("Macchine agricole semoventi"));
    QCOMPARE(f.popscelta->itemText(4), QStringLiteral("Macchine raccolta olive"));
    QVERIFY(f.popscelta->isEnabled());
    // The two lower menus have nothing to offer until a category is picked by hand, even though
    // the first menu already shows one. An empty QComboBox has index -1.
    for (QComboBox* menu : {f.popprimascelta, f.popsecondascelta}) {
      QCOMPARE(menu->count(), 0);
      QCOMPARE(menu->currentIndex(), -1);
      QVERIFY(!menu->isEnabled());
    }
    // The casts give the braced list a single element type, since it mixes radio buttons with
    // other button classes.
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(f.RadioStandard), static_cast<QAbstractButton*>(f.RadioCVT),
          static_cast<QAbstractButton*>(f.CBReversibile),
          static_cast<QAbstractButton*>(f.radiotrainate)}) {
      QVERIFY(!b->isEnabled());
      QVERIFY(!b->isChecked());
    }
    // isHidden tells whether this widget itself was hidden, whatever its parents do, while
    // isVisible further down also needs the window to be shown.
    QVERIFY(f.lblseconda->isHidden());
    QVERIFY(f.txtseconda->isHidden());
    QVERIFY(f.lblprima->isVisible());
    QVERIFY(f.txtprima->text().isEmpty());
    // The launch line ends in "0,0", while a refused Calcola leaves a plain "0", as the rejection
    // tests below expect.
    QCOMPARE(f.prnquotaro->text(),
             QStringLiteral("Prezzo di riferimento con scontistica applicata € 0,0"));
    QCOMPARE(f.frmtrasmissioni->title(), QStringLiteral("Trasmissione"));
    QCOMPARE(f.calcola->text(), QStringLiteral("Calcola"));
  }

  // Choosing the item already shown leaves the index at 0, so currentIndexChanged would stay
  // silent. The activated signal is emitted even then, which makes it the one to listen to for a
  // user's choice.
  void choosingTheShownItemSendsTheAction() {
    QComboBox combo;
    qt::QtPopUp menu(&combo);
    constexpr std::array<std::string_view, 3> voci{"a", "b", "c"};
    menu.addItemsWithTitles(voci);
    QCOMPARE(menu.indexOfSelectedItem(), 0);
    QSignalSpy scelte(&combo, &QComboBox::activated);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.showPopup();
    QTest::keyClick(combo.view(), Qt::Key_Return);
    QCOMPARE(scelte.count(), 1);
    QCOMPARE(scelte.at(0).at(0).toInt(), 0);
    menu.removeAllItems();
    QCOMPARE(menu.indexOfSelectedItem(), -1);
    QCOMPARE(scelte.count(), 1);  // programmatic changes send nothing
  }

  // Qt ignores setChecked(false) on the checked button of an exclusive group. setState(0) has to
  // get past that and still leave the group exclusive afterwards.
  void aChosenRadioButtonCanBeSetNotChosen() {
    QWidget gruppo;
    auto* primo = new QRadioButton(QStringLiteral("uno"), &gruppo);
    auto* secondo = new QRadioButton(QStringLiteral("due"), &gruppo);
    qt::QtButton bottone(primo, 2);
    QSignalSpy clic(primo, &QAbstractButton::clicked);
    gruppo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gruppo));
    QTest::mouseClick(primo, Qt::LeftButton);
    QCOMPARE(clic.count(), 1);
    QCOMPARE(bottone.state(), 1);
    bottone.setState(0);
    QCOMPARE(bottone.state(), 0);
    QVERIFY(!secondo->isChecked());
    QVERIFY(primo->autoExclusive());  // the group stays exclusive
    QCOMPARE(clic.count(), 1);        // setState sends no action
    QCOMPARE(bottone.tag(), 2);
    // Exclusivity is tried by use as well as by its flag: after both clicks, choosing primo must
    // have cleared secondo.
    QTest::mouseClick(secondo, Qt::LeftButton);
    QTest::mouseClick(primo, Qt::LeftButton);
    QVERIFY(!secondo->isChecked());
  }

  void theAlertIsCriticalWithOneOkButton() {
    QWidget finestra;
    qt::QtAlert alert(&finestra);
    alert.setMessageText("Attenzione");
    alert.setAlertStyle(finestra::kAlertStyleCritical);
    alert.setInformativeText("Il valore digitato deve essere compreso tra 19 e 48 CV");
    // costruisci hands back the box without opening it, so its contents can be read before any
    // event loop is involved.
    const auto box = alert.costruisci();
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->text(), QStringLiteral("Attenzione"));
    QCOMPARE(box->informativeText(),
             QStringLiteral("Il valore digitato deve essere compreso tra 19 e 48 CV"));
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->buttons().at(0)->text(), QStringLiteral("OK"));
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    finestra.show();
    box->open();  // never exec() in a test: it would block
    QVERIFY(box->isVisible());
    box->buttons().at(0)->click();
    QVERIFY(!box->isVisible());
  }

  // QLineEdit holds 32767 characters unless told otherwise, and this text has 40001 with its only
  // digit last. Under that limit the field would keep nothing but blanks and the 5 would be lost.
  void aLongPasteIsKeptWhole() {
    FinestraQt f;
    f.finestra()->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.finestra()));
    // Blanks first: the number is read only if nothing is cut off.
    const QString lungo = QString(40000, QLatin1Char(' ')) + QStringLiteral("5");
    QGuiApplication::clipboard()->setText(lungo);
    f.txtprima->setFocus();
    QTest::keyClick(f.txtprima, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.txtprima->text().size(), lungo.size());
    QCOMPARE(f.outlets().txtprima->doubleValue(), 5.0);
  }

  void aRejectionShowsTheAlertOverTheWindow() {
    SenzaCategoria a;
    FinestraQt& f = a.f;
    QVERIFY(QTest::qWaitForWindowExposed(f.finestra()));
    f.txtprima->setText(QStringLiteral("30"));

    // The alert runs its own modal loop: look at it from inside, then dismiss it.
    QString visto;
    // Queued before the click, because mouseClick does not return until the alert is closed. The
    // timer fires inside the alert's loop, so visto, captured by reference, is still alive when it
    // is written.
    QTimer::singleShot(0, [&visto] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      visto = box->text() + QStringLiteral(" | ") + box->informativeText();
      box->buttons().at(0)->click();
    });
    QTest::mouseClick(f.calcola, Qt::LeftButton);
    QCOMPARE(visto, QStringLiteral("Attenzione | Nessuna valore selezionato"));
    // This refusal empties the field and resets the price line, unlike the unit message in the
    // next test, which leaves the typed text alone.
    QVERIFY(f.txtprima->text().isEmpty());
    QCOMPARE(f.prnquotaro->text(),
             QStringLiteral("Prezzo di riferimento con scontistica applicata € 0"));
  }

  // The caption on screen decides the unit: kW typed under "Potenza CV" is
  // told in CV before any rule, and stays in the field.
  void aValueInAnotherUnitIsToldAndKept() {
    SenzaCategoria a;
    FinestraQt& f = a.f;
    QVERIFY(QTest::qWaitForWindowExposed(f.finestra()));
    // No category is chosen here, so the test writes the caption itself through the outlet, and
    // the check after it makes sure that the label took it.
    f.outlets().lblprima->setStringValue("Potenza CV");
    QCOMPARE(f.outlets().lblprima->stringValue(), std::string("Potenza CV"));
    QTest::keyClicks(f.txtprima, QStringLiteral("96,5 kW"));

    QString visto;
    QTimer::singleShot(0, [&visto] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      visto = box->text() + QStringLiteral(" | ") + box->informativeText();
      box->buttons().at(0)->click();
    });
    QTest::mouseClick(f.calcola, Qt::LeftButton);
    // One kW is about 1,3596 CV, so 96,5 kW gives 131,20, shown with one decimal as 131,2. This
    // message comes up instead of the missing category one, although no category is set here
    // either, which shows that the unit is checked first.
    QCOMPARE(visto, QStringLiteral(
                        "Attenzione | Il valore va scritto in CV: 96,5 kW sono circa 131,2 CV"));
    QCOMPARE(f.txtprima->text(), QStringLiteral("96,5 kW"));
    QCOMPARE(f.prnquotaro->text(),
             QStringLiteral("Prezzo di riferimento con scontistica applicata € 0"));
  }
};

}  // namespace sp

// QTEST_MAIN creates the QApplication and runs the private slots in the order they are declared.
// The moc include has to follow because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(sp::BindingQtTest)
#include "binding_qt_test.moc"
