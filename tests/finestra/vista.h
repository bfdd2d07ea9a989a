// Reading the model window and the selection state as short lists of names,
// so that a test row can spell out what it expects.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "finestra/modello/finestra_modello.h"
#include "finestra/outlets.h"
#include "motore/stato/stato_scelte.h"

namespace sp::test {

using Nomi = std::vector<std::string>;

// Names a parameterised test after its row's `nome`.
struct PerNome {
  template <typename Caso>
  std::string operator()(const ::testing::TestParamInfo<Caso>& riga) const {
    return riga.param.nome;
  }
};

// The option controls that are enabled, in outlet order.
inline Nomi abilitate(FinestraModello& f) {
  Nomi nomi;
  const auto opzioni = f.opzioni();
  for (std::size_t i = 0; i < opzioni.size(); ++i)
    if (opzioni[i]->enabled()) nomi.emplace_back(finestra::kNomiOpzioni[i]);
  return nomi;
}

// The option controls that show as chosen, in outlet order.
inline Nomi scelte(FinestraModello& f) {
  Nomi nomi;
  const auto opzioni = f.opzioni();
  for (std::size_t i = 0; i < opzioni.size(); ++i)
    if (opzioni[i]->state() != 0) nomi.emplace_back(finestra::kNomiOpzioni[i]);
  return nomi;
}

// The flags that are true, in outlet order.
inline Nomi flagVeri(const StatoScelte& s) {
  Nomi nomi;
  for (const auto& opzione : kOpzioni)
    if (s.*opzione.membro) nomi.emplace_back(opzione.nome);
  return nomi;
}

inline std::int64_t& campoIntero(StatoScelte& s, std::string_view nome) {
  for (const auto& campo : kCampiInteri)
    if (campo.nome == nome) return s.*campo.membro;
  throw std::invalid_argument(std::string(nome));
}

// The user chooses the path down the three menus; false when a menu refused.
inline bool scegliPercorso(FinestraModello& f, std::int64_t categoria, std::int64_t tipo,
                           std::int64_t sottotipo = -1) {
  if (!f.popscelta.choose(categoria) || !f.popprimascelta.choose(tipo)) return false;
  return sottotipo < 0 || f.popsecondascelta.choose(sottotipo);
}

// Every field of the selection state by name, to compare two states whole.
inline std::vector<std::pair<std::string, std::string>> campi(const StatoScelte& s) {
  std::vector<std::pair<std::string, std::string>> tutti;
  for (const auto& campo : kCampiInteri)
    tutti.emplace_back(campo.nome, std::to_string(s.*campo.membro));
  for (const auto& opzione : kOpzioni)
    tutti.emplace_back(opzione.nome, s.*opzione.membro ? "true" : "false");
  char prezzo[32];
  std::snprintf(prezzo, sizeof prezzo, "%a", s.prezzo);
  tutti.emplace_back("prezzo", prezzo);
  tutti.emplace_back("prezzostampa", s.prezzostampa);
  return tutti;
}

}  // namespace sp::test
