/*
 * Rebuilds the price text from the list price and describes the discount only if the result line
 * matches it exactly.
 */
#include "finestra/riga_listino.h"

#include "finestra/riga_risultato.h"
#include "motore/prezzi/prezzo.h"

namespace sp::finestra {

std::string rigaListino(std::string_view riga, double listino) {
  // Written as a negation so that NaN is refused along with zero and negatives.
  if (!(listino > 0)) return {};
  const prezzi::Prezzo prezzo = prezzi::prezzoDi(prezzi::Esito::listino(listino));
  if (riga != std::string(kPrefissoPrezzo) + prezzo.testo) return {};
  return "Prezzo di listino \u20ac " + prezzi::formatta(prezzo.listino) + " \u2212 sconto " +
         prezzi::formatta((1 - prezzi::kSconto) * 100) + " %";
}

}  // namespace sp::finestra
