// The costs panel on real widgets, offscreen: opened by Ctrl+K from a value
// field, typed into as a user does, and the sheet it leaves.
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "avviata_qt.h"
#include "finestra/scheda.h"
#include "qt/grafico_qt.h"
#include "qt/pannello_costi_qt.h"

namespace sp {
namespace {

struct Avviata : test::FinestraMostrata {
  // A conventional CVT tractor of 182,5 CV, priced.
  void trattore() {
    // The leaf comes before the radio button and the power: option buttons are disabled at launch,
    // and click() does nothing on a disabled button.
    for (const catalogo::Foglia& foglia : catalogo::kFoglie)
      if (foglia.sottotipo == "Trattori convenzionali") aMano(foglia);
    f.RadioCVT->click();
    f.txtprima->setFocus();
    QTest::keyClicks(f.txtprima, QStringLiteral("182,5"));
    QTest::keyClick(f.txtprima, Qt::Key_Return);
  }
  // Fields are stored in the order of costi::Voce, so the enum's value is the index.
  QLineEdit* campo(costi::Voce v) { return f.costi->campi[static_cast<std::size_t>(v)].testo; }
  QString errore(costi::Voce v) {
    return f.costi->campi[static_cast<std::size_t>(v)].errore->text();
  }
  void scrivi(costi::Voce v, const QString& testo) {
    // The old text is removed by a key of its own, so that an empty testo really leaves the field
    // empty.
    campo(v)->selectAll();
    QTest::keyClick(campo(v), Qt::Key_Backspace);
    QTest::keyClicks(campo(v), testo);
  }
};

}  // namespace

// Each test prices the same tractor first, since the panel works on the sheet that a price leaves
// in the session. Typing in the panel then updates its results, its graph and that sheet without a
// button to confirm.
class CostiQtTest : public QObject {
  Q_OBJECT

 private slots:
  void theKeyOpensThePanelBuiltOnlyThen() {
    Avviata a;
    QVERIFY(a.f.costi == nullptr);
    a.trattore();
    QVERIFY(a.f.sessione.scheda().has_value());
    // From the value field, which would take Ctrl+K for itself.
    QTest::keyClick(a.f.txtprima, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(a.f.costi != nullptr);
    QVERIFY(a.f.costi->isVisible());
    QCOMPARE(a.f.costi->windowTitle(), QStringLiteral("Costi e valore dell'usato"));
    QCOMPARE(a.campo(costi::Voce::prezzo)->placeholderText(), QStringLiteral("\u20ac 116.956,22"));
    QVERIFY(a.campo(costi::Voce::anni)->toolTip().contains(QStringLiteral("A3-29")));
    QCOMPARE(a.f.costi->avviso->text().left(8), QStringLiteral("Mancano:"));
    // The main window keeps its size.
    const QSize prima = a.f.finestra()->size();
    // With the hours given, the residual can be worked out. 22,8 % puts the list price near €
    // 146.000, above the € 116.956,22 of the placeholder, so the share is not taken on the price
    // shown there.
    a.scrivi(costi::Voce::ore, QStringLiteral("400"));
    QCOMPARE(
        a.f.costi->residuo->text(),
        QStringLiteral("Valore residuo dopo 15 anni: \u20ac 33.279,703 (22,8\u00a0% del prezzo di "
                       "listino)"));
    QCOMPARE(a.f.costi->grafico->linee().size(), 1);
    // One point for each of the 15 years named in the residual line.
    QCOMPARE(a.f.costi->grafico->linee()[0].size(), 15);
    QCOMPARE(a.f.finestra()->size(), prima);
    // The menu's item shows the same panel again.
    a.f.costi->hide();
    a.f.barra->costi->trigger();
    QVERIFY(a.f.costi->isVisible());
  }

  void badInputsAreSaidBesideTheFieldAndTheRowsEmpty() {
    Avviata a;
    a.trattore();
    a.f.apriCosti();
    // These four inputs are enough to fill the last row, whose hourly cost is the reference value
    // for the rest of the test.
    for (const auto& [voce, testo] : {std::pair{costi::Voce::ore, "400"},
                                      {costi::Voce::gasolio, "1,25"},
                                      {costi::Voce::rf1, "0,007"},
                                      {costi::Voce::rf2, "2"}})
      a.scrivi(voce, QString::fromUtf8(testo));
    QCOMPARE(a.f.costi->righe.back().ora->text(), QStringLiteral("\u20ac 75,43"));
    const std::pair<costi::Voce, const char*> cattivi[] = {
        {costi::Voce::ore, "-400"},
        {costi::Voce::anni, "0"},
        {costi::Voce::interesse, "101"},
        {costi::Voce::gasolio, "abc"},
    };
    for (const auto& [voce, testo] : cattivi) {
      // The earlier text is put back after each bad one, so every case starts from a complete set
      // with a single wrong input.
      const QString prima = a.campo(voce)->text();
      a.scrivi(voce, QString::fromUtf8(testo));
      QVERIFY(!a.errore(voce).isEmpty());
      // One bad input empties the row and the graph, so that no figure from the earlier inputs
      // stays on screen.
      QCOMPARE(a.f.costi->righe.back().ora->text(), QString());
      QVERIFY(a.f.costi->grafico->linee().isEmpty());
      a.scrivi(voce, prima);
      QVERIFY(a.errore(voce).isEmpty());
      QCOMPARE(a.f.costi->righe.back().ora->text(), QStringLiteral("\u20ac 75,43"));
    }
    QCOMPARE(a.errore(costi::Voce::ore), QString());
  }

  void theSheetAndTheNextPriceCarryTheCosts() {
    Avviata a;
    a.trattore();
    a.f.apriCosti();
    a.scrivi(costi::Voce::ore, QStringLiteral("400"));
    QVERIFY(a.f.sessione.scheda()->costi.has_value());
    QVERIFY(QString::fromStdString(schedaHtml(*a.f.sessione.scheda(), "1"))
                .contains(QStringLiteral(">Costi</h3>")));
    // Another power, another price: the panel follows it, the hours stay.
    a.f.txtprima->selectAll();
    QTest::keyClicks(a.f.txtprima, QStringLiteral("120"));
    // Typing alone already clears the residual, before Return: it belonged to the price of 182,5
    // CV.
    QVERIFY(a.f.costi->residuo->text().isEmpty());
    QTest::keyClick(a.f.txtprima, Qt::Key_Return);
    // 120 CV are about 118 hp, inside 80-149, while the first 182,5 CV are about 180 hp and fall
    // outside it.
    QVERIFY(a.f.costi->classi->text().contains(QStringLiteral("80-149 hp")));
    QCOMPARE(a.campo(costi::Voce::ore)->text(), QStringLiteral("400"));
    // The hours were not typed again, yet the new estimate has its costs.
    QVERIFY(a.f.sessione.stime().front().costi.has_value());
  }
};

}  // namespace sp

QTEST_MAIN(sp::CostiQtTest)
#include "costi_qt_test.moc"
