// The pratica's printout: a pratica of 20 machines and 60 quotes, each with
// every detail, to HTML and to its A4 PDF (goal: the PDF under 1 s).
#include <benchmark/benchmark.h>

#include "finestra/modello/finestra_modello.h"
#include "finestra/sessione.h"
#include "finestra/stampa_pratica.h"
#include "pdf/pdf_qt.h"

namespace {

// Tractors from 80 CV, three quotes each around the reference price, one of
// them typed with VAT and the second one chosen.
struct Pratica {
  sp::pratica::Pratica p;
  std::vector<sp::MacchinaPratica> macchine;
};

Pratica pratica(std::size_t n) {
  Pratica r;
  sp::pratica::imposta(r.p, "richiedente", "Azienda agricola Rossi");
  sp::pratica::imposta(r.p, "codice", "RSSMRA80A01H501U");
  sp::pratica::imposta(r.p, "tecnico", "Dott. agr. Luca Bianchi");
  sp::pratica::imposta(r.p, "luogo", "Bologna");
  sp::pratica::imposta(r.p, "note", "Acquisto con il bando 2026");
  sp::pratica::impostaData(r.p, "19/12/2026");
  sp::AppModello app;  // "Trattori convenzionali", standard, with cab
  auto& f = app.finestra;
  f.popscelta.choose(0);
  f.popprimascelta.choose(0);
  f.popsecondascelta.choose(0);
  f.RadioStandard.click();
  f.radiocabina.click();
  sp::Sessione s;
  const char* piva[] = {"01234567897", "12345678903", "02909860963"};
  for (std::size_t i = 0; i < n; ++i) {
    f.txtprima.type(std::to_string(80 + i));
    f.calcola.click();
    s.impostaPreventivo(0, "50.000", "Agri Emilia srl");
    s.impostaPreventivo(1, "61.000", "Trattori Po spa");
    s.impostaPreventivo(2, "52.500,50", "Meccanica Reno");
    s.calcolato(app.delegate.outlets(), app.stato, {f.txtprima.doubleValue(), 0},
                f.prnquotaro.text(), "2026-12-19 10:31:05");
    if (!s.scheda()) return {};
    sp::MacchinaPratica m = *s.scheda();
    m.dossier.descrizione = "Trattore a quattro ruote motrici, cabina, caricatore frontale";
    for (std::size_t k = 0; k < 3; ++k) {
      auto& d = m.dossier.dettagli[k];
      sp::pratica::imposta(d, "piva", piva[k]);
      sp::pratica::imposta(d, "data", "01/12/2026");
      sp::pratica::imposta(d, "validita", k == 2 ? "10" : "60");
      sp::pratica::imposta(d, "listino", "65.000");
      sp::pratica::imposta(d, "sconto", "18,5");
      sp::pratica::imposta(d, "consegna", "30 giorni dall'ordine");
      sp::pratica::imposta(d, "pagamento", "bonifico a 30 giorni");
      sp::pratica::imposta(d, "firmato", "s\u00ec");
    }
    sp::pratica::imposta(m.dossier.dettagli[1], "iva", "22");
    sp::pratica::scegli(m.dossier, sp::preventiviDi(m), 2, "Assistenza in zona");
    r.macchine.push_back(std::move(m));
  }
  return r;
}

void BM_html_pratica_20_macchine(benchmark::State& state) {
  const Pratica r = pratica(20);
  if (r.macchine.size() != 20) state.SkipWithError("the tractor gave no price");
  for (auto _ : state) {
    std::string html = sp::praticaHtml(r.p, r.macchine);
    benchmark::DoNotOptimize(html.data());
  }
}
BENCHMARK(BM_html_pratica_20_macchine)->Unit(benchmark::kMillisecond);

void BM_pdf_pratica_20_macchine(benchmark::State& state) {
  const Pratica r = pratica(20);
  if (r.macchine.size() != 20) state.SkipWithError("the tractor gave no price");
  const sp::Pagine pagine = sp::paginePratica(sp::titoloPratica(r.p));
  // Qt and its fonts start once, as in the window.
  sp::pdfPagineSenzaFinestra("<p>avvio</p>", pagine);
  for (auto _ : state) {
    // From the pratica, as the export makes it.
    std::string pdf = sp::pdfPagineSenzaFinestra(sp::praticaHtml(r.p, r.macchine), pagine);
    benchmark::DoNotOptimize(pdf.data());
  }
}
BENCHMARK(BM_pdf_pratica_20_macchine)->Unit(benchmark::kMillisecond);

}  // namespace

// Qt is ended before main returns, as the scripted front end does.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  sp::terminaQtSenzaFinestra();
  return 0;
}
