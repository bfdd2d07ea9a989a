/*
 * Renders one estimate as a complete HTML page: date and machine at the top, a table of options
 * and values, the price table, then the quotes and the costs. The quote rows are gathered in a
 * string of their own, so that their heading and table appear only when there is at least one row.
 * Comparisons are worked out from the record through confrontiDi at each call.
 */
#include "finestra/scheda.h"

#include "finestra/costi.h"
#include "finestra/pagina.h"
#include "motore/prezzi/prezzo.h"

namespace sp {
namespace {

using pagina::euro;
using pagina::html;
using pagina::riga;

}  // namespace

std::string schedaHtml(const Stima& s, std::string_view versione) {
  std::string t =
      "<html><head><meta charset=\"utf-8\"></head><body style=\"font-size:11pt\">\n<h1>" +
      std::string(kTitoloScheda) + "</h1>\n<p>" + html(dataDi(s)) + " alle " + html(oraDi(s)) +
      "</p>\n<h2>" + html(macchinaDi(s)) + "</h2>\n";

  t += "<table width=\"100%\" cellpadding=\"4\">\n";
  t += pagina::rigaOpzioni(opzioniDi(s));
  for (const ValoreStimato& v : s.valori)
    t += pagina::rigaValore(v.didascalia, v.valore, v.ammessi);
  t += "</table>\n" + pagina::tabellaPrezzo(s.listino, s.riferimento);

  std::string preventivi;
  const prezzi::Confronti confronti = confrontiDi(s);
  for (std::size_t k = 0; k < s.preventivi.size(); ++k) {
    const prezzi::Confronto& c = confronti[k];
    const std::string sbagliato = importoNonValido(s, k);
    // A slot without a usable amount and without a refused text gets no row, even when a supplier
    // was typed.
    if (!c.importo && sbagliato.empty()) continue;
    const std::string& fornitore = s.preventivi[k].fornitore;
    // Slots count from 0 and names from 1: slot 0 without a supplier reads "Preventivo 1".
    std::string voce = fornitore.empty() ? "Preventivo " + std::to_string(k + 1) : fornitore;
    // A quote that is no amount is shown as typed, with the window's mark.
    std::string valore = c.importo ? html(euro(*c.importo)) : html(sbagliato);
    if (!c.testo.empty()) valore += "<br><small>" + html(c.testo) + "</small>";
    if (c.minimo) valore += "<br><small><b>il più basso</b></small>";
    preventivi += riga(voce, valore);
  }
  if (!preventivi.empty())
    t += "<h3>Preventivi</h3>\n<table width=\"100%\" cellpadding=\"4\">\n" + preventivi +
         "</table>\n";

  if (const auto c = costiDi(s)) t += finestra::htmlCosti(*c);

  t += "<hr><p><small>stimaprezzi " + html(versione) +
       " \u2013 prezzo di riferimento delle macchine agricole</small></p>\n</body></html>\n";
  return t;
}

}  // namespace sp
