#include "qt/pannello_stime.h"

#include <QSignalBlocker>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "motore/prezzi/prezzo.h"

namespace sp {
namespace {

QString qs(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

QString euro(double importo) {
  return qs("\u20ac " + prezzi::formatta(importo));
}

// The list's room, kept from launch: its header and a few rows.
int altezzaElenco(const QFontMetrics& metriche) {
  return 9 * metriche.lineSpacing();
}

// Ctrl+C on the list copies its selected rows, before any shortcut of the
// window's menus takes the key.
class Elenco final : public QTreeWidget {
 public:
  explicit Elenco(const PannelloStime& pannello) : pannello_(pannello) {
    setMinimumHeight(altezzaElenco(fontMetrics()));
  }
  QSize sizeHint() const override { return {QTreeWidget::sizeHint().width(), minimumHeight()}; }

 protected:
  bool event(QEvent* evento) override {
    if (evento->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Copy)) {
      evento->accept();
      return true;
    }
    return QTreeWidget::event(evento);
  }
  void keyPressEvent(QKeyEvent* evento) override {
    if (evento->matches(QKeySequence::Copy)) {
      QGuiApplication::clipboard()->setText(pannello_.righeSelezionate());
      evento->accept();
      return;
    }
    QTreeWidget::keyPressEvent(evento);
  }

 private:
  const PannelloStime& pannello_;
};

QStringList colonne(const Stima& s) {
  QStringList opzioni;
  for (const std::string& o : s.opzioni)
    opzioni << qs(o);
  QStringList valori;
  for (const ValoreStimato& v : s.valori)
    valori << qs(v.didascalia + " " + prezzi::formatta(v.valore));
  QStringList preventivi;
  for (std::size_t k = 0; k < s.preventivi.size(); ++k) {
    const prezzi::Confronto& c = s.confronti[k];
    const std::string sbagliato = importoNonValido(s, k);
    if (!c.importo && sbagliato.empty()) continue;
    QString p = qs(s.preventivi[k].fornitore);
    if (!p.isEmpty()) p += QStringLiteral(": ");
    if (!c.importo) {
      preventivi << p + qs(sbagliato) + QStringLiteral(" (importo non valido)");
      continue;
    }
    p += euro(*c.importo);
    if (c.percento) p += QStringLiteral(" (%1 %)").arg(qs(prezzi::percentuale(*c.percento)));
    preventivi << p;
  }
  return {qs(s.ora),
          qs(s.macchina),
          opzioni.join(QStringLiteral(", ")),
          valori.join(QStringLiteral("; ")),
          euro(s.listino),
          euro(s.riferimento),
          preventivi.join(QStringLiteral("; "))};
}

}  // namespace

PannelloStime::PannelloStime(Sessione& sessione, QWidget* genitore)
    : QWidget(genitore), sessione_(sessione) {
  auto* griglia = new QGridLayout;
  griglia->addWidget(new QLabel(QStringLiteral("Fornitore")), 0, 1);
  griglia->addWidget(new QLabel(QStringLiteral("Preventivo in euro")), 0, 2);
  for (std::size_t k = 0; k < preventivi.size(); ++k) {
    Riga& r = preventivi[k];
    const int n = static_cast<int>(k) + 1;
    r.fornitore = new QLineEdit;
    r.importo = new QLineEdit;
    r.esito = new QLabel;
    r.fornitore->setAccessibleName(QStringLiteral("Fornitore del preventivo %1").arg(n));
    r.importo->setAccessibleName(QStringLiteral("Importo del preventivo %1").arg(n));
    r.esito->setAccessibleName(QStringLiteral("Confronto del preventivo %1").arg(n));
    r.importo->setPlaceholderText(QStringLiteral("48.500,50"));
    r.esito->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The comparison wraps in the room beside the quote rather than widen the
    // window, which keeps its one size.
    r.esito->setWordWrap(true);
    r.esito->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    griglia->addWidget(new QLabel(QStringLiteral("Preventivo %1").arg(n)), n, 0);
    griglia->addWidget(r.fornitore, n, 1);
    griglia->addWidget(r.importo, n, 2);
    griglia->addWidget(r.esito, n, 3);
    const auto cambiato = [this, k] {
      sessione_.impostaPreventivo(k, preventivi[k].importo->text().toStdString(),
                                  preventivi[k].fornitore->text().toStdString());
      aggiorna();
    };
    connect(r.fornitore, &QLineEdit::textChanged, this, cambiato);
    connect(r.importo, &QLineEdit::textChanged, this, cambiato);
  }
  griglia->setColumnStretch(3, 1);

  svuota = new QPushButton(QStringLiteral("Svuota l\u2019elenco"));
  connect(svuota, &QPushButton::clicked, this, [this] {
    sessione_.svuota();
    aggiorna();
  });

  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->addLayout(griglia);
  auto* titolo = new QHBoxLayout;
  titolo->addWidget(new QLabel(QStringLiteral("Stime di questa sessione")), 1);
  titolo->addWidget(svuota);
  layout_->addLayout(titolo);
  vuoto_ = new QLabel(QStringLiteral("Ogni calcolo che d\u00e0 un prezzo aggiunge qui una riga."));
  // As tall as the list that comes in its place, so that the window keeps its size.
  vuoto_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  vuoto_->setMinimumHeight(altezzaElenco(vuoto_->fontMetrics()));
  layout_->addWidget(vuoto_);
  layout_->addStretch(1);
  aggiorna();
}

// The list is built with its first row: a window that starts without it
// starts sooner.
void PannelloStime::creaElenco() {
  elenco = new Elenco(*this);
  elenco->setRootIsDecorated(false);
  elenco->setSelectionMode(QAbstractItemView::ExtendedSelection);
  elenco->setHeaderLabels({QStringLiteral("Ora"), QStringLiteral("Macchina"),
                           QStringLiteral("Opzioni"), QStringLiteral("Valori"),
                           QStringLiteral("Listino"), QStringLiteral("Riferimento"),
                           QStringLiteral("Preventivi")});
  elenco->setAccessibleName(QStringLiteral("Stime di questa sessione"));
  delete layout_->takeAt(layout_->count() - 1);   // the stretch
  delete layout_->replaceWidget(vuoto_, elenco);  // the placeholder's layout item
  layout_->setStretchFactor(elenco, 1);
  elenco->setVisible(isVisible());
  delete vuoto_;
  vuoto_ = nullptr;
  QWidget::setTabOrder(svuota, elenco);
}

void PannelloStime::aggiorna() {
  const prezzi::Confronti confronti = sessione_.confronti();
  for (std::size_t k = 0; k < preventivi.size(); ++k) {
    // The session empties the quotes when another machine is chosen.
    const prezzi::Preventivo& p = sessione_.preventivi()[k];
    for (auto [campo, testo] : {std::pair{preventivi[k].fornitore, &p.fornitore},
                                std::pair{preventivi[k].importo, &p.importo}})
      if (campo->text() != qs(*testo)) {
        const QSignalBlocker fermo(campo);
        campo->setText(qs(*testo));
      }
    const prezzi::Confronto& c = confronti[k];
    QString testo = qs(c.testo);
    if (c.minimo && c.differenza) testo += QStringLiteral(" \u2013 il pi\u00f9 basso");
    preventivi[k].esito->setText(testo);
  }
  // Rows only ever come at the top, or all go at once.
  const auto& stime = sessione_.stime();
  svuota->setEnabled(!stime.empty());
  if (!elenco && stime.empty()) return;
  if (!elenco) creaElenco();
  if (stime.size() < righeMostrate_) {
    elenco->clear();
    righeMostrate_ = 0;
  }
  const bool nuove = stime.size() > righeMostrate_;
  for (std::size_t i = stime.size() - righeMostrate_; i-- > 0;)
    elenco->insertTopLevelItem(0, new QTreeWidgetItem(colonne(stime[i])));
  righeMostrate_ = stime.size();
  // The newest row takes the quotes typed while its price is shown.
  if (QTreeWidgetItem* prima = elenco->topLevelItem(0); prima && !stime.empty()) {
    const QStringList testi = colonne(stime.front());
    for (int c = 0; c < testi.size(); ++c)
      if (prima->text(c) != testi[c]) prima->setText(c, testi[c]);
  }
  // Every column but the last, which takes the rest, as wide as its texts:
  // the list scrolls sideways rather than cut the machine or the values.
  if (nuove)
    for (int c = 0; c + 1 < elenco->columnCount(); ++c)
      elenco->resizeColumnToContents(c);
}

QString PannelloStime::righeSelezionate() const {
  std::deque<Stima> scelte;
  const auto& stime = sessione_.stime();
  for (int i = 0; elenco && i < elenco->topLevelItemCount(); ++i)
    if (elenco->topLevelItem(i)->isSelected()) scelte.push_back(stime[static_cast<std::size_t>(i)]);
  return qs(testoTabulato(scelte));
}

}  // namespace sp
