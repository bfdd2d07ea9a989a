// What the window recomputes beside the calculation: the lines under the
// value fields and the chart's data after an option click, and the search
// after a keystroke.
#include <benchmark/benchmark.h>

#include <string>

#include "base/lettura.h"
#include "finestra/modello/finestra_modello.h"
#include "finestra/suggerimenti.h"
#include "motore/catalogo/ricerca.h"

namespace {

// A conventional tractor, its transmission clicked in turn: two intervals
// to describe and draw.
void BM_suggerimenti_e_grafico_dopo_opzione(benchmark::State& state) {
  sp::AppModello app;
  app.finestra.popscelta.choose(0);
  app.finestra.popprimascelta.choose(0);
  app.finestra.popsecondascelta.choose(0);
  app.finestra.txtprima.type("150");
  bool cvt = false;
  for (auto _ : state) {
    (cvt ? app.finestra.RadioCVT : app.finestra.RadioPowershift).click();
    cvt = !cvt;
    const sp::Suggerimenti righe = sp::suggerimentiDi(app);
    const sp::Grafico g =
        sp::grafico(app.stato, righe, sp::base::leggiNumero(app.finestra.txtprima.stringValue()),
                    sp::base::leggiNumero(app.finestra.txtseconda.stringValue()));
    benchmark::DoNotOptimize(g.tratti.data());
  }
}
BENCHMARK(BM_suggerimenti_e_grafico_dopo_opzione);

// Each keystroke searches the whole catalogue for the text typed so far.
void BM_ricerca_tasto(benchmark::State& state) {
  const std::string scritto = "trattori conv";
  std::size_t n = 1;
  for (auto _ : state) {
    const auto trovate = sp::catalogo::cerca(std::string_view(scritto).substr(0, n));
    benchmark::DoNotOptimize(trovate.data());
    n = n % scritto.size() + 1;
  }
}
BENCHMARK(BM_ricerca_tasto);

}  // namespace
