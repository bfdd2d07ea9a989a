#include "motore/prezzi/semoventi.h"

#include <algorithm>

#include "motore/catalogo/catalogo.h"
#include "motore/prezzi/ammessi.h"
#include "motore/prezzi/categorie.h"

namespace sp::prezzi {
namespace macchineSemoventi {
namespace {

// Each entry names the sub-type at its indices in the catalogue, and a plain
// rule names it too.
constexpr bool titoliDelCatalogo() {
  for (const Voce& v : kVoci) {
    const auto& sottotipi = catalogo::kSottotipiSemoventi[static_cast<std::size_t>(v.primascelta)];
    if (sottotipi[static_cast<std::size_t>(v.secondascelta)] != v.macchina) return false;
    if (std::holds_alternative<Regola>(v.regole) &&
        std::get<Regola>(v.regole).macchina != v.macchina)
      return false;
  }
  return true;
}
static_assert(titoliDelCatalogo());

}  // namespace

Esito valuta(const Gruppo& gruppo, const StatoScelte& stato, Ingressi in) {
  for (const RigaPrezzo& riga : gruppo.righe())
    if (riga.opzioni.valgono(stato) && nelRange(in.x, riga.minimo, riga.massimo))
      return Esito::listino(riga.prezzo.valuta(in));
  // Written as two comparisons, so that a NaN makes no check apply.
  for (const ControlloRifiuto& controllo : gruppo.controlli())
    if (controllo.opzioni.valgono(stato) && (in.x < controllo.minimo || in.x > controllo.massimo))
      return controllo.esito();
  const Finale& finale = gruppo.finale;
  if (!finale.diceAmmessi) return {finale.tipo, 0, std::string(finale.messaggio), Campo::txtprima};
  // The accepted set of the line under the field, read off this very group.
  const std::optional<Insieme> insieme =
      ammessi(RegolaDellaSelezione{&gruppo, {}}, stato, Campo::txtprima);
  return {finale.tipo, 0, nonAmmesso(insieme.value_or(Insieme{})), Campo::txtprima};
}

const Voce* voce(std::int64_t primascelta, std::int64_t secondascelta) {
  const auto trovata = std::find_if(kVoci.begin(), kVoci.end(), [&](const Voce& v) {
    return v.primascelta == primascelta && v.secondascelta == secondascelta;
  });
  return trovata == kVoci.end() ? nullptr : &*trovata;
}

}  // namespace macchineSemoventi

RegolaDellaSelezione regolaSemoventi(const StatoScelte& stato) {
  const macchineSemoventi::Voce* trovata =
      macchineSemoventi::voce(stato.primascelta, stato.secondascelta);
  if (trovata == nullptr) return {{}, Esito::rifiuto("Valore Errato")};
  if (const auto* gruppo = std::get_if<macchineSemoventi::Gruppo>(&trovata->regole))
    return {gruppo, {}};
  return {&std::get<Regola>(trovata->regole), {}};
}

}  // namespace sp::prezzi
