/*
 * Turns HTML into a QTextDocument, lays it out for a paged device and paints it page by page
 * between a header and a footer. The PDF functions run the same painting into an in-memory
 * QPdfWriter and return its bytes. The variants without a window first make sure that a
 * QGuiApplication exists, then take the same path. An application started that way is held in
 * qtSenzaFinestra until terminaQtSenzaFinestra releases it.
 */
#include "pdf/pdf_qt.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "finestra/scheda.h"

namespace sp {
namespace {

QString qt(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

constexpr std::string_view kProgramma = "stimaprezzi " STIMAPREZZI_VERSIONE;

}  // namespace

Pagine pagineScheda(std::string_view intestazione) {
  return {std::string(kTitoloScheda),
          intestazione.empty() ? std::string(kTitoloScheda) : std::string(intestazione),
          std::string(kProgramma)};
}

Pagine paginePratica(std::string_view titolo) {
  return {std::string(titolo), std::string(titolo), std::string(kProgramma)};
}

std::unique_ptr<QTextDocument> documentoScheda(std::string_view html) {
  auto documento = std::make_unique<QTextDocument>();
  documento->setDocumentMargin(0);
  documento->setHtml(qt(html));
  documento->setMetaInformation(QTextDocument::DocumentTitle, qt(kTitoloScheda));
  return documento;
}

int stampaPagine(const QTextDocument& documento, QPagedPaintDevice& dispositivo,
                 const Pagine& pagine) {
  // A copy laid out for the device, as QTextDocument::print does, so that
  // its fonts are measured at the device's resolution.
  const std::unique_ptr<QTextDocument> copia(documento.clone());
  QAbstractTextDocumentLayout* impaginazione = copia->documentLayout();
  // Set before the page size and the page count, since both the line breaks and the count depend
  // on the device's font metrics.
  impaginazione->setPaintDevice(&dispositivo);
  const QSizeF area =
      dispositivo.pageLayout().paintRectPixels(dispositivo.logicalDpiY()).size().toSizeF();

  QFont piccolo = copia->defaultFont();
  piccolo.setPointSizeF(8);
  const QFontMetricsF metrica(piccolo, &dispositivo);
  const double riga = metrica.height();
  // The header's band and the footer's: a line of text, a rule, a gap.
  const double fascia = riga * 2.5;
  const QSizeF corpo(area.width(), area.height() - 2 * fascia);
  copia->setPageSize(corpo);
  const int quante = copia->pageCount();

  QPainter pittore(&dispositivo);
  QPen filo(QColor(110, 110, 110));
  filo.setWidthF(dispositivo.logicalDpiY() / 200.0);
  const QString intestazione =
      metrica.elidedText(qt(pagine.intestazione), Qt::ElideRight, area.width());
  const QString piede = qt(pagine.piede);
  for (int i = 0; i < quante; ++i) {
    // A painter starts on the device's first page, so a break is needed only from the second page
    // on.
    if (i > 0) dispositivo.newPage();
    pittore.setFont(piccolo);
    pittore.setPen(filo);
    pittore.drawText(QRectF(0, 0, area.width(), riga), Qt::AlignLeft | Qt::AlignTop, intestazione);
    pittore.drawLine(QLineF(0, riga * 1.4, area.width(), riga * 1.4));
    const double piedeY = area.height() - riga;
    pittore.drawLine(QLineF(0, piedeY - riga * 0.4, area.width(), piedeY - riga * 0.4));
    const QRectF fondo(0, piedeY, area.width(), riga);
    pittore.drawText(fondo, Qt::AlignLeft | Qt::AlignBottom, piede);
    pittore.drawText(fondo, Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("Pagina %1 di %2").arg(i + 1).arg(quante));

    pittore.save();
    // The layout is one tall strip of pages, and this shift brings page i's slice just under the
    // header band. With a body of 950 and a band of 25, i = 1 shifts by -925, so the slice's top
    // at 950 lands at 25.
    pittore.translate(0, fascia - i * corpo.height());
    // In document coordinates, because the shift is already in force. Without the clip, lines of
    // the neighbouring pages could be painted over the header and footer.
    const QRectF vista(0, i * corpo.height(), corpo.width(), corpo.height());
    pittore.setClipRect(vista);
    QAbstractTextDocumentLayout::PaintContext contesto;
    contesto.clip = vista;
    contesto.palette.setColor(QPalette::Text, Qt::black);
    impaginazione->draw(&pittore, contesto);
    pittore.restore();
  }
  return quante;
}

std::string pdfPagine(std::string_view html, const Pagine& pagine) {
  QByteArray dati;
  {
    // The inner scope ends the writer, then the buffer, before the bytes are read.
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(kMarginiMm, QPageLayout::Millimeter);
    pdf.setTitle(qt(pagine.titolo));
    pdf.setCreator(qt(kProgramma));
    stampaPagine(*documentoScheda(html), pdf, pagine);
  }
  return dati.toStdString();
}

std::string pdfScheda(std::string_view html) {
  return pdfPagine(html, pagineScheda());
}

namespace {
std::unique_ptr<QGuiApplication> qtSenzaFinestra;

void avviaQtSenzaFinestra() {
  // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
  static int argc = 1;
  static char nome[] = "stimaprezzi-script";
  static char* argv[] = {nome, nullptr};
  if (!QGuiApplication::instance()) {
    // Must come before the constructor, which reads the variable to choose the platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtSenzaFinestra = std::make_unique<QGuiApplication>(argc, argv);
  }
}
}  // namespace

std::string pdfSchedaSenzaFinestra(std::string_view html) {
  return pdfPagineSenzaFinestra(html, pagineScheda());
}

std::string pdfPagineSenzaFinestra(std::string_view html, const Pagine& pagine) {
  avviaQtSenzaFinestra();
  return pdfPagine(html, pagine);
}

void terminaQtSenzaFinestra() {
  qtSenzaFinestra.reset();
}

}  // namespace sp
