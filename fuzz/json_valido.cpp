// Built without comparison tracing and without the sanitizers
// (fuzz/CMakeLists.txt): the parser is the library's and reads an answer the
// program wrote, not the fuzz input, so what it compares cannot guide a
// mutation and a sanitizer in it watches none of our code; the two cost a
// fifth of each run. Its edges are still counted as coverage.
#include "json_valido.h"

#include <nlohmann/json.hpp>

bool jsonValido(std::string_view testo) {
  return nlohmann::json::accept(testo);
}
