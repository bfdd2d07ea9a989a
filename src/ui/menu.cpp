/*
 * Keeps the window in step with its three chained pop-ups: category, type and sub-type. Each
 * handler has the catalogue compute the next StatoScelte from the chosen index, resets the
 * controls that depended on the old choice, then fills the next pop-up or sets captions from the
 * catalogue tables. Resets come before the table lookups, so an early return still leaves options
 * off and the second value hidden. Categories 3 and 4 end at the type; 0, 1 and 2 go on to a
 * sub-type.
 */
#include "ui/menu.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "catalogue/catalogo.h"
#include "catalogue/didascalie.h"
#include "catalogue/selezione.h"
#include "ui/riga_risultato.h"

namespace sp::ui {
namespace {

void spegniOpzioni(const Outlets& o) {
  for (Button* opzione : o.opzioni())
    opzione->setState(0);
}

// A new selection leaves no option operable and no second value; the record
// clears the options' flags itself.
void chiudiOpzioni(const Outlets& o) {
  for (Button* opzione : o.opzioni())
    opzione->setEnabled(false);
  o.lblseconda->setHidden(true);
  o.txtseconda->setHidden(true);
  // A hidden field is never read with a text the user cannot see.
  o.txtseconda->setStringValue("");
}

// A sub-type that takes a second value shows it under its caption.
void mostraSecondoValore(const Outlets& o, std::string_view didascalia) {
  o.lblseconda->setHidden(false);
  o.lblseconda->setStringValue(didascalia);
  o.txtseconda->setHidden(false);
}

// An index outside the list gets the fallback captions instead of reading past the table, so
// callers need not check the type first.
const catalogue::Didascalie& didascalieTipo(std::span<const catalogue::DidascalieTipo> elenco,
                                            std::int64_t tipo) {
  return catalogue::nellElenco(tipo, elenco.size())
             ? elenco[static_cast<std::size_t>(tipo)].didascalie
             : catalogue::kDidascalieTipoFuoriElenco;
}

// Scans the rows in order and the first match wins; both bounds are inclusive, so a row with primo
// 2 and ultimo 4 covers sub-types 2, 3 and 4. The result refers to a table row or to fuoriElenco
// itself, so both must outlive its use.
const catalogue::Didascalie& didascalieSottotipo(
    std::span<const catalogue::DidascalieSottotipi> righe, const catalogue::Didascalie& fuoriElenco,
    std::int64_t tipo, std::int64_t sottotipo) {
  for (const catalogue::DidascalieSottotipi& riga : righe)
    if (riga.tipo == tipo && riga.primo <= sottotipo && sottotipo <= riga.ultimo)
      return riga.didascalie;
  return fuoriElenco;
}

// Null means the pair has no row; cmdsecondascelta then enables no option and shows no second
// value.
const catalogue::SottotipoSemovente* sottotipoSemovente(std::int64_t tipo, std::int64_t sottotipo) {
  for (const catalogue::SottotipoSemovente& riga : catalogue::kSottotipiSemoventiFinestra)
    if (riga.tipo == tipo && riga.sottotipo == sottotipo) return &riga;
  return nullptr;
}

}  // namespace

void cmdscelta(const Outlets& o, StatoScelte& stato, const PopUp& sender) {
  stato = catalogue::dopoCategoria(std::move(stato), sender.indexOfSelectedItem());
  o.popprimascelta->setEnabled(true);
  o.popsecondascelta->removeAllItems();
  spegniOpzioni(o);
  o.popsecondascelta->setEnabled(false);
  chiudiOpzioni(o);
  o.txtprima->setStringValue("");
  o.prnquotaro->setStringValue(kRigaAzzerata);
  // Without a list the type pop-up keeps its former items. Any other value indexes
  // kTipiPerCategoria directly, so dopoCategoria must yield kSenzaLista or a valid row.
  if (stato.scelta == kSenzaLista) return;
  o.popprimascelta->removeAllItems();
  o.popprimascelta->addItemsWithTitles(
      catalogue::kTipiPerCategoria[static_cast<std::size_t>(stato.scelta)]);
}

void cmdprimascelta(const Outlets& o, StatoScelte& stato, const PopUp& sender) {
  spegniOpzioni(o);
  stato = catalogue::dopoTipo(std::move(stato), sender.indexOfSelectedItem());
  // Enabled for every category first; the branch for 3 and 4 turns it off again, having no
  // sub-types to offer.
  o.popsecondascelta->setEnabled(true);
  chiudiOpzioni(o);
  o.txtprima->setStringValue("");
  o.prnquotaro->setStringValue(kRigaAzzerata);

  switch (stato.scelta) {
    case 0:
    case 1:
    case 2: {
      // This check must precede the lookup, since primascelta is used as the second index of the
      // table. On return the sub-type pop-up keeps its former items.
      if (stato.primascelta == kSenzaLista) return;
      o.popsecondascelta->removeAllItems();
      o.popsecondascelta->addItemsWithTitles(
          catalogue::kSottotipiPerCategoria[static_cast<std::size_t>(stato.scelta)]
                                           [static_cast<std::size_t>(stato.primascelta)]);
      return;
    }
    case 3:
    case 4: {
      o.popsecondascelta->removeAllItems();
      o.popsecondascelta->setEnabled(false);
      o.txtprima->setStringValue("");
      o.prnquotaro->setStringValue(kRigaIniziale);
      // The explicit span gives both arms of the conditional one common type.
      const catalogue::Didascalie& d = didascalieTipo(
          stato.scelta == 3
              ? std::span<const catalogue::DidascalieTipo>(catalogue::kDidascalieForestali)
              : catalogue::kDidascalieOlive,
          stato.primascelta);
      o.lblprima->setStringValue(d.lblprima);
      // An empty second caption marks a type with a single value; the field then stays hidden, as
      // chiudiOpzioni left it.
      if (!d.lblseconda.empty()) {
        o.lblseconda->setStringValue(d.lblseconda);
        o.lblseconda->setHidden(false);
        o.txtseconda->setHidden(false);
      }
      return;
    }
    default:
      return;
  }
}

// Unlike the other two handlers, this one leaves txtprima alone, so a first value already typed
// survives a change of sub-type. The second value is always emptied.
void cmdsecondascelta(const Outlets& o, StatoScelte& stato, const PopUp& sender) {
  spegniOpzioni(o);
  chiudiOpzioni(o);
  stato = catalogue::dopoSottotipo(std::move(stato), sender.indexOfSelectedItem());
  o.prnquotaro->setStringValue(kRigaAzzerata);
  // Default caption, replaced below for categories 1 and 2; category 0 keeps it.
  o.lblprima->setStringValue(catalogue::kDidascaliaSottotipo);

  switch (stato.scelta) {
    case 2:
      o.lblprima->setStringValue(didascalieSottotipo(catalogue::kDidascalieViticoltura,
                                                     catalogue::kDidascalieViticolturaFuoriElenco,
                                                     stato.primascelta, stato.secondascelta)
                                     .lblprima);
      return;
    case 1: {
      const catalogue::Didascalie& d = didascalieSottotipo(
          catalogue::kDidascalieOperatrici, catalogue::kDidascalieOperatriciFuoriElenco,
          stato.primascelta, stato.secondascelta);
      o.lblprima->setStringValue(d.lblprima);
      if (!d.lblseconda.empty()) mostraSecondoValore(o, d.lblseconda);
      return;
    }
    case 0:
      if (const catalogue::SottotipoSemovente* s =
              sottotipoSemovente(stato.primascelta, stato.secondascelta)) {
        // Only the options listed in the row become operable, and they start off because
        // spegniOpzioni has already run. kOutletOpzioni holds pointers to Outlets members, indexed
        // by option.
        for (const catalogue::Opzione opzione : s->abilita.voci())
          (o.*kOutletOpzioni[catalogue::indice(opzione)])->setEnabled(true);
        if (!s->lblseconda.empty()) mostraSecondoValore(o, s->lblseconda);
      }
      return;
    default:
      return;
  }
}

}  // namespace sp::ui
