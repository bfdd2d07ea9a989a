// lotto: the batch pricer, CSV rows priced by the engine without a window.
//
// The catalogue as a CSV template: one row per priced leaf and per set of
// option clicks that gives it a different price rule, with the caption and
// the accepted set of each value field. With its two value columns filled
// in, it is a price list the batch pricer reads.
#pragma once

#include <string>
#include <vector>

#include "lotto/scrittore_csv.h"
#include "motore/catalogo/foglie.h"

namespace sp::lotto {

struct VoceElenco {
  const catalogo::Foglia* foglia = nullptr;
  std::vector<std::size_t> clic;  // option controls, in the order clicked
  std::string opzioni;            // their captions joined by " + "
  std::string didascalia;         // of the first value, after the clicks
  std::string ammessi;            // its accepted set, in words
  std::string didascaliaSeconda;  // empty: one value only
  std::string ammessiSecondi;
};

// Every leaf in menu order; within a leaf, the fewest clicks first.
std::vector<VoceElenco> elenco();

void scriviElenco(ScrittoreCsv& uscita);

}  // namespace sp::lotto
