/*
 * Finds the rule that prices a selection and evaluates it. `regoleDellaCategoria` chains the two
 * steps: `regolaDi` hands the selection to its category's lookup, and `valuta` passes the rule
 * found to the evaluator for its kind. `limitiDi` walks the same kinds of rule but only collects
 * their bounds.
 */
#include "motore/prezzi/selezione.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "motore/prezzi/categorie.h"

namespace sp::prezzi {
namespace {

// Indexed by `scelta`.
constexpr std::array<RegolaDellaSelezione (*)(const StatoScelte&), 5> kRegolePerCategoria{
    regolaSemoventi, regolaOperatrici, regolaViticoltura, regolaForestali, regolaOlive};

}  // namespace

RegolaDellaSelezione regolaDi(const StatoScelte& stato) {
  // Unsigned, so that a negative index is out of range too.
  const auto categoria = static_cast<std::uint64_t>(stato.scelta);
  // Must come before the table is indexed; with five categories, 5 and above are rejected.
  if (categoria >= kRegolePerCategoria.size())
    return {{}, Esito::rifiuto("Nessuna valore selezionato")};
  // The category's lookup supplies its own outcome for indices that name no machine, such as
  // "Valore Errato" from `regolaSemoventi`.
  return kRegolePerCategoria[categoria](stato);
}

std::vector<double> limitiDi(const RegolaDellaSelezione& regola) {
  std::vector<double> limiti;
  // Infinite bounds mark an open side and are left out: the checks 450 to infinity and minus
  // infinity to 5200 add just 450 and 5200.
  const auto aggiungi = [&limiti](double minimo, double massimo) {
    for (const double v : {minimo, massimo})
      if (std::isfinite(v)) limiti.push_back(v);
  };
  std::visit(Casi{[](std::monostate) {},
                  [&](const Regola* r) {
                    for (std::size_t i = 0; i < r->numeroControlli; ++i)
                      aggiungi(r->controlli[i].minimo, r->controlli[i].massimo);
                  },
                  [&](const operatrici::RegolaATratti* r) {
                    for (std::size_t i = 0; i < r->numeroPezzi; ++i)
                      aggiungi(r->pezzi[i].minimo, r->pezzi[i].massimo);
                  },
                  [&](const macchineSemoventi::Gruppo* g) {
                    // Rows and checks often share bounds, and the repeats are kept, so a caller
                    // can't expect unique or sorted values.
                    for (const auto& riga : g->righe())
                      aggiungi(riga.minimo, riga.massimo);
                    for (const auto& controllo : g->controlli())
                      aggiungi(controllo.minimo, controllo.massimo);
                  }},
             regola.regole);
  return limiti;
}

Esito valuta(const RegolaDellaSelezione& regola, const StatoScelte& stato, Ingressi in) {
  // The two-argument `valuta` is the plain rule's evaluator, not a recursive call. Only a group
  // needs `stato`, for its option flags.
  return std::visit(
      Casi{[&](std::monostate) { return regola.senzaRegola; },
           [&](const Regola* r) { return valuta(*r, in); },
           [&](const operatrici::RegolaATratti* r) { return operatrici::valuta(*r, in); },
           [&](const macchineSemoventi::Gruppo* g) {
             return macchineSemoventi::valuta(*g, stato, in);
           }},
      regola.regole);
}

Esito regoleDellaCategoria(const StatoScelte& stato, Ingressi in) {
  return valuta(regolaDi(stato), stato, in);
}

}  // namespace sp::prezzi
