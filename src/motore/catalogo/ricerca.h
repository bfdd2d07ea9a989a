// motore/catalogo: the engine's catalogue, its captions and options as data, pure steps.
//
// The search over every machine of the catalogue, as the window's search
// field and the scripted front end's `cerca` run it.
//
// The typed text and every leaf's path "Categoria › Tipo › Sottotipo" are cut
// into words at whatever is not a letter or a digit, and compared without
// case and accents: a leaf is found when each typed word starts one of the
// words of its path, or is one of them in the other number ("trattore" for
// "Trattori", "pinza" for "Pinze", "rimorchio" for "Rimorchi"). A misspelt
// title's words count also as correctly written ("Macchine operatrici",
// "viticoltura").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "motore/catalogo/foglie.h"

namespace sp::catalogo {

// The words of `testo`, case-folded and without accents ("Trattrici à
// ruote" → "trattrici", "a", "ruote").
std::vector<std::string> paroleDaCercare(std::string_view testo);

// The leaves found by `testo`, in menu order; none when it has no word.
std::vector<const Foglia*> cerca(std::string_view testo);

}  // namespace sp::catalogo
