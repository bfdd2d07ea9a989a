// stimaprezzi-script: the program on the window model, driven by commands on
// standard input, one JSON answer per line on standard output.
//
//   stimaprezzi-script [--archivio PATH|URL]
//
// The records are kept in the window's archive unless --archivio names
// another: an SQLite file, a postgresql:// URL, or :memory: for none kept.
#include <iostream>
#include <string>
#include <string_view>

#include "archivio/archivio.h"
#include "script/interprete.h"
#ifdef STIMAPREZZI_PDF
#include "pdf/pdf_qt.h"
#endif

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::string dove = sp::archivio::percorsoPredefinito();
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--archivio" && i + 1 < argc) {
      dove = argv[++i];
    } else if (a.starts_with("--archivio=")) {
      dove = a.substr(11);
    } else {
      std::cerr << "stimaprezzi-script: argomento inatteso: " << a
                << " (uso: stimaprezzi-script [--archivio PERCORSO|URL])\n";
      return 2;
    }
  }
  sp::Esportazione esportazione = sp::esportazioneSuFile();
#ifdef STIMAPREZZI_PDF
  esportazione.pdf = sp::pdfSchedaSenzaFinestra;
  esportazione.pdfPratica = [](std::string_view html, std::string_view titolo) {
    return sp::pdfPagineSenzaFinestra(html, sp::paginePratica(titolo));
  };
#endif
  auto archivio = sp::archivio::apri(dove);
  if (!archivio->avviso().empty())
    std::cerr << "stimaprezzi-script: " << archivio->avviso() << '\n';
  sp::Interprete interprete(std::move(esportazione), std::move(archivio));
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
