// stimaprezzi-script: the program on the window model, driven by commands on
// standard input, one JSON answer per line on standard output.
#include <iostream>
#include <string>

#include "script/interprete.h"
#ifdef STIMAPREZZI_PDF
#include "pdf/pdf_qt.h"
#endif

int main() {
  std::ios::sync_with_stdio(false);
  sp::Esportazione esportazione = sp::esportazioneSuFile();
#ifdef STIMAPREZZI_PDF
  esportazione.pdf = sp::pdfSchedaSenzaFinestra;
#endif
  sp::Interprete interprete(std::move(esportazione));
  std::cout << interprete.avvio() << '\n' << std::flush;
  std::string riga;
  while (std::getline(std::cin, riga)) {
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    bool esci = false;
    std::cout << interprete.esegui(riga, esci) << '\n' << std::flush;
    if (esci) break;
  }
  interprete.termina();
#ifdef STIMAPREZZI_PDF
  sp::terminaQtSenzaFinestra();
#endif
  return 0;
}
