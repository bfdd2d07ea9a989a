// motore/catalogo: the engine's catalogue, its captions and options as data, pure steps.
//
// The catalogue's misspelt titles. The menus show every title as it has
// always been written, misspellings included; the search and the batch
// pricer also know a misspelt title by its correct spelling.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "motore/catalogo/catalogo.h"

namespace sp::catalogo {

struct Refuso {
  std::string_view titolo;    // as the catalogue writes it
  std::string_view scritta;   // a word of the title, as misspelt there
  std::string_view corretta;  // its correct spelling
};

inline constexpr std::array<Refuso, 6> kRefusi{{
    {"Macchina operatrici", "Macchina", "Macchine"},
    {"Macchine per la viticultura", "viticultura", "viticoltura"},
    {"Coltivatori a striscie (strip tiller)", "striscie", "strisce"},
    {"Falciatrici (dischie e tamburo)", "dischie", "dischi"},
    {"Bilaterale con reg. eletroniche", "eletroniche", "elettroniche"},
    {"Bilaterale senza reg. eletroniche", "eletroniche", "elettroniche"},
}};

// The title with its misspelt words written correctly; the title itself
// when none of it is misspelt.
std::string titoloCorretto(std::string_view titolo);

namespace detail {

constexpr bool lettera(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// Where `parola` stands in `titolo` as a whole word; npos when nowhere.
constexpr std::size_t posizioneDellaParola(std::string_view titolo, std::string_view parola) {
  for (std::size_t p = titolo.find(parola); p != std::string_view::npos;
       p = titolo.find(parola, p + 1)) {
    const std::size_t fine = p + parola.size();
    if ((p == 0 || !lettera(titolo[p - 1])) && (fine == titolo.size() || !lettera(titolo[fine])))
      return p;
  }
  return std::string_view::npos;
}

constexpr bool titoloDelCatalogo(std::string_view titolo) {
  for (const std::string_view c : kCategorie)
    if (c == titolo) return true;
  for (const Titoli tipi : kTipiPerCategoria)
    for (const std::string_view t : tipi)
      if (t == titolo) return true;
  for (const auto& tipi : kSottotipiPerCategoria)
    for (const Titoli sottotipi : tipi)
      for (const std::string_view s : sottotipi)
        if (s == titolo) return true;
  return false;
}

constexpr bool refusiDelCatalogo() {
  for (const Refuso& r : kRefusi)
    if (!titoloDelCatalogo(r.titolo) || r.scritta.empty() || r.corretta == r.scritta ||
        posizioneDellaParola(r.titolo, r.scritta) == std::string_view::npos)
      return false;
  return true;
}

}  // namespace detail

// Every row names a title of the catalogue and a word that title holds.
static_assert(detail::refusiDelCatalogo());

}  // namespace sp::catalogo
