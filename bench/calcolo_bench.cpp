// One click on "Calcola" on the window model, from the click to the result
// line: the price of "Raccoglitrici semoventi da terra" at 30 CV.
#include <benchmark/benchmark.h>

#include "app/finestra_modello.h"

namespace {

void BM_cmdcalcola(benchmark::State& state) {
  sp::AppModello app;
  app.stato.scelta = 4;
  app.stato.primascelta = 3;
  app.finestra.txtprima.setStringValue("30");
  for (auto _ : state) {
    app.finestra.calcola.click();
    benchmark::DoNotOptimize(app.finestra.prnquotaro.text().data());
  }
}
BENCHMARK(BM_cmdcalcola);

// A rejected value: the alert is created, filled and shown (to the model).
void BM_cmdcalcola_rifiuto(benchmark::State& state) {
  sp::AppModello app;
  app.stato.scelta = 121;
  for (auto _ : state) {
    app.finestra.txtprima.setStringValue("5");
    app.finestra.calcola.click();
    app.finestra.alerts.mostrati.clear();
  }
}
BENCHMARK(BM_cmdcalcola_rifiuto);

}  // namespace
