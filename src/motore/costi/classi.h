// motore/costi: the engine's cost of owning and running a machine, from published parameters.
//
// The published classes as data: the remaining-value coefficients and the
// repair factors of ASABE D497 as Iowa State's "Estimating Farm Machinery
// Costs" (PM 710, A3-29) prints them, and, for every leaf of the catalogue,
// its remaining-value class, its repair class where one was checked against
// the printed tables, and whether it burns diesel of its own.
//
// A leaf whose repair class is `nessuna` has no checked value: the user types
// RF1 and RF2. Tractors take their remaining-value class from their power.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "motore/catalogo/foglie.h"

namespace sp::costi {

// RV% = 100 · (C1 − C2·√n − C3·√h)², n the age in years, h the hours a year.
struct ClasseResiduo {
  std::string_view nome;
  double c1 = 0;
  double c2 = 0;
  double c3 = 0;
};

inline constexpr std::string_view kFonteResiduo =
    "ASABE D497, in Iowa State University, \u00abEstimating Farm Machinery Costs\u00bb "
    "(PM 710, tabelle 1a e 1b)";
inline constexpr std::string_view kFonteRiparazioni =
    "ASABE D497, in Iowa State University, \u00abEstimating Farm Machinery Costs\u00bb "
    "(PM 710, tabella 3)";

enum class Residuo {
  trattrice,  // by power: one of the three rows below
  trattricePiccola,
  trattriceMedia,
  trattriceGrande,
  mietitrebbiatrice,
  aratro,
  lavorazioni,
  seminatrici,
  falciatrici,
  presse,
  andanatrici,
  altre,
};

// Indexed by Residuo; `trattrice` has no coefficients of its own.
inline constexpr std::array<ClasseResiduo, 12> kClassiResiduo{{
    {"trattrice (secondo la potenza)", 0, 0, 0},
    {"trattrice < 80 hp", 0.981, 0.093, 0.0058},
    {"trattrice 80-149 hp", 0.9421, 0.0997, 0.0008},
    {"trattrice \u2265 150 hp", 0.976, 0.119, 0.0019},
    {"mietitrebbiatrice", 1.132, 0.165, 0.0079},
    {"aratro", 0.738, 0.051, 0},
    {"altre lavorazioni del terreno", 0.891, 0.110, 0},
    {"seminatrici, irroratrici", 0.883, 0.078, 0},
    {"falciatrici, trinciatrici", 0.756, 0.067, 0},
    {"presse, rotopresse", 0.852, 0.101, 0},
    {"andanatrici, ranghinatori", 0.791, 0.091, 0},
    {"tutte le altre macchine", 0.943, 0.111, 0},
}};

// The tractors' power classes, in US horsepower: below the first bound the
// small class, below the second the medium one, else the large one.
inline constexpr double kHpTrattricePiccola = 80;
inline constexpr double kHpTrattriceGrande = 150;
// One US horsepower in watts.
inline constexpr double kWattPerHp = 745.7;

// Accumulated repairs, share of the list price = RF1 · (H/1000)^RF2.
struct ClasseRiparazioni {
  std::string_view nome;
  double rf1 = 0;
  double rf2 = 0;
};

enum class Riparazioni {
  nessuna,  // no checked value: the user types RF1 and RF2
  trattrice2rm,
  trattrice4rm,
  aratro,
  erpiceDischi,
  chisel,
  coltivatore,
  seminatrice,
  fresatrice,
  falciatrice,
  irroratrice,
  mietitrebbiatrice,
};

// Indexed by Riparazioni.
inline constexpr std::array<ClasseRiparazioni, 12> kClassiRiparazioni{{
    {"nessun valore verificato", 0, 0},
    {"trattrice a 2 ruote motrici", 0.007, 2.0},
    {"trattrice a 4 ruote motrici", 0.003, 2.0},
    {"aratro a versoio", 0.29, 1.8},
    {"erpice a dischi", 0.18, 1.7},
    {"ripuntatore, chisel", 0.28, 1.4},
    {"coltivatore, erpice", 0.27, 1.4},
    {"seminatrice", 0.32, 2.1},
    {"fresatrice, zappatrice", 0.36, 2.0},
    {"falciatrice a barra", 0.46, 1.7},
    {"irroratrice a barra", 0.41, 1.3},
    {"mietitrebbiatrice semovente", 0.04, 2.1},
}};

constexpr const ClasseResiduo& classe(Residuo r) {
  return kClassiResiduo[static_cast<std::size_t>(r)];
}
constexpr const ClasseRiparazioni& classe(Riparazioni r) {
  return kClassiRiparazioni[static_cast<std::size_t>(r)];
}

// Whether the machine burns diesel of its own: a tractor or a self-propelled
// machine, or one that is so only with its option "Semovente" chosen.
enum class Motore { no, si, seSemovente };

// One leaf's classes; the row names its leaf by type and sub-type, as the
// menus write them.
struct RigaCosti {
  std::string_view tipo;
  std::string_view sottotipo;
  Residuo residuo = Residuo::altre;
  Riparazioni riparazioni = Riparazioni::nessuna;
  Motore motore = Motore::no;
};

namespace detail {
using R = Residuo;
using P = Riparazioni;
using M = Motore;
}  // namespace detail

// Every leaf, in the catalogue's order. Tractors that may have two or four
// driving wheels (the catalogue does not say which) and tracked ones have no
// checked repair class; isodiametric tractors drive all four wheels.
inline constexpr std::array<RigaCosti, catalogo::kNumeroFoglie> kCostiFoglie = [] {
  using namespace detail;
  return std::array<RigaCosti, catalogo::kNumeroFoglie>{{
      // Macchine agricole semoventi
      {"Trattori", "Trattori convenzionali", R::trattrice, P::nessuna, M::si},
      {"Trattori", "Trattori specializzati", R::trattrice, P::nessuna, M::si},
      {"Trattori", "Trattori isodiametrici", R::trattrice, P::trattrice4rm, M::si},
      {"Trattori", "Trattori cingolati", R::trattrice, P::nessuna, M::si},
      {"Telescopici", "Telescopici", R::altre, P::nessuna, M::si},
      {"Mietitrebbiatrici", "Mietitrebbiatrici", R::mietitrebbiatrice, P::mietitrebbiatrice, M::si},
      {"Mietitrebbiatrici", "Testate", R::altre, P::nessuna, M::no},
      {"Vendemmiatrici", "Vendemmiatrici", R::altre, P::nessuna, M::seSemovente},
      {"Falciatrinciacaricatrici", "Falciatrinciacaricatrici", R::falciatrici, P::nessuna, M::si},
      // Macchina operatrici: Lavorazione del Terreno
      {"Lavorazione del Terreno", "Aratri bassa tecnologia", R::aratro, P::aratro},
      {"Lavorazione del Terreno", "Aratri alta tecnologia", R::aratro, P::aratro},
      {"Lavorazione del Terreno", "Aratri trainati e a disco", R::aratro, P::nessuna},
      {"Lavorazione del Terreno", "Erpici rotanti largh. <= 3m", R::lavorazioni, P::nessuna},
      {"Lavorazione del Terreno", "Erpici rotanti largh. > 3m", R::lavorazioni, P::nessuna},
      {"Lavorazione del Terreno", "Erpici a dischi", R::lavorazioni, P::erpiceDischi},
      {"Lavorazione del Terreno", "Erpici a denti", R::lavorazioni, P::coltivatore},
      {"Lavorazione del Terreno", "Coltivatori, ripuntatori e dissodatori fino a 11 ancore",
       R::lavorazioni, P::nessuna},
      {"Lavorazione del Terreno", "Preparatori combinati Italiani", R::lavorazioni, P::nessuna},
      {"Lavorazione del Terreno", "Preparatori combinati Stranieri", R::lavorazioni, P::nessuna},
      {"Lavorazione del Terreno", "Sarchiatrici", R::lavorazioni, P::nessuna},
      {"Lavorazione del Terreno", "Coltivatori a striscie (strip tiller)", R::lavorazioni,
       P::nessuna},
      {"Lavorazione del Terreno", "Zappatrici", R::lavorazioni, P::fresatrice},
      // Semina
      {"Semina", "A righe", R::seminatrici, P::seminatrice},
      {"Semina", "Di precisione", R::seminatrici, P::seminatrice},
      {"Semina", "Combinate", R::seminatrici, P::nessuna},
      {"Semina", "Da sodo", R::seminatrici, P::nessuna},
      // Distribuzione fertilizzanti
      {"Distribuzione fertilizzanti", "Spandiconcime localizzati"},
      {"Distribuzione fertilizzanti", "Spandiconcime centrifughi regolazione man. mec. idr."},
      {"Distribuzione fertilizzanti", "Spandiconcime centrifughi regolazione elettronica"},
      {"Distribuzione fertilizzanti", "Spandiletame 1 asse"},
      {"Distribuzione fertilizzanti", "Spandiletame 2-3 assi e tandem"},
      {"Distribuzione fertilizzanti", "Spandiletame 1 asse motrice"},
      {"Distribuzione fertilizzanti", "Spandiliquame 1 asse bassa pressione"},
      {"Distribuzione fertilizzanti", "Spandiliquame 1 asse alta pressione"},
      {"Distribuzione fertilizzanti", "Spandiliquame 2-3 assi senza organi interratori"},
      {"Distribuzione fertilizzanti", "Spandiliquame 2-3 assi con organi interratori (2 ancore)"},
      // Difesa delle colture
      {"Difesa delle colture", "Atomizzatori bassa tecnologia", R::seminatrici},
      {"Difesa delle colture", "Atomizzatori alta tecnologia", R::seminatrici},
      {"Difesa delle colture", "Atomizzatori alta tecnologia con elettron. e distrib. accurata",
       R::seminatrici},
      {"Difesa delle colture", "Irroratrici base", R::seminatrici, P::irroratrice},
      {"Difesa delle colture", "Irroratrici con elettronica", R::seminatrici, P::irroratrice},
      {"Difesa delle colture", "Irroratrici a trasporto pneumatico", R::seminatrici},
      {"Difesa delle colture", "Irroratrici con elettr. e trasporto pneumatico", R::seminatrici},
      {"Difesa delle colture", "Irroratrici a tunnel", R::seminatrici},
      {"Difesa delle colture", "Irroratrici semoventi", R::seminatrici, P::nessuna, M::si},
      {"Difesa delle colture", "Impolveratrici"},
      // Fienagione
      {"Fienagione", "Imballatrici giganti", R::presse},
      {"Fienagione", "Rotoimballatrici", R::presse},
      {"Fienagione", "Fasciatrici per rotoballe"},
      {"Fienagione", "Fasciatrici per rotoballe portate"},
      {"Fienagione", "Fasciatrici per rotoballe trainate"},
      {"Fienagione", "Rimorchi autocaricanti"},
      {"Fienagione", "Falciatrici (dischie e tamburo)", R::falciatrici},
      {"Fienagione", "Falciatrici a lama oscillante", R::falciatrici, P::falciatrice},
      {"Fienagione", "Falciacondizionatrici", R::falciatrici},
      {"Fienagione", "Voltafieno e ranghinatori", R::andanatrici},
      // Alimentazione stalla
      {"Alimentazione stalla", "Carri miscelatori semoventi a coclee verticali", R::altre,
       P::nessuna, M::si},
      {"Alimentazione stalla", "Carri miscelatori semoventi a botte rotante", R::altre, P::nessuna,
       M::si},
      {"Alimentazione stalla", "Carri miscelatori semoventi a coclee orizzontali", R::altre,
       P::nessuna, M::si},
      {"Alimentazione stalla", "Carri miscelatori trainati verticali senza desilatore"},
      {"Alimentazione stalla", "Carri miscelatori trainati verticali con desilatore"},
      {"Alimentazione stalla", "Carri miscelatori trainati orizzontali senza desilatore"},
      {"Alimentazione stalla", "Carri miscelatori trainati orizzontali con desilatore"},
      {"Alimentazione stalla", "Carri miscelatori stazionari"},
      // Irrigazione, Trasporto, Altro
      {"Irrigazione", "Irrigatori trainati"},
      {"Trasporto", "Rimorchi 1 asse"},
      {"Trasporto", "Rimorchi 2 assi"},
      {"Trasporto", "Rimorchi 3 assi"},
      {"Trasporto", "Rimorchi motrici"},
      {"Trasporto", "Trasporto balle e portacingoli"},
      {"Altro", "Trinciastocchi", R::falciatrici},
      {"Altro", "Bracci decespugliatori"},
      // Macchine per la viticultura
      {"Lavorazione interceppo", "Laterale, posteriore-anteriore,tastatore elettroidraulico"},
      {"Lavorazione interceppo", "Laterale, posteriore-anteriore,tastatore idraulico"},
      {"Lavorazione interceppo", "Laterale, bilaterale,tastatore meccanico"},
      {"Lavorazione interceppo", "Laterale, ventrale"},
      {"Lavorazione interceppo", "Bilaterale, tastatore elettroidraulico"},
      {"Lavorazione interceppo", "Bilaterale, tastatore idraulico"},
      {"Lavorazione interceppo", "Accessori"},
      {"Pre-potatrici", "Stralciatrici trinciatrici"},
      {"Pre-potatrici", "Stralciatrici"},
      {"Pre-potatrici", "Pre-potatrici"},
      {"Spollonatrici", "Bilaterali"},
      {"Spollonatrici", "Laterali"},
      {"Spollonatrici", "Scavallanti"},
      {"Cimatrici", "Bilaterale con reg. eletroniche"},
      {"Cimatrici", "Bilaterale senza reg. eletroniche"},
      {"Cimatrici", "Laterale"},
      {"Cimatrici", "Scavallanti"},
      // Macchine forestali
      {"Pinze per tronchi", ""},
      {"Motoseghe professionali", ""},
      {"Decespugliatori e trincia forestali", ""},
      {"Cippatrici motore indipendente", ""},
      {"Cippatrici PdP", ""},
      // Macchine raccolta olive
      {"Bacchiatrici elettriche al piombo", ""},
      {"Bacchiatrici elettriche al litio", ""},
      {"Bacchiatrici pneumatiche", ""},
      {"Raccoglitrici semoventi da terra", "", R::altre, P::nessuna, M::si},
      {"Raccoglitrici scavallanti trainate", ""},
      {"Raccoglitrici scavallanti semoventi", "", R::altre, P::nessuna, M::si},
      {"Scuotitrici ad asta", ""},
      {"Scuotitrici portate o trainate", ""},
      {"Scuotitrici semoventi", "", R::altre, P::nessuna, M::si},
  }};
}();

namespace detail {
// Each row names the leaf at its place in the catalogue.
constexpr bool righeDelCatalogo() {
  for (std::size_t i = 0; i < catalogo::kNumeroFoglie; ++i)
    if (kCostiFoglie[i].tipo != catalogo::kFoglie[i].tipo ||
        kCostiFoglie[i].sottotipo != catalogo::kFoglie[i].sottotipo)
      return false;
  return true;
}
}  // namespace detail
static_assert(detail::righeDelCatalogo());

// The row of a leaf of catalogo::kFoglie.
const RigaCosti& rigaDi(const catalogo::Foglia& foglia);

}  // namespace sp::costi
