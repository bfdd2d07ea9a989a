// The real window under load, offscreen: thousands of random choices, clicks
// and typed texts through the widgets, as a user would make them, with the
// invariants checked on what the window shows after each. The alert is
// modal: a timer that runs only during a gesture reads and dismisses it.
//
// STIMAPREZZI_SEME and STIMAPREZZI_PASSI replace the seed and the number of
// gestures.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "finestra/app_delegate.h"
#include "finestra/modello/finestra_modello.h"
#include "motore/stato/stato_scelte.h"
#include "qt/finestra_qt.h"
#include "verifica/azioni_casuali.h"
#include "verifica/invarianti.h"

namespace sp {
namespace {

std::string utf8(const QString& testo) {
  return testo.toStdString();
}

// The program in the real window, with the alert dismissed as a user would.
class Banco {
 public:
  Banco() {
    delegate_.connetti(f.outlets(), f.alerts());
    f.collega(delegate_);
    delegate_.applicationDidFinishLaunching();
    f.finestra()->show();
    cattura_.setInterval(0);
    QObject::connect(&cattura_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      alert_.push_back({utf8(box->text()), utf8(box->informativeText()),
                        box->icon() == QMessageBox::Critical ? finestra::kAlertStyleCritical : 0});
      box->buttons().at(0)->click();
    });
  }

  // Runs the gesture and checks the invariants on what the window shows.
  std::vector<std::string> gesto(Gesto tipo, const std::function<void()>& fai) {
    alert_.clear();
    cattura_.start();
    fai();
    cattura_.stop();
    return violazioni(tipo, stato, mostrato());
  }

  Mostrato mostrato() const {
    Mostrato m;
    const QComboBox* menu[] = {f.popscelta, f.popprimascelta, f.popsecondascelta};
    for (std::size_t i = 0; i < m.menu.size(); ++i) {
      voci_[i].clear();
      for (int v = 0; v < menu[i]->count(); ++v)
        voci_[i].push_back(utf8(menu[i]->itemText(v)));
      m.menu[i].voci = voci_[i];
      m.menu[i].indice = menu[i]->currentIndex();
    }
    m.riga = utf8(f.prnquotaro->text());
    m.alert = alert_;
    return m;
  }

  const std::vector<finestra::modello::AlertMostrato>& alert() const { return alert_; }

  // The 15 option controls, in outlet order.
  std::array<QAbstractButton*, 15> opzioni() const {
    return {f.RadioStandard,       f.RadioCVT,       f.RadioPowershift,
            f.radiocabina,         f.radionocabina,  f.CBReversibile,
            f.radiogomma,          f.radioacciaio,   f.radiofissa,
            f.radioautolivellante, f.radiomais,      f.radiofrumento,
            f.radiogirasole,       f.radiosemoventi, f.radiotrainate};
  }

  // Where the real window and its state differ from the model's, which made
  // the same gestures; the model's alerts are those from `primoAlert`.
  std::vector<std::string> differenzeDa(const AppModello& m, std::size_t primoAlert) const {
    std::vector<std::string> v;
    const auto diverso = [&v](std::string_view cosa, const auto& reale, const auto& modello) {
      if (reale != modello) v.push_back(std::string(cosa) + " differs from the model");
    };
    const FinestraModello& mf = m.finestra;
    const QComboBox* menu[] = {f.popscelta, f.popprimascelta, f.popsecondascelta};
    const finestra::modello::ModelPopUp* menuModello[] = {&mf.popscelta, &mf.popprimascelta,
                                                          &mf.popsecondascelta};
    const Mostrato reale = mostrato();
    for (std::size_t i = 0; i < 3; ++i) {
      diverso(kNomiMenu[i],
              std::vector<std::string>(reale.menu[i].voci.begin(), reale.menu[i].voci.end()),
              menuModello[i]->items());
      diverso(kNomiMenu[i], reale.menu[i].indice, menuModello[i]->indexOfSelectedItem());
      diverso(kNomiMenu[i], menu[i]->isEnabled(), menuModello[i]->enabled());
    }
    const auto bottoni = opzioni();
    const auto bottoniModello = mf.opzioni();
    for (std::size_t i = 0; i < bottoni.size(); ++i) {
      diverso(finestra::kNomiOpzioni[i], bottoni[i]->isChecked(), bottoniModello[i]->state() != 0);
      diverso(finestra::kNomiOpzioni[i], bottoni[i]->isEnabled(), bottoniModello[i]->enabled());
    }
    diverso("lblprima", utf8(f.lblprima->text()), mf.lblprima.text());
    diverso("lblprima", f.lblprima->isHidden(), mf.lblprima.hidden());
    diverso("lblseconda", utf8(f.lblseconda->text()), mf.lblseconda.text());
    diverso("lblseconda", f.lblseconda->isHidden(), mf.lblseconda.hidden());
    diverso("txtprima", utf8(f.txtprima->text()), mf.txtprima.text());
    diverso("txtprima", f.txtprima->isHidden(), mf.txtprima.hidden());
    diverso("txtseconda", utf8(f.txtseconda->text()), mf.txtseconda.text());
    diverso("txtseconda", f.txtseconda->isHidden(), mf.txtseconda.hidden());
    diverso("prnquotaro", reale.riga, mf.prnquotaro.text());
    for (const auto& campo : kCampiInteri)
      diverso(campo.nome, stato.*campo.membro, m.stato.*campo.membro);
    for (const auto& opzione : kOpzioni)
      diverso(opzione.nome, stato.*opzione.membro, m.stato.*opzione.membro);
    diverso("prezzo", stato.prezzo, m.stato.prezzo);
    diverso("prezzostampa", stato.prezzostampa, m.stato.prezzostampa);
    const auto& alertModello = mf.alerts.mostrati;
    diverso("the number of alerts", alert_.size(), alertModello.size() - primoAlert);
    for (std::size_t i = 0; i < alert_.size() && primoAlert + i < alertModello.size(); ++i)
      diverso("the alert's text", alert_[i].informativeText,
              alertModello[primoAlert + i].informativeText);
    return v;
  }

  // The user opens the menu, moves to item n and presses Return.
  static void scegli(QComboBox* menu, int n) {
    menu->showPopup();
    menu->view()->setCurrentIndex(menu->model()->index(n, 0));
    QTest::keyClick(menu->view(), Qt::Key_Return);
  }

  // The user clicks the button's circle or square: a point in the middle of a
  // wide button may lie past its label, where a click does nothing.
  static void clicca(QAbstractButton* bottone) {
    QStyleOptionButton opzione;
    opzione.initFrom(bottone);
    opzione.text = bottone->text();
    const auto parte = qobject_cast<QCheckBox*>(bottone) ? QStyle::SE_CheckBoxIndicator
                                                         : QStyle::SE_RadioButtonIndicator;
    const QPoint punto = bottone->style()->subElementRect(parte, &opzione, bottone).center();
    QTest::mouseClick(bottone, Qt::LeftButton, Qt::NoModifier, punto);
  }

  // The user selects the field's text and types over it; a long text, or one
  // with characters that no key sends, is pasted.
  static void scrivi(QLineEdit* campo, const QString& testo) {
    campo->setFocus();
    campo->selectAll();
    const bool daTastiera =
        testo.size() <= 200 && std::all_of(testo.begin(), testo.end(), [](QChar c) {
          return c.unicode() >= 0x20 && c.unicode() < 0x7f;
        });
    if (testo.isEmpty()) {
      QTest::keyClick(campo, Qt::Key_Backspace);
    } else if (daTastiera) {
      QTest::keyClicks(campo, testo);
    } else {
      QGuiApplication::clipboard()->setText(testo);
      QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    }
  }

  StatoScelte stato;
  FinestraQt f;

 private:
  AppDelegate delegate_{stato};
  QTimer cattura_;
  std::vector<finestra::modello::AlertMostrato> alert_;
  // The menus' items as the last photo read them; what it shows points here.
  mutable std::array<std::vector<std::string>, 3> voci_;
};

// The offscreen platform and the closing popup say the same few harmless
// things at every gesture (and fonts lack some scripts that bad texts use);
// thousands of them would hide anything else.
QtMessageHandler gestoreDiQt = nullptr;

void filtraIlRumore(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
  if (tipo == QtWarningMsg &&
      (testo.startsWith(QStringLiteral("This plugin does not support")) ||
       testo.contains(QStringLiteral("OpenType support missing")) ||
       testo == QStringLiteral("Keyboard event not accepted by receiving widget")))
    return;
  gestoreDiQt(tipo, contesto, testo);
}

std::uint64_t numeroDa(const char* nome, std::uint64_t altrimenti) {
  const char* dato = std::getenv(nome);
  return dato && *dato ? std::strtoull(dato, nullptr, 0) : altrimenti;
}

}  // namespace

class CaricoQtTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { gestoreDiQt = qInstallMessageHandler(filtraIlRumore); }

  // Every gesture is also made on the window model, which must then show the
  // same as the real window.
  void invariantsHoldUnderRandomGestures() {
    Banco banco;
    QVERIFY(QTest::qWaitForWindowExposed(banco.f.finestra()));
    FinestraQt& f = banco.f;
    AppModello modello;
    const std::uint64_t seme = numeroDa("STIMAPREZZI_SEME", 20261218);
    ScelteCasuali scelte(seme);
    GeneratoreAzioni generatore;
    QComboBox* const menu[] = {f.popscelta, f.popprimascelta, f.popsecondascelta};
    const auto opzioni = banco.opzioni();
    std::deque<std::string> ultime;
    int fatti = 0;
    int prezzati = 0;
    int rifiutati = 0;
    const auto passi = static_cast<int>(numeroDa("STIMAPREZZI_PASSI", 3000));
    for (int passo = 0; passo < passi; ++passo) {
      const auto tipo = scelte.sotto(100);
      std::vector<std::string> trovate;
      Azione azione = Azione::calcola();
      if (tipo < 38) {
        const std::size_t quale = tipo < 10 ? 0 : tipo < 24 ? 1 : 2;
        QComboBox* m = menu[quale];
        if (!m->isEnabled() || m->count() == 0) continue;  // nothing to open
        const int n = static_cast<int>(scelte.sotto(static_cast<std::uint64_t>(m->count())));
        azione = Azione::scegli(quale, n);
        trovate = banco.gesto(Gesto::selezione, [m, n] { Banco::scegli(m, n); });
      } else if (tipo < 56) {
        const std::size_t quale = scelte.sotto(opzioni.size());
        azione = Azione::premi(quale);
        QAbstractButton* b = opzioni[quale];
        trovate = banco.gesto(Gesto::opzione, [b] { Banco::clicca(b); });
      } else if (tipo < 78) {
        const bool seconda = f.txtseconda->isVisible() && scelte.percento(45);
        QLineEdit* campo = seconda ? f.txtseconda : f.txtprima;
        const QString testo = QString::fromStdString(generatore.testo(banco.stato, scelte));
        trovate = banco.gesto(Gesto::scrittura, [campo, testo] { Banco::scrivi(campo, testo); });
        // The model gets what the field took in.
        azione = Azione::scrivi(seconda ? 1 : 0, utf8(campo->text()));
      } else {
        trovate =
            banco.gesto(Gesto::calcolo, [&f] { QTest::mouseClick(f.calcola, Qt::LeftButton); });
        generatore.impara(banco.stato, banco.alert());
        prezzati += banco.stato.prezzo > 0;
        rifiutati += !banco.alert().empty();
      }
      ++fatti;
      const std::size_t primoAlert = modello.finestra.alerts.mostrati.size();
      for (auto& v : eseguiEVerifica(modello, azione))
        trovate.push_back("on the model: " + v);
      for (auto& v : banco.differenzeDa(modello, primoAlert))
        trovate.push_back(std::move(v));

      ultime.push_back(comeComando(azione));
      if (ultime.size() > 20) ultime.pop_front();
      if (!trovate.empty()) {
        std::string messaggio =
            "seed " + std::to_string(seme) + ", gesture " + std::to_string(passo) + ":\n";
        for (const auto& v : trovate)
          messaggio += v + "\n";
        for (const auto& g : ultime)
          messaggio += "  " + g + "\n";
        QFAIL(messaggio.c_str());
      }
    }
    qInfo("%d gestures: %d prices, %d alerts", fatti, prezzati, rifiutati);
    QVERIFY2(prezzati > 0, "the gestures never reached a price");
    QVERIFY2(rifiutati > 0, "the gestures never reached an alert");
  }

  // Bad texts typed into the real window end as the model ends with the text
  // that the field then holds.
  void badTextsEndAsOnTheModel_data() {
    QTest::addColumn<QString>("testo");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks_only") << QStringLiteral("   ");
    QTest::newRow("nan") << QStringLiteral("nan");
    QTest::newRow("inf") << QStringLiteral("inf");
    QTest::newRow("negative_zero") << QStringLiteral("-0");
    QTest::newRow("sign_alone") << QStringLiteral("+");
    QTest::newRow("exponent") << QStringLiteral("1e999");
    QTest::newRow("four_hundred_digits") << QString(400, QLatin1Char('9'));
    QTest::newRow("grouping_dot") << QStringLiteral("1.500");
    QTest::newRow("unit_after") << QStringLiteral("6,4 kW");
    QTest::newRow("two_separators") << QStringLiteral("12,5,3");
    QTest::newRow("arabic_indic_digits") << QStringLiteral("\u0663\u066b\u0665");
    QTest::newRow("fullwidth_digit") << QStringLiteral("\uff13");
    QTest::newRow("replacement_character") << QString::fromUtf8("5\xff");
    QTest::newRow("nul_first") << QString(QChar(0)) + QStringLiteral("3");
    QTest::newRow("one_megabyte_pasted")
        << QStringLiteral("1,") + QString(1 << 20, QLatin1Char('5'));
  }

  void badTextsEndAsOnTheModel() {
    QFETCH(QString, testo);
    Banco banco;
    QVERIFY(QTest::qWaitForWindowExposed(banco.f.finestra()));
    // "Macchine forestali" / "Motoseghe professionali", 1 to 6,4 kW.
    for (const auto& [menu, n] : {std::pair{banco.f.popscelta, 3}, {banco.f.popprimascelta, 1}})
      QVERIFY(banco.gesto(Gesto::selezione, [m = menu, n = n] { Banco::scegli(m, n); }).empty());
    QVERIFY(banco.gesto(Gesto::scrittura, [&] { Banco::scrivi(banco.f.txtprima, testo); }).empty());
    const std::string tenuto = utf8(banco.f.txtprima->text());
    const auto trovate = banco.gesto(
        Gesto::calcolo, [&banco] { QTest::mouseClick(banco.f.calcola, Qt::LeftButton); });
    for (const auto& v : trovate)
      QFAIL(v.c_str());

    AppModello modello;
    for (const Azione& azione :
         {Azione::scegli(0, 3), Azione::scegli(1, 1), Azione::scrivi(0, tenuto), Azione::calcola()})
      QVERIFY(eseguiEVerifica(modello, azione).empty());
    QCOMPARE(banco.f.prnquotaro->text(),
             QString::fromStdString(modello.finestra.prnquotaro.text()));
    QCOMPARE(banco.alert().size(), modello.finestra.alerts.mostrati.size());
    for (std::size_t i = 0; i < banco.alert().size(); ++i)
      QCOMPARE(banco.alert()[i].informativeText,
               modello.finestra.alerts.mostrati[i].informativeText);
    QCOMPARE(utf8(banco.f.txtprima->text()), modello.finestra.txtprima.text());
  }
};

}  // namespace sp

QTEST_MAIN(sp::CaricoQtTest)
#include "carico_qt_test.moc"
