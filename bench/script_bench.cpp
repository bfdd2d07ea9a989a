// The scripted front end over a long run: the live heap after 10,000 and
// after 1,000,000 commands of a realistic stream (goal: within 10 %). The
// stream chooses machines, types values in and out of range and unreadable
// ones, calculates, types quotes, searches, and empties the list of
// estimates, the session's own data, every cycle.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <string_view>

#include "script/interprete.h"

namespace {

constexpr std::array<std::string_view, 20> kFlusso{
    "scegli popscelta 4",
    "scegli popprimascelta 3",
    "scrivi txtprima 30",
    "calcola",
    "scrivi txtprima 3000",
    "calcola",  // out of range: an alert
    "scrivi txtprima abc",
    "calcola",  // unreadable: an alert
    "preventivo 1 9.000 Rossi",
    "preventivo 2 zero Bianchi",
    "scrivi txtprima 41",
    "calcola",
    "cerca trattori convenzionali",
    "vai 0",
    "premi RadioStandard",
    "premi radiocabina",
    "scrivi txtprima 100",
    "calcola",
    "calcola",  // with nothing changed
    "svuota stime",
};

std::size_t heapVivo() {
  return mallinfo2().uordblks;
}

void BM_script_memoria_su_un_milione_di_comandi(benchmark::State& state) {
  std::size_t a10mila = 0;
  std::size_t aUnMilione = 0;
  for (auto _ : state) {
    sp::Interprete interprete;
    bool esci = false;
    for (std::size_t n = 1; n <= 1'000'000; ++n) {
      benchmark::DoNotOptimize(interprete.esegui(kFlusso[n % kFlusso.size()], esci));
      if (n == 10'000) a10mila = heapVivo();
    }
    aUnMilione = heapVivo();
  }
  state.counters["heap a 10^4 comandi KB"] = static_cast<double>(a10mila) / 1024.0;
  state.counters["heap a 10^6 comandi KB"] = static_cast<double>(aUnMilione) / 1024.0;
  const double rapporto = static_cast<double>(aUnMilione) / static_cast<double>(a10mila);
  state.counters["rapporto"] = rapporto;
  if (rapporto > 1.1) state.SkipWithError("the live heap grew more than 10 % over the run");
}
BENCHMARK(BM_script_memoria_su_un_milione_di_comandi)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
