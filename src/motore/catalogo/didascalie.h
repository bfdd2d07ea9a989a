// motore/catalogo: the engine's catalogue, its captions and options as data, pure steps.
//
// What the window shows for a chosen machine: the caption of the first value,
// the second value where the machine takes one, and, for the self-propelled
// machines, the option controls that its price reads.
//
// Categories 3 and 4 are configured by machine type, the others by sub-type.
// A pair that no row lists gets the fallback of its table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "motore/catalogo/catalogo.h"

namespace sp::catalogo {

struct Didascalie {
  std::string_view lblprima;
  std::string_view lblseconda;  // empty: the machine takes no second value
};

// A machine type's captions, with the type's title.
struct DidascalieTipo {
  std::string_view macchina;
  Didascalie didascalie;
};

// Categories 3 and 4, indexed by `primascelta`.
inline constexpr std::array<DidascalieTipo, 5> kDidascalieForestali{{
    {"Pinze per tronchi", {"Massima apertura mm", ""}},
    {"Motoseghe professionali", {"Potenza kW", ""}},
    {"Decespugliatori e trincia forestali", {"Potenza kg", ""}},
    {"Cippatrici motore indipendente", {"Potenza kg", "Diametro massimo triturabile mm"}},
    {"Cippatrici PdP", {"Potenza kg", "Diametro massimo triturabile mm"}},
}};
inline constexpr std::array<DidascalieTipo, 9> kDidascalieOlive{{
    {"Bacchiatrici elettriche al piombo", {"Potenza kWe", ""}},
    {"Bacchiatrici elettriche al litio", {"Potenza kWe", ""}},
    {"Bacchiatrici pneumatiche", {"Peso kg", ""}},
    {"Raccoglitrici semoventi da terra", {"Potenza CV", ""}},
    {"Raccoglitrici scavallanti trainate", {"Peso kg", ""}},
    {"Raccoglitrici scavallanti semoventi", {"Potenza CV", ""}},
    {"Scuotitrici ad asta", {"Peso kg", ""}},
    {"Scuotitrici portate o trainate", {"Peso kg", ""}},
    {"Scuotitrici semoventi", {"Potenza CV", ""}},
}};
inline constexpr Didascalie kDidascalieTipoFuoriElenco{"Peso kg", ""};

// Every sub-type first shows this caption; categories 1 and 2 then replace it.
inline constexpr std::string_view kDidascaliaSottotipo = "Potenza CV";

// Sub-types `primo` to `ultimo` of machine type `tipo`, named by the titles
// of the first and the last.
struct DidascalieSottotipi {
  std::int64_t tipo;
  std::int64_t primo;
  std::int64_t ultimo;
  std::string_view primaMacchina;
  std::string_view ultimaMacchina;
  Didascalie didascalie;
};

inline constexpr std::array<DidascalieSottotipi, 22> kDidascalieOperatrici{{
    {0, 0, 12, "Aratri bassa tecnologia", "Zappatrici", {"Peso kg", ""}},
    {1, 0, 0, "A righe", "A righe", {"Larghezza m", ""}},
    {1, 1, 2, "Di precisione", "Combinate", {"Peso kg", ""}},
    {1, 3, 3, "Da sodo", "Da sodo", {"Larghezza m", ""}},
    {2, 0, 0, "Spandiconcime localizzati", "Spandiconcime localizzati", {"Volume dmcubi", ""}},
    {2,
     1,
     2,
     "Spandiconcime centrifughi regolazione man. mec. idr.",
     "Spandiconcime centrifughi regolazione elettronica",
     {"Volume mcubi o litri", ""}},
    {2, 3, 5, "Spandiletame 1 asse", "Spandiletame 1 asse motrice", {"Volume metricubi", ""}},
    {2,
     6,
     9,
     "Spandiliquame 1 asse bassa pressione",
     "Spandiliquame 2-3 assi con organi interratori (2 ancore)",
     {"Volume Litri", ""}},
    {3, 0, 3, "Atomizzatori bassa tecnologia", "Irroratrici base", {"Volume litri", ""}},
    {3,
     4,
     6,
     "Irroratrici con elettronica",
     "Irroratrici con elettr. e trasporto pneumatico",
     {"Volume Litri", ""}},
    {3, 7, 7, "Irroratrici a tunnel", "Irroratrici a tunnel", {"Volume metricubi", "Nun. ugelli"}},
    {3, 8, 8, "Irroratrici semoventi", "Irroratrici semoventi", {"Volume dmcubi", ""}},
    {3, 9, 9, "Impolveratrici", "Impolveratrici", {"Peso kg", ""}},
    {4, 0, 6, "Imballatrici giganti", "Falciatrici (dischie e tamburo)", {"Peso kg", ""}},
    {4,
     7,
     7,
     "Falciatrici a lama oscillante",
     "Falciatrici a lama oscillante",
     {"Larghezza m", ""}},
    {4, 8, 9, "Falciacondizionatrici", "Voltafieno e ranghinatori", {"Peso kg", ""}},
    {5,
     0,
     0,
     "Carri miscelatori semoventi a coclee verticali",
     "Carri miscelatori semoventi a coclee verticali",
     {"Potenza CV", ""}},
    {5,
     1,
     7,
     "Carri miscelatori semoventi a botte rotante",
     "Carri miscelatori stazionari",
     {"Volume metricubi", ""}},
    {6, 0, 0, "Irrigatori trainati", "Irrigatori trainati", {"Peso kg", ""}},
    {7, 0, 4, "Rimorchi 1 asse", "Trasporto balle e portacingoli", {"Peso kg", ""}},
    {8, 0, 0, "Trinciastocchi", "Trinciastocchi", {"Peso kg", ""}},
    {8, 1, 1, "Bracci decespugliatori", "Bracci decespugliatori", {"Peso kg", "Sbraccio m"}},
}};
inline constexpr Didascalie kDidascalieOperatriciFuoriElenco{"Peso kg", ""};

// Two blanks between the words.
inline constexpr std::array<DidascalieSottotipi, 5> kDidascalieViticoltura{{
    {0,
     0,
     5,
     "Laterale, posteriore-anteriore,tastatore elettroidraulico",
     "Bilaterale, tastatore idraulico",
     {"Peso  kg", ""}},
    {0, 6, 6, "Accessori", "Accessori", {"", ""}},  // no caption
    {1, 0, 2, "Stralciatrici trinciatrici", "Pre-potatrici", {"Peso  kg", ""}},
    {2, 0, 2, "Bilaterali", "Scavallanti", {"Peso  kg", ""}},
    {3, 0, 3, "Bilaterale con reg. eletroniche", "Scavallanti", {"Peso  kg", ""}},
}};
inline constexpr Didascalie kDidascalieViticolturaFuoriElenco{"Peso  kg", ""};

// An option control by its position in the order the window lays them out.
enum class Opzione : std::size_t {
  RadioStandard,
  RadioCVT,
  RadioPowershift,
  radiocabina,
  radionocabina,
  CBReversibile,
  radiogomma,
  radioacciaio,
  radiofissa,
  radioautolivellante,
  radiomais,
  radiofrumento,
  radiogirasole,
  radiosemoventi,
  radiotrainate,
};

constexpr std::size_t indice(Opzione o) {
  return static_cast<std::size_t>(o);
}

// Each option control as the window has always named it, the fixed tag of
// the radio button (0 for the check box) and its caption on screen.
struct VoceOpzione {
  std::string_view nome;
  std::int64_t tag;
  std::string_view didascalia;
};

// In the order of Opzione.
inline constexpr std::array<VoceOpzione, 15> kVociOpzioni{{
    {"RadioStandard", 0, "Standard"},
    {"RadioCVT", 2, "CVT"},
    {"RadioPowershift", 1, "Powershift"},
    {"radiocabina", 0, "Con cabina"},
    {"radionocabina", 1, "Senza cabina"},
    {"CBReversibile", 0, "Posto di guida reversibile"},
    {"radiogomma", 0, "In gomma"},
    {"radioacciaio", 1, "In acciaio"},
    {"radiofissa", 0, "Fissa"},
    {"radioautolivellante", 1, "Autolivellante"},
    {"radiomais", 0, "Mais"},
    {"radiofrumento", 1, "Frumento"},
    {"radiogirasole", 2, "Girasole"},
    {"radiosemoventi", 0, "Semovente"},
    {"radiotrainate", 1, "Trainata"},
}};
static_assert(indice(Opzione::radiotrainate) + 1 == kVociOpzioni.size());

// The option controls that a sub-type enables, in the order they are enabled.
struct OpzioniAbilitate {
  std::array<Opzione, 5> elenco{};
  std::size_t quanti = 0;

  constexpr OpzioniAbilitate() = default;
  template <typename... Altre>
  constexpr OpzioniAbilitate(Opzione prima, Altre... altre)
      : elenco{prima, altre...}, quanti(1 + sizeof...(Altre)) {}

  constexpr std::span<const Opzione> voci() const { return {elenco.data(), quanti}; }
  constexpr bool contiene(Opzione o) const {
    for (const Opzione v : voci())
      if (v == o) return true;
    return false;
  }
};

struct SottotipoSemovente {
  std::int64_t tipo;
  std::int64_t sottotipo;
  std::string_view macchina;
  OpzioniAbilitate abilita;
  std::string_view lblseconda;  // empty: no second value
};

// Category 0; every other pair enables nothing and takes no second value.
inline constexpr std::array<SottotipoSemovente, 9> kSottotipiSemoventiFinestra{{
    {0,
     0,
     "Trattori convenzionali",
     {Opzione::RadioStandard, Opzione::RadioCVT, Opzione::RadioPowershift, Opzione::radiocabina,
      Opzione::radionocabina},
     ""},
    {0,
     1,
     "Trattori specializzati",
     {Opzione::radiocabina, Opzione::radionocabina, Opzione::RadioCVT},
     ""},
    {0,
     2,
     "Trattori isodiametrici",
     {Opzione::RadioStandard, Opzione::RadioCVT, Opzione::CBReversibile, Opzione::radiocabina,
      Opzione::radionocabina},
     ""},
    {0, 3, "Trattori cingolati", {Opzione::radiogomma, Opzione::radioacciaio}, ""},
    {1, 0, "Telescopici", {}, "Peso kg"},
    {2, 0, "Mietitrebbiatrici", {Opzione::radiofissa, Opzione::radioautolivellante}, ""},
    {2, 1, "Testate", {Opzione::radiomais, Opzione::radiofrumento, Opzione::radiogirasole}, ""},
    {3, 0, "Vendemmiatrici", {Opzione::radiosemoventi, Opzione::radiotrainate}, ""},
    {4, 0, "Falciatrinciacaricatrici", {}, ""},
}};

namespace detail {

// The rows of each machine type cover its sub-types one after the other, in
// order and without gaps.
constexpr bool copreSottotipi(std::span<const DidascalieSottotipi> righe,
                              std::span<const Titoli> sottotipi) {
  std::size_t riga = 0;
  for (std::size_t tipo = 0; tipo < sottotipi.size(); ++tipo) {
    std::int64_t prossimo = 0;
    while (riga < righe.size() && righe[riga].tipo == static_cast<std::int64_t>(tipo)) {
      if (righe[riga].primo != prossimo || righe[riga].ultimo < righe[riga].primo) return false;
      prossimo = righe[riga].ultimo + 1;
      ++riga;
    }
    if (prossimo != static_cast<std::int64_t>(sottotipi[tipo].size())) return false;
  }
  return riga == righe.size();
}

constexpr bool copreSottotipi(std::span<const SottotipoSemovente> righe,
                              std::span<const Titoli> sottotipi) {
  std::size_t riga = 0;
  for (std::size_t tipo = 0; tipo < sottotipi.size(); ++tipo)
    for (std::size_t sottotipo = 0; sottotipo < sottotipi[tipo].size(); ++sottotipo, ++riga)
      if (riga >= righe.size() || righe[riga].tipo != static_cast<std::int64_t>(tipo) ||
          righe[riga].sottotipo != static_cast<std::int64_t>(sottotipo))
        return false;
  return riga == righe.size();
}

// Every row names the machines at its indices in the catalogue.
constexpr bool titoliDelCatalogo(std::span<const DidascalieSottotipi> righe,
                                 std::span<const Titoli> sottotipi) {
  for (const DidascalieSottotipi& r : righe) {
    const Titoli titoli = sottotipi[static_cast<std::size_t>(r.tipo)];
    if (titoli[static_cast<std::size_t>(r.primo)] != r.primaMacchina ||
        titoli[static_cast<std::size_t>(r.ultimo)] != r.ultimaMacchina)
      return false;
  }
  return true;
}

constexpr bool titoliDelCatalogo(std::span<const SottotipoSemovente> righe) {
  for (const SottotipoSemovente& r : righe)
    if (kSottotipiSemoventi[static_cast<std::size_t>(r.tipo)]
                           [static_cast<std::size_t>(r.sottotipo)] != r.macchina)
      return false;
  return true;
}

constexpr bool titoliDelCatalogo(std::span<const DidascalieTipo> righe, Titoli tipi) {
  if (righe.size() != tipi.size()) return false;
  for (std::size_t i = 0; i < righe.size(); ++i)
    if (righe[i].macchina != tipi[i]) return false;
  return true;
}

}  // namespace detail

static_assert(detail::copreSottotipi(kDidascalieOperatrici, kSottotipiOperatrici));
static_assert(detail::titoliDelCatalogo(kDidascalieOperatrici, kSottotipiOperatrici));
static_assert(detail::titoliDelCatalogo(kDidascalieViticoltura, kSottotipiViticoltura));
static_assert(detail::titoliDelCatalogo(kSottotipiSemoventiFinestra));
static_assert(detail::titoliDelCatalogo(kDidascalieForestali, kTipiForestali));
static_assert(detail::titoliDelCatalogo(kDidascalieOlive, kTipiOlive));
static_assert(detail::copreSottotipi(kDidascalieViticoltura, kSottotipiViticoltura));
static_assert(detail::copreSottotipi(kSottotipiSemoventiFinestra, kSottotipiSemoventi));

}  // namespace sp::catalogo
