// Printing the price sheet: the platform's print dialog, then the page. A
// module of its own, loaded the first time the user prints, so that Qt Print
// Support costs nothing at start-up.
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

extern "C" Q_DECL_EXPORT void stimaprezzi_stampa(QWidget* finestra, QTextDocument* documento) {
  QPrinter stampante(QPrinter::HighResolution);
  stampante.setPageSize(QPageSize(QPageSize::A4));
  stampante.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  stampante.setDocName(documento->metaInformation(QTextDocument::DocumentTitle));
  QPrintDialog dialogo(&stampante, finestra);
  if (dialogo.exec() == QDialog::Accepted) documento->print(&stampante);
}
