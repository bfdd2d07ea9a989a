// Arbitrary sequences of user actions on the window model, decoded from the
// fuzz input by the same generator as the random walk; the invariants are the
// oracle.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "verifica/azioni_casuali.h"
#include "verifica/invarianti.h"

namespace {

// Enough actions for any path through the menus, its options, values and a
// calculation or two; few enough to keep a run fast.
constexpr int kAzioni = 16;

// Runs the actions up to the first broken invariant, or all of them; with
// `stampa`, prints each action as a command of the scripted front end.
std::vector<std::string> cammina(const std::uint8_t* dati, std::size_t lunghezza, bool stampa) {
  sp::AppModello app;
  sp::ScelteDaByte scelte(dati, lunghezza);
  sp::GeneratoreAzioni generatore;
  sp::Foto foto = sp::fotografa(app);  // choosing an action changes nothing
  for (int n = 0; n < kAzioni && !scelte.finite(); ++n) {
    const sp::Azione azione = generatore.prossima(app, scelte);
    if (stampa) std::fprintf(stderr, "  %s\n", sp::comeComando(azione).c_str());
    auto trovate = sp::eseguiEVerifica(app, azione, foto);
    if (!trovate.empty()) return trovate;
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t lunghezza) {
  if (cammina(dati, lunghezza, false).empty()) return 0;
  // The walk is deterministic: walk again to show how it got there.
  std::fprintf(stderr, "after the actions:\n");
  for (const auto& v : cammina(dati, lunghezza, true))
    std::fprintf(stderr, "broken: %s\n", v.c_str());
  std::abort();
}
