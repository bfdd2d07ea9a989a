// The real window, driven as a user would, ends every gesture in the same
// state as the window model given the same gestures.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "finestra/app_delegate.h"
#include "finestra/modello/finestra_modello.h"
#include "finestra/outlets.h"
#include "motore/stato/stato_scelte.h"
#include "qt/finestra_qt.h"

namespace {

// The length goes along with the pointer because a string_view need not end in a zero byte.
QString q(std::string_view testo) {
  return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

// Launch order matters: the delegate gets the window's outlets and alerts, the window gets the
// delegate, and only then does applicationDidFinishLaunching run, so what it sets up reaches real
// widgets. The window is shown last, already filled in.
struct FinestraVera {
  FinestraVera() {
    delegate.connetti(finestra.outlets(), finestra.alerts());
    finestra.collega(delegate);
    delegate.applicationDidFinishLaunching();
    finestra.finestra()->show();
  }

  // Returns null for any name but these three; stessiGesti relies on that to tell a menu gesture
  // from a click on an option.
  QComboBox* menu(const QString& nome) {
    if (nome == "popscelta") return finestra.popscelta;
    if (nome == "popprimascelta") return finestra.popprimascelta;
    if (nome == "popsecondascelta") return finestra.popsecondascelta;
    return nullptr;
  }

  // The order must match sp::finestra::kNomiOpzioni: callers pair button i with name i, so a
  // swapped entry would be described, and clicked, under another option's name.
  std::array<QAbstractButton*, 15> opzioni() {
    sp::FinestraQt& f = finestra;
    return {f.RadioStandard,       f.RadioCVT,       f.RadioPowershift,
            f.radiocabina,         f.radionocabina,  f.CBReversibile,
            f.radiogomma,          f.radioacciaio,   f.radiofissa,
            f.radioautolivellante, f.radiomais,      f.radiofrumento,
            f.radiogirasole,       f.radiosemoventi, f.radiotrainate};
  }

  // Members are built top down and destroyed bottom up. The delegate is constructed from stato and
  // connected to finestra, so it comes last and goes first.
  sp::StatoScelte stato;
  sp::FinestraQt finestra;
  sp::AppDelegate delegate{stato};
};

// Walks the tables of member pointers, so a field added to kCampiInteri or kOpzioni is compared
// without a change here.
QStringList descriviStato(const sp::StatoScelte& s) {
  QStringList righe;
  for (const auto& campo : sp::kCampiInteri)
    righe << q(campo.nome) + "=" + QString::number(s.*campo.membro);
  for (const auto& opzione : sp::kOpzioni)
    righe << q(opzione.nome) + "=" + (s.*opzione.membro ? "true" : "false");
  // 17 significant digits tell any two different doubles apart, so prices that differ only in the
  // last bit still give different lines.
  righe << "prezzo=" + QString::number(s.prezzo, 'g', 17) << "prezzostampa=" + q(s.prezzostampa);
  return righe;
}

// Both descrivi overloads build their lines with these helpers, so a difference in the text is a
// difference in the window, not in formatting. Items A and B with the second selected give
// "popscelta: [A|B] 1 enabled".
QString menuCome(const QString& nome, const QStringList& voci, qint64 indice, bool abilitato) {
  return nome + ": [" + voci.join('|') + "] " + QString::number(indice) +
         (abilitato ? " enabled" : " disabled");
}

// The suffix appears only when the field is hidden: "txtprima: '30' hidden" against "txtprima:
// '30'".
QString testoCome(const QString& nome, const QString& testo, bool nascosto) {
  return nome + ": '" + testo + "'" + (nascosto ? " hidden" : "");
}

QString opzioneCome(std::string_view nome, bool scelta, bool abilitata) {
  return q(nome) + (scelta ? ": on" : ": off") + (abilitata ? " enabled" : " disabled");
}

// Must list the same things in the same order as the overload for the model, since the two lists
// are compared position by position: menus, options, texts, then the state's fields.
QStringList descrivi(FinestraVera& v) {
  QStringList righe;
  for (const char* nome : {"popscelta", "popprimascelta", "popsecondascelta"}) {
    QComboBox* c = v.menu(nome);
    QStringList voci;
    for (int i = 0; i < c->count(); ++i)
      voci << c->itemText(i);
    righe << menuCome(nome, voci, c->currentIndex(), c->isEnabled());
  }
  const auto opzioni = v.opzioni();
  for (std::size_t i = 0; i < opzioni.size(); ++i)
    righe << opzioneCome(sp::finestra::kNomiOpzioni[i], opzioni[i]->isChecked(),
                         opzioni[i]->isEnabled());
  const sp::FinestraQt& f = v.finestra;
  // isHidden reports whether the widget itself was hidden, whatever its parents' visibility, which
  // is what the model's hidden() is compared with. For prnquotaro a constant false is passed on
  // both sides, so only its text is compared.
  righe << testoCome("lblprima", f.lblprima->text(), f.lblprima->isHidden())
        << testoCome("lblseconda", f.lblseconda->text(), f.lblseconda->isHidden())
        << testoCome("txtprima", f.txtprima->text(), f.txtprima->isHidden())
        << testoCome("txtseconda", f.txtseconda->text(), f.txtseconda->isHidden())
        << testoCome("prnquotaro", f.prnquotaro->text(), false);
  return righe + descriviStato(v.stato);
}

QStringList descrivi(sp::AppModello& app) {
  QStringList righe;
  sp::FinestraModello& f = app.finestra;
  for (const char* nome : {"popscelta", "popprimascelta", "popsecondascelta"}) {
    const auto* m = f.popUp(nome);
    QStringList voci;
    for (const std::string& voce : m->items())
      voci << q(voce);
    righe << menuCome(nome, voci, m->indexOfSelectedItem(), m->enabled());
  }
  const auto opzioni = f.opzioni();
  // The model's state is a number where Qt has a bool; anything but 0 counts as on.
  for (std::size_t i = 0; i < opzioni.size(); ++i)
    righe << opzioneCome(sp::finestra::kNomiOpzioni[i], opzioni[i]->state() != 0,
                         opzioni[i]->enabled());
  righe << testoCome("lblprima", q(f.lblprima.text()), f.lblprima.hidden())
        << testoCome("lblseconda", q(f.lblseconda.text()), f.lblseconda.hidden())
        << testoCome("txtprima", q(f.txtprima.text()), f.txtprima.hidden())
        << testoCome("txtseconda", q(f.txtseconda.text()), f.txtseconda.hidden())
        << testoCome("prnquotaro", q(f.prnquotaro.text()), false);
  return righe + descriviStato(app.stato);
}

}  // namespace

class SelezioneQt : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test function and each data row, so no row inherits the selections of
  // another. The wait is there because the tests send clicks and keys to a window that must
  // already be on screen.
  void init() {
    vera = std::make_unique<FinestraVera>();
    modello = std::make_unique<sp::AppModello>();
    QVERIFY(QTest::qWaitForWindowExposed(vera->finestra.finestra()));
  }
  void cleanup() {
    vera.reset();
    modello.reset();
  }

  // The gestures of a row build on each other. Each menu or option must be enabled when its turn
  // comes, or stessiGesti stops there, so moving or removing one can invalidate those after it.
  void stessiGesti_data() {
    QTest::addColumn<QStringList>("gesti");
    // "MENU N" chooses item N; "scrivi TEXT" types into txtprima; any other
    // word clicks that option control.
    QTest::newRow("cascata_trattori_e_cambio_categoria") << QStringList{
        "popscelta 0",     "popprimascelta 0", "popsecondascelta 0", "RadioStandard",
        "radiocabina",     "RadioCVT",         "scrivi 100",         "popsecondascelta 1",
        "radiocabina",     "RadioCVT",         "popprimascelta 2",   "popsecondascelta 1",
        "radiogirasole",   "popscelta 3",      "popprimascelta 4",   "popscelta 4",
        "popprimascelta 8"};
    QTest::newRow("cascata_operatrici_e_viticoltura") << QStringList{
        "popscelta 1",        "popprimascelta 3",   "popsecondascelta 7", "scrivi 3",
        "popsecondascelta 8", "popprimascelta 8",   "popsecondascelta 1", "popscelta 2",
        "popprimascelta 0",   "popsecondascelta 6", "popsecondascelta 5"};
    // CBReversibile is clicked twice with other options pressed in between, so the second click
    // starts from the state those left.
    QTest::newRow("gruppo_isodiametrici") << QStringList{
        "popscelta 0",   "popprimascelta 0", "popsecondascelta 2", "CBReversibile", "RadioCVT",
        "radionocabina", "RadioStandard",    "CBReversibile",      "radiocabina"};
    // In each pair one option is pressed and then the other, to compare how the first is released.
    QTest::newRow("gruppi_mietitrebbia_e_vendemmiatrici")
        << QStringList{"popscelta 0",         "popprimascelta 2", "popsecondascelta 0",
                       "radioautolivellante", "radiofissa",       "popprimascelta 3",
                       "popsecondascelta 0",  "radiotrainate",    "radiosemoventi"};
  }

  // Applies each gesture to both sides and compares the full descriptions after every one, so a
  // divergence is caught at the gesture that causes it rather than at the end of the row.
  void stessiGesti() {
    QFETCH(QStringList, gesti);
    // Both sides must already agree at launch; otherwise the first gesture would be blamed for an
    // older difference.
    QCOMPARE(descrivi(*vera), descrivi(*modello));
    for (const QString& gesto : gesti) {
      const QStringList parti = gesto.split(' ');
      if (parti[0] == "scrivi") {
        // Selecting everything makes the typed keys replace the old text. Without it, "scrivi 100"
        // in a field holding 3 could leave 3100.
        vera->finestra.txtprima->selectAll();
        QTest::keyClicks(vera->finestra.txtprima, parti[1]);
        QVERIFY(modello->finestra.txtprima.type(parti[1].toStdString()));
      } else if (QComboBox* combo = vera->menu(parti[0])) {
        const int n = parti[1].toInt();
        // setCurrentIndex and a hand-sent signal work on a disabled combo too, so this check keeps
        // the test from doing what a user could not.
        QVERIFY2(combo->isEnabled(), qPrintable(gesto));
        // What the combo's popup does when the user picks item n.
        combo->setCurrentIndex(n);
        // Qt sends activated only for a user's choice, not for setCurrentIndex, so it has to be
        // emitted here.
        emit combo->activated(n);
        QVERIFY(modello->finestra.popUp(parti[0].toStdString())->choose(n));
      } else {
        QAbstractButton* bottone = nullptr;
        const auto opzioni = vera->opzioni();
        for (std::size_t i = 0; i < opzioni.size(); ++i)
          if (q(sp::finestra::kNomiOpzioni[i]) == parti[0]) bottone = opzioni[i];
        // A word that matches no option name leaves the pointer null, so a misspelt gesture fails
        // here with its text.
        QVERIFY2(bottone, qPrintable(gesto));
        // Qt ignores clicks on a disabled button; without this check the gesture would silently do
        // nothing.
        QVERIFY2(bottone->isEnabled(), qPrintable(gesto));
        // On the indicator: a stretched button takes clicks only on its
        // indicator and title, not on the space beside them.
        QTest::mouseClick(bottone, Qt::LeftButton, {},
                          QPoint(bottone->height() / 2, bottone->height() / 2));
        QVERIFY(modello->finestra.opzione(parti[0].toStdString())->click());
      }
      const QStringList attesa = descrivi(*modello);
      // QCOMPARE reports the differing lines but not the gesture, so the warning names it first.
      if (descrivi(*vera) != attesa) qWarning("after the gesture '%s'", qPrintable(gesto));
      QCOMPARE(descrivi(*vera), attesa);
    }
  }

  // The keyboard path: arrows on the closed menu choose the next item and
  // send the action; the same item chosen again through the popup sends it too.
  void tastieraEPopup() {
    // The model is told to choose item 1 because one press of Down moves on from item 0.
    QComboBox* categorie = vera->finestra.popscelta;
    categorie->setFocus();
    QTest::keyClick(categorie, Qt::Key_Down);
    QVERIFY(modello->finestra.popscelta.choose(1));
    QCOMPARE(descrivi(*vera), descrivi(*modello));
    // A fixed value besides the comparison: if neither side had reacted to the choice, the
    // descriptions could still agree.
    QCOMPARE(vera->stato.scelta, 1);

    QComboBox* tipi = vera->finestra.popprimascelta;
    tipi->showPopup();
    // The popup may take a few turns of the event loop to appear, so the condition is polled
    // rather than checked once.
    QTRY_VERIFY(tipi->view()->isVisible());
    // This only moves the highlight in the list; the Return key below makes the choice. Item 0 is
    // the one already selected, so the index does not change and only the activated signal can
    // carry the choice.
    tipi->view()->setCurrentIndex(tipi->model()->index(0, 0));
    QTest::keyClick(tipi->view(), Qt::Key_Return);
    QVERIFY(modello->finestra.popprimascelta.choose(0));
    QCOMPARE(descrivi(*vera), descrivi(*modello));
    QCOMPARE(vera->finestra.popsecondascelta->count(), 13);
  }

 private:
  // Both are replaced together by init and released by cleanup, so they start from launch at the
  // same point.
  std::unique_ptr<FinestraVera> vera;
  std::unique_ptr<sp::AppModello> modello;
};

// Creates the QApplication before any slot runs, which the widgets built in init require.
QTEST_MAIN(SelezioneQt)
#include "selezione_qt_test.moc"
