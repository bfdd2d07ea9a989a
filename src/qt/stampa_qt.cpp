// Printing the price sheet or the pratica: the platform's print dialog, then
// the pages, drawn by the caller with their header and footer. A module of
// its own, loaded the first time the user prints, so that Qt Print Support
// costs nothing at start-up.
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <functional>

#include "pdf/pdf_qt.h"

extern "C" Q_DECL_EXPORT void stimaprezzi_stampa(
    QWidget* finestra, const QString& titolo,
    const std::function<void(QPagedPaintDevice&)>& disegna) {
  QPrinter stampante(QPrinter::HighResolution);
  stampante.setPageSize(QPageSize(QPageSize::A4));
  stampante.setPageMargins(sp::kMarginiMm, QPageLayout::Millimeter);
  stampante.setDocName(titolo);
  QPrintDialog dialogo(&stampante, finestra);
  if (dialogo.exec() == QDialog::Accepted) disegna(stampante);
}
