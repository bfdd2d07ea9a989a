// pdf: the price sheet as a PDF, laid out by Qt Gui without widgets.
//
// The price sheet and the pratica's printout laid out by Qt: one document
// for the printer and the PDF, in A4 pages that each carry a header (what
// the document is about: the pratica's name, or the sheet's title and
// machine) and a footer (the program's name and version, "Pagina X di Y").
#pragma once

#include <QMarginsF>
#include <QPagedPaintDevice>
#include <QTextDocument>
#include <memory>
#include <string>
#include <string_view>

namespace sp {

// The page's margins in millimetres (left, top, right, bottom), for the PDF
// and the printer alike; the header and footer stand inside them.
inline constexpr QMarginsF kMarginiMm{20, 15, 20, 15};

// What every page carries beside the document.
struct Pagine {
  std::string titolo;        // the file's title
  std::string intestazione;  // the header, at the top of each page
  std::string piede;         // the footer's left side: "stimaprezzi 1.0.0"
};

// The sheet's: its title in the header, and in the file.
Pagine pagineScheda(std::string_view intestazione = {});
// The pratica's, named by its printout's title.
Pagine paginePratica(std::string_view titolo);

// The sheet's HTML as a document, for any paged device.
std::unique_ptr<QTextDocument> documentoScheda(std::string_view html);

// Lays `documento` out in the pages of `dispositivo` (its size and margins
// as set), with the header and footer of `pagine`; the document itself is
// left untouched. Returns the number of pages.
int stampaPagine(const QTextDocument& documento, QPagedPaintDevice& dispositivo,
                 const Pagine& pagine);

// The A4 PDF of an HTML document, in memory. Needs a QGuiApplication.
std::string pdfPagine(std::string_view html, const Pagine& pagine);
// The price sheet's.
std::string pdfScheda(std::string_view html);

// The same for a program without a window: starts Qt's offscreen platform
// the first time, unless a platform is already set.
std::string pdfSchedaSenzaFinestra(std::string_view html);
std::string pdfPagineSenzaFinestra(std::string_view html, const Pagine& pagine);
// Ends what the functions without a window started; to be called before main
// returns, since Qt cannot be destroyed among the static objects at exit.
void terminaQtSenzaFinestra();

}  // namespace sp
