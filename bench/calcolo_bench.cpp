// One click on "Calcola" on the window model, from the click to the result
// line: the price of "Raccoglitrici semoventi da terra" at 30 CV; and the
// engine's own queries.
#include <benchmark/benchmark.h>

#include "finestra/modello/finestra_modello.h"
#include "motore/prezzi/ammessi.h"
#include "motore/prezzi/prezzo.h"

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

// The pure price of one machine, formatted, without a window: a conventional
// tractor with powershift, whose group tries two rows before the third.
void BM_prezzoDi(benchmark::State& state) {
  sp::StatoScelte stato;
  stato.powershift = true;
  for (auto _ : state) {
    sp::prezzi::Prezzo p = sp::prezzi::prezzoDi(stato, {250, 0});
    benchmark::DoNotOptimize(p.testo.data());
  }
}
BENCHMARK(BM_prezzoDi);

// The accepted set of the same tractor's power.
void BM_ammessi(benchmark::State& state) {
  sp::StatoScelte stato;
  stato.powershift = true;
  for (auto _ : state) {
    auto insieme = sp::prezzi::ammessi(stato, sp::prezzi::Campo::txtprima);
    benchmark::DoNotOptimize(insieme->data());
  }
}
BENCHMARK(BM_ammessi);

}  // namespace
