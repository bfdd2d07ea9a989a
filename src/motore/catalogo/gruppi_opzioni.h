// motore/catalogo: the engine's catalogue, its captions and options as data, pure steps.
//
// The seven option groups as data: where each stores the tag of the button
// pressed and, by tag, the flag that the tag sets and the caption it gives the
// first value.
//
// A tag sets its flag and clears the other flags of its group; a tag without a
// flag is stored and changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "motore/stato/stato_scelte.h"

namespace sp::catalogo {

struct SceltaOpzione {
  constexpr SceltaOpzione(bool StatoScelte::*f = nullptr, std::string_view didascalia = {})
      : flag(f), lblprima(didascalia) {}

  bool StatoScelte::*flag;    // null: the tag sets no flag
  std::string_view lblprima;  // empty: the caption stays as it is
};

struct TagDelGruppo {
  std::int64_t StatoScelte::*campoTag;
  std::array<SceltaOpzione, 3> perTag;  // by tag 0, 1, 2
};

inline constexpr TagDelGruppo kTrasmissione{
    &StatoScelte::tagtrasmissione,
    {{{&StatoScelte::standard}, {&StatoScelte::powershift}, {&StatoScelte::cvt}}}};
// "Trattori isodiametrici" offers no powershift, and its flag is left alone.
inline constexpr TagDelGruppo kTrasmissioneSenzaPowershift{
    &StatoScelte::tagtrasmissione, {{{&StatoScelte::standard}, {}, {&StatoScelte::cvt}}}};
inline constexpr TagDelGruppo kPostoGuida{&StatoScelte::tagpostoguida,
                                          {{{&StatoScelte::cabina}, {&StatoScelte::nocabina}, {}}}};
inline constexpr TagDelGruppo kCingolatura{&StatoScelte::tagcingolatura,
                                           {{{&StatoScelte::gomma}, {&StatoScelte::acciaio}, {}}}};
inline constexpr TagDelGruppo kMietitrebbia{
    &StatoScelte::tagmietitrebbia,
    {{{&StatoScelte::fissa, "Potenza CV"}, {&StatoScelte::autolivellante, "Peso CV"}, {}}}};
inline constexpr TagDelGruppo kTestata{&StatoScelte::tagtestata,
                                       {{{&StatoScelte::mais, "Numero file"},
                                         {&StatoScelte::frumento, "Larghezza m"},
                                         {&StatoScelte::girasole, "Peso kg"}}}};
inline constexpr TagDelGruppo kVendemmiatrici{
    &StatoScelte::tagvendemmiatrici,
    {{{&StatoScelte::semoventi, "Potenza CV"}, {&StatoScelte::trainate, "Peso Kg"}, {}}}};

}  // namespace sp::catalogo
