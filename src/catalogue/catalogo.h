// The machine catalogue: categories and their machine types.
//
// A title's position in its list is the index that the menus report and that
// the price rules dispatch on.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace sp::catalogue {

using Titoli = std::span<const std::string_view>;

// Runs parallel to kTipiPerCategoria: "Macchine forestali", at 3, owns the types of row 3 there.
// No check here ties the two orders, so a title moves only together with its row.
inline constexpr std::array<std::string_view, 5> kCategorie{
    "Macchine agricole semoventi", "Macchina operatrici", "Macchine per la viticultura",
    "Macchine forestali", "Macchine raccolta olive"};

// Position 0 is what the option handlers test as `primascelta == 0`, and each position is the
// `tipo` of rows in kSottotipiSemoventiFinestra. Moving "Trattori" would hand the tractor rules to
// another machine.
inline constexpr std::array<std::string_view, 5> kTipiSemoventi{
    "Trattori", "Telescopici", "Mietitrebbiatrici", "Vendemmiatrici", "Falciatrinciacaricatrici"};

// Each position is the `tipo` of rows in kDidascalieOperatrici: "Irrigazione", at 6, gets its
// caption from {6, 0, 0}. A title removed without lowering the written size still compiles and
// leaves an empty one at the end.
inline constexpr std::array<std::string_view, 9> kTipiOperatrici{"Lavorazione del Terreno",
                                                                 "Semina",
                                                                 "Distribuzione fertilizzanti",
                                                                 "Difesa delle colture",
                                                                 "Fienagione",
                                                                 "Alimentazione stalla",
                                                                 "Irrigazione",
                                                                 "Trasporto",
                                                                 "Altro"};

// Positions are the `tipo` of rows in kDidascalieViticoltura, so a new order here needs the same
// order there.
inline constexpr std::array<std::string_view, 4> kTipiViticoltura{
    "Lavorazione interceppo", "Pre-potatrici", "Spollonatrici", "Cimatrici"};

// kDidascalieForestali is read by the same position. Its static_assert compares sizes only: two
// swapped titles compile and exchange captions.
inline constexpr std::array<std::string_view, 5> kTipiForestali{
    "Pinze per tronchi", "Motoseghe professionali", "Decespugliatori e trincia forestali",
    "Cippatrici motore indipendente", "Cippatrici PdP"};

// Paired by position with kDidascalieOlive: swapping titles 2 and 3 would ask the pneumatic
// machine for CV instead of kg.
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

}  // namespace sp::catalogue
