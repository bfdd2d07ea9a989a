/*
 * Shows the quotes of the current estimate above a searchable list of the saved ones, and keeps
 * both in step with the session. An edit goes to the session first; then aggiorna rewrites the
 * fields, comparisons and notices from it. By comparing the session's two change marks with the
 * last ones seen, it picks a full reload of the list, fresh texts in the same rows, or neither.
 * The model reads records a page at a time, as they are asked for. The list view exists only once
 * there has been a row to show, so code that uses `elenco` must allow for null.
 */
#include "qt/pannello_stime.h"

#include <QSignalBlocker>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "finestra/moduli_pratica.h"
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

// The list's keys, before any shortcut of the window's menus takes them:
// Ctrl+C copies the selected rows, Return opens the current one, Canc
// removes the selected ones, Ctrl+Z brings back the last removed.
class Elenco final : public QTableView {
 public:
  explicit Elenco(PannelloStime& pannello) : pannello_(pannello) {
    setMinimumHeight(altezzaElenco(fontMetrics()));
  }
  // The preferred height is the minimum one, so the number of rows does not make the window ask
  // for more room.
  QSize sizeHint() const override { return {QTableView::sizeHint().width(), minimumHeight()}; }
  // A row chosen is brought into view up or down only: the list does not
  // jump sideways to the cell clicked.
  void scrollTo(const QModelIndex& indice, ScrollHint come = EnsureVisible) override {
    // The base class may scroll both ways to show the whole cell, so the sideways position is
    // saved before and put back after.
    const int laterale = horizontalScrollBar()->value();
    QTableView::scrollTo(indice, come);
    horizontalScrollBar()->setValue(laterale);
  }

 protected:
  bool event(QEvent* evento) override {
    // Accepting a ShortcutOverride makes Qt deliver the key to this widget as a plain key press
    // instead of firing a shortcut. Without it Ctrl+C in the list could go to the menu's "Copia
    // prezzo", which uses the same key.
    if (evento->type() == QEvent::ShortcutOverride && propria(static_cast<QKeyEvent*>(evento))) {
      evento->accept();
      return true;
    }
    return QTableView::event(evento);
  }
  void keyPressEvent(QKeyEvent* evento) override {
    if (evento->matches(QKeySequence::Copy)) {
      QGuiApplication::clipboard()->setText(pannello_.righeSelezionate());
    } else if (evento->matches(QKeySequence::Undo)) {
      pannello_.annullaEliminazione();
    } else if (evento->key() == Qt::Key_Delete && evento->modifiers() == Qt::NoModifier) {
      pannello_.eliminaSelezionate();
    } else if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) &&
               evento->modifiers() == Qt::NoModifier) {
      pannello_.apriCorrente();
    } else {
      QTableView::keyPressEvent(evento);
      // Leaves before the accept below, so the base class decides whether a key it does not use
      // goes on to the parent.
      return;
    }
    evento->accept();
  }

 private:
  static bool propria(const QKeyEvent* e) {
    return e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Undo) ||
           e->key() == Qt::Key_Delete;
  }
  PannelloStime& pannello_;
};

// A line that shows as much of its text as fits, the rest as "…".
class RigaIntera final : public QLabel {
 public:
  RigaIntera() {
    // The Ignored policy keeps a long text from widening the window. It also keeps the shortened
    // text, set during a resize, from asking for another width.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  void mostra(const QString& testo) {
    // The full text is kept apart because the label itself holds only the shortened one; when the
    // line widens, the hidden part can come back.
    tutto_ = testo;
    adatta();
  }

 protected:
  void resizeEvent(QResizeEvent* evento) override {
    QLabel::resizeEvent(evento);
    adatta();
  }

 private:
  void adatta() { setText(fontMetrics().elidedText(tutto_, Qt::ElideRight, width())); }
  QString tutto_;
};

// The order must match the list that `colonne` returns, since a column number indexes both. The
// model takes its column count from here.
const QStringList kTitoli = {QStringLiteral("Data"),        QStringLiteral("Ora"),
                             QStringLiteral("Macchina"),    QStringLiteral("Opzioni"),
                             QStringLiteral("Valori"),      QStringLiteral("Listino"),
                             QStringLiteral("Riferimento"), QStringLiteral("Preventivi")};

QStringList colonne(const Stima& s) {
  QStringList opzioni;
  for (const OpzioneStimata& o : s.opzioni)
    opzioni << qs(o.didascalia);
  QStringList valori;
  for (const ValoreStimato& v : s.valori)
    valori << qs(v.didascalia + " " + prezzi::formatta(v.valore));
  QStringList preventivi;
  // The comparisons run parallel to the record's quotes: index `k` means the same quote in both.
  const prezzi::Confronti confronti = confrontiDi(s);
  for (std::size_t k = 0; k < s.preventivi.size(); ++k) {
    const prezzi::Confronto& c = confronti[k];
    const std::string sbagliato = importoNonValido(s, k);
    // A quote with neither a valid amount nor a rejected text is left out, even if its supplier is
    // filled in.
    if (!c.importo && sbagliato.empty()) continue;
    QString p = qs(s.preventivi[k].fornitore);
    // Gives "supplier: € amount (percent %)". The supplier part drops out when empty, and so does
    // the percentage when there is none. A rejected amount appears as it was typed, with a note.
    if (!p.isEmpty()) p += QStringLiteral(": ");
    if (!c.importo) {
      preventivi << p + qs(sbagliato) + QStringLiteral(" (importo non valido)");
      continue;
    }
    p += euro(*c.importo);
    if (c.percento) p += QStringLiteral(" (%1 %)").arg(qs(prezzi::percentuale(*c.percento)));
    preventivi << p;
  }
  return {qs(dataDi(s)),
          qs(oraDi(s)),
          qs(macchinaDi(s)),
          opzioni.join(QStringLiteral(", ")),
          valori.join(QStringLiteral("; ")),
          euro(s.listino),
          euro(s.riferimento),
          preventivi.join(QStringLiteral("; "))};
}

}  // namespace

int ModelloStime::rowCount(const QModelIndex& genitore) const {
  // The table is flat: a valid parent is a cell, and cells have no children.
  return genitore.isValid() ? 0 : righe_;
}

int ModelloStime::columnCount(const QModelIndex& genitore) const {
  return genitore.isValid() ? 0 : static_cast<int>(kTitoli.size());
}

QVariant ModelloStime::data(const QModelIndex& indice, int ruolo) const {
  // The tooltip repeats the cell's text, so a text cut by the column can still be read in full.
  if (ruolo != Qt::DisplayRole && ruolo != Qt::ToolTipRole) return {};
  const Stima* s = stima(indice.row());
  if (!s) return {};
  // The whole row is built for each cell asked for, and value() gives an empty text for a column
  // out of range.
  return colonne(*s).value(indice.column());
}

QVariant ModelloStime::headerData(int sezione, Qt::Orientation verso, int ruolo) const {
  if (verso != Qt::Horizontal || ruolo != Qt::DisplayRole) return {};
  return kTitoli.value(sezione);
}

void ModelloStime::ricarica() {
  beginResetModel();
  // The cached pages go inside the reset, together with the row count, so the view never pairs the
  // old count with new records.
  pagine_.clear();
  // Qt numbers rows with int, so a larger count is capped at INT_MAX rather than overflowing.
  righe_ = static_cast<int>(std::min<std::int64_t>(sessione_.conta(filtro_), INT_MAX));
  endResetModel();
}

void ModelloStime::rinfresca() {
  pagine_.clear();
  // Announces new texts without a reset, so the selection and the scroll position stay. It fits
  // only when the rows themselves are the same, because `righe_` is not counted again. An empty
  // list has no corner cells to name, hence the test.
  if (righe_ > 0) emit dataChanged(index(0, 0), index(righe_ - 1, columnCount() - 1));
}

void ModelloStime::filtra(const QString& filtro) {
  filtro_ = filtro.toStdString();
  ricarica();
}

// Finds a record through the page that holds it, reading the page from the session on first use.
// Were `kPagina` 100, row 250 would be item 50 of page 2, read from offset 200. The pointer leads
// into the page cache and lasts only until that is emptied. A row out of range, including the -1
// of an invalid index, gives null.
const Stima* ModelloStime::stima(int riga) const {
  if (riga < 0 || riga >= righe_) return nullptr;
  const int pagina = riga / kPagina;
  auto trovata = pagine_.find(pagina);
  if (trovata == pagine_.end()) {
    // A few pages around the rows in view are enough.
    if (pagine_.size() > 64) pagine_.clear();
    trovata =
        pagine_.emplace(pagina, sessione_.stime(filtro_, std::int64_t{pagina} * kPagina, kPagina))
            .first;
  }
  const auto i = static_cast<std::size_t>(riga % kPagina);
  // A page may hold fewer records than the count promised; the missing rows give null and show as
  // empty cells.
  return i < trovata->second.size() ? &trovata->second[i] : nullptr;
}

PannelloStime::PannelloStime(Sessione& sessione, std::function<void(const Stima&)> apriStima,
                             std::function<void(std::size_t)> dettagli,
                             std::function<void(std::vector<std::int64_t>)> spostaStime,
                             QWidget* genitore)
    : QWidget(genitore),
      modello(sessione),
      sessione_(sessione),
      apri_(std::move(apriStima)),
      sposta_(std::move(spostaStime)) {
  auto* griglia = new QGridLayout;
  griglia->addWidget(new QLabel(QStringLiteral("Fornitore")), 0, 1);
  griglia->addWidget(new QLabel(QStringLiteral("Preventivo in euro")), 0, 2);
  avvisi = new RigaIntera;
  avvisi->setAccessibleName(QStringLiteral("Avvisi della pratica"));
  // Spans the comparison and details columns, on the same row as the headings.
  griglia->addWidget(avvisi, 0, 3, 1, 2);
  for (std::size_t k = 0; k < preventivi.size(); ++k) {
    Riga& r = preventivi[k];
    // Quotes count from 0 in the session and from 1 on screen; row 0 of the grid holds the
    // headings.
    const int n = static_cast<int>(k) + 1;
    r.fornitore = new QLineEdit;
    r.importo = new QLineEdit;
    r.esito = new QLabel;
    r.fornitore->setAccessibleName(QStringLiteral("Fornitore del preventivo %1").arg(n));
    r.importo->setAccessibleName(QStringLiteral("Importo del preventivo %1").arg(n));
    r.esito->setAccessibleName(QStringLiteral("Confronto del preventivo %1").arg(n));
    r.importo->setPlaceholderText(QStringLiteral("48.500,50"));
    // As wide as an amount of millions with its euro sign, the supplier a
    // little wider: the comparison and the details keep their room beside.
    const int larghezza =
        r.importo->fontMetrics().horizontalAdvance(QStringLiteral("\u20ac 8.888.888,88")) +
        2 * r.importo->fontMetrics().averageCharWidth();
    r.importo->setMaximumWidth(larghezza);
    r.fornitore->setMaximumWidth(larghezza);
    r.esito->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The comparison wraps in the room beside the quote rather than widen the
    // window, which keeps its one size.
    r.esito->setWordWrap(true);
    r.esito->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    griglia->addWidget(new QLabel(QStringLiteral("Preventivo %1").arg(n)), n, 0);
    griglia->addWidget(r.fornitore, n, 1);
    griglia->addWidget(r.importo, n, 2);
    griglia->addWidget(r.esito, n, 3);
    // Compact, so that the comparison keeps its room beside the quote.
    r.dettagli = new QToolButton;
    r.dettagli->setText(QStringLiteral("Dettagli\u2026"));
    r.dettagli->setFocusPolicy(Qt::StrongFocus);
    r.dettagli->setAccessibleName(QStringLiteral("Dettagli del preventivo %1").arg(n));
    griglia->addWidget(r.dettagli, n, 4);
    // The index is captured by value, and `dettagli` is copied into each lambda because no member
    // keeps it. An empty function makes the button do nothing.
    connect(r.dettagli, &QToolButton::clicked, this, [dettagli, k] {
      if (dettagli) dettagli(k);
    });
    // Sends both fields of the quote whichever one changed, then refreshes, since one amount can
    // change the comparison of the others. It is connected to textChanged, which setText fires
    // too, so aggiorna must block signals when it writes the fields.
    const auto cambiato = [this, k] {
      sessione_.impostaPreventivo(k, preventivi[k].importo->text().toStdString(),
                                  preventivi[k].fornitore->text().toStdString());
      aggiorna();
    };
    connect(r.fornitore, &QLineEdit::textChanged, this, cambiato);
    connect(r.importo, &QLineEdit::textChanged, this, cambiato);
  }
  griglia->setColumnStretch(3, 1);

  cerca = new QLineEdit;
  cerca->setPlaceholderText(QStringLiteral("macchina, fornitore o data (19/12/2026)"));
  cerca->setAccessibleName(QStringLiteral("Cerca nelle stime"));
  connect(cerca, &QLineEdit::textChanged, this, [this](const QString& testo) {
    modello.filtra(testo);
    // A search can be the first to find rows, so the list may have to be built here too.
    if (!elenco && modello.rowCount() > 0) creaElenco();
    abilita();
  });
  auto* etichetta = new QLabel(QStringLiteral("Ce&rca"));
  etichetta->setBuddy(cerca);
  apri = new QPushButton(QStringLiteral("&Apri"));
  duplica = new QPushButton(QStringLiteral("D&uplica"));
  elimina = new QPushButton(QStringLiteral("E&limina"));
  connect(apri, &QPushButton::clicked, this, [this] { apriCorrente(); });
  connect(duplica, &QPushButton::clicked, this, [this] { duplicaCorrente(); });
  connect(elimina, &QPushButton::clicked, this, [this] { eliminaSelezionate(); });

  avviso = new QLabel;
  avviso->setWordWrap(true);
  avviso->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  avviso->setHidden(true);

  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->addLayout(griglia);
  auto* titolo = new QHBoxLayout;
  titolo->addWidget(new QLabel(QStringLiteral("Stime")));
  titolo->addWidget(etichetta);
  titolo->addWidget(cerca, 1);
  titolo->addWidget(apri);
  titolo->addWidget(duplica);
  titolo->addWidget(elimina);
  layout_->addLayout(titolo);
  layout_->addWidget(avviso);
  vuoto_ = new QLabel(QStringLiteral("Ogni calcolo che d\u00e0 un prezzo aggiunge qui una riga."));
  // As tall as the list that comes in its place, so that the window keeps its size.
  vuoto_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  vuoto_->setMinimumHeight(altezzaElenco(vuoto_->fontMetrics()));
  layout_->addWidget(vuoto_);
  // Must stay the last item of the layout: creaElenco removes it by position when the list takes
  // over the free room.
  layout_->addStretch(1);
  aggiorna();
}

// The list is built with its first row: a window that starts without it
// starts sooner.
void PannelloStime::creaElenco() {
  elenco = new Elenco(*this);
  // Rows of one height, no grid, no row numbers: a list, however long.
  elenco->setSelectionBehavior(QAbstractItemView::SelectRows);
  elenco->setShowGrid(false);
  elenco->setWordWrap(false);
  elenco->verticalHeader()->hide();
  elenco->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  elenco->verticalHeader()->setDefaultSectionSize(elenco->fontMetrics().lineSpacing() + 4);
  elenco->horizontalHeader()->setStretchLastSection(true);
  elenco->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  elenco->setSelectionMode(QAbstractItemView::ExtendedSelection);
  elenco->setModel(&modello);
  elenco->setAccessibleName(QStringLiteral("Stime"));
  connect(elenco, &QTableView::doubleClicked, this, [this] { apriCorrente(); });
  sposta = new QAction(QStringLiteral("&Sposta in un\u2019altra pratica\u2026"), elenco);
  connect(sposta, &QAction::triggered, this, [this] { spostaSelezionate(); });
  elenco->addAction(sposta);
  elenco->setContextMenuPolicy(Qt::ActionsContextMenu);
  // Must come after setModel, which creates the selection model connected here.
  connect(elenco->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { abilita(); });
  delete layout_->takeAt(layout_->count() - 1);   // the stretch
  // replaceWidget hands back only the old layout item; the placeholder label itself is deleted
  // separately below.
  delete layout_->replaceWidget(vuoto_, elenco);  // the placeholder's layout item
  layout_->setStretchFactor(elenco, 1);
  elenco->setVisible(isVisible());
  delete vuoto_;
  vuoto_ = nullptr;
  QWidget::setTabOrder(elimina, elenco);
}

void PannelloStime::ricarica() {
  modello.ricarica();
  // Records which change has been loaded, so that the next aggiorna does not reload for the same
  // one.
  modifiche_ = sessione_.righeCambiate();
  if (!elenco && modello.rowCount() > 0) creaElenco();
  // Every column but the last, which takes the rest, as wide as its texts
  // in view: the list scrolls sideways rather than cut the machine or the
  // values.
  if (elenco)
    for (int c = 0; c + 1 < modello.columnCount(); ++c)
      elenco->resizeColumnToContents(c);
  abilita();
}

// Brings the panel up to date with the session: fields, comparisons, notices, the archive's
// message, then the list. Anything here that changes the session must call it afterwards.
void PannelloStime::aggiorna() {
  const prezzi::Confronti confronti = sessione_.confronti();
  const pratica::Raffronto raffronto = sessione_.raffronto();
  for (std::size_t k = 0; k < preventivi.size(); ++k) {
    // The session empties the quotes when another machine is chosen.
    const prezzi::Preventivo& p = sessione_.preventivi()[k];
    for (auto [campo, testo] : {std::pair{preventivi[k].fornitore, &p.fornitore},
                                std::pair{preventivi[k].importo, &p.importo}})
      if (campo->text() != qs(*testo)) {
        // The field is written only when its text differs, so the cursor does not jump while the
        // user types. The blocker keeps this setText from firing `cambiato`, which would write to
        // the session and call aggiorna again from inside itself.
        const QSignalBlocker fermo(campo);
        campo->setText(qs(*testo));
      }
    const prezzi::Confronto& c = confronti[k];
    QString testo = qs(c.testo);
    // The lowest quote is marked only when it also has a difference to show.
    if (c.minimo && c.differenza) testo += QStringLiteral(" \u2013 il pi\u00f9 basso");
    // The chosen quote is named only when it is not the lowest one.
    if (raffronto.voci[k].scelto && !raffronto.voci[k].minimo)
      testo += QStringLiteral(" \u2013 scelto");
    preventivi[k].esito->setText(testo);
  }
  QStringList righe;
  for (const std::string& a : finestra::avvisiCorrenti(sessione_))
    righe << qs(a);
  // The cast holds because the constructor creates `avvisi` as a RigaIntera. The line joins the
  // notices with semicolons and may cut them; the tooltip gives them one to a line.
  static_cast<RigaIntera*>(avvisi)->mostra(
      righe.isEmpty() ? QString() : QStringLiteral("\u26a0 ") + righe.join(QStringLiteral("; ")));
  avvisi->setToolTip(righe.join(QLatin1Char('\n')));
  const QString messaggio = qs(sessione_.archivio().avviso());
  avviso->setText(messaggio);
  avviso->setHidden(messaggio.isEmpty());
  // A change of rows takes precedence, as the full reload also brings the new texts. Only when the
  // rows are the same is the lighter refresh enough.
  if (sessione_.righeCambiate() != modifiche_) {
    ricarica();
  } else if (sessione_.recordCambiati() != cambiati_) {
    // A record's quotes: the rows stay where they are, with their texts anew.
    modello.rinfresca();
  }
  cambiati_ = sessione_.recordCambiati();
}

std::vector<const Stima*> PannelloStime::selezionate() const {
  std::vector<const Stima*> scelte;
  if (!elenco) return scelte;
  QModelIndexList righe = elenco->selectionModel()->selectedRows();
  // The selection model lists rows in the order they were selected; sorting gives copies and
  // exports the order seen on screen.
  std::sort(righe.begin(), righe.end());
  for (const QModelIndex& r : righe)
    if (const Stima* s = modello.stima(r.row())) scelte.push_back(s);
  return scelte;
}

void PannelloStime::abilita() {
  // Opening and duplicating act on the current row, deleting on the whole selection. The two can
  // differ, so they are tested separately.
  const bool corrente = elenco && elenco->currentIndex().isValid();
  const bool scelte = elenco && elenco->selectionModel()->hasSelection();
  apri->setEnabled(corrente);
  duplica->setEnabled(corrente);
  elimina->setEnabled(scelte);
}

QString PannelloStime::righeSelezionate() const {
  std::vector<Stima> scelte;
  for (const Stima* s : selezionate())
    scelte.push_back(*s);
  return qs(testoTabulato(scelte));
}

std::vector<Stima> PannelloStime::daEsportare() const {
  std::vector<Stima> scelte;
  for (const Stima* s : selezionate())
    scelte.push_back(*s);
  // With nothing selected the export takes every record that matches the search text, not just the
  // pages already read.
  if (!scelte.empty()) return scelte;
  return sessione_.stime(cerca->text().toStdString());
}

void PannelloStime::apriCorrente() {
  if (!elenco) return;
  // With no current row the index has row -1, for which the model gives null.
  const Stima* s = modello.stima(elenco->currentIndex().row());
  if (!s) return;
  const Stima copia = *s;  // the list is read again as it opens
  apri_(copia);
}

void PannelloStime::duplicaCorrente() {
  if (!elenco) return;
  const Stima* s = modello.stima(elenco->currentIndex().row());
  if (!s) return;
  sessione_.duplica(s->id, adesso());
  // The refresh has to come before row 0 is made current, so that the list already includes the
  // copy.
  aggiorna();
  // The copy is the newest: it comes first.
  elenco->setCurrentIndex(modello.index(0, 0));
}

void PannelloStime::eliminaSelezionate() {
  std::vector<std::int64_t> ids;
  for (const Stima* s : selezionate())
    ids.push_back(s->id);
  // Noted before the deletion because the reload resets the model and loses the current row. The
  // same position is chosen again, or the last row if the list is now shorter: from row 7 of 10,
  // deleting 3 leaves 7 rows, and min(7, 6) gives row 6.
  const int prima = elenco ? elenco->currentIndex().row() : 0;
  sessione_.elimina(ids);
  aggiorna();
  if (elenco && modello.rowCount() > 0)
    elenco->setCurrentIndex(modello.index(std::min(prima, modello.rowCount() - 1), 0));
}

void PannelloStime::spostaSelezionate() {
  std::vector<std::int64_t> ids;
  for (const Stima* s : selezionate())
    ids.push_back(s->id);
  // The move itself, and any refresh after it, is left to the function given at construction; an
  // empty selection does not call it.
  if (!ids.empty() && sposta_) sposta_(std::move(ids));
}

void PannelloStime::annullaEliminazione() {
  // When the session reports that nothing came back, the panel is left as it is.
  if (!sessione_.annullaElimina()) return;
  aggiorna();
}

}  // namespace sp
