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

#include "catalogue/catalogo.h"
#include "ui/outlets.h"

namespace sp::catalogue {

struct Didascalie {
  std::string_view lblprima;
  std::string_view lblseconda;  // empty: the machine takes no second value
};

// Categories 3 and 4, indexed by `primascelta`.
inline constexpr std::array<Didascalie, 5> kDidascalieForestali{{
    {"Massima apertura mm", ""},                        // Pinze per tronchi
    {"Potenza kW", ""},                                 // Motoseghe professionali
    {"Potenza kg", ""},                                 // Decespugliatori e trincia forestali
    {"Potenza kg", "Diametro massimo triturabile mm"},  // Cippatrici motore indipendente
    {"Potenza kg", "Diametro massimo triturabile mm"},  // Cippatrici PdP
}};
inline constexpr std::array<Didascalie, 9> kDidascalieOlive{{
    {"Potenza kWe", ""},  // Bacchiatrici elettriche al piombo
    {"Potenza kWe", ""},  // Bacchiatrici elettriche al litio
    {"Peso kg", ""},      // Bacchiatrici pneumatiche
    {"Potenza CV", ""},   // Raccoglitrici semoventi da terra
    {"Peso kg", ""},      // Raccoglitrici scavallanti trainate
    {"Potenza CV", ""},   // Raccoglitrici scavallanti semoventi
    {"Peso kg", ""},      // Scuotitrici ad asta
    {"Peso kg", ""},      // Scuotitrici portate o trainate
    {"Potenza CV", ""},   // Scuotitrici semoventi
}};
inline constexpr Didascalie kDidascalieTipoFuoriElenco{"Peso kg", ""};

static_assert(kDidascalieForestali.size() == kTipiForestali.size());
static_assert(kDidascalieOlive.size() == kTipiOlive.size());

// Every sub-type first shows this caption; categories 1 and 2 then replace it.
inline constexpr std::string_view kDidascaliaSottotipo = "Potenza CV";

// Sub-types `primo` to `ultimo` of machine type `tipo`.
struct DidascalieSottotipi {
  std::int64_t tipo;
  std::int64_t primo;
  std::int64_t ultimo;
  Didascalie didascalie;
};

inline constexpr std::array<DidascalieSottotipi, 22> kDidascalieOperatrici{{
    {0, 0, 12, {"Peso kg", ""}},     // Lavorazione del Terreno
    {1, 0, 0, {"Larghezza m", ""}},  // Semina: A righe
    {1, 1, 2, {"Peso kg", ""}},
    {1, 3, 3, {"Larghezza m", ""}},    //   Da sodo
    {2, 0, 0, {"Volume dmcubi", ""}},  // Distribuzione fertilizzanti
    {2, 1, 2, {"Volume mcubi o litri", ""}},
    {2, 3, 5, {"Volume metricubi", ""}},
    {2, 6, 9, {"Volume Litri", ""}},
    {3, 0, 3, {"Volume litri", ""}},  // Difesa delle colture
    {3, 4, 6, {"Volume Litri", ""}},
    {3, 7, 7, {"Volume metricubi", "Nun. ugelli"}},  // Irroratrici a tunnel
    {3, 8, 8, {"Volume dmcubi", ""}},
    {3, 9, 9, {"Peso kg", ""}},
    {4, 0, 6, {"Peso kg", ""}},      // Fienagione
    {4, 7, 7, {"Larghezza m", ""}},  //   Falciatrici a lama oscillante
    {4, 8, 9, {"Peso kg", ""}},
    {5, 0, 0, {"Potenza CV", ""}},  // Alimentazione stalla
    {5, 1, 7, {"Volume metricubi", ""}},
    {6, 0, 0, {"Peso kg", ""}},            // Irrigazione
    {7, 0, 4, {"Peso kg", ""}},            // Trasporto
    {8, 0, 0, {"Peso kg", ""}},            // Altro
    {8, 1, 1, {"Peso kg", "Sbraccio m"}},  //   Bracci decespugliatori
}};
inline constexpr Didascalie kDidascalieOperatriciFuoriElenco{"Peso kg", ""};

// Two blanks between the words.
inline constexpr std::array<DidascalieSottotipi, 5> kDidascalieViticoltura{{
    {0, 0, 5, {"Peso  kg", ""}},  // Lavorazione interceppo
    {0, 6, 6, {"", ""}},          //   Accessori: no caption
    {1, 0, 2, {"Peso  kg", ""}},  // Pre-potatrici
    {2, 0, 2, {"Peso  kg", ""}},  // Spollonatrici
    {3, 0, 3, {"Peso  kg", ""}},  // Cimatrici
}};
inline constexpr Didascalie kDidascalieViticolturaFuoriElenco{"Peso  kg", ""};

// An option control by its position in the outlet order (ui::kOutletOpzioni).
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
static_assert(indice(Opzione::radiotrainate) + 1 == ui::kOutletOpzioni.size());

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
  OpzioniAbilitate abilita;
  std::string_view lblseconda;  // empty: no second value
};

// Category 0; every other pair enables nothing and takes no second value.
inline constexpr std::array<SottotipoSemovente, 9> kSottotipiSemoventiFinestra{{
    // Trattori convenzionali
    {0,
     0,
     {Opzione::RadioStandard, Opzione::RadioCVT, Opzione::RadioPowershift, Opzione::radiocabina,
      Opzione::radionocabina},
     ""},
    // Trattori specializzati
    {0, 1, {Opzione::radiocabina, Opzione::radionocabina, Opzione::RadioCVT}, ""},
    // Trattori isodiametrici
    {0,
     2,
     {Opzione::RadioStandard, Opzione::RadioCVT, Opzione::CBReversibile, Opzione::radiocabina,
      Opzione::radionocabina},
     ""},
    // Trattori cingolati
    {0, 3, {Opzione::radiogomma, Opzione::radioacciaio}, ""},
    // Telescopici
    {1, 0, {}, "Peso kg"},
    // Mietitrebbiatrici
    {2, 0, {Opzione::radiofissa, Opzione::radioautolivellante}, ""},
    // Testate
    {2, 1, {Opzione::radiomais, Opzione::radiofrumento, Opzione::radiogirasole}, ""},
    // Vendemmiatrici
    {3, 0, {Opzione::radiosemoventi, Opzione::radiotrainate}, ""},
    // Falciatrinciacaricatrici
    {4, 0, {}, ""},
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

}  // namespace detail

static_assert(detail::copreSottotipi(kDidascalieOperatrici, kSottotipiOperatrici));
static_assert(detail::copreSottotipi(kDidascalieViticoltura, kSottotipiViticoltura));
static_assert(detail::copreSottotipi(kSottotipiSemoventiFinestra, kSottotipiSemoventi));

}  // namespace sp::catalogue
