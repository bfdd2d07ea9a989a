// Running the batch pricer on texts in memory, and reading CSV back.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/campo_csv.h"
#include "lotto/lettore_csv.h"
#include "lotto/lotto.h"
#include "lotto/scrittore_csv.h"

namespace sp::lotto::prova {

struct Corsa {
  Bilancio bilancio;
  std::string uscita;
};

inline Corsa prezza(const std::string& ingresso, std::optional<char> separatore = {}) {
  // fmemopen refuses an empty buffer on some C libraries: an empty file is
  // a temporary one.
  std::FILE* f = ingresso.empty()
                     ? std::tmpfile()
                     : fmemopen(const_cast<char*>(ingresso.data()), ingresso.size(), "rb");
  Corsa c;
  {
    LettoreCsv lettore(f);
    c.bilancio = prezzaFile(
        lettore,
        [&c](std::string_view dati) {
          c.uscita += dati;
          return true;
        },
        separatore);
  }
  std::fclose(f);
  return c;
}

// The text that `scrivi` writes through a CSV writer.
template <typename Scrivi>
std::string csvScritto(Scrivi scrivi, char separatore = ';') {
  std::string testo;
  ScrittoreCsv csv(
      [&testo](std::string_view d) {
        testo += d;
        return true;
      },
      separatore, "\n");
  scrivi(csv);
  csv.svuota();
  return testo;
}

// A CSV row as another program writes it: quoted where it must be, and no
// mark before a text a spreadsheet would run.
inline std::string rigaGrezza(const std::vector<std::string>& campi, char separatore = ';') {
  std::string riga;
  for (std::size_t i = 0; i < campi.size(); ++i) {
    if (i > 0) riga += separatore;
    if (campi[i].find_first_of(std::string{separatore, '"', '\n', '\r'}) == std::string::npos) {
      riga += campi[i];
      continue;
    }
    riga += '"';
    for (const char c : campi[i])
      riga += c == '"' ? std::string("\"\"") : std::string(1, c);
    riga += '"';
  }
  return riga + "\n";
}

// A field as the batch pricer writes it back: with an apostrophe before a
// text a spreadsheet would run as a formula.
inline std::string comeScritto(const std::string& campo, char separatore = ';') {
  return (base::sembraFormula(campo, separatore == ',' ? '.' : ',') ? "'" : "") + campo;
}

// A CSV text read through the reader: its rows, the separator it told and
// the error that stopped it, if any.
struct Letto {
  std::vector<std::vector<std::string>> righe;
  char separatore = 0;
  std::string errore;
};

inline Letto letto(const std::string& testo) {
  Letto l;
  if (testo.empty()) return l;
  std::FILE* f = fmemopen(const_cast<char*>(testo.data()), testo.size(), "rb");
  {
    LettoreCsv lettore(f);
    std::vector<std::string> campi;
    while (lettore.prossima(campi))
      l.righe.push_back(campi);
    l.separatore = lettore.separatore();
    l.errore = lettore.errore();
  }
  std::fclose(f);
  return l;
}

inline std::vector<std::vector<std::string>> righe(const std::string& testo) {
  return letto(testo).righe;
}

}  // namespace sp::lotto::prova
