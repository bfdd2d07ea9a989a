/*
 * Lays out the cost panel and keeps it in step with its controller, which takes the typed texts
 * and gives back the results. A new record or a keystroke goes to the controller first; then one
 * refresh rewrites hints, errors, amounts, sentences and chart from it, and passes the estimated
 * costs to the session. The refresh does not write into the text of an input, so typing is not
 * disturbed. The constructor does not refresh: the figures stay blank until the first record or
 * keystroke.
 */
#include "qt/pannello_costi_qt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "motore/prezzi/prezzo.h"
#include "qt/grafico_qt.h"

namespace sp {
namespace {

QString qs(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Returns the label it was given, so that it can wrap a `new QLabel` inside a larger expression.
QLabel* grassetto(QLabel* l) {
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

PannelloCostiQt::PannelloCostiQt(Sessione& sessione, QWidget* genitore)
    : QDialog(genitore),
      residuo(grassetto(new QLabel)),
      classi(new QLabel),
      avviso(new QLabel),
      grafico(new TelaGrafico),
      sessione_(sessione) {
  setWindowTitle(qs(finestra::kTitoloCosti));
  setModal(false);

  auto* ingressi = new QGridLayout;
  for (const costi::CampoCosti& c : costi::kCampi) {
    // The item's number is both the index in `campi` and the grid row, so the numbers of the items
    // must be distinct and lie within the array, whatever the order of `kCampi`.
    const auto i = static_cast<int>(c.voce);
    std::string didascalia(c.etichetta);
    if (!c.unita.empty()) didascalia += " (" + std::string(c.unita) + ")";
    Campo& campo = campi[static_cast<std::size_t>(i)];
    campo = {new QLabel(qs(didascalia)), new QLineEdit, new QLabel};
    campo.etichetta->setBuddy(campo.testo);
    campo.testo->setAccessibleName(qs(c.etichetta));
    QPalette rosso = campo.errore->palette();
    rosso.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
    campo.errore->setPalette(rosso);
    // Two lines of room for any reason, so that nothing moves when one comes.
    campo.errore->setMinimumWidth(campo.errore->fontMetrics().averageCharWidth() * 48);
    campo.errore->setMinimumHeight(2 * campo.errore->fontMetrics().lineSpacing());
    campo.errore->setWordWrap(true);
    ingressi->addWidget(campo.etichetta, i, 0);
    ingressi->addWidget(campo.testo, i, 1);
    ingressi->addWidget(campo.errore, i, 2);
    // textEdited fires for the user's typing and not for setText, so a text set by the program
    // would not reach the controller through here.
    QObject::connect(campo.testo, &QLineEdit::textEdited, this,
                     [this, v = c.voce](const QString& t) {
                       controllo_.scrivi(v, t.toStdString());
                       aggiorna();
                     });
  }

  auto* tabella = new QGridLayout;
  tabella->addWidget(grassetto(new QLabel(QStringLiteral("all'anno"))), 0, 1, Qt::AlignRight);
  tabella->addWidget(grassetto(new QLabel(QStringLiteral("all'ora"))), 0, 2, Qt::AlignRight);
  // An empty calculation is enough to get the names and the totals of the rows. The refresh later
  // fills the amounts by position, so the controller must give its rows in this same order.
  for (const finestra::RigaCosto& r : finestra::righeCosti(costi::Calcolo{})) {
    // Row 0 holds the column titles, so the first cost goes in row 1.
    const int n = static_cast<int>(righe.size()) + 1;
    Riga riga{new QLabel(qs(r.voce)), new QLabel, new QLabel};
    if (r.totale)
      for (QLabel* l : {riga.voce, riga.anno, riga.ora})
        grassetto(l);
    for (QLabel* l : {riga.anno, riga.ora})
      l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tabella->addWidget(riga.voce, n, 0);
    tabella->addWidget(riga.anno, n, 1, Qt::AlignRight);
    tabella->addWidget(riga.ora, n, 2, Qt::AlignRight);
    righe.push_back(riga);
  }
  // Room for the amounts, so that the panel does not move as they change.
  const int importo = fontMetrics().horizontalAdvance(QStringLiteral("\u20ac 000.000,000"));
  tabella->setColumnMinimumWidth(1, importo);
  tabella->setColumnMinimumWidth(2, importo);

  for (QLabel* l : {residuo, classi, avviso}) {
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setMinimumHeight(2 * l->fontMetrics().lineSpacing());
  }
  grafico->titoloY = QStringLiteral("Valore residuo (\u20ac)");
  grafico->setAccessibleName(QStringLiteral("Grafico del valore residuo"));

  auto* risultati = new QVBoxLayout;
  risultati->addWidget(residuo);
  risultati->addWidget(classi);
  risultati->addLayout(tabella);
  risultati->addStretch(1);

  auto* sopra = new QHBoxLayout;
  sopra->addLayout(ingressi);
  sopra->addSpacing(12);
  sopra->addLayout(risultati);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(sopra);
  layout->addWidget(avviso);
  layout->addWidget(grafico, 1);
}

void PannelloCostiQt::perStima(const std::optional<Stima>& stima) {
  controllo_.perStima(stima);
  aggiorna();
}

void PannelloCostiQt::aggiorna() {
  for (const costi::CampoCosti& c : costi::kCampi) {
    const finestra::PannelloCosti::Campo f = controllo_.campo(c.voce);
    Campo& campo = campi[static_cast<std::size_t>(c.voce)];
    campo.testo->setPlaceholderText(qs(f.predefinito));
    campo.testo->setToolTip(qs(f.fonte));
    // A field that is not needed stays enabled while it holds text, so that the user can still
    // clear it.
    campo.testo->setEnabled(f.serve || !f.testo.empty());
    campo.errore->setText(qs(f.errore));
    campo.testo->setAccessibleDescription(qs(f.errore.empty() ? f.fonte : f.errore));
  }
  const std::vector<finestra::RigaCosto> valori = controllo_.righe();
  for (std::size_t k = 0; k < righe.size(); ++k) {
    // If the controller gives fewer rows than were built, the rest are blanked rather than left
    // with old amounts.
    righe[k].anno->setText(k < valori.size() ? qs(valori[k].anno) : QString());
    righe[k].ora->setText(k < valori.size() ? qs(valori[k].ora) : QString());
  }
  const auto& calcolo = controllo_.calcolo();
  residuo->setText(calcolo ? qs(finestra::fraseResiduo(*calcolo)) : QString());
  classi->setText(calcolo ? qs(finestra::fraseClassi(*calcolo)) : QString());
  avviso->setText(qs(controllo_.avviso()));

  QList<QPointF> punti;
  const std::vector<double> anni = controllo_.residuiAnnui();
  // With no calculation or no value both fall back to 0; an age of 0 leaves the purchase age out
  // of the axis title.
  const double eta = calcolo ? calcolo->usato(costi::Voce::eta).valore.value_or(0) : 0;
  const double possesso = calcolo ? calcolo->usato(costi::Voce::anni).valore.value_or(0) : 0;
  // Each value stands at the end of its year, except the last, which stands at the end of the
  // ownership, whole year or not. With three values and 2.5 years the points fall at 1, 2 and 2.5.
  for (std::size_t k = 0; k < anni.size(); ++k)
    punti << QPointF(k + 1 < anni.size() ? static_cast<double>(k + 1) : possesso, anni[k]);
  std::optional<QPointF> fine;
  // The marked point is the value at the end of the ownership; without points nothing is marked
  // and no line is drawn.
  if (!punti.isEmpty()) fine = punti.back();
  grafico->disegna(
      punti.isEmpty() ? QList<QList<QPointF>>{} : QList<QList<QPointF>>{punti}, fine,
      eta > 0
          ? QStringLiteral("Anni di possesso (acquistata a %1 anni)").arg(qs(prezzi::formatta(eta)))
          : QStringLiteral("Anni di possesso"));
  // Done at each refresh, so the session's costs follow both the record and the typed inputs.
  sessione_.impostaCosti(finestra::costiStimati(controllo_));
}

}  // namespace sp
