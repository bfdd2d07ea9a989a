#include "motore/catalogo/opzioni.h"

#include <cstddef>
#include <utility>

#include "motore/catalogo/catalogo.h"
#include "motore/catalogo/gruppi_opzioni.h"

namespace sp::catalogo {
namespace {

// Sets the flag of `tag`, clears the group's other flags and gives the
// caption; false, with nothing changed, when the group has no flag for it.
bool applicaTag(const TagDelGruppo& gruppo, StatoScelte& stato, EffettoOpzione& effetto,
                std::int64_t tag) {
  if (!nellElenco(tag, gruppo.perTag.size())) return false;
  const SceltaOpzione& scelta = gruppo.perTag[static_cast<std::size_t>(tag)];
  if (scelta.flag == nullptr) return false;
  for (const SceltaOpzione& altra : gruppo.perTag)
    if (altra.flag != nullptr) stato.*altra.flag = altra.flag == scelta.flag;
  effetto.lblprima = scelta.lblprima;
  return true;
}

bool trattore(const StatoScelte& stato, std::int64_t sottotipo) {
  return stato.primascelta == 0 && stato.secondascelta == sottotipo;
}
constexpr std::int64_t kConvenzionali = 0;
constexpr std::int64_t kIsodiametrici = 2;

constexpr std::int64_t kTagStandard = 0;
constexpr std::int64_t kTagCVT = 2;

void trasmissione(StatoScelte& stato, EffettoOpzione& effetto, std::int64_t tag) {
  stato.tagtrasmissione = tag;
  if (trattore(stato, kIsodiametrici)) {
    applicaTag(kTrasmissioneSenzaPowershift, stato, effetto, tag);
    return;
  }
  if (!applicaTag(kTrasmissione, stato, effetto, tag)) return;
  if (trattore(stato, kConvenzionali)) {
    // The cab is chosen only with the standard transmission.
    effetto.cabinaAbilitata = tag == kTagStandard;
    return;
  }
  if (tag == kTagCVT) {
    effetto.spegniCabina = true;
    // The flags follow the two buttons turned off, so the CVT price is not
    // taken for a cab one.
    stato.cabina = false;
    stato.nocabina = false;
  }
}

void postoGuida(StatoScelte& stato, EffettoOpzione& effetto, std::int64_t tag) {
  stato.tagpostoguida = tag;
  const bool scelto = applicaTag(kPostoGuida, stato, effetto, tag);
  if (!scelto || trattore(stato, kConvenzionali) || trattore(stato, kIsodiametrici)) return;
  // Elsewhere a driving position rules out the reversible one and CVT.
  stato.reversibile = false;
  effetto.spegniCVT = true;
  stato.cvt = false;
}

// The groups whose choice is its tag's flag and caption alone.
const TagDelGruppo* semplice(GruppoOpzioni gruppo) {
  switch (gruppo) {
    case GruppoOpzioni::cingolatura:
      return &kCingolatura;
    case GruppoOpzioni::mietitrebbia:
      return &kMietitrebbia;
    case GruppoOpzioni::testata:
      return &kTestata;
    case GruppoOpzioni::vendemmiatrici:
      return &kVendemmiatrici;
    default:
      return nullptr;
  }
}
}  // namespace

DopoOpzione sceltaOpzione(const StatoScelte& stato, GruppoOpzioni gruppo, std::int64_t tag) {
  DopoOpzione dopo{stato, {}};
  switch (gruppo) {
    case GruppoOpzioni::trasmissione:
      trasmissione(dopo.stato, dopo.effetto, tag);
      break;
    case GruppoOpzioni::postoGuida:
      postoGuida(dopo.stato, dopo.effetto, tag);
      break;
    case GruppoOpzioni::reversibile:
      dopo.stato.reversibile = tag != 0;
      break;
    default: {
      const TagDelGruppo& g = *semplice(gruppo);
      dopo.stato.*g.campoTag = tag;
      applicaTag(g, dopo.stato, dopo.effetto, tag);
      break;
    }
  }
  return dopo;
}

}  // namespace sp::catalogo
