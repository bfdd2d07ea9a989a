// stimaprezzi-script: the program on the window model, driven by commands on
// standard input, one JSON answer per line on standard output. An answer that
// cannot be written ends it with status 1 and one line on standard error.
//
//   stimaprezzi-script [--archivio PATH|URL]
//
// The records are kept in the window's archive unless --archivio names
// another: an SQLite file, a postgresql:// URL, or :memory: for none kept.
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "archivio/archivio.h"
#include "base/file_sicuro.h"
#include "script/interprete.h"
#ifdef STIMAPREZZI_PDF
#include "pdf/pdf_qt.h"
#endif

namespace {

constexpr const char* kNome = "stimaprezzi-script";

// Writes one answer; false, with the reason said, when standard output
// refuses it.
bool rispondi(const std::string& risposta) {
  errno = 0;
  std::cout << risposta << '\n' << std::flush;
  if (std::cout) return true;
  const int codice = errno == 0 ? EIO : errno;
  std::fprintf(stderr, "%s: impossibile scrivere sull'uscita standard: %s\n", kNome,
               sp::base::motivoInItaliano(codice).c_str());
  return false;
}

int esegui(int argc, char** argv) {
  std::string dove = sp::archivio::percorsoPredefinito();
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--archivio" && i + 1 < argc) {
      dove = argv[++i];
    } else if (a.starts_with("--archivio=")) {
      dove = a.substr(11);
    } else {
      std::fprintf(stderr, "%s: argomento inatteso: %s (uso: %s [--archivio PERCORSO|URL])\n",
                   kNome, argv[i], kNome);
      return 2;
    }
  }
  const std::array<bool, 3> chiusi = sp::base::occupaFlussiChiusi();
  for (const auto& [chiuso, cosa] : {std::pair{chiusi[0], "leggere l'ingresso standard"},
                                     std::pair{chiusi[1], "scrivere sull'uscita standard"}}) {
    if (!chiuso) continue;
    std::fprintf(stderr, "%s: impossibile %s: il flusso \u00e8 chiuso\n", kNome, cosa);
    return 1;
  }
  // A reader that went away is a failed write like any other, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  std::ios::sync_with_stdio(false);
  sp::Esportazione esportazione = sp::esportazioneSuFile();
#ifdef STIMAPREZZI_PDF
  esportazione.pdf = sp::pdfSchedaSenzaFinestra;
  esportazione.pdfPratica = [](std::string_view html, std::string_view titolo) {
    return sp::pdfPagineSenzaFinestra(html, sp::paginePratica(titolo));
  };
#endif
  auto archivio = sp::archivio::apri(dove);
  if (!archivio->avviso().empty())
    std::fprintf(stderr, "%s: %s\n", kNome, archivio->avviso().c_str());
  sp::Interprete interprete(std::move(esportazione), std::move(archivio));
  bool scritto = rispondi(interprete.avvio());
  std::string riga;
  while (scritto && std::getline(std::cin, riga)) {
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    bool esci = false;
    scritto = rispondi(interprete.esegui(riga, esci));
    if (esci) break;
  }
  interprete.termina();
#ifdef STIMAPREZZI_PDF
  sp::terminaQtSenzaFinestra();
#endif
  return scritto ? 0 : 1;
}

// Memory exhausted ends the program at once, with nothing to allocate.
[[noreturn]] void memoriaEsaurita() {
  static constexpr char kMessaggio[] = "stimaprezzi-script: memoria esaurita\n";
  (void)!write(STDERR_FILENO, kMessaggio, sizeof kMessaggio - 1);
  _exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  std::set_new_handler(memoriaEsaurita);
  try {
    return esegui(argc, argv);
  } catch (const std::bad_alloc&) {
    memoriaEsaurita();
  }
}
