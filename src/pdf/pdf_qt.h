// pdf: the price sheet as a PDF, laid out by Qt Gui without widgets.
//
// The price sheet laid out by Qt: one document for the printer and the PDF.
#pragma once

#include <QTextDocument>
#include <memory>
#include <string>
#include <string_view>

namespace sp {

// The sheet's HTML as a document, for any paged device.
std::unique_ptr<QTextDocument> documentoScheda(std::string_view html);

// The A4 PDF of the sheet, in memory. Needs a QGuiApplication.
std::string pdfScheda(std::string_view html);

// The same for a program without a window: starts Qt's offscreen platform
// the first time, unless a platform is already set.
std::string pdfSchedaSenzaFinestra(std::string_view html);
// Ends what pdfSchedaSenzaFinestra started; to be called before main returns,
// since Qt cannot be destroyed among the static objects at exit.
void terminaQtSenzaFinestra();

}  // namespace sp
