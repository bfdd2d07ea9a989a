/*
 * Builds the dialogs that create, edit and pick a pratica and fill in a quote's details, and the
 * File menu actions that open, close, print and export one. The dialogs and the actions work on
 * the same Sessione, which holds the open pratica and the quotes. A dialog's accept() passes the
 * typed texts to the finestra functions and closes only when they report no error; otherwise the
 * reasons appear beside the fields and the dialog stays open. Once a dialog is accepted or the
 * pratica closed, PraticaQt runs the dopo_ callback, so the caller can refresh what depends on the
 * session.
 */
#include "qt/pratica_qt.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/file_sicuro.h"
#include "finestra/csv_pratica.h"
#include "finestra/stampa_pratica.h"

namespace sp {
namespace {

// The length is passed explicitly because a string_view need not end in a null character.
QString qs(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}
// toStdString encodes as UTF-8, which is what qs reads back, so accented letters survive the round
// trip.
std::string testo(const QString& t) {
  return t.toStdString();
}

// The reason beside a wrong field: in red, wrapped in its own room.
QLabel* errore() {
  // Created without a parent: the dialog takes ownership when the layout holding the label is
  // installed on it.
  auto* l = new QLabel;
  QPalette rosso = l->palette();
  rosso.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
  l->setPalette(rosso);
  l->setWordWrap(true);
  l->setMinimumWidth(l->fontMetrics().averageCharWidth() * 40);
  return l;
}

// OK and Annulla under a form; Return takes OK, Esc Annulla.
QDialogButtonBox* bottoni(QDialog* d, const QString& ok) {
  auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  b->button(QDialogButtonBox::Ok)->setText(ok);
  b->button(QDialogButtonBox::Ok)->setDefault(true);
  b->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
  // accept is virtual, so this connection reaches the override of the dialog passed in, and OK
  // runs that dialog's checks before anything closes.
  QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
  QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
  return b;
}

// A row of a form: caption, field, the reason beside it.
void riga(QGridLayout* g, const QString& didascalia, QWidget* campo, QLabel* perche) {
  // Read once before the widgets are added, since adding the first one would increase rowCount and
  // split the row.
  const int r = g->rowCount();
  auto* l = new QLabel(didascalia);
  l->setBuddy(campo);
  g->addWidget(l, r, 0);
  g->addWidget(campo, r, 1);
  g->addWidget(perche, r, 2);
  // The & that marks the shortcut letter is dropped, so a screen reader gets "Note" for "&Note".
  campo->setAccessibleName(QString(didascalia).remove(QLatin1Char('&')));
}

// Each field's reason beside it; whether there was none.
template <std::size_t N>
bool mostra(const finestra::EsitoModulo<N>& esito, const std::array<QLabel*, N>& errori) {
  // Empty reasons are written too, which clears those left by an earlier attempt.
  for (std::size_t i = 0; i < N; ++i)
    errori[i]->setText(qs(esito.errori[i]));
  return esito.riuscito();
}

// Up and Down in the search field move in the list under it.
class FrecceAllElenco final : public QObject {
 public:
  FrecceAllElenco(QObject* genitore, QListWidget* elenco) : QObject(genitore), elenco_(elenco) {}
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return false;
    const int tasto = static_cast<QKeyEvent*>(evento)->key();
    if (tasto != Qt::Key_Up && tasto != Qt::Key_Down) return false;
    // With the first row current, Up gives -1 and the selection stays; in an empty list Down gives
    // 0, which is not below a count of 0, so nothing is set either.
    const int r = elenco_->currentRow() + (tasto == Qt::Key_Up ? -1 : 1);
    if (r >= 0 && r < elenco_->count()) elenco_->setCurrentRow(r);
    // The key is consumed even at the ends of the list, so it never reaches the search field.
    return true;
  }

 private:
  QListWidget* elenco_;
};

}  // namespace

// Builds the one form used both for a new pratica and for editing the open one; nuova decides the
// title, the button, the initial texts and which function accept() calls.
DialogoPratica::DialogoPratica(Sessione& sessione, bool nuova, QWidget* genitore)
    : QDialog(genitore),
      note(new QPlainTextEdit),
      generale(errore()),
      sessione_(sessione),
      nuova_(nuova) {
  setWindowTitle(nuova ? QStringLiteral("Nuova pratica") : QStringLiteral("Modifica pratica"));
  auto* g = new QGridLayout;
  // These captions follow the order of TestiPratica: index i here is the text at i there, and the
  // notes, being a multi-line field, are handled apart as index 4. Reordering one without the
  // other would save texts under the wrong field.
  const QString didascalie[] = {QStringLiteral("&Richiedente (azienda)"),
                                QStringLiteral("&Codice fiscale o partita IVA"),
                                QStringLiteral("&Tecnico"), QStringLiteral("&Luogo")};
  for (std::size_t i = 0; i < campi.size(); ++i) {
    campi[i] = new QLineEdit;
    errori[i] = errore();
    riga(g, didascalie[i], campi[i], errori[i]);
  }
  errori[4] = errore();
  // Tab moves on to the next field instead of typing a tab into the notes.
  note->setTabChangesFocus(true);
  note->setFixedHeight(4 * note->fontMetrics().lineSpacing());
  riga(g, QStringLiteral("&Note"), note, errori[4]);
  // Only an edit starts from the open pratica's texts; a new one starts blank even while another
  // is open.
  if (!nuova && sessione.pratica()) {
    const finestra::TestiPratica testi = finestra::testiPratica(*sessione.pratica());
    for (std::size_t i = 0; i < campi.size(); ++i)
      campi[i]->setText(qs(testi[i]));
    note->setPlainText(qs(testi[4]));
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(g);
  layout->addWidget(generale);
  layout->addWidget(bottoni(this, nuova ? QStringLiteral("Crea") : QStringLiteral("Salva")));
  campi[0]->setFocus();
}

// Runs on OK or Return. QDialog::accept, which emits accepted, is reached only when every field
// passes, so the caller's refresh does not run after a failed attempt.
void DialogoPratica::accept() {
  finestra::TestiPratica testi;
  for (std::size_t i = 0; i < campi.size(); ++i)
    testi[i] = testo(campi[i]->text());
  testi[4] = testo(note->toPlainText());
  const finestra::EsitoPratica esito = nuova_ ? finestra::nuovaPratica(sessione_, testi, oggi())
                                              : finestra::modificaPratica(sessione_, testi);
  // Set on each attempt, so a general message from the previous one disappears once it no longer
  // applies.
  generale->setText(qs(esito.generale));
  if (mostra(esito, errori)) QDialog::accept();
}

// With nessuna the list also offers "Nessuna pratica", for moving records out of any pratica, and
// the button reads "Sposta" instead of "Apri".
DialogoScegliPratica::DialogoScegliPratica(Sessione& sessione, const QString& titolo, bool nessuna,
                                           QWidget* genitore)
    : QDialog(genitore),
      cerca(new QLineEdit),
      elenco(new QListWidget),
      sessione_(sessione),
      nessuna_(nessuna) {
  setWindowTitle(titolo);
  cerca->setPlaceholderText(QStringLiteral("richiedente, codice, tecnico, luogo o data"));
  cerca->setAccessibleName(QStringLiteral("Cerca nelle pratiche"));
  elenco->setAccessibleName(QStringLiteral("Pratiche"));
  // The filter is a child of the dialog and is deleted with it, so it needs no member to hold it.
  cerca->installEventFilter(new FrecceAllElenco(this, elenco));
  connect(cerca, &QLineEdit::textChanged, this, [this](const QString& t) { riempi(t); });
  connect(elenco, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
  auto* layout = new QVBoxLayout(this);
  auto* etichetta = new QLabel(QStringLiteral("Ce&rca"));
  etichetta->setBuddy(cerca);
  layout->addWidget(etichetta);
  layout->addWidget(cerca);
  layout->addWidget(elenco);
  layout->addWidget(bottoni(this, nessuna ? QStringLiteral("Sposta") : QStringLiteral("Apri")));
  // The first fill is explicit because textChanged fires only when the text changes, and the field
  // starts empty.
  riempi({});
  cerca->setFocus();
}

// Rebuilds the whole list from the archive at each change of the search text; the previous
// selection is not kept.
void DialogoScegliPratica::riempi(const QString& filtro) {
  elenco->clear();
  // Id 0 stands for no pratica. The row appears only while the search is empty, so after typing
  // the preselected first row is a pratica that was found.
  if (nessuna_ && filtro.isEmpty()) {
    auto* voce = new QListWidgetItem(QStringLiteral("Nessuna pratica"), elenco);
    voce->setData(Qt::UserRole, qint64{0});
  }
  for (const pratica::Pratica& p : sessione_.archivio().pratiche(testo(filtro))) {
    QString t = qs(pratica::nomeDi(p));
    // Missing parts are left out with their dash: a pratica with a date but no code shows as name,
    // dash, date.
    if (!p.codice.empty()) t += QStringLiteral(" \u2013 ") + qs(p.codice);
    if (p.data) t += QStringLiteral(" \u2013 ") + qs(pratica::scriviData(*p.data));
    auto* voce = new QListWidgetItem(t, elenco);
    // Stored as qint64, the type that toLongLong reads back in accept().
    voce->setData(Qt::UserRole, qint64{p.id});
  }
  // The first row is preselected so that Return takes it at once; -1 leaves no current row when
  // nothing was found.
  elenco->setCurrentRow(elenco->count() > 0 ? 0 : -1);
}

void DialogoScegliPratica::accept() {
  const QListWidgetItem* voce = elenco->currentItem();
  // With no current row, as after a search without results, OK does nothing and the dialog stays
  // open.
  if (!voce) return;
  // Must be set before QDialog::accept, because the handlers of accepted read scelta().
  scelta_ = voce->data(Qt::UserRole).toLongLong();
  QDialog::accept();
}

// k counts from 0 while the title counts from 1: k = 0 shows "Dettagli del preventivo 1".
DialogoDettagli::DialogoDettagli(Sessione& sessione, std::size_t k, QWidget* genitore)
    : QDialog(genitore), sessione_(sessione), k_(k) {
  const prezzi::Preventivo& p = sessione.preventivi().at(k);
  QString titolo = QStringLiteral("Dettagli del preventivo %1").arg(k + 1);
  if (!p.fornitore.empty()) titolo += QStringLiteral(" (%1)").arg(qs(p.fornitore));
  setWindowTitle(titolo);
  // All the reason labels must exist before the rows below place them in the grid.
  for (QLabel*& e : errori)
    e = errore();
  auto* g = new QGridLayout;
  // Takes the reason label by the CampoPreventivo value, not by the row's position, so rows can be
  // moved in the form without detaching a reason from its field.
  const auto campo = [&](QLineEdit*& c, const QString& didascalia, pratica::CampoPreventivo quale,
                         const QString& esempio) {
    c = new QLineEdit;
    c->setPlaceholderText(esempio);
    riga(g, didascalia, c, errori[static_cast<std::size_t>(quale)]);
  };
  using C = pratica::CampoPreventivo;
  campo(piva, QStringLiteral("&Partita IVA del fornitore"), C::piva, QStringLiteral("01234567897"));
  campo(data, QStringLiteral("&Data del preventivo"), C::data, QStringLiteral("19/12/2026"));
  campo(validita, QStringLiteral("&Valido fino a"), C::validita,
        QStringLiteral("31/01/2027, oppure 30 giorni"));
  conIva = new QCheckBox(QStringLiteral("Importo con &IVA, aliquota %"));
  aliquota = new QLineEdit;
  aliquota->setPlaceholderText(QStringLiteral("22"));
  aliquota->setAccessibleName(QStringLiteral("Aliquota IVA"));
  netto = new QLabel;
  auto* iva = new QHBoxLayout;
  iva->addWidget(aliquota);
  iva->addWidget(netto, 1);
  const int r = g->rowCount();
  // This row is laid out by hand, not with riga, because a checkbox takes the caption's place and
  // two widgets share the field's column.
  g->addWidget(conIva, r, 0);
  g->addLayout(iva, r, 1);
  g->addWidget(errori[static_cast<std::size_t>(C::iva)], r, 2);
  campo(listino, QStringLiteral("Prezzo di &listino"), C::listino, QStringLiteral("56.000"));
  campo(sconto, QStringLiteral("&Sconto %"), C::sconto, QStringLiteral("15"));
  campo(consegna, QStringLiteral("Tempi di &consegna"), C::consegna, QStringLiteral("30 giorni"));
  campo(pagamento, QStringLiteral("Condizioni di pa&gamento"), C::pagamento,
        QStringLiteral("bonifico a 30 giorni"));
  firmato = new QCheckBox(QStringLiteral("&Firmato digitalmente"));
  const int f = g->rowCount();
  g->addWidget(firmato, f, 1);
  g->addWidget(errori[static_cast<std::size_t>(C::firmato)], f, 2);
  scegli = new QCheckBox(QStringLiteral("Sc&egli questo preventivo"));
  g->addWidget(scegli, g->rowCount(), 1);
  motivo = new QLineEdit;
  motivo->setPlaceholderText(
      QStringLiteral("perch\u00e9 non il pi\u00f9 basso (serve per stampare la pratica)"));
  // The reason for the choice has an index of its own, kErroreScelta, since it is not one of the
  // CampoPreventivo fields.
  riga(g, QStringLiteral("&Motivo della scelta"), motivo, errori[finestra::kErroreScelta]);
  descrizione = new QLineEdit;
  descrizione->setPlaceholderText(QStringLiteral("marca, modello, allestimento"));
  // The description has no slot among the errors, so an empty label fills the third column.
  riga(g, QStringLiteral("Descrizione della &macchina"), descrizione, new QLabel);

  // The fields are filled before the signals are connected, so abilita() does not run on a
  // half-filled form; it is called once at the end instead.
  const finestra::ModuloPreventivo m = finestra::moduloPreventivo(sessione, k);
  const auto testi = campiDiTesto();
  for (std::size_t i = 0; i < testi.size(); ++i)
    testi[i]->setText(qs(m.testi[i]));
  conIva->setChecked(m.conIva);
  firmato->setChecked(m.firmato);
  scegli->setChecked(m.scelto);
  motivo->setText(qs(m.motivo));
  descrizione->setText(qs(m.descrizione));

  for (QCheckBox* c : {conIva, scegli})
    connect(c, &QCheckBox::toggled, this, [this] { abilita(); });
  connect(aliquota, &QLineEdit::textChanged, this, [this] { abilita(); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(g);
  layout->addWidget(bottoni(this, QStringLiteral("OK")));
  // Down the form, once its fields are the dialog's.
  QWidget* ordine[] = {piva,     data,      validita, conIva, aliquota, listino,    sconto,
                       consegna, pagamento, firmato,  scegli, motivo,   descrizione};
  for (std::size_t i = 1; i < std::size(ordine); ++i)
    QWidget::setTabOrder(ordine[i - 1], ordine[i]);
  abilita();
  piva->setFocus();
}

// The reverse of the constructor's fill. It reads disabled fields as well, so a rate typed before
// unticking the VAT box is still passed on.
finestra::ModuloPreventivo DialogoDettagli::modulo() const {
  finestra::ModuloPreventivo m;
  const auto testi = campiDiTesto();
  for (std::size_t i = 0; i < testi.size(); ++i)
    m.testi[i] = testo(testi[i]->text());
  m.conIva = conIva->isChecked();
  m.firmato = firmato->isChecked();
  m.scelto = scegli->isChecked();
  m.motivo = testo(motivo->text());
  m.descrizione = testo(descrizione->text());
  return m;
}

// The constructor and modulo() both pair this array with ModuloPreventivo::testi by index, so its
// order must match that of the texts.
std::array<QLineEdit*, 8> DialogoDettagli::campiDiTesto() const {
  // In the order of the details' texts; the VAT's is its rate.
  return {piva, data, validita, aliquota, listino, sconto, consegna, pagamento};
}

// Recomputes what depends on the two checkboxes and the rate. The net figure starts from the
// amount in the session, not from a field of this dialog, and follows the rate as it is typed.
void DialogoDettagli::abilita() {
  aliquota->setEnabled(conIva->isChecked());
  netto->setText(qs(finestra::testoNetto(sessione_.preventivi()[k_].importo, conIva->isChecked(),
                                         testo(aliquota->text()))));
  // The lowest is chosen by itself: the box says so and cannot be unticked.
  scegli->setEnabled(!finestra::sceltoDaSolo(sessione_, k_));
  // A reason can be typed only when this quote is ticked and sceltaDaMotivare says that choosing
  // it needs one.
  motivo->setEnabled(scegli->isChecked() && finestra::sceltaDaMotivare(sessione_, k_));
}

// A refused form keeps the dialog open with the reasons shown and the typed texts in place.
void DialogoDettagli::accept() {
  if (mostra(finestra::applicaPreventivo(sessione_, k_, modulo()), errori)) QDialog::accept();
}

// Adds the pratica's actions to the File menu. The window title is saved here, before aggiorna()
// changes it, so it can be restored when no pratica is open. The actions' handlers capture this
// object, so it must live as long as they can be triggered.
PraticaQt::PraticaQt(QMainWindow& finestra, Sessione& sessione, MenuQt& menu,
                     std::function<void()> dopo)
    : finestra_(finestra),
      sessione_(sessione),
      menu_(menu),
      dopo_(std::move(dopo)),
      titolo_(finestra.windowTitle()) {
  // After the sheet's items, before the archive.
  QAction* prima = menu.archivio;
  QMenu* file = menu.file;
  const auto voce = [&](const QString& nome) {
    // The menu is the action's parent and deletes it; insertAction alone would not take ownership.
    auto* a = new QAction(nome, file);
    file->insertAction(prima, a);
    return a;
  };
  nuova = voce(QStringLiteral("&Nuova pratica\u2026"));
  apri = voce(QStringLiteral("Apri p&ratica\u2026"));
  modifica = voce(QStringLiteral("&Modifica pratica\u2026"));
  chiudi = voce(QStringLiteral("C&hiudi pratica"));
  file->insertSeparator(prima);
  stampaPratica = voce(QStringLiteral("Stampa pra&tica\u2026"));
  pdf = voce(QStringLiteral("Esporta pratica P&DF\u2026"));
  csv = voce(QStringLiteral("Esporta pratica CS&V\u2026"));
  file->insertSeparator(prima);

  // Each dialog is built as it opens, and goes when it closes.
  const auto apriDialogo = [this](QDialog* d, std::function<void(QDialog*)> poi = {}) {
    d->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is also the connection's context, so the handler goes away with it. poi runs
    // before dopo_, so the refresh already sees what the dialog's choice changed in the session.
    QObject::connect(d, &QDialog::accepted, d, [this, d, poi] {
      if (poi) poi(d);
      dopo_();
    });
    // open() returns at once, without waiting for an answer, which is why the result is handled in
    // accepted and not after this call.
    d->open();
  };
  // apriDialogo is captured by value: it is a local of the constructor and is gone by the time the
  // action fires.
  QObject::connect(nuova, &QAction::triggered, [this, apriDialogo] {
    apriDialogo(new DialogoPratica(sessione_, true, &finestra_));
  });
  QObject::connect(modifica, &QAction::triggered, [this, apriDialogo] {
    if (sessione_.pratica()) apriDialogo(new DialogoPratica(sessione_, false, &finestra_));
  });
  QObject::connect(apri, &QAction::triggered, [this, apriDialogo] {
    apriDialogo(
        new DialogoScegliPratica(sessione_, QStringLiteral("Apri pratica"), false, &finestra_),
        [this](QDialog* d) {
          // The cast holds because d is the dialog created just above. The pratica is opened here
          // and not in the dialog, which only reports the chosen id.
          if (auto id = static_cast<DialogoScegliPratica*>(d)->scelta()) sessione_.apriPratica(*id);
        });
  });
  QObject::connect(chiudi, &QAction::triggered, [this] {
    sessione_.chiudiPratica();
    dopo_();
  });
  QObject::connect(stampaPratica, &QAction::triggered, [this] { stampa(); });
  QObject::connect(pdf, &QAction::triggered, [this] {
    // Checked before asking for a file name, so the user does not pick one for a pratica that
    // cannot be printed. esportaPdf checks again, as it can also be called directly.
    if (nonStampabile()) return;
    menu_.salvaCon(QStringLiteral("Esporta pratica PDF"), QStringLiteral("Documenti PDF (*.pdf)"),
                   QStringLiteral("pratica.pdf"),
                   [this](const std::string& p) { return esportaPdf(p); });
  });
  QObject::connect(csv, &QAction::triggered, [this] {
    menu_.salvaCon(QStringLiteral("Esporta pratica CSV"), QStringLiteral("File CSV (*.csv)"),
                   QStringLiteral("pratica.csv"),
                   [this](const std::string& p) { return esportaCsv(p); });
  });
  aggiorna();
}

// Brings the title and the actions into line with the session. Within this class only the
// constructor calls it, so after a pratica is opened or closed it has to be called again.
void PraticaQt::aggiorna() {
  const auto& p = sessione_.pratica();
  finestra_.setWindowTitle(p ? QStringLiteral("stimaprezzi \u2013 ") + qs(titoloPratica(*p))
                             : titolo_);
  // These actions need an open pratica; nuova and apri stay enabled because they are how one gets
  // opened.
  for (QAction* a : {modifica, chiudi, stampaPratica, pdf, csv})
    a->setEnabled(p.has_value());
}

void PraticaQt::dettagli(std::size_t k) {
  auto* d = new DialogoDettagli(sessione_, k, &finestra_);
  d->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(d, &QDialog::accepted, d, [this] { dopo_(); });
  d->open();
}

void PraticaQt::sposta(const std::vector<std::int64_t>& ids) {
  if (ids.empty()) return;
  auto* d =
      new DialogoScegliPratica(sessione_, QStringLiteral("Sposta nella pratica"), true, &finestra_);
  d->setAttribute(Qt::WA_DeleteOnClose);
  // ids is copied into the handler because the dialog outlives this call and the caller's vector
  // may be gone by then.
  QObject::connect(d, &QDialog::accepted, d, [this, d, ids] {
    for (const std::int64_t id : ids)
      sessione_.sposta(id, *d->scelta());
    // Called once after all the moves, so the refresh does not run for each record.
    dopo_();
  });
  d->open();
}

// Two conditions stop printing: no open pratica, or machines that praticaNonStampabile refuses.
// The result goes through the menu's mostraSeFallito, and callers stop when it holds a reason.
std::optional<std::string> PraticaQt::nonStampabile() {
  std::optional<std::string> perche;
  if (!sessione_.pratica())
    perche = std::string(kNessunaPratica);
  else
    perche = praticaNonStampabile(sessione_.macchinePratica());
  return menu_.mostraSeFallito(perche, QStringLiteral("La pratica non si pu\u00f2 stampare."));
}

std::optional<std::string> PraticaQt::stampa() {
  if (auto perche = nonStampabile()) return perche;
  // The dereference relies on the check above, which gives a reason when no pratica is open.
  const pratica::Pratica& p = *sessione_.pratica();
  menu_.stampaDocumento(praticaHtml(p, sessione_.macchinePratica()),
                        paginePratica(titoloPratica(p)));
  // Means only that the document was handed to the menu for printing, not that it was printed.
  return std::nullopt;
}

std::optional<std::string> PraticaQt::esportaPdf(const std::string& percorso) {
  if (auto perche = nonStampabile()) return perche;
  const pratica::Pratica& p = *sessione_.pratica();
  // The whole PDF is built in memory first, from the same HTML and page settings as the print, and
  // then written in one call.
  const std::string dati =
      pdfPagine(praticaHtml(p, sessione_.macchinePratica()), paginePratica(titoloPratica(p)));
  return menu_.mostraSeFallito(base::scriviFileSicuro(percorso, dati));
}

// Needs only an open pratica, not a printable one, so the data can be exported to CSV even when
// printing and PDF are refused.
std::optional<std::string> PraticaQt::esportaCsv(const std::string& percorso) {
  const auto& p = sessione_.pratica();
  if (!p) return menu_.mostraSeFallito(std::string(kNessunaPratica));
  return menu_.mostraSeFallito(
      base::scriviFileSicuro(percorso, praticaCsv(*p, sessione_.macchinePratica())));
}

}  // namespace sp
