/*
 * Turns a pick in one of the three cascading menus into a new StatoScelte and then into the state
 * of the window. Each cmd handler gets the next record from its widget-free dopo function, then
 * reads that record to choose titles, captions and options from the constant catalogue tables.
 * Some stored indexes are subscripts into those tables, so they are checked, or replaced by
 * kSenzaLista, before a direct lookup. Options and second value are closed first, and only what
 * the new choice allows is opened again.
 */
#include "catalogue/selezione.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "catalogue/catalogo.h"
#include "catalogue/didascalie.h"
#include "ui/riga_risultato.h"

namespace sp::catalogue {
namespace {

void spegniOpzioni(const ui::Outlets& o) {
  for (ui::Button* opzione : o.opzioni())
    opzione->setState(0);
}

// A new selection leaves no option operable and no second value; the record
// clears the options' flags itself.
void chiudiOpzioni(const ui::Outlets& o) {
  for (ui::Button* opzione : o.opzioni())
    opzione->setEnabled(false);
  o.lblseconda->setHidden(true);
  o.txtseconda->setHidden(true);
  // A hidden field is never read with a text the user cannot see.
  o.txtseconda->setStringValue("");
}

// A sub-type that takes a second value shows it under its caption.
void mostraSecondoValore(const ui::Outlets& o, std::string_view didascalia) {
  o.lblseconda->setHidden(false);
  o.lblseconda->setStringValue(didascalia);
  o.txtseconda->setHidden(false);
}

// The type is itself the subscript, so the range test must come before the cast, which would turn
// a negative value into a huge one. A type off the list gets the common fallback captions.
const Didascalie& didascalieTipo(std::span<const DidascalieTipo> elenco, std::int64_t tipo) {
  return nellElenco(tipo, elenco.size()) ? elenco[static_cast<std::size_t>(tipo)].didascalie
                                         : kDidascalieTipoFuoriElenco;
}

// Scans the rows in order and returns the first one whose type matches and whose range holds the
// sub-type, both ends included: a row with primo 2 and ultimo 4 serves 2, 3 and 4. Where ranges
// overlap, the earlier row wins.
const Didascalie& didascalieSottotipo(std::span<const DidascalieSottotipi> righe,
                                      const Didascalie& fuoriElenco, std::int64_t tipo,
                                      std::int64_t sottotipo) {
  for (const DidascalieSottotipi& riga : righe)
    if (riga.tipo == tipo && riga.primo <= sottotipo && sottotipo <= riga.ultimo)
      return riga.didascalie;
  return fuoriElenco;
}

// Null means that the pair has no row; cmdsecondascelta then leaves the options disabled and the
// second value hidden.
const SottotipoSemovente* sottotipoSemovente(std::int64_t tipo, std::int64_t sottotipo) {
  for (const SottotipoSemovente& riga : kSottotipiSemoventiFinestra)
    if (riga.tipo == tipo && riga.sottotipo == sottotipo) return &riga;
  return nullptr;
}

}  // namespace

StatoScelte dopoCategoria(StatoScelte stato, std::int64_t indice) {
  stato.scelta = indice;
  stato.azzeraOpzioni();
  // cmdscelta subscripts kTipiPerCategoria with scelta, so an index off the list is stored as
  // kSenzaLista, which it tests before refilling the type menu.
  if (!nellElenco(stato.scelta, kTipiPerCategoria.size())) {
    stato.scelta = kSenzaLista;
    return stato;
  }
  // The menu shows its first machine type, but nobody chose it: nothing is
  // priced until the user picks one, and nothing of the previous category.
  stato.primascelta = -1;
  stato.secondascelta = -1;
  return stato;
}

StatoScelte dopoTipo(StatoScelte stato, std::int64_t indice) {
  stato.primascelta = indice;
  stato.azzeraOpzioni();
  switch (stato.scelta) {
    case 0:
    case 1:
    case 2:
      // scelta is 0, 1 or 2 here and can be a subscript; the type must also fall within that
      // category's own list, because cmdprimascelta uses both to find the sub-types.
      if (!nellElenco(stato.primascelta,
                      kSottotipiPerCategoria[static_cast<std::size_t>(stato.scelta)].size())) {
        stato.primascelta = kSenzaLista;
        return stato;
      }
      stato.secondascelta = -1;  // the entry shown is not chosen until picked
      return stato;
    case 3:
    case 4:
      stato.secondascelta = -1;  // no sub-type to choose
      return stato;
    default:
      return stato;
  }
}

// The index is stored without a range test: the lookups above only compare the sub-type with their
// rows, so an unknown one finds no row instead of reading outside a table.
StatoScelte dopoSottotipo(StatoScelte stato, std::int64_t indice) {
  stato.azzeraOpzioni();
  stato.secondascelta = indice;
  return stato;
}

void cmdscelta(const ui::Outlets& o, StatoScelte& stato, const ui::PopUp& sender) {
  stato = dopoCategoria(std::move(stato), sender.indexOfSelectedItem());
  o.popprimascelta->setEnabled(true);
  o.popsecondascelta->removeAllItems();
  spegniOpzioni(o);
  o.popsecondascelta->setEnabled(false);
  chiudiOpzioni(o);
  o.txtprima->setStringValue("");
  o.prnquotaro->setStringValue(ui::kRigaAzzerata);
  if (stato.scelta == kSenzaLista) return;
  // Titles are added to what the menu holds, so the previous category's types have to go first.
  o.popprimascelta->removeAllItems();
  o.popprimascelta->addItemsWithTitles(kTipiPerCategoria[static_cast<std::size_t>(stato.scelta)]);
}

void cmdprimascelta(const ui::Outlets& o, StatoScelte& stato, const ui::PopUp& sender) {
  spegniOpzioni(o);
  stato = dopoTipo(std::move(stato), sender.indexOfSelectedItem());
  o.popsecondascelta->setEnabled(true);
  chiudiOpzioni(o);
  o.txtprima->setStringValue("");
  o.prnquotaro->setStringValue(ui::kRigaAzzerata);

  switch (stato.scelta) {
    case 0:
    case 1:
    case 2: {
      if (stato.primascelta == kSenzaLista) return;
      o.popsecondascelta->removeAllItems();
      o.popsecondascelta->addItemsWithTitles(kSottotipiPerCategoria[static_cast<std::size_t>(
          stato.scelta)][static_cast<std::size_t>(stato.primascelta)]);
      return;
    }
    case 3:
    case 4: {
      // These two categories have no sub-types, so the menu enabled above is closed again and the
      // captions depend on the type alone. kRigaIniziale replaces the kRigaAzzerata written before
      // the switch.
      o.popsecondascelta->removeAllItems();
      o.popsecondascelta->setEnabled(false);
      o.txtprima->setStringValue("");
      o.prnquotaro->setStringValue(ui::kRigaIniziale);
      // The explicit span gives both arms of the conditional one type, whatever the length of each
      // table.
      const Didascalie& d =
          didascalieTipo(stato.scelta == 3 ? std::span<const DidascalieTipo>(kDidascalieForestali)
                                           : kDidascalieOlive,
                         stato.primascelta);
      o.lblprima->setStringValue(d.lblprima);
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

void cmdsecondascelta(const ui::Outlets& o, StatoScelte& stato, const ui::PopUp& sender) {
  spegniOpzioni(o);
  chiudiOpzioni(o);
  stato = dopoSottotipo(std::move(stato), sender.indexOfSelectedItem());
  o.prnquotaro->setStringValue(ui::kRigaAzzerata);
  // This general caption stays for category 0 and for the default case; cases 1 and 2 replace it.
  o.lblprima->setStringValue(kDidascaliaSottotipo);

  switch (stato.scelta) {
    case 2:
      o.lblprima->setStringValue(didascalieSottotipo(kDidascalieViticoltura,
                                                     kDidascalieViticolturaFuoriElenco,
                                                     stato.primascelta, stato.secondascelta)
                                     .lblprima);
      return;
    case 1: {
      const Didascalie& d =
          didascalieSottotipo(kDidascalieOperatrici, kDidascalieOperatriciFuoriElenco,
                              stato.primascelta, stato.secondascelta);
      o.lblprima->setStringValue(d.lblprima);
      if (!d.lblseconda.empty()) mostraSecondoValore(o, d.lblseconda);
      return;
    }
    case 0:
      if (const SottotipoSemovente* s =
              sottotipoSemovente(stato.primascelta, stato.secondascelta)) {
        // chiudiOpzioni has disabled all the options, so only those of this row become operable.
        // The index of each Opzione selects a pointer to an Outlets member, so kOutletOpzioni must
        // keep the order of those indexes.
        for (const Opzione opzione : s->abilita.voci())
          (o.*ui::kOutletOpzioni[indice(opzione)].membro)->setEnabled(true);
        if (!s->lblseconda.empty()) mostraSecondoValore(o, s->lblseconda);
      }
      return;
    default:
      return;
  }
}

}  // namespace sp::catalogue
