// The batch pricer on arbitrary bytes as a CSV file: it reads to the end or
// stops with a message, and what it writes is CSV that reads back as one row
// per row read, each ending with two prices present together with "ok" and
// absent otherwise. Plain lines, split without the parser, read as the
// parser reads them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lotto/lettore_csv.h"
#include "lotto/lotto.h"

namespace {

void verifica(bool condizione, const char* cosa) {
  if (condizione) return;
  std::fprintf(stderr, "broken invariant: %s\n", cosa);
  std::abort();
}

// The rows and the error, read with plain lines split apart from the parser
// or all through it.
std::string letto(std::string& testo, bool soloParser) {
  std::FILE* f = fmemopen(testo.data(), testo.size(), "rb");
  std::string riassunto;
  {
    sp::lotto::LettoreCsv lettore(f, soloParser);
    std::vector<std::string> campi;
    while (lettore.prossima(campi)) {
      riassunto += std::to_string(lettore.riga()) + ':';
      for (const std::string& c : campi)
        riassunto += std::to_string(c.size()) + '=' + c;
      riassunto += '\n';
    }
    riassunto += lettore.errore();
  }
  std::fclose(f);
  return riassunto;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  if (n == 0) return 0;
  std::string ingresso(reinterpret_cast<const char*>(dati), n);
  verifica(letto(ingresso, false) == letto(ingresso, true),
           "plain lines split as the parser splits them");
  std::FILE* f = fmemopen(ingresso.data(), ingresso.size(), "rb");
  std::string uscita;
  sp::lotto::Bilancio b;
  {
    sp::lotto::LettoreCsv lettore(f);
    b = sp::lotto::prezzaFile(lettore,
                              [&uscita](std::string_view d) {
                                uscita += d;
                                return true;
                              },
                              {});
  }
  std::fclose(f);
  verifica(b.codice == 0 || !b.errore.empty(), "a failed run says why");
  verifica(b.conPrezzo <= b.righe, "no more prices than rows");
  if (uscita.empty()) {
    verifica(b.codice != 0, "a run that wrote nothing failed");
    return 0;
  }

  std::FILE* g = fmemopen(uscita.data(), uscita.size(), "rb");
  std::vector<std::vector<std::string>> righe;
  {
    sp::lotto::LettoreCsv lettore(g);
    std::vector<std::string> campi;
    while (lettore.prossima(campi))
      righe.push_back(campi);
    verifica(lettore.errore().empty(), "the output reads back");
  }
  std::fclose(g);
  verifica(righe.size() == b.righe + 1, "one output row per row read, after the header");
  const std::vector<std::string>& titoli = righe[0];
  const std::size_t colonne = titoli.size();
  // The program's three columns come after the file's own (which may have
  // the same names), and the costs' columns, when asked, after them.
  std::size_t listino = colonne;
  for (std::size_t c = 0; c + 2 < colonne; ++c)
    if (titoli[c] == sp::lotto::kColonnaListino &&
        titoli[c + 1] == sp::lotto::kColonnaRiferimento &&
        titoli[c + 2] == sp::lotto::kColonnaEsito)
      listino = c;
  verifica(listino < colonne, "the output has the program's columns");
  std::size_t conPrezzo = 0;
  for (std::size_t i = 1; i < righe.size(); ++i) {
    const std::vector<std::string>& r = righe[i];
    verifica(r.size() >= colonne, "every row has the header's columns");
    // A row longer than the header keeps its cells: the program's come after
    // them, as many from the end as in the header.
    const std::size_t qui = r.size() - (colonne - listino);
    const std::string& esito = r[qui + 2];
    const bool prezzo = !r[qui].empty();
    verifica(!esito.empty(), "every row has an outcome");
    // A priced row whose costs' cells are refused says why in its outcome.
    verifica(prezzo == (esito == "ok") || (prezzo && esito.starts_with("Colonna \"")),
             "prices go with ok");
    verifica(prezzo == !r[qui + 1].empty(), "both prices or neither");
    conPrezzo += prezzo;
  }
  verifica(conPrezzo == b.conPrezzo, "the count of prices");
  return 0;
}
