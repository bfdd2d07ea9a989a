// motore/stato: the engine's record of what the user has chosen.
//
// StatoScelte: what the user has chosen so far, shared by every handler.
//
// The selection and option handlers write it, the calculation reads it. The
// flags, not the option controls' chosen states, are what the price rules see;
// the two can differ. There is one instance for the life of the process (the
// entry point owns it); tests start from a fresh one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sp {

struct StatoScelte {
  std::int64_t scelta = 0;
  std::int64_t primascelta = 0;
  std::int64_t secondascelta = 0;

  // Last tag pressed in each radio group; never cleared.
  std::int64_t tagtrasmissione = 0;
  std::int64_t tagpostoguida = 0;
  std::int64_t tagcingolatura = 0;
  std::int64_t tagmietitrebbia = 0;
  std::int64_t tagtestata = 0;
  std::int64_t tagvendemmiatrici = 0;

  // The 15 option flags, in the order of the option controls.
  bool standard = false;
  bool cvt = false;
  bool powershift = false;
  bool cabina = false;
  bool nocabina = false;
  bool reversibile = false;
  bool gomma = false;
  bool acciaio = false;
  bool fissa = false;
  bool autolivellante = false;
  bool mais = false;
  bool frumento = false;
  bool girasole = false;
  bool semoventi = false;
  bool trainate = false;

  double prezzo = 0;
  std::string prezzostampa;

  // Clearing the options: all 15 flags false; tags, indices and price stay.
  void azzeraOpzioni();
};

// Stored in `scelta` or `primascelta` when a menu reports an index for which
// there is no list; no menu has that many items, so it never names a machine.
inline constexpr std::int64_t kSenzaLista = 121;

template <typename T>
struct CampoStato {
  std::string_view nome;
  T StatoScelte::*membro;
};

inline constexpr std::array<CampoStato<std::int64_t>, 9> kCampiInteri{{
    {"scelta", &StatoScelte::scelta},
    {"primascelta", &StatoScelte::primascelta},
    {"secondascelta", &StatoScelte::secondascelta},
    {"tagtrasmissione", &StatoScelte::tagtrasmissione},
    {"tagpostoguida", &StatoScelte::tagpostoguida},
    {"tagcingolatura", &StatoScelte::tagcingolatura},
    {"tagmietitrebbia", &StatoScelte::tagmietitrebbia},
    {"tagtestata", &StatoScelte::tagtestata},
    {"tagvendemmiatrici", &StatoScelte::tagvendemmiatrici},
}};

// In the order of the option controls they stand for.
inline constexpr std::array<CampoStato<bool>, 15> kOpzioni{{
    {"standard", &StatoScelte::standard},
    {"cvt", &StatoScelte::cvt},
    {"powershift", &StatoScelte::powershift},
    {"cabina", &StatoScelte::cabina},
    {"nocabina", &StatoScelte::nocabina},
    {"reversibile", &StatoScelte::reversibile},
    {"gomma", &StatoScelte::gomma},
    {"acciaio", &StatoScelte::acciaio},
    {"fissa", &StatoScelte::fissa},
    {"autolivellante", &StatoScelte::autolivellante},
    {"mais", &StatoScelte::mais},
    {"frumento", &StatoScelte::frumento},
    {"girasole", &StatoScelte::girasole},
    {"semoventi", &StatoScelte::semoventi},
    {"trainate", &StatoScelte::trainate},
}};

}  // namespace sp
