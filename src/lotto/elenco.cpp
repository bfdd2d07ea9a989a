/*
 * Builds the template by trying option clicks on each leaf of the catalogue, breadth first. Two
 * sets steer the search: the keys from chiave() stop a window state from being explored twice, and
 * the signatures from firmaDi() stop a price rule from being listed twice. States that give no row
 * are still clicked further, since a new rule may lie behind them. scriviElenco() runs the whole
 * search, then writes the header and one line per entry.
 */
#include "lotto/elenco.h"

#include <deque>
#include <set>
#include <tuple>
#include <variant>

#include "lotto/macchina.h"
#include "motore/prezzi/ammessi.h"
#include "motore/prezzi/selezione.h"

namespace sp::lotto {
namespace {

// What tells two price rules apart: the rule itself and, for a group of
// rows picked by the option flags, which rows and checks the flags select.
using Firma = std::tuple<std::size_t, const void*, unsigned, unsigned>;

// Rules held by pointer are told apart by address, not by content; the others only by their place
// in the variant.
Firma firmaDi(const StatoScelte& stato) {
  const prezzi::RegolaDellaSelezione r = prezzi::regolaDi(stato);
  const void* quale = std::visit(
      [](const auto& p) -> const void* {
        if constexpr (std::is_pointer_v<std::decay_t<decltype(p)>>)
          return p;
        else
          return nullptr;
      },
      r.regole);
  unsigned righe = 0;
  unsigned controlli = 0;
  if (const auto* g = std::get_if<const prezzi::macchineSemoventi::Gruppo*>(&r.regole)) {
    // One bit per row: if rows 0 and 2 apply, the mask is 5. The group must have no more rows than
    // an unsigned has bits.
    for (std::size_t i = 0; i < (*g)->righe().size(); ++i)
      if ((*g)->righe()[i].opzioni.valgono(stato)) righe |= 1u << i;
    for (std::size_t i = 0; i < (*g)->controlli().size(); ++i)
      if ((*g)->controlli()[i].opzioni.valgono(stato)) controlli |= 1u << i;
  }
  return {r.regole.index(), quale, righe, controlli};
}

// What the window holds after some clicks, for telling states already seen.
std::string chiave(const Macchina& m) {
  std::string k;
  for (const auto& campo : kOpzioni)
    k += m.stato().*campo.membro ? '1' : '0';
  // The comma keeps neighbouring numbers apart: 1 and 12 would otherwise read like 11 and 2.
  for (const auto& campo : kCampiInteri)
    k += std::to_string(m.stato().*campo.membro) + ',';
  for (std::size_t i = 0; i < catalogo::kVociOpzioni.size(); ++i)
    k += m.abilitato(i) ? 'a' : 'd';
  k += m.reversibile() ? 'r' : '-';
  k += m.lblprima();
  return k;
}

std::string ammessiDi(const StatoScelte& stato, prezzi::Campo campo) {
  const auto insieme = prezzi::ammessi(stato, campo);
  return insieme ? prezzi::descrivi(*insieme) : std::string();
}

}  // namespace

std::vector<VoceElenco> elenco() {
  std::vector<VoceElenco> voci;
  for (const catalogo::Foglia& foglia : catalogo::kFoglie) {
    // Every state the clicks reach, fewest clicks first.
    struct Passo {
      Macchina macchina;
      std::vector<std::size_t> clic;
    };
    std::deque<Passo> coda{{Macchina(foglia), {}}};
    std::set<std::string> visti{chiave(coda.front().macchina)};
    // Begun anew for each leaf, so a rule shared by two leaves is listed under both.
    std::set<Firma> regole;
    while (!coda.empty()) {
      Passo p = std::move(coda.front());
      coda.pop_front();
      const StatoScelte& stato = p.macchina.stato();
      const auto x = prezzi::ammessi(stato, prezzi::Campo::txtprima);
      // The signature is inserted last, so only a state with a usable set claims it. As states
      // come in order of clicks, the first to claim a rule reaches it with the fewest.
      if (x && !x->empty() && regole.insert(firmaDi(stato)).second) {
        VoceElenco v{&foglia, p.clic, {}, std::string(p.macchina.lblprima()), prezzi::descrivi(*x),
                     {},      {}};
        for (const std::size_t c : p.clic)
          v.opzioni +=
              (v.opzioni.empty() ? "" : " + ") + std::string(catalogo::kVociOpzioni[c].didascalia);
        if (foglia.haSecondoValore()) {
          v.didascaliaSeconda = foglia.didascalie.lblseconda;
          v.ammessiSecondi = ammessiDi(stato, prezzi::Campo::txtseconda);
        }
        voci.push_back(std::move(v));
      }
      for (std::size_t c = 0; c < catalogo::kVociOpzioni.size(); ++c) {
        Passo dopo = p;
        // The key is recorded on queuing, not on visiting, so no state waits in the queue twice. A
        // click that is refused, or that leads back to a known state, drops the copy; this is what
        // ends the search.
        if (!dopo.macchina.clicca(c) || !visti.insert(chiave(dopo.macchina)).second) continue;
        dopo.clic.push_back(c);
        coda.push_back(std::move(dopo));
      }
    }
  }
  return voci;
}

void scriviElenco(ScrittoreCsv& uscita) {
  for (const std::string_view nome :
       {"categoria", "tipo", "sottotipo", "opzioni", "valore", "didascalia valore",
        "valori ammessi", "secondo valore", "didascalia secondo valore", "secondi valori ammessi"})
    uscita.campo(nome);
  uscita.fineRiga();
  for (const VoceElenco& v : elenco()) {
    // The fields must keep the order of the header's names; the two empty ones fall under "valore"
    // and "secondo valore".
    for (const std::string_view campo :
         {v.foglia->categoria, v.foglia->tipo, v.foglia->sottotipo, std::string_view(v.opzioni),
          std::string_view(), std::string_view(v.didascalia), std::string_view(v.ammessi),
          std::string_view(), std::string_view(v.didascaliaSeconda),
          std::string_view(v.ammessiSecondi)})
      uscita.campo(campo);
    uscita.fineRiga();
  }
}

}  // namespace sp::lotto
