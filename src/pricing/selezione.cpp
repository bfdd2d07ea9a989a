#include "pricing/selezione.h"

#include <array>
#include <cstdint>

#include "pricing/categorie.h"

namespace sp::pricing {
namespace {

// Indexed by `scelta`.
constexpr std::array<RegolaDellaSelezione (*)(const StatoScelte&), 5> kRegolePerCategoria{
    regolaSemoventi, regolaOperatrici, regolaViticoltura, regolaForestali, regolaOlive};

template <typename... F>
struct Casi : F... {
  using F::operator()...;
};
// clang 14 does not deduce an aggregate's arguments by itself.
template <typename... F>
Casi(F...) -> Casi<F...>;

}  // namespace

RegolaDellaSelezione regolaDi(const StatoScelte& stato) {
  // Unsigned, so that a negative index is out of range too.
  const auto categoria = static_cast<std::uint64_t>(stato.scelta);
  if (categoria >= kRegolePerCategoria.size())
    return {{}, Esito::rifiuto("Nessuna valore selezionato")};
  return kRegolePerCategoria[categoria](stato);
}

Esito valuta(const RegolaDellaSelezione& regola, const StatoScelte& stato, Ingressi in) {
  return std::visit(
      Casi{[&](std::monostate) { return regola.senzaRegola; },
           [&](const Regola* r) { return valuta(*r, in); },
           [&](const operatrici::RegolaATratti* r) { return operatrici::valuta(*r, in); },
           [&](const macchineSemoventi::Gruppo* g) {
             return macchineSemoventi::valuta(*g, stato, in);
           }},
      regola.regole);
}

}  // namespace sp::pricing
