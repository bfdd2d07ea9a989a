/*
 * Keeps the choices for one machine and replays option clicks on them. The constructor applies
 * category, type and sub-type in that order, then enables the leaf's options. Each click starts
 * from the record the previous one left, so the order of clicks matters.
 */
#include "lotto/macchina.h"

#include <utility>

#include "motore/catalogo/opzioni.h"
#include "motore/catalogo/selezione.h"

namespace sp::lotto {
namespace {

constexpr std::size_t kCabina = catalogo::indice(catalogo::Opzione::radiocabina);
constexpr std::size_t kSenzaCabina = catalogo::indice(catalogo::Opzione::radionocabina);

}  // namespace

Macchina::Macchina(const catalogo::Foglia& foglia)
    : foglia_(&foglia), lblprima_(foglia.didascalie.lblprima) {
  stato_ =
      catalogo::dopoTipo(catalogo::dopoCategoria(StatoScelte{}, foglia.scelta), foglia.primascelta);
  // A negative index marks a leaf with no sub-type, so that step is skipped.
  if (foglia.secondascelta >= 0)
    stato_ = catalogo::dopoSottotipo(std::move(stato_), foglia.secondascelta);
  for (const catalogo::Opzione o : foglia.abilita.voci())
    abilitati_[catalogo::indice(o)] = true;
}

bool Macchina::clicca(std::size_t controllo) {
  if (controllo >= abilitati_.size() || !abilitati_[controllo]) return false;
  const catalogo::GruppoOpzioni gruppo = catalogo::kGruppoDellOpzione[controllo];
  std::int64_t tag = catalogo::kVociOpzioni[controllo].tag;
  // The check box sends its new state, 1 or 0, in place of the table's tag.
  if (gruppo == catalogo::GruppoOpzioni::reversibile) {
    reversibile_ = !reversibile_;
    tag = reversibile_ ? 1 : 0;
  }
  catalogo::DopoOpzione dopo = catalogo::sceltaOpzione(stato_, gruppo, tag);
  stato_ = std::move(dopo.stato);
  if (!dopo.effetto.lblprima.empty()) lblprima_ = dopo.effetto.lblprima;
  // Unset means the click leaves both cab controls as they were.
  if (dopo.effetto.cabinaAbilitata) {
    abilitati_[kCabina] = *dopo.effetto.cabinaAbilitata;
    abilitati_[kSenzaCabina] = *dopo.effetto.cabinaAbilitata;
  }
  return true;
}

}  // namespace sp::lotto
