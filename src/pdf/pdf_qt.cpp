#include "pdf/pdf_qt.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "finestra/scheda.h"

namespace sp {

std::unique_ptr<QTextDocument> documentoScheda(std::string_view html) {
  auto documento = std::make_unique<QTextDocument>();
  documento->setDocumentMargin(0);
  documento->setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
  documento->setMetaInformation(
      QTextDocument::DocumentTitle,
      QString::fromUtf8(kTitoloScheda.data(), static_cast<qsizetype>(kTitoloScheda.size())));
  return documento;
}

std::string pdfScheda(std::string_view html) {
  QByteArray dati;
  {
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setTitle(
        QString::fromUtf8(kTitoloScheda.data(), static_cast<qsizetype>(kTitoloScheda.size())));
    pdf.setCreator(QStringLiteral("stimaprezzi " STIMAPREZZI_VERSIONE));
    documentoScheda(html)->print(&pdf);
  }
  return dati.toStdString();
}

namespace {
std::unique_ptr<QGuiApplication> qtSenzaFinestra;
}  // namespace

std::string pdfSchedaSenzaFinestra(std::string_view html) {
  static int argc = 1;
  static char nome[] = "stimaprezzi-script";
  static char* argv[] = {nome, nullptr};
  if (!QGuiApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtSenzaFinestra = std::make_unique<QGuiApplication>(argc, argv);
  }
  return pdfScheda(html);
}

void terminaQtSenzaFinestra() {
  qtSenzaFinestra.reset();
}

}  // namespace sp
