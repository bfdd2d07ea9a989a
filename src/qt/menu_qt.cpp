/*
 * Builds the menu bar and carries out what its items ask, taking the record and the archive from
 * the session. Printing and PDF export start from the same HTML of the sheet: one hands it to a
 * module loaded at run time, the other writes it to a file. Both exports pass their outcome
 * through one method that shows a failure and hands it back. The enabled state of the items
 * follows the session only when aggiorna is called, so a change of the shown price needs that
 * call.
 */
#include "qt/menu_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QInputDialog>
#include <QLibrary>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>

#include "base/file_sicuro.h"
#include "finestra/scheda.h"
#include "pdf/pdf_qt.h"

namespace sp {
namespace {

std::string html(const Stima& s) {
  return schedaHtml(s, STIMAPREZZI_VERSIONE);
}

// A base name without prefix or suffix: QLibrary tries the platform's own, such as "lib" and
// ".so". The message for a module that cannot be loaded shows the same name.
constexpr std::string_view kModuloStampa = "stimaprezzi-stampa";
using Stampa = void (*)(QWidget*, const QString&, const std::function<void(QPagedPaintDevice&)>&);

// Qt Print Support is loaded with the printing module, the first time the
// user prints: beside the program in the build tree, else where it is
// installed, else on the library path (as the tests set it).
Stampa moduloDiStampa() {
  const QString nome = QLatin1String(kModuloStampa);
  const QString cartella = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  // STIMAPREZZI_MODULI is appended to the program's own directory, so it counts as a path relative
  // to the executable. The bare name comes last and leaves the search to the system's loader.
  for (const QString& percorso :
       {cartella + nome, cartella + QStringLiteral(STIMAPREZZI_MODULI "/") + nome, nome}) {
    QLibrary modulo(percorso);
    // resolve loads the library if needed and gives null when the file or the symbol is not found,
    // which moves the loop to the next place. The pointer stays valid after `modulo` is destroyed,
    // because QLibrary's destructor does not unload. Nothing checks the signature: `Stampa` must
    // match the module's function exactly.
    if (auto f = reinterpret_cast<Stampa>(modulo.resolve("stimaprezzi_stampa"))) return f;
  }
  return nullptr;
}

}  // namespace

QString testoInformazioni() {
  return QStringLiteral(
      "<p><b>stimaprezzi " STIMAPREZZI_VERSIONE
      "</b></p>"
      "<p>Calcola il prezzo di riferimento di una macchina agricola e lo confronta con i "
      "preventivi dei rivenditori.</p>"
      "<p>Licenza: GNU General Public License, versione 3 o successiva "
      "(GPL-3.0-or-later). Questo programma \u00e8 software libero e viene fornito senza "
      "alcuna garanzia.</p>");
}

// The connected lambdas hold `this`, so the object must stay alive and at the same address for as
// long as the actions can fire.
MenuQt::MenuQt(QMainWindow& finestra, Sessione& sessione, std::function<QString()> prezzo,
               std::function<void()> cerca, std::function<std::vector<Stima>()> daEsportare,
               std::function<void(const std::string&)> scegliArchivio)
    : finestra_(finestra),
      sessione_(sessione),
      prezzo_(std::move(prezzo)),
      daEsportare_(std::move(daEsportare)) {
  QMenuBar* barra = finestra.menuBar();
  file = barra->addMenu(QStringLiteral("&File"));
  stampa = file->addAction(QStringLiteral("&Stampa\u2026"));
  stampa->setShortcut(QKeySequence::Print);
  pdf = file->addAction(QStringLiteral("Esporta &PDF\u2026"));
  csv = file->addAction(QStringLiteral("Esporta stime &CSV\u2026"));
  file->addSeparator();
  archivio = file->addAction(QStringLiteral("&Archivio\u2026"));
  file->addSeparator();
  esci = file->addAction(QStringLiteral("&Esci"));
  esci->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  QMenu* modifica = barra->addMenu(QStringLiteral("&Modifica"));
  copiaPrezzo = modifica->addAction(QStringLiteral("&Copia prezzo"));
  copiaPrezzo->setShortcut(QKeySequence::Copy);
  cercaMacchina = modifica->addAction(QStringLiteral("Cerca &macchina"));
  cercaMacchina->setShortcut(QKeySequence::Find);
  QObject::connect(cercaMacchina, &QAction::triggered, std::move(cerca));
  costi = modifica->addAction(QStringLiteral("Costi e &valore dell'usato\u2026"));
  costi->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  QMenu* aiuto = barra->addMenu(QStringLiteral("&Aiuto"));
  informazioni = aiuto->addAction(QStringLiteral("&Informazioni su stimaprezzi"));

  QObject::connect(stampa, &QAction::triggered, [this] {
    // The record is asked for again at the click; without one nothing is printed.
    if (const auto scheda = sessione_.scheda()) stampaDocumento(html(*scheda), pagineScheda());
  });
  QObject::connect(pdf, &QAction::triggered, [this] {
    salvaCon(QStringLiteral("Esporta PDF"), QStringLiteral("Documenti PDF (*.pdf)"),
             QStringLiteral("scheda.pdf"), [this](const std::string& p) { return esportaPdf(p); });
  });
  QObject::connect(csv, &QAction::triggered, [this] {
    salvaCon(QStringLiteral("Esporta stime CSV"), QStringLiteral("File CSV (*.csv)"),
             QStringLiteral("stime.csv"), [this](const std::string& p) { return esportaCsv(p); });
  });
  // `scegliArchivio` is copied into the lambda because no member keeps it, unlike `prezzo` and
  // `daEsportare`.
  QObject::connect(archivio, &QAction::triggered, [this, scegliArchivio] {
    bool ok = false;
    const QString dove = QInputDialog::getText(
        &finestra_, QStringLiteral("Archivio delle stime"),
        QStringLiteral("File SQLite, oppure l\u2019archivio condiviso dell\u2019ufficio "
                       "(postgresql://utente@host/db):"),
        QLineEdit::Normal, QString::fromStdString(sessione_.archivio().dove()), &ok);
    // Cancelling leaves `ok` false, and a text of spaces alone counts as no choice; otherwise the
    // archive is passed on without its outer spaces.
    if (ok && !dove.trimmed().isEmpty()) scegliArchivio(dove.trimmed().toStdString());
  });
  // Closes the window rather than quitting outright, so the window's own handling of a close still
  // runs.
  QObject::connect(esci, &QAction::triggered, &finestra_, &QWidget::close);
  QObject::connect(copiaPrezzo, &QAction::triggered, [this] {
    if (sessione_.prezzoMostrato()) QGuiApplication::clipboard()->setText(prezzo_());
  });
  QObject::connect(informazioni, &QAction::triggered, [this] {
    QMessageBox::about(&finestra_, QStringLiteral("Informazioni su stimaprezzi"),
                       testoInformazioni());
  });
  // Comes last because it touches actions created above.
  aggiorna();
}

void MenuQt::aggiorna() {
  // Nothing is copied or printed beside values it was not computed for.
  const bool prezzo = sessione_.prezzoMostrato();
  stampa->setEnabled(prezzo);
  pdf->setEnabled(prezzo);
  copiaPrezzo->setEnabled(prezzo);
}

void MenuQt::salvaCon(
    const QString& titolo, const QString& filtro, const QString& nome,
    const std::function<std::optional<std::string>(const std::string&)>& esporta) {
  const QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString percorso =
      QFileDialog::getSaveFileName(&finestra_, titolo, cartella + QLatin1Char('/') + nome, filtro);
  // An empty path means that the dialog was cancelled. The returned error is dropped here because
  // the exports passed in have already shown it.
  if (!percorso.isEmpty()) esporta(percorso.toStdString());
}

void MenuQt::stampaDocumento(std::string_view html, const Pagine& pagine) {
  const auto stampaScheda = moduloDiStampa();
  if (!stampaScheda) {
    mostraSeFallito("La stampa non \u00e8 disponibile: manca il modulo " +
                    std::string(kModuloStampa) + ".");
    return;
  }
  const auto documento = documentoScheda(html);
  // The callback refers to `documento` and `pagine` by reference, so the module must finish
  // calling it before it returns.
  stampaScheda(&finestra_, documento->metaInformation(QTextDocument::DocumentTitle),
               [&](QPagedPaintDevice& d) { stampaPagine(*documento, d, pagine); });
}

std::optional<std::string> MenuQt::mostraSeFallito(std::optional<std::string> errore,
                                                   const QString& titolo) {
  // No error means no message, so callers can pass any outcome through without testing it first.
  if (!errore) return errore;
  auto* messaggio = new QMessageBox(QMessageBox::Critical, QStringLiteral("stimaprezzi"), titolo,
                                    QMessageBox::Ok, &finestra_);
  messaggio->setInformativeText(QString::fromStdString(*errore));
  messaggio->setAttribute(Qt::WA_DeleteOnClose);
  // open does not wait for the user: the error returns to the caller while the message is still on
  // screen. That is why the box lives on the heap and deletes itself when closed.
  messaggio->open();
  return errore;
}

std::optional<std::string> MenuQt::esportaPdf(const std::string& percorso) {
  const auto scheda = sessione_.scheda();
  // Without a record the failure is told before any file is written.
  if (!scheda) return mostraSeFallito(std::string(kSchedaSenzaPrezzo));
  return mostraSeFallito(base::scriviFileSicuro(percorso, pdfScheda(html(*scheda))));
}

std::optional<std::string> MenuQt::esportaCsv(const std::string& percorso) {
  return mostraSeFallito(base::scriviFileSicuro(percorso, testoCsv(daEsportare_())));
}

}  // namespace sp
