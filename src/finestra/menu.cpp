/*
 * Carries the window through the three cascading choices. A handler gives the record and the
 * chosen index to the catalogue, takes the new record back, and sets the controls from it and from
 * the catalogue's tables. What lies below the choice is closed first and then opened again as far
 * as the new choice needs it, so chiudiOpzioni has to run before options are enabled or the second
 * value is shown. Choosing a type can lead straight on into the sub-type handler.
 */
#include "finestra/menu.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "finestra/riga_risultato.h"
#include "motore/catalogo/catalogo.h"
#include "motore/catalogo/didascalie.h"
#include "motore/catalogo/selezione.h"

namespace sp::finestra {
namespace {

void spegniOpzioni(const Outlets& o) {
  for (Button* opzione : o.opzioni())
    opzione->setState(0);
}

// A new selection leaves no option operable and no second value; the record
// clears the options' flags itself.
void chiudiOpzioni(const Outlets& o) {
  // Disabling is separate from switching off: state is cleared by spegniOpzioni, and the handlers
  // call both.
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

// The captions of a type by its position in the list; a position outside it gets the fallback
// instead of an out-of-range read. The result refers into the caller's table, so the table must
// outlive it.
const catalogo::Didascalie& didascalieTipo(std::span<const catalogo::DidascalieTipo> elenco,
                                           std::int64_t tipo) {
  return catalogo::nellElenco(tipo, elenco.size())
             ? elenco[static_cast<std::size_t>(tipo)].didascalie
             : catalogo::kDidascalieTipoFuoriElenco;
}

// Rows cover a range of sub-types with both ends included: with primo 2 and ultimo 4, sub-types 2,
// 3 and 4 match. The first matching row wins, so order matters if ranges overlap. The result is a
// reference to a row or to fuoriElenco, and both must outlive its use.
const catalogo::Didascalie& didascalieSottotipo(
    std::span<const catalogo::DidascalieSottotipi> righe, const catalogo::Didascalie& fuoriElenco,
    std::int64_t tipo, std::int64_t sottotipo) {
  for (const catalogo::DidascalieSottotipi& riga : righe)
    if (riga.tipo == tipo && riga.primo <= sottotipo && sottotipo <= riga.ultimo)
      return riga.didascalie;
  return fuoriElenco;
}

// Null means the pair has no row: the caller then leaves the options disabled and the second value
// hidden.
const catalogo::SottotipoSemovente* sottotipoSemovente(std::int64_t tipo, std::int64_t sottotipo) {
  for (const catalogo::SottotipoSemovente& riga : catalogo::kSottotipiSemoventiFinestra)
    if (riga.tipo == tipo && riga.sottotipo == sottotipo) return &riga;
  return nullptr;
}

}  // namespace

void cmdscelta(const Outlets& o, StatoScelte& stato, const PopUp& sender) {
  stato = catalogo::dopoCategoria(std::move(stato), sender.indexOfSelectedItem());
  o.popprimascelta->setEnabled(true);
  o.popsecondascelta->removeAllItems();
  spegniOpzioni(o);
  o.popsecondascelta->setEnabled(false);
  chiudiOpzioni(o);
  o.txtprima->setStringValue("");
  o.prnquotaro->setStringValue(kRigaAzzerata);
  // Must come before the lookup below, where stato.scelta is the table index. On this path the
  // type menu keeps its former entries.
  if (stato.scelta == kSenzaLista) return;
  o.popprimascelta->removeAllItems();
  o.popprimascelta->addItemsWithTitles(
      catalogo::kTipiPerCategoria[static_cast<std::size_t>(stato.scelta)]);
}

// The sub-type menu is enabled up front for the categories that have sub-types; the two without
// them disable it again in their own case.
void cmdprimascelta(const Outlets& o, StatoScelte& stato, const PopUp& sender) {
  spegniOpzioni(o);
  stato = catalogo::dopoTipo(std::move(stato), sender.indexOfSelectedItem());
  o.popsecondascelta->setEnabled(true);
  chiudiOpzioni(o);
  o.txtprima->setStringValue("");
  o.prnquotaro->setStringValue(kRigaAzzerata);

  switch (stato.scelta) {
    case 0:
    case 1:
    case 2: {
      // Without a type there is no row to index. The sub-type menu stays enabled with the entries
      // it had.
      if (stato.primascelta == kSenzaLista) return;
      const auto sottotipi =
          catalogo::kSottotipiPerCategoria[static_cast<std::size_t>(stato.scelta)]
                                          [static_cast<std::size_t>(stato.primascelta)];
      // The list is replaced before the sub-type handler may be called below, because that handler
      // reads its index from this menu.
      o.popsecondascelta->removeAllItems();
      o.popsecondascelta->addItemsWithTitles(sottotipi);
      // The only entry of a menu is chosen at once, as if the user had
      // picked it.
      if (stato.secondascelta >= 0) cmdsecondascelta(o, stato, *o.popsecondascelta);
      return;
    }
    // These categories have no sub-types: the captions depend on the type alone, and the result
    // line takes kRigaIniziale in place of the kRigaAzzerata set above.
    case 3:
    case 4: {
      o.popsecondascelta->removeAllItems();
      o.popsecondascelta->setEnabled(false);
      o.txtprima->setStringValue("");
      o.prnquotaro->setStringValue(kRigaIniziale);
      const catalogo::Didascalie& d = didascalieTipo(
          stato.scelta == 3
              ? std::span<const catalogo::DidascalieTipo>(catalogo::kDidascalieForestali)
              : catalogo::kDidascalieOlive,
          stato.primascelta);
      o.lblprima->setStringValue(d.lblprima);
      // An empty second caption means the type takes one value; the second field then stays
      // hidden, as chiudiOpzioni left it.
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

// Unlike the two menus above, this one leaves the text of txtprima alone, so a first value already
// typed survives a change of sub-type; the second is emptied by chiudiOpzioni.
void cmdsecondascelta(const Outlets& o, StatoScelte& stato, const PopUp& sender) {
  spegniOpzioni(o);
  chiudiOpzioni(o);
  stato = catalogo::dopoSottotipo(std::move(stato), sender.indexOfSelectedItem());
  o.prnquotaro->setStringValue(kRigaAzzerata);
  // The default caption. Categories 1 and 2 replace it from their tables, category 0 keeps it.
  o.lblprima->setStringValue(catalogo::kDidascaliaSottotipo);

  switch (stato.scelta) {
    case 2:
      o.lblprima->setStringValue(didascalieSottotipo(catalogo::kDidascalieViticoltura,
                                                     catalogo::kDidascalieViticolturaFuoriElenco,
                                                     stato.primascelta, stato.secondascelta)
                                     .lblprima);
      return;
    case 1: {
      const catalogo::Didascalie& d = didascalieSottotipo(
          catalogo::kDidascalieOperatrici, catalogo::kDidascalieOperatriciFuoriElenco,
          stato.primascelta, stato.secondascelta);
      o.lblprima->setStringValue(d.lblprima);
      if (!d.lblseconda.empty()) mostraSecondoValore(o, d.lblseconda);
      return;
    }
    case 0:
      if (const catalogo::SottotipoSemovente* s =
              sottotipoSemovente(stato.primascelta, stato.secondascelta)) {
        // kOutletOpzioni holds pointers to members of Outlets, so its order must agree with
        // catalogo::indice; otherwise the wrong button would be enabled.
        for (const catalogo::Opzione opzione : s->abilita.voci())
          (o.*kOutletOpzioni[catalogo::indice(opzione)])->setEnabled(true);
        if (!s->lblseconda.empty()) mostraSecondoValore(o, s->lblseconda);
      }
      return;
    default:
      return;
  }
}

}  // namespace sp::finestra
