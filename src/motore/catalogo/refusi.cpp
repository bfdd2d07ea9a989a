/*
 * Corrects a catalogue title by applying each row of kRefusi whose title equals it exactly.
 */
#include "motore/catalogo/refusi.h"

namespace sp::catalogo {

std::string titoloCorretto(std::string_view titolo) {
  std::string corretto(titolo);
  for (const Refuso& r : kRefusi) {
    if (r.titolo != titolo) continue;
    // Searched in the copy, not in titolo, since an earlier row's replacement may have shifted the
    // positions.
    const std::size_t p = detail::posizioneDellaParola(corretto, r.scritta);
    if (p != std::string::npos) corretto.replace(p, r.scritta.size(), r.corretta);
  }
  return corretto;
}

}  // namespace sp::catalogo
