// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The pratica's printout as one HTML document, A4 pages for Qt's text
// layout, as a grant office asks for it:
//
//   first page   applicant and tax code, technician, place and date; the
//                machines with reference price, chosen quote and difference;
//                the totals
//   a section    per machine: its path, description, options and values with
//                their accepted ranges, list price, discount, reference price;
//                the quadro di raffronto of the three quotes side by side, the
//                lowest marked, the chosen one and the reason; the warnings
//   last page    notes, place and date, the signature lines
//
// Each section starts a page. The header and footer of every page (the
// pratica's name, "Pagina X di Y", the program) are the paged output's, not
// the document's. User text is escaped.
#pragma once

#include <string>
#include <vector>

#include "finestra/pratica.h"

namespace sp {

// The printout's title and the header of its pages: "Pratica Azienda agricola Rossi".
std::string titoloPratica(const pratica::Pratica& p);

std::string praticaHtml(const pratica::Pratica& p, const std::vector<MacchinaPratica>& macchine);

}  // namespace sp
