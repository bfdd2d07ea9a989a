// The search, the lines under the value fields, the chart and the calmer
// controls of the real window, driven as a user would, offscreen.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "avviata_qt.h"
#include "finestra/app_delegate.h"
#include "finestra/outlets.h"
#include "motore/catalogo/foglie.h"
#include "motore/stato/stato_scelte.h"
#include "qt/finestra_qt.h"
#include "qt/grafico_qt.h"
#include "qt/ricerca_qt.h"

namespace sp {
namespace {

// A string_view need not end in a null, so the length goes along with the pointer. The bytes are
// read as UTF-8 for accented letters and signs.
QString q(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// The window after launch, shown.
struct Avviata : test::FinestraAvviata {
  // Focus, popups and isVisible() mean nothing in a window that was never shown, so showing it
  // belongs to the fixture.
  Avviata() { f.finestra()->show(); }

  std::array<QAbstractButton*, 15> opzioni() {
    // The order is a rule: optionBoxesTakeRoomOnlyForMachinesThatUseThem reads
    // catalogo::kGruppoDellOpzione with the same index, so a button moved here without its entry
    // there would be checked against the wrong group.
    return {f.RadioStandard,       f.RadioCVT,       f.RadioPowershift,
            f.radiocabina,         f.radionocabina,  f.CBReversibile,
            f.radiogomma,          f.radioacciaio,   f.radiofissa,
            f.radioautolivellante, f.radiomais,      f.radiofrumento,
            f.radiogirasole,       f.radiosemoventi, f.radiotrainate};
  }

  // Everything the user sees and the state behind it.
  QStringList descrivi() {
    // A plain list of strings lets two windows, or one window at two moments, be compared with a
    // single QCOMPARE. The search field's text and list are left out on purpose of the comparison:
    // a window driven by search must equal one driven by the menus.
    QStringList righe;
    for (QComboBox* c : {f.popscelta, f.popprimascelta, f.popsecondascelta}) {
      QStringList voci;
      for (int i = 0; i < c->count(); ++i)
        voci << c->itemText(i);
      // One line for each menu, such as "A|B|C 1 enabled". The index is -1 while nothing is
      // selected.
      righe << voci.join('|') + " " + QString::number(c->currentIndex()) +
                   (c->isEnabled() ? " enabled" : " disabled");
    }
    // isVisibleTo() asks whether the button would show if the window did, so a button inside a
    // hidden box counts as hidden too.
    for (QAbstractButton* b : opzioni())
      righe << b->text() + (b->isChecked() ? " on" : " off") + (b->isEnabled() ? " e" : " d") +
                   (b->isVisibleTo(f.finestra()) ? " shown" : " hidden");
    // isHidden() reads the widget's own flag, unlike the check on the buttons above: a hidden
    // parent would not show up here.
    for (QLabel* l :
         {f.lblprima, f.lblseconda, f.suggerimentoprima, f.suggerimentoseconda, f.prnquotaro})
      righe << l->text() + (l->isHidden() ? " hidden" : "");
    for (QLineEdit* e : {f.txtprima, f.txtseconda})
      righe << e->text() + (e->isHidden() ? " hidden" : "") + " | " + e->accessibleDescription();
    // Of the curve only the number of lines enters the snapshot, not its points.
    righe << f.grafico->didascalia() << f.grafico->testoFisso()
          << QString::number(f.grafico->linee().size());
    // The table pairs a name with a pointer to member, so an integer field added to it joins the
    // comparison with no change here.
    for (const auto& c : kCampiInteri)
      righe << q(c.nome) + "=" + QString::number(stato.*c.membro);
    for (const auto& o : kOpzioni)
      righe << q(o.nome) + "=" + (stato.*o.membro ? "1" : "0");
    return righe;
  }
};

// The result of fogliaDi is dereferenced unchecked, so the indices must name a leaf of the
// catalogue. Leave s at -1 for a machine reached with category and type alone.
const catalogo::Foglia& foglia(std::int64_t c, std::int64_t t, std::int64_t s = -1) {
  return *catalogo::fogliaDi(c, t, s);
}

}  // namespace

// QTest runs the private slots in the order they are declared. Each slot builds its own window, so
// none depends on what another left behind.
class AggiunteQtTest : public QObject {
  Q_OBJECT

 private slots:
  // Keyboard only: the path typed in the search field, the arrows down the
  // list to the machine, Return. Each leaf is reached from the one before.
  void everyLeafFoundAndChosenIsTheManualPath() {
    // Two windows side by side: one goes through the menus, the other through the search, and
    // their snapshots must agree after each leaf.
    Avviata aMano;
    Avviata cercando;
    QApplication::setActiveWindow(cercando.f.finestra());
    QVERIFY(QTest::qWaitForWindowActive(cercando.f.finestra()));
    for (const catalogo::Foglia& f : catalogo::kFoglie) {
      const QString percorso = QString::fromStdString(catalogo::percorso(f));
      // focusWidget() answers for the active window, and two are open, so this one is activated
      // again before the shortcut.
      QApplication::setActiveWindow(cercando.f.finestra());
      QTest::keyClick(cercando.f.finestra(), Qt::Key_F, Qt::ControlModifier);
      // Nothing clears the field between leaves, so the words typed next have to replace the path
      // left by the previous choice.
      QCOMPARE(QApplication::focusWidget(), cercando.f.cercamacchina);
      // The titles' own words (the keyboard types no "›").
      QTest::keyClicks(cercando.f.cercamacchina,
                       q(f.categoria) + ' ' + q(f.tipo) + ' ' + q(f.sottotipo));
      const auto& trovate = cercando.f.cercamacchina->trovate();
      // The leaf is looked up by address, not by title. If it is absent, n equals the size of the
      // list and the check below stops the test with the path.
      const auto n = std::find(trovate.begin(), trovate.end(), &f) - trovate.begin();
      QVERIFY2(n < std::ssize(trovate), qPrintable(percorso));
      QAbstractItemView* elenco = cercando.f.cercamacchina->elenco()->popup();
      QVERIFY(elenco->isVisible());
      // One press more than the position, since the first Down enters the list at row 0: a leaf at
      // n = 2 takes three presses.
      for (qsizetype i = 0; i <= n; ++i)
        QTest::keyClick(elenco, Qt::Key_Down);
      QTest::keyClick(elenco, Qt::Key_Return);

      aMano.aMano(f);
      const QStringList atteso = aMano.descrivi();
      // QCOMPARE leaves the function when it fails and does not name the machine, so the path is
      // printed before it.
      if (cercando.descrivi() != atteso) qWarning("for %s", qPrintable(percorso));
      QCOMPARE(cercando.descrivi(), atteso);
    }
  }

  void returnInTheSearchChoosesTheFirstMachineFound() {
    Avviata a;
    QVERIFY(QTest::qWaitForWindowActive(a.f.finestra()));
    a.f.cercaMacchina();
    QCOMPARE(QApplication::focusWidget(), a.f.cercamacchina);
    QTest::keyClicks(a.f.cercamacchina, QStringLiteral("pinze"));
    // With the list closed, Return has no highlighted row to act on, and the field itself must
    // take the first result.
    a.f.cercamacchina->elenco()->popup()->hide();
    QTest::keyClick(a.f.cercamacchina, Qt::Key_Return);
    QCOMPARE(a.stato.scelta, 3);
    QCOMPARE(a.stato.primascelta, 0);
    QCOMPARE(a.f.suggerimentoprima->text(), QStringLiteral("Valori ammessi: da 800 a 2.322"));
  }

  // Nothing found is said in the list, with nothing there to choose; a
  // blank field has no list.
  void anEmptyResultSaysSoInTheList() {
    Avviata a;
    QVERIFY(QTest::qWaitForWindowActive(a.f.finestra()));
    const QStringList prima = a.descrivi();
    a.f.cercaMacchina();
    QTest::keyClicks(a.f.cercamacchina, QStringLiteral("trattori zzz"));
    QVERIFY(a.f.cercamacchina->trovate().empty());
    QAbstractItemView* elenco = a.f.cercamacchina->elenco()->popup();
    QVERIFY(elenco->isVisible());
    // The same model pointer is read again after the second search below, so the list must keep
    // its model and change only the rows.
    const QAbstractItemModel* voci = elenco->model();
    QCOMPARE(voci->rowCount(), 1);
    QCOMPARE(voci->index(0, 0).data().toString(), QStringLiteral("Nessuna macchina trovata"));
    // The message is a row of the model but not a result: trovate() is empty while rowCount() is
    // 1. Without these flags off, Down and Return could pick it.
    QVERIFY(!(voci->flags(voci->index(0, 0)) & (Qt::ItemIsSelectable | Qt::ItemIsEnabled)));
    QTest::keyClick(elenco, Qt::Key_Down);
    QTest::keyClick(elenco, Qt::Key_Return);
    QTest::keyClick(a.f.cercamacchina, Qt::Key_Return);
    QCOMPARE(a.descrivi(), prima);

    a.f.cercamacchina->selectAll();
    // The singular finds the same machine that "pinze" finds in the test above.
    QTest::keyClicks(a.f.cercamacchina, QStringLiteral("pinza"));
    QCOMPARE(voci->rowCount(), 1);
    QCOMPARE(voci->index(0, 0).data().toString(), q(catalogo::percorso(foglia(3, 0))));
    a.f.cercamacchina->selectAll();
    // The space replaces the selected text, leaving a field that is not empty but blank.
    QTest::keyClick(a.f.cercamacchina, Qt::Key_Space);
    QVERIFY(!elenco->isVisible());
  }

  // The field describes the machine the search chose until a menu is chosen
  // by hand: then it empties, and Return in it chooses nothing.
  void aMenuChosenByHandEmptiesTheSearch() {
    Avviata a;
    QVERIFY(QTest::qWaitForWindowActive(a.f.finestra()));
    a.f.cercaMacchina();
    QTest::keyClicks(a.f.cercamacchina, QStringLiteral("trattore cingolato"));
    QAbstractItemView* elenco = a.f.cercamacchina->elenco()->popup();
    QTest::keyClick(elenco, Qt::Key_Down);
    QTest::keyClick(elenco, Qt::Key_Return);
    QCOMPARE(a.stato.secondascelta, 3);
    QCOMPARE(a.f.cercamacchina->text(), q(catalogo::percorso(foglia(0, 0, 3))));

    a.scegli(a.f.popsecondascelta, 1);
    QVERIFY(a.f.cercamacchina->text().isEmpty());
    // The results must go along with the text: Return takes the first one found, and a stale list
    // would bring back the old machine.
    QVERIFY(a.f.cercamacchina->trovate().empty());
    QVERIFY(!elenco->isVisible());
    const QStringList dopo = a.descrivi();
    a.f.cercaMacchina();
    QTest::keyClick(a.f.cercamacchina, Qt::Key_Return);
    QCOMPARE(a.descrivi(), dopo);

    // By the keyboard on the category menu too, with the list open.
    QTest::keyClicks(a.f.cercamacchina, QStringLiteral("pinza"));
    QVERIFY(elenco->isVisible());
    a.f.popscelta->setFocus();
    // The category was 0, from the tractor chosen above, so one Down makes it 1.
    QTest::keyClick(a.f.popscelta, Qt::Key_Down);
    QCOMPARE(a.stato.scelta, 1);
    QVERIFY(a.f.cercamacchina->text().isEmpty());
    QVERIFY(!elenco->isVisible());
  }

  void theLinesFollowTheFieldsAndDescribeThem() {
    Avviata a;
    QCOMPARE(a.f.suggerimentoprima->text(), QStringLiteral("Scegli la categoria"));
    QCOMPARE(a.f.txtprima->accessibleDescription(), QStringLiteral("Scegli la categoria"));
    QVERIFY(a.f.suggerimentoseconda->isHidden());
    a.aMano(foglia(0, 1, 0));  // two values
    QCOMPARE(a.f.suggerimentoseconda->text(), QStringLiteral("Valori ammessi: da 3.400 a 15.650"));
    QVERIFY(!a.f.suggerimentoseconda->isHidden());
    QCOMPARE(a.f.txtseconda->accessibleDescription(), a.f.suggerimentoseconda->text());
    // Choosing the type again drops the subtype, so the machine is no longer complete: the first
    // line asks for what is missing and the second field goes away.
    a.scegli(a.f.popprimascelta, 0);
    QCOMPARE(a.f.suggerimentoprima->text(), QStringLiteral("Scegli il sottotipo"));
    QVERIFY(a.f.suggerimentoseconda->isHidden());  // no line under a hidden field
  }

  void theChartDrawsTheAcceptedSetAndMarksAPricedValue() {
    Avviata a;
    QVERIFY(!a.f.grafico->mostraCurva());
    a.aMano(foglia(0, 0, 0));
    QVERIFY(!a.f.grafico->mostraCurva());  // nothing priced before the transmission
    // The click lands near the left edge, on the button's indicator. The default is the widget's
    // centre, which in a wide one may fall beyond the label, where a click does nothing.
    QTest::mouseClick(a.f.RadioPowershift, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(a.f.grafico->mostraCurva());
    // The set is 72 to 189 and 190 to 600. Joined across the gap it would be one line, and the
    // chart would show prices for values that are refused.
    const auto linee = a.f.grafico->linee();
    QCOMPARE(linee.size(), 2);  // the gap between 189 and 190 stays
    QCOMPARE(linee[0].front().x(), 72.0);
    QCOMPARE(linee[1].back().x(), 600.0);

    QTest::keyClicks(a.f.txtprima, QStringLiteral("150"));
    QVERIFY(a.f.grafico->segnato().startsWith(QStringLiteral("Valore digitato 150: \u20ac ")));
    a.f.txtprima->clear();
    // 189,5 falls between the two intervals, so there is no price to mark, while 150 lies inside
    // the first. The field is cleared first because keyClicks adds to what is there.
    QTest::keyClicks(a.f.txtprima, QStringLiteral("189,5"));
    QVERIFY(a.f.grafico->segnato().isEmpty());

    a.aMano(foglia(4, 2));
    QVERIFY(a.f.grafico->testoFisso().startsWith(QStringLiteral("Prezzo fisso: \u20ac ")));
    QVERIFY(!a.f.grafico->mostraCurva());

    a.aMano(foglia(0, 1, 0));
    // With two values the curve needs the second one held still. The caption tells which is used:
    // the minimum, 3.400, until an accepted one is typed.
    QVERIFY(a.f.grafico->didascalia().endsWith(QStringLiteral("3.400 (il minimo ammesso)")));
    QTest::keyClicks(a.f.txtseconda, QStringLiteral("5.000"));
    QVERIFY(a.f.grafico->didascalia().endsWith(QStringLiteral("5.000 (il valore digitato)")));
  }

  void theChartComesWithTheFirstMachineAndStays() {
    Avviata a;
    QVERIFY(a.f.grafico->isHidden());
    a.scegli(a.f.popscelta, 0);  // a category alone chooses no machine
    QVERIFY(a.f.grafico->isHidden());
    a.aMano(foglia(3, 0));
    QVERIFY(a.f.grafico->isVisible());
    a.scegli(a.f.popscelta, 1);
    QVERIFY(a.f.grafico->isVisible());  // the window does not jump back
    QVERIFY(!a.f.grafico->mostraCurva());
  }

  void optionBoxesTakeRoomOnlyForMachinesThatUseThem() {
    Avviata a;
    QVERIFY(QTest::qWaitForWindowExposed(a.f.finestra()));
    for (QWidget* box : a.f.opzioniBox)
      QVERIFY(box->isHidden());  // at launch, whatever the stored indices say
    const auto opzioni = a.opzioni();
    for (const catalogo::Foglia& f : catalogo::kFoglie) {
      a.aMano(f);
      for (std::size_t i = 0; i < opzioni.size(); ++i)
        if (f.offre(catalogo::kGruppoDellOpzione[i]))
          QVERIFY2(opzioni[i]->isVisibleTo(a.f.finestra()), qPrintable(opzioni[i]->text()));
      for (QWidget* box : a.f.opzioniBox) {
        bool usato = false;
        for (std::size_t i = 0; i < opzioni.size(); ++i)
          usato |= opzioni[i]->parentWidget() == box && f.offre(catalogo::kGruppoDellOpzione[i]);
        // Compared both ways: a box must show when one of its buttons belongs to a group the
        // machine offers, and must be hidden when none does.
        QCOMPARE(box->isVisible(), usato);
      }
    }
    // Clicking options moves nothing.
    a.aMano(foglia(0, 0, 0));
    // Layout changes wait in the event queue, so they are let through before the size is taken,
    // and again after each click.
    QApplication::processEvents();
    const QSize prima = a.f.finestra()->size();
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(a.f.RadioStandard),
                               static_cast<QAbstractButton*>(a.f.radiocabina),
                               static_cast<QAbstractButton*>(a.f.RadioCVT)}) {
      QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, 8));
      QApplication::processEvents();
      QCOMPARE(a.f.finestra()->size(), prima);
    }
  }

  void theWheelChangesOnlyAFocusedMenu() {
    Avviata a;
    QVERIFY(QTest::qWaitForWindowActive(a.f.finestra()));
    a.aMano(foglia(0, 1, 0));
    const QStringList prima = a.descrivi();
    a.f.txtprima->setFocus();

    // Ignored, the event goes on to the parents, and so to the scrolling window.
    const auto rotella = [](QWidget* w) {
      const QPoint centro = w->rect().center();
      // An angle of -120 is one notch of a common wheel, turned down, which moves a menu one entry
      // forward: here from 1 to 2.
      QWheelEvent e(centro, w->mapToGlobal(centro), {}, QPoint(0, -120), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(w, &e);
      return e.isAccepted();
    };
    QVERIFY(!rotella(a.f.popprimascelta));
    QCOMPARE(a.descrivi(), prima);

    a.f.popprimascelta->setFocus();
    QVERIFY(rotella(a.f.popprimascelta));
    QCOMPARE(a.f.popprimascelta->currentIndex(), 2);
    QCOMPARE(a.stato.primascelta, 2);  // through the menu's action
  }

  void returnAndEnterOnCalcolaPressIt() {
    for (const Qt::Key tasto : {Qt::Key_Return, Qt::Key_Enter}) {
      // A new window for each key, so that a price left by Return cannot pass for one made by
      // Enter.
      Avviata a;
      a.aMano(foglia(3, 0));
      // The dot separates thousands: this is one thousand, inside the 800 to 2.322 this machine
      // accepts.
      a.f.txtprima->setText(QStringLiteral("1.000"));
      QSignalSpy clic(a.f.calcola, &QPushButton::clicked);
      a.f.calcola->setFocus();
      QTest::keyClick(a.f.calcola, tasto,
                      tasto == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      // Exactly one click: a key handled both by the button and by the window would count two.
      QCOMPARE(clic.count(), 1);
      QVERIFY(a.stato.prezzo > 0);
    }
  }

  void longTitlesAreNeverCut() {
    Avviata a;
    for (const catalogo::Foglia& f : catalogo::kFoglie) {
      a.aMano(f);
      for (QComboBox* menu : {a.f.popscelta, a.f.popprimascelta, a.f.popsecondascelta}) {
        QStyleOptionComboBox o;
        o.initFrom(menu);
        // The style gives the width left for the text once frame and arrow are taken away; the
        // widget's own width would be too generous.
        const int spazio =
            menu->style()
                ->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, menu)
                .width();
        // Each entry is measured, not just the current one, since any of them may become the title
        // shown.
        for (int i = 0; i < menu->count(); ++i)
          QVERIFY2(menu->fontMetrics().horizontalAdvance(menu->itemText(i)) <= spazio,
                   qPrintable(menu->itemText(i)));
        if (menu->isEnabled()) {
          menu->showPopup();
          QCOMPARE(menu->view()->textElideMode(), Qt::ElideNone);
          menu->hidePopup();
        }
      }
    }
  }
};

}  // namespace sp

// The macro supplies a main with a QApplication. The moc file is included below because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(sp::AggiunteQtTest)
#include "aggiunte_qt_test.moc"
