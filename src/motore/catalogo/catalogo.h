// motore/catalogo: the engine's catalogue, its captions and options as data, pure steps.
//
// The machine catalogue: categories, their machine types and, for the first
// three categories, the sub-types of each machine type.
//
// A title's position in its list is the index that the menus report and that
// the price rules dispatch on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace sp::catalogo {

using Titoli = std::span<const std::string_view>;

// Positions are the values of `scelta`, so an entry inserted in the middle renumbers the later
// ones. The three categories with sub-types must stay first, because kSottotipiPerCategoria has
// entries for 0 to 2 only.
inline constexpr std::array<std::string_view, 5> kCategorie{
    "Macchine agricole semoventi", "Macchina operatrici", "Macchine per la viticultura",
    "Macchine forestali", "Macchine raccolta olive"};

// Runs parallel to kSottotipiSemoventi: type 2, "Mietitrebbiatrici", takes its sub-types from
// entry 2 there. The size asserts below compare counts only and would not notice two titles
// swapped here.
inline constexpr std::array<std::string_view, 5> kTipiSemoventi{
    "Trattori", "Telescopici", "Mietitrebbiatrici", "Vendemmiatrici", "Falciatrinciacaricatrici"};

// The position picks both the list in kSottotipiOperatrici and the `tipo` of the caption rows in
// didascalie.h: "Irrigazione" is 6, which leads to a list of one sub-type and to the row {6, 0,
// 0}.
inline constexpr std::array<std::string_view, 9> kTipiOperatrici{"Lavorazione del Terreno",
                                                                 "Semina",
                                                                 "Distribuzione fertilizzanti",
                                                                 "Difesa delle colture",
                                                                 "Fienagione",
                                                                 "Alimentazione stalla",
                                                                 "Irrigazione",
                                                                 "Trasporto",
                                                                 "Altro"};

// Must keep the order of kSottotipiViticoltura; "Cimatrici" at 3 leads to kSottotipiCimatrici.
inline constexpr std::array<std::string_view, 4> kTipiViticoltura{
    "Lavorazione interceppo", "Pre-potatrici", "Spollonatrici", "Cimatrici"};

// Without sub-types the type itself is the machine. kDidascalieForestali repeats these titles in
// the same order and a static_assert there compares them, so a title changed in one place has to
// change in both.
inline constexpr std::array<std::string_view, 5> kTipiForestali{
    "Pinze per tronchi", "Motoseghe professionali", "Decespugliatori e trincia forestali",
    "Cippatrici motore indipendente", "Cippatrici PdP"};

// Tied in the same way to kDidascalieOlive, row by row. The captions alternate between weight and
// power, so the order decides the unit of the value: 2 is in kg, 3 in CV.
inline constexpr std::array<std::string_view, 9> kTipiOlive{"Bacchiatrici elettriche al piombo",
                                                            "Bacchiatrici elettriche al litio",
                                                            "Bacchiatrici pneumatiche",
                                                            "Raccoglitrici semoventi da terra",
                                                            "Raccoglitrici scavallanti trainate",
                                                            "Raccoglitrici scavallanti semoventi",
                                                            "Scuotitrici ad asta",
                                                            "Scuotitrici portate o trainate",
                                                            "Scuotitrici semoventi"};

// Indexed by `scelta`.
inline constexpr std::array<Titoli, 5> kTipiPerCategoria{
    Titoli(kTipiSemoventi), Titoli(kTipiOperatrici), Titoli(kTipiViticoltura),
    Titoli(kTipiForestali), Titoli(kTipiOlive)};

// Sub-types of category 0 "Macchine agricole semoventi", one list per machine type.
inline constexpr std::array<std::string_view, 4> kSottotipiTrattori{
    "Trattori convenzionali", "Trattori specializzati", "Trattori isodiametrici",
    "Trattori cingolati"};
// A type with a single machine still has a list, so that it is reached by a full pair of indices,
// here type 1 and sub-type 0.
inline constexpr std::array<std::string_view, 1> kSottotipiTelescopici{"Telescopici"};
// The position also decides the options: 0 enables the fixed and self-levelling controls, 1 the
// three crop controls.
inline constexpr std::array<std::string_view, 2> kSottotipiMietitrebbiatrici{"Mietitrebbiatrici",
                                                                             "Testate"};
// The title repeats that of its type, so a title alone does not tell the level it belongs to.
inline constexpr std::array<std::string_view, 1> kSottotipiVendemmiatrici{"Vendemmiatrici"};
inline constexpr std::array<std::string_view, 1> kSottotipiFalciatrinciacaricatrici{
    "Falciatrinciacaricatrici"};

// Sub-types of category 1 "Macchina operatrici".
inline constexpr std::array<std::string_view, 13> kSottotipiLavorazioneTerreno{
    "Aratri bassa tecnologia",
    "Aratri alta tecnologia",
    "Aratri trainati e a disco",
    "Erpici rotanti largh. <= 3m",
    "Erpici rotanti largh. > 3m",
    "Erpici a dischi",
    "Erpici a denti",
    "Coltivatori, ripuntatori e dissodatori fino a 11 ancore",
    "Preparatori combinati Italiani",
    "Preparatori combinati Stranieri",
    "Sarchiatrici",
    "Coltivatori a striscie (strip tiller)",
    "Zappatrici"};
// The unit of the first value changes within the list: 0 and 3 are given by width in metres, 1 and
// 2 by weight in kg. Reordering would attach the wrong caption to a machine.
inline constexpr std::array<std::string_view, 4> kSottotipiSemina{"A righe", "Di precisione",
                                                                  "Combinate", "Da sodo"};
// The caption rows split this list into the ranges 0, 1 to 2, 3 to 5 and 6 to 9. An entry added at
// the end makes copreSottotipi fail the build until a row reaches index 10.
inline constexpr std::array<std::string_view, 10> kSottotipiFertilizzanti{
    "Spandiconcime localizzati",
    "Spandiconcime centrifughi regolazione man. mec. idr.",
    "Spandiconcime centrifughi regolazione elettronica",
    "Spandiletame 1 asse",
    "Spandiletame 2-3 assi e tandem",
    "Spandiletame 1 asse motrice",
    "Spandiliquame 1 asse bassa pressione",
    "Spandiliquame 1 asse alta pressione",
    "Spandiliquame 2-3 assi senza organi interratori",
    "Spandiliquame 2-3 assi con organi interratori (2 ancore)"};
// Position 7, "Irroratrici a tunnel", is the only one here with a second value, the number of
// nozzles.
inline constexpr std::array<std::string_view, 10> kSottotipiDifesa{
    "Atomizzatori bassa tecnologia",
    "Atomizzatori alta tecnologia",
    "Atomizzatori alta tecnologia con elettron. e distrib. accurata",
    "Irroratrici base",
    "Irroratrici con elettronica",
    "Irroratrici a trasporto pneumatico",
    "Irroratrici con elettr. e trasporto pneumatico",
    "Irroratrici a tunnel",
    "Irroratrici semoventi",
    "Impolveratrici"};
// Position 7, the oscillating-blade mower, is entered by width in metres; the others go by weight
// in kg.
inline constexpr std::array<std::string_view, 10> kSottotipiFienagione{
    "Imballatrici giganti",
    "Rotoimballatrici",
    "Fasciatrici per rotoballe",
    "Fasciatrici per rotoballe portate",
    "Fasciatrici per rotoballe trainate",
    "Rimorchi autocaricanti",
    "Falciatrici (dischie e tamburo)",
    "Falciatrici a lama oscillante",
    "Falciacondizionatrici",
    "Voltafieno e ranghinatori"};
// Position 0 is entered by power in CV, 1 to 7 by volume in cubic metres.
inline constexpr std::array<std::string_view, 8> kSottotipiStalla{
    "Carri miscelatori semoventi a coclee verticali",
    "Carri miscelatori semoventi a botte rotante",
    "Carri miscelatori semoventi a coclee orizzontali",
    "Carri miscelatori trainati verticali senza desilatore",
    "Carri miscelatori trainati verticali con desilatore",
    "Carri miscelatori trainati orizzontali senza desilatore",
    "Carri miscelatori trainati orizzontali con desilatore",
    "Carri miscelatori stazionari"};
inline constexpr std::array<std::string_view, 1> kSottotipiIrrigazione{"Irrigatori trainati"};
// One caption row covers 0 to 4 and names only the first and last titles, so its check does not
// see a swap among the middle three.
inline constexpr std::array<std::string_view, 5> kSottotipiTrasporto{
    "Rimorchi 1 asse", "Rimorchi 2 assi", "Rimorchi 3 assi", "Rimorchi motrici",
    "Trasporto balle e portacingoli"};
// Both take a weight, but position 1 also takes a second value, the reach in metres.
inline constexpr std::array<std::string_view, 2> kSottotipiAltro{"Trinciastocchi",
                                                                 "Bracci decespugliatori"};

// Sub-types of category 2 "Macchine per la viticultura".
inline constexpr std::array<std::string_view, 7> kSottotipiInterceppo{
    "Laterale, posteriore-anteriore,tastatore elettroidraulico",
    "Laterale, posteriore-anteriore,tastatore idraulico",
    "Laterale, bilaterale,tastatore meccanico",
    "Laterale, ventrale",
    "Bilaterale, tastatore elettroidraulico",
    "Bilaterale, tastatore idraulico",
    "Accessori"};
inline constexpr std::array<std::string_view, 3> kSottotipiPrepotatrici{
    "Stralciatrici trinciatrici", "Stralciatrici", "Pre-potatrici"};
// "Scavallanti" is at 2 here and at 3 in kSottotipiCimatrici: a sub-type title identifies a
// machine only together with its type.
inline constexpr std::array<std::string_view, 3> kSottotipiSpollonatrici{"Bilaterali", "Laterali",
                                                                         "Scavallanti"};
inline constexpr std::array<std::string_view, 4> kSottotipiCimatrici{
    "Bilaterale con reg. eletroniche", "Bilaterale senza reg. eletroniche", "Laterale",
    "Scavallanti"};

// Indexed by `primascelta`, one table per category that has sub-types.
inline constexpr std::array<Titoli, 5> kSottotipiSemoventi{
    Titoli(kSottotipiTrattori), Titoli(kSottotipiTelescopici), Titoli(kSottotipiMietitrebbiatrici),
    Titoli(kSottotipiVendemmiatrici), Titoli(kSottotipiFalciatrinciacaricatrici)};
// The first index is the type and the second the sub-type, so [8][1] is "Bracci decespugliatori".
// The order must follow kTipiOperatrici.
inline constexpr std::array<Titoli, 9> kSottotipiOperatrici{Titoli(kSottotipiLavorazioneTerreno),
                                                            Titoli(kSottotipiSemina),
                                                            Titoli(kSottotipiFertilizzanti),
                                                            Titoli(kSottotipiDifesa),
                                                            Titoli(kSottotipiFienagione),
                                                            Titoli(kSottotipiStalla),
                                                            Titoli(kSottotipiIrrigazione),
                                                            Titoli(kSottotipiTrasporto),
                                                            Titoli(kSottotipiAltro)};
inline constexpr std::array<Titoli, 4> kSottotipiViticoltura{
    Titoli(kSottotipiInterceppo), Titoli(kSottotipiPrepotatrici), Titoli(kSottotipiSpollonatrici),
    Titoli(kSottotipiCimatrici)};

// Indexed by `scelta`; only categories 0 to 2 have sub-types.
inline constexpr std::array<std::span<const Titoli>, 3> kSottotipiPerCategoria{
    std::span<const Titoli>(kSottotipiSemoventi), std::span<const Titoli>(kSottotipiOperatrici),
    std::span<const Titoli>(kSottotipiViticoltura)};

// With equal sizes, a type index that is valid in the type list is valid in the sub-type table
// too. Categories 3 and 4 have no such table and nothing to compare.
static_assert(kTipiPerCategoria[0].size() == kSottotipiSemoventi.size());
static_assert(kTipiPerCategoria[1].size() == kSottotipiOperatrici.size());
static_assert(kTipiPerCategoria[2].size() == kSottotipiViticoltura.size());

// Whether `indice` names an entry of a list of `quanti`: the index is taken as
// unsigned, so a negative one (a menu that shows nothing) never does.
constexpr bool nellElenco(std::int64_t indice, std::size_t quanti) {
  // With five entries 4 passes and 5 does not; -1 becomes 2^64 - 1, beyond the size of the list.
  // An empty list accepts no index.
  return static_cast<std::uint64_t>(indice) < quanti;
}

}  // namespace sp::catalogo
