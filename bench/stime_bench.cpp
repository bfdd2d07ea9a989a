// The session's exports: the CSV text of 10,000 estimates (goal: under
// 100 ms) and, with Qt, the PDF of one price sheet (goal: under 300 ms).
#include <benchmark/benchmark.h>

#include "finestra/modello/finestra_modello.h"
#include "finestra/scheda.h"
#include "finestra/sessione.h"
#ifdef STIMAPREZZI_PDF
#include "pdf/pdf_qt.h"
#endif

namespace {

// A session of `n` priced calculations of a tractor with two quotes.
sp::Sessione sessione(std::size_t n) {
  sp::AppModello app;  // "Trattori" on the first menus, standard, with cab
  app.finestra.popscelta.choose(0);
  app.finestra.popprimascelta.choose(0);
  app.finestra.RadioStandard.click();
  app.finestra.radiocabina.click();
  sp::Sessione s;
  s.impostaPreventivo(0, "48.500,50", "Rossi & figli; macchine agricole");
  s.impostaPreventivo(1, "51.000", "Bianchi");
  auto& f = app.finestra;
  for (std::size_t i = 0; i < n; ++i) {
    f.txtprima.type(std::to_string(80 + i % 50));
    f.calcola.click();
    s.calcolato(app.delegate.outlets(), app.stato, {f.txtprima.doubleValue(), 0},
                f.prnquotaro.text(), "2026-12-18 20:31:05");
  }
  return s;
}

void BM_csv_10000_stime(benchmark::State& state) {
  const sp::Sessione s = sessione(10000);
  const std::vector<sp::Stima> stime = s.stime();
  if (stime.size() != 10000) state.SkipWithError("the selection gave no price");
  for (auto _ : state) {
    std::string csv = sp::testoCsv(stime);
    benchmark::DoNotOptimize(csv.data());
  }
}
BENCHMARK(BM_csv_10000_stime)->Unit(benchmark::kMillisecond);

#ifdef STIMAPREZZI_PDF
void BM_pdf_scheda(benchmark::State& state) {
  const sp::Sessione s = sessione(1);
  const std::string html = sp::schedaHtml(*s.scheda(), STIMAPREZZI_VERSIONE);
  sp::pdfSchedaSenzaFinestra(html);  // Qt and its fonts start once, as in the window
  for (auto _ : state) {
    std::string pdf = sp::pdfSchedaSenzaFinestra(html);
    benchmark::DoNotOptimize(pdf.data());
  }
}
BENCHMARK(BM_pdf_scheda)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

// Qt is ended before main returns, as the scripted front end does.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
#ifdef STIMAPREZZI_PDF
  sp::terminaQtSenzaFinestra();
#endif
  return 0;
}
