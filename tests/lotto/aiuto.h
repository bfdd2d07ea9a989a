// Running the batch pricer on texts in memory, and reading CSV back.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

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

inline std::vector<std::vector<std::string>> righe(const std::string& testo) {
  std::vector<std::vector<std::string>> tutte;
  if (testo.empty()) return tutte;
  std::FILE* f = fmemopen(const_cast<char*>(testo.data()), testo.size(), "rb");
  {
    LettoreCsv lettore(f);
    std::vector<std::string> campi;
    while (lettore.prossima(campi))
      tutte.push_back(campi);
  }
  std::fclose(f);
  return tutte;
}

}  // namespace sp::lotto::prova
