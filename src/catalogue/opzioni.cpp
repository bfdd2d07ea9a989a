#include "catalogue/opzioni.h"

#include <cstddef>

#include "catalogue/catalogo.h"
#include "catalogue/gruppi_opzioni.h"
#include "ui/riga_risultato.h"

namespace sp::catalogue {
namespace {

std::int64_t memorizzaTag(const GruppoOpzioni& gruppo, StatoScelte& stato,
                          const ui::Button& sender) {
  return stato.*gruppo.campoTag = sender.tag();
}

// Sets the flag of `tag`, clears the group's other flags and gives the
// caption; false, with nothing changed, when the group has no flag for it.
bool applicaTag(const GruppoOpzioni& gruppo, const ui::Outlets& o, StatoScelte& stato,
                std::int64_t tag) {
  if (!nellElenco(tag, gruppo.perTag.size())) return false;
  const SceltaOpzione& scelta = gruppo.perTag[static_cast<std::size_t>(tag)];
  if (scelta.flag == nullptr) return false;
  for (const SceltaOpzione& altra : gruppo.perTag)
    if (altra.flag != nullptr) stato.*altra.flag = altra.flag == scelta.flag;
  if (!scelta.lblprima.empty()) o.lblprima->setStringValue(scelta.lblprima);
  return true;
}

void scegliNelGruppo(const GruppoOpzioni& gruppo, const ui::Outlets& o, StatoScelte& stato,
                     const ui::Button& sender) {
  applicaTag(gruppo, o, stato, memorizzaTag(gruppo, stato, sender));
}

// An option changes the machine priced: the old amount does not stay beside it.
void azzeraRiga(const ui::Outlets& o) {
  o.prnquotaro->setStringValue(ui::kRigaAzzerata);
}

bool trattore(const StatoScelte& stato, std::int64_t sottotipo) {
  return stato.primascelta == 0 && stato.secondascelta == sottotipo;
}
constexpr std::int64_t kConvenzionali = 0;
constexpr std::int64_t kIsodiametrici = 2;

constexpr std::int64_t kTagStandard = 0;
constexpr std::int64_t kTagCVT = 2;

}  // namespace

void cmdsceltatrasmissioni(const ui::Outlets& o, StatoScelte& stato, const ui::Button& sender) {
  azzeraRiga(o);
  const std::int64_t tag = memorizzaTag(kTrasmissione, stato, sender);
  if (trattore(stato, kIsodiametrici)) {
    applicaTag(kTrasmissioneSenzaPowershift, o, stato, tag);
    return;
  }
  if (!applicaTag(kTrasmissione, o, stato, tag)) return;
  if (trattore(stato, kConvenzionali)) {
    // The cab is chosen only with the standard transmission.
    const bool cabinaSceglibile = tag == kTagStandard;
    o.radiocabina->setEnabled(cabinaSceglibile);
    o.radionocabina->setEnabled(cabinaSceglibile);
    return;
  }
  if (tag == kTagCVT) {
    o.radiocabina->setState(0);
    o.radionocabina->setState(0);
    // The flags follow the two buttons just turned off, so the CVT price is
    // not taken for a cab one.
    stato.cabina = false;
    stato.nocabina = false;
  }
}

void cmdsceltapostoguida(const ui::Outlets& o, StatoScelte& stato, const ui::Button& sender) {
  azzeraRiga(o);
  const bool scelto = applicaTag(kPostoGuida, o, stato, memorizzaTag(kPostoGuida, stato, sender));
  if (!scelto || trattore(stato, kConvenzionali) || trattore(stato, kIsodiametrici)) return;
  // Elsewhere a driving position rules out the reversible one and CVT.
  stato.reversibile = false;
  o.RadioCVT->setState(0);
  stato.cvt = false;
}

void cmbsceltarevesibile(const ui::Outlets& o, StatoScelte& stato, const ui::Button&) {
  azzeraRiga(o);
  stato.reversibile = o.CBReversibile->state() != 0;
}

void cmdsceltacingolatura(const ui::Outlets& o, StatoScelte& stato, const ui::Button& sender) {
  azzeraRiga(o);
  scegliNelGruppo(kCingolatura, o, stato, sender);
}

void cmdsceltamietitrebbia(const ui::Outlets& o, StatoScelte& stato, const ui::Button& sender) {
  azzeraRiga(o);
  scegliNelGruppo(kMietitrebbia, o, stato, sender);
}

void cmdsceltatestata(const ui::Outlets& o, StatoScelte& stato, const ui::Button& sender) {
  azzeraRiga(o);
  scegliNelGruppo(kTestata, o, stato, sender);
}

void cmdvendemmiatrici(const ui::Outlets& o, StatoScelte& stato, const ui::Button& sender) {
  azzeraRiga(o);
  scegliNelGruppo(kVendemmiatrici, o, stato, sender);
}

}  // namespace sp::catalogue
