// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// A pratica with its machines, as its printout, its CSV and the script's
// answers see it: each machine is the record of its estimate, with what the
// pratica keeps of it (the description, each quote's details, the choice).
// Every view asks these functions, so that they agree on the chosen quote,
// the warnings and whether the pratica can be printed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archivio/stima.h"
#include "finestra/stime.h"
#include "motore/pratica/raffronto.h"

namespace sp {

// Why a pratica's field or printout cannot be had while none is open.
inline constexpr std::string_view kNessunaPratica =
    "Nessuna pratica aperta: crea una pratica o aprine una";

// A machine of a pratica is the record of its estimate, which keeps what the
// pratica keeps of it (`dossier`).
using MacchinaPratica = archivio::Stima;

// The quadro di raffronto of one machine on the pratica's date.
pratica::Raffronto raffrontoDi(const pratica::Pratica& p, const MacchinaPratica& m);

// Every warning of the pratica's machines, as the printout words them, each
// after the machine it is about: "Macchina 2 (Trattori › …): Solo due
// preventivi validi: ne servono tre".
std::vector<std::string> avvisiPratica(const pratica::Pratica& p,
                                       const std::vector<MacchinaPratica>& macchine);

// Why the pratica cannot be printed, naming the machine, or nothing: a
// pratica with no machine, a choice above the lowest without its reason.
std::optional<std::string> praticaNonStampabile(const std::vector<MacchinaPratica>& macchine);

}  // namespace sp
