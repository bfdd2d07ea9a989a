// The costs of a machine: one whole computation, and what the costs panel
// redoes on a keystroke, in its controller and, with Qt, on its widgets.
#include <benchmark/benchmark.h>

#include <string>

#include "finestra/costi.h"
#include "motore/catalogo/foglie.h"
#include "motore/costi/costi.h"

#ifdef STIMAPREZZI_QT_COSTI
#include <QApplication>

#include "qt/pannello_costi_qt.h"
#endif

namespace {

using sp::costi::Voce;

const sp::catalogo::Foglia& trattore() {
  for (const sp::catalogo::Foglia& f : sp::catalogo::kFoglie)
    if (f.sottotipo == "Trattori isodiametrici") return f;
  std::abort();
}

// The record of an isodiametric tractor of 95 CV.
sp::Stima stima() {
  const sp::catalogo::Foglia& f = trattore();
  sp::Stima s;
  s.percorso = {std::string(f.categoria), std::string(f.tipo), std::string(f.sottotipo)};
  s.indici = {f.scelta, f.primascelta, f.secondascelta};
  s.valori = {{"Potenza CV", "95", 95, ""}};
  s.listino = 60000;
  s.riferimento = 48000;
  return s;
}

// Every item computed: remaining value, capital, repairs, fuel, labour.
void BM_costi_calcolo_completo(benchmark::State& state) {
  const sp::costi::Macchina m{&trattore(), 60000, 48000, 95, false};
  sp::costi::Ingressi in;
  in[Voce::ore] = 500;
  in[Voce::gasolio] = 1.2;
  in[Voce::manodopera] = 18;
  in[Voce::eta] = 2;
  double ore = 500;
  for (auto _ : state) {
    in[Voce::ore] = ore;
    ore = ore == 500 ? 501 : 500;
    const sp::costi::Calcolo c = sp::costi::calcola(m, in);
    benchmark::DoNotOptimize(c.costoOrario);
  }
}
BENCHMARK(BM_costi_calcolo_completo);

// The hours typed one key at a time ("4", "40", "400", then again): the
// field read, the costs computed, and every text and point the panel shows.
const char* const kTasti[] = {"4", "40", "400"};

void BM_costi_tasto_controllore(benchmark::State& state) {
  sp::finestra::PannelloCosti p;
  p.perStima(stima());
  p.scrivi(Voce::gasolio, "1,2");
  std::size_t k = 0;
  for (auto _ : state) {
    p.scrivi(Voce::ore, kTasti[k]);
    k = (k + 1) % 3;
    for (const sp::costi::CampoCosti& c : sp::costi::kCampi)
      benchmark::DoNotOptimize(p.campo(c.voce).fonte.data());
    benchmark::DoNotOptimize(p.righe().data());
    benchmark::DoNotOptimize(p.avviso().data());
    benchmark::DoNotOptimize(p.residuiAnnui().data());
    if (p.calcolo()) benchmark::DoNotOptimize(sp::finestra::fraseResiduo(*p.calcolo()).data());
  }
}
BENCHMARK(BM_costi_tasto_controllore);

#ifdef STIMAPREZZI_QT_COSTI
// The same keystrokes on the real panel's field, offscreen: the labels, the
// placeholders, the tooltips and the chart's points set (painting comes later,
// from the event loop).
void BM_costi_tasto_pannello_qt(benchmark::State& state) {
  sp::Sessione sessione;
  sp::PannelloCostiQt pannello(sessione, nullptr);
  pannello.perStima(stima());
  QLineEdit* ore = pannello.campi[static_cast<std::size_t>(Voce::ore)].testo;
  std::size_t k = 0;
  for (auto _ : state) {
    const QString testo = QString::fromLatin1(kTasti[k]);
    k = (k + 1) % 3;
    ore->setText(testo);
    emit ore->textEdited(testo);
    benchmark::DoNotOptimize(pannello.residuo->text().size());
  }
}
BENCHMARK(BM_costi_tasto_pannello_qt);
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef STIMAPREZZI_QT_COSTI
  // One application for the whole run, with no display needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
