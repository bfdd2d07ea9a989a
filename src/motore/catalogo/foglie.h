// motore/catalogo: the engine's catalogue, its captions and options as data, pure steps.
//
// The catalogue as data: every machine the three menus lead to (a leaf), with
// its path of titles and menu indices, the captions its choice gives the value
// fields and the option controls it enables.
//
// A leaf is a sub-type for the first three categories and a machine type for
// the other two, which have no sub-types. Leaves come in menu order, so a
// front end lists them as the menus do.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "motore/catalogo/catalogo.h"
#include "motore/catalogo/didascalie.h"
#include "motore/stato/stato_scelte.h"

namespace sp::catalogo {

// The seven option groups, each with the controls that send its action.
enum class GruppoOpzioni {
  trasmissione,
  postoGuida,
  reversibile,
  cingolatura,
  mietitrebbia,
  testata,
  vendemmiatrici,
};

// By option control, in outlet order.
inline constexpr std::array<GruppoOpzioni, 15> kGruppoDellOpzione{
    GruppoOpzioni::trasmissione, GruppoOpzioni::trasmissione,   GruppoOpzioni::trasmissione,
    GruppoOpzioni::postoGuida,   GruppoOpzioni::postoGuida,     GruppoOpzioni::reversibile,
    GruppoOpzioni::cingolatura,  GruppoOpzioni::cingolatura,    GruppoOpzioni::mietitrebbia,
    GruppoOpzioni::mietitrebbia, GruppoOpzioni::testata,        GruppoOpzioni::testata,
    GruppoOpzioni::testata,      GruppoOpzioni::vendemmiatrici, GruppoOpzioni::vendemmiatrici};

struct Foglia {
  std::int64_t scelta = 0;
  std::int64_t primascelta = 0;
  std::int64_t secondascelta = -1;  // -1: the category has no sub-types
  std::string_view categoria;
  std::string_view tipo;
  std::string_view sottotipo;  // empty when there is none
  Didascalie didascalie;       // lblprima; lblseconda empty: one value only
  OpzioniAbilitate abilita;    // enabled by the choice, in this order

  // Whether the choice enables a control of the group, and so whether the
  // rule reads the group's flags.
  constexpr bool offre(GruppoOpzioni gruppo) const {
    for (const Opzione o : abilita.voci())
      if (kGruppoDellOpzione[indice(o)] == gruppo) return true;
    return false;
  }
  constexpr bool haSecondoValore() const { return !didascalie.lblseconda.empty(); }
};

namespace detail {

constexpr std::size_t contaFoglie() {
  std::size_t n = 0;
  for (const auto& tipi : kSottotipiPerCategoria)
    for (const Titoli& sottotipi : tipi)
      n += sottotipi.size();
  return n + kTipiForestali.size() + kTipiOlive.size();
}

constexpr const Didascalie& didascalieDi(std::span<const DidascalieSottotipi> righe,
                                         std::int64_t tipo, std::int64_t sottotipo) {
  for (const DidascalieSottotipi& riga : righe)
    if (riga.tipo == tipo && riga.primo <= sottotipo && sottotipo <= riga.ultimo)
      return riga.didascalie;
  return kDidascalieTipoFuoriElenco;  // never: the rows cover every sub-type
}

}  // namespace detail

inline constexpr std::size_t kNumeroFoglie = detail::contaFoglie();

// Every leaf, in menu order: category, then machine type, then sub-type.
inline constexpr std::array<Foglia, kNumeroFoglie> kFoglie = [] {
  std::array<Foglia, kNumeroFoglie> foglie{};
  std::size_t n = 0;
  for (std::size_t c = 0; c < kCategorie.size(); ++c) {
    const Titoli tipi = kTipiPerCategoria[c];
    for (std::size_t t = 0; t < tipi.size(); ++t) {
      const auto categoria = static_cast<std::int64_t>(c);
      const auto tipo = static_cast<std::int64_t>(t);
      if (c >= kSottotipiPerCategoria.size()) {
        const Didascalie d =
            c == 3 ? kDidascalieForestali[t].didascalie : kDidascalieOlive[t].didascalie;
        foglie[n++] = {categoria, tipo, -1, kCategorie[c], tipi[t], {}, d, {}};
        continue;
      }
      const Titoli sottotipi = kSottotipiPerCategoria[c][t];
      for (std::size_t s = 0; s < sottotipi.size(); ++s) {
        const auto sottotipo = static_cast<std::int64_t>(s);
        Foglia f{categoria, tipo, sottotipo, kCategorie[c], tipi[t], sottotipi[s], {}, {}};
        if (c == 0) {
          for (const SottotipoSemovente& riga : kSottotipiSemoventiFinestra)
            if (riga.tipo == tipo && riga.sottotipo == sottotipo) {
              f.didascalie = {kDidascaliaSottotipo, riga.lblseconda};
              f.abilita = riga.abilita;
            }
        } else {
          f.didascalie = detail::didascalieDi(
              c == 1 ? std::span<const DidascalieSottotipi>(kDidascalieOperatrici)
                     : std::span<const DidascalieSottotipi>(kDidascalieViticoltura),
              tipo, sottotipo);
        }
        foglie[n++] = f;
      }
    }
  }
  return foglie;
}();

static_assert(kNumeroFoglie == 103);

// The leaf of a menu path; the sub-type is not looked at for categories
// without sub-types. None when the path names no machine.
const Foglia* fogliaDi(std::int64_t scelta, std::int64_t primascelta, std::int64_t secondascelta);
// The leaf that the stored indices name.
const Foglia* fogliaDi(const StatoScelte& stato);

// "Categoria › Tipo › Sottotipo", or "Categoria › Tipo" without a sub-type.
std::string percorso(const Foglia& foglia);

}  // namespace sp::catalogo
