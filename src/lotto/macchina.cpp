#include "lotto/macchina.h"

#include <utility>

#include "catalogue/opzioni.h"
#include "catalogue/selezione.h"

namespace sp::lotto {
namespace {

constexpr std::size_t kCabina = catalogue::indice(catalogue::Opzione::radiocabina);
constexpr std::size_t kSenzaCabina = catalogue::indice(catalogue::Opzione::radionocabina);

}  // namespace

Macchina::Macchina(const catalogue::Foglia& foglia)
    : foglia_(&foglia), lblprima_(foglia.didascalie.lblprima) {
  stato_ = catalogue::dopoTipo(catalogue::dopoCategoria(StatoScelte{}, foglia.scelta),
                               foglia.primascelta);
  if (foglia.secondascelta >= 0)
    stato_ = catalogue::dopoSottotipo(std::move(stato_), foglia.secondascelta);
  for (const catalogue::Opzione o : foglia.abilita.voci())
    abilitati_[catalogue::indice(o)] = true;
}

bool Macchina::clicca(std::size_t controllo) {
  if (controllo >= abilitati_.size() || !abilitati_[controllo]) return false;
  const catalogue::GruppoOpzioni gruppo = catalogue::kGruppoDellOpzione[controllo];
  std::int64_t tag = catalogue::kVociOpzioni[controllo].tag;
  if (gruppo == catalogue::GruppoOpzioni::reversibile) {
    reversibile_ = !reversibile_;
    tag = reversibile_ ? 1 : 0;
  }
  catalogue::DopoOpzione dopo = catalogue::sceltaOpzione(stato_, gruppo, tag);
  stato_ = std::move(dopo.stato);
  if (!dopo.effetto.lblprima.empty()) lblprima_ = dopo.effetto.lblprima;
  if (dopo.effetto.cabinaAbilitata) {
    abilitati_[kCabina] = *dopo.effetto.cabinaAbilitata;
    abilitati_[kSenzaCabina] = *dopo.effetto.cabinaAbilitata;
  }
  return true;
}

}  // namespace sp::lotto
