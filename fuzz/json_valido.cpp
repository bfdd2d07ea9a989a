// Built without comparison tracing (fuzz/CMakeLists.txt): the parser compares
// the bytes of an answer, not of the fuzz input, so what it compares cannot
// guide a mutation, and tracing it cost a tenth of each run. Its edges are
// still counted as coverage and the sanitizers still watch it.
#include "json_valido.h"

#include <nlohmann/json.hpp>

bool jsonValido(std::string_view testo) {
  return nlohmann::json::accept(testo);
}
