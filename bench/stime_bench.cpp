// The session's exports: the CSV text of 10,000 estimates (goal: under
// 100 ms) and, with Qt, the PDF of one price sheet (goal: under 300 ms).
#include <benchmark/benchmark.h>

#include "finestra/scheda.h"
#include "finestra/sessione.h"
#include "motore/stato/stato_scelte.h"
#ifdef STIMAPREZZI_PDF
#include "pdf/pdf_qt.h"
#endif

namespace {

// A session of `n` priced calculations of a tractor with two quotes.
sp::Sessione sessione(std::size_t n) {
  sp::StatoScelte stato;  // "Trattori" on the first menus, standard, with cab
  stato.standard = true;
  stato.cabina = true;
  sp::Sessione s;
  s.impostaPreventivo(0, "48.500,50", "Rossi & figli; macchine agricole");
  s.impostaPreventivo(1, "51.000", "Bianchi");
  for (std::size_t i = 0; i < n; ++i)
    s.calcolato(stato, {80.0 + static_cast<double>(i % 50), 0}, "riga", {"18/12/2026", "20:31:05"});
  return s;
}

void BM_csv_10000_stime(benchmark::State& state) {
  const sp::Sessione s = sessione(10000);
  if (s.stime().size() != 10000) state.SkipWithError("the selection gave no price");
  for (auto _ : state) {
    std::string csv = sp::testoCsv(s.stime());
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
