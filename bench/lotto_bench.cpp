// Pricing a file of 1,000,000 generated rows with the batch pricer, read
// from disk and written to a sink that only counts: rows per second on one
// core, and the resident memory at the end (goals: at least 1,000,000
// rows/s, aiming at 2,000,000, under 30 MB). The rows walk the catalogue, each with values from its
// accepted sets, some out of range, some naming no machine.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "lotto/elenco.h"
#include "lotto/lettore_csv.h"
#include "lotto/lotto.h"
#include "lotto/macchina.h"
#include "motore/prezzi/ammessi.h"
#include "motore/prezzi/prezzo.h"

namespace {

constexpr std::size_t kRighe = 1'000'000;

// The file, written once, as a stream: its text is never all in memory.
std::FILE* fileGenerato() {
  std::FILE* f = std::tmpfile();
  const auto voci = sp::lotto::elenco();
  std::fputs("codice;categoria;tipo;sottotipo;opzioni;valore;secondo valore\n", f);
  for (std::size_t n = 0; n < kRighe; ++n) {
    const sp::lotto::VoceElenco& v = voci[n % voci.size()];
    sp::lotto::Macchina m(*v.foglia);
    for (const std::size_t c : v.clic)
      m.clicca(c);
    const auto x = sp::prezzi::ammessi(m.stato(), sp::prezzi::Campo::txtprima);
    double valore = 100;
    if (x && !x->empty() && std::isfinite(x->front().minimo))
      valore = x->front().minimo + static_cast<double>(n % 97);
    std::string secondo;
    if (v.foglia->haSecondoValore()) {
      const auto y = sp::prezzi::ammessi(m.stato(), sp::prezzi::Campo::txtseconda);
      secondo = y && !y->empty() && std::isfinite(y->front().minimo)
                    ? sp::prezzi::formatta(y->front().minimo)
                    : "1";
    }
    const bool sconosciuta = n % 50 == 0;
    std::fprintf(f, "%zu;%.*s;%.*s;%.*s;%s;%s;%s\n", n,
                 static_cast<int>(v.foglia->categoria.size()), v.foglia->categoria.data(),
                 static_cast<int>(v.foglia->tipo.size()), v.foglia->tipo.data(),
                 sconosciuta ? 5 : static_cast<int>(v.foglia->sottotipo.size()),
                 sconosciuta ? "Bocce" : v.foglia->sottotipo.data(), v.opzioni.c_str(),
                 sp::prezzi::formatta(valore).c_str(), secondo.c_str());
  }
  std::fflush(f);
  return f;
}

void BM_lotto_milione_di_righe(benchmark::State& state) {
  std::FILE* f = fileGenerato();
  std::size_t byte = 0;
  sp::lotto::Bilancio b;
  for (auto _ : state) {
    std::rewind(f);
    sp::lotto::LettoreCsv lettore(f);
    b = sp::lotto::prezzaFile(lettore,
                              [&byte](std::string_view dati) {
                                byte += dati.size();
                                return true;
                              },
                              {});
    benchmark::DoNotOptimize(byte);
  }
  std::fclose(f);
  if (b.righe != kRighe) state.SkipWithError("not every row was read");
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  state.counters["righe/s"] =
      benchmark::Counter(static_cast<double>(b.righe) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.counters["con prezzo"] = static_cast<double>(b.conPrezzo);
  state.counters["RSS massimo MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_lotto_milione_di_righe)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading long quoted fields: N rows of a field of 1 MiB, the most a field
// may hold, and one of 8 MiB, cut after its first MiB and skipped. The time
// grows linearly with N (the parser's buffer grows geometrically), in every
// build.
void BM_lettura_campi_lunghi(benchmark::State& state) {
  std::FILE* f = std::tmpfile();
  std::fputs("nota;categoria\n", f);
  const std::string campo(sp::lotto::kCampoMassimo, 'x');
  for (std::int64_t n = 0; n < state.range(0); ++n)
    std::fprintf(f, "\"%s\";x\n", campo.c_str());
  std::fprintf(f, "\"%s\";x\n", std::string(8 * sp::lotto::kCampoMassimo, 'x').c_str());
  std::fflush(f);
  std::size_t righe = 0;
  for (auto _ : state) {
    std::rewind(f);
    sp::lotto::LettoreCsv lettore(f);
    std::vector<std::string> campi;
    righe = 0;
    while (lettore.prossima(campi))
      ++righe;
    benchmark::DoNotOptimize(campi);
  }
  std::fclose(f);
  if (righe != static_cast<std::size_t>(state.range(0)) + 2) state.SkipWithError("rows lost");
  state.SetBytesProcessed(state.iterations() * (state.range(0) + 8) *
                          static_cast<std::int64_t>(sp::lotto::kCampoMassimo));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_lettura_campi_lunghi)
    ->Unit(benchmark::kMillisecond)
    ->RangeMultiplier(4)
    ->Range(2, 32)
    ->Complexity(benchmark::oN);

}  // namespace
