#include "finestra/scheda.h"

#include <algorithm>
#include <vector>

#include "finestra/costi.h"
#include "finestra/pagina.h"
#include "motore/prezzi/prezzo.h"

namespace sp {
namespace {

using pagina::euro;
using pagina::html;
using pagina::riga;

// The inputs with where each comes from, the remaining value, the costs a
// year and an hour, and the sources, each default's numbered once.
std::string sezioneCosti(const CostiStimati& costi) {
  const costi::Calcolo& c = costi.calcolo;
  std::vector<std::string_view> fonti;
  // A page of its own: the price stays whole on the first.
  std::string t =
      "<h3 style=\"page-break-before: always\">Costi</h3>\n<table width=\"100%\" "
      "cellpadding=\"2\">\n";
  for (const costi::CampoCosti& campo : costi::kCampi) {
    const finestra::IngressoUsato u = finestra::ingressoUsato(c, campo.voce);
    if (u.valore.empty()) continue;
    std::string origine(u.origine);
    if (!u.fonte.empty()) {
      auto n = std::find(fonti.begin(), fonti.end(), u.fonte) - fonti.begin();
      if (n == static_cast<std::ptrdiff_t>(fonti.size())) fonti.push_back(u.fonte);
      origine += " (" + std::to_string(n + 1) + ")";
    }
    t += "<tr><td width=\"45%\">" + html(campo.etichetta) + "</td><td>" + html(u.valore) +
         "</td><td><small>" + html(origine) + "</small></td></tr>\n";
  }
  t += "</table>\n<p>" + html(finestra::fraseClassi(c)) + "</p>\n";
  if (const std::string residuo = finestra::fraseResiduo(c); !residuo.empty())
    t += "<p><b>" + html(residuo) + "</b></p>\n";
  t += "<table width=\"100%\" cellpadding=\"2\">\n"
       "<tr><td width=\"45%\"></td><td>all'anno</td><td>all'ora</td></tr>\n";
  for (const finestra::RigaCosto& r : finestra::righeCosti(c)) {
    const auto cella = [&](const std::string& v) {
      const std::string testo = html(v.empty() ? "\u2013" : v);
      return "<td>" + (r.totale ? "<b>" + testo + "</b>" : testo) + "</td>";
    };
    t += "<tr><td>" + html(r.voce) + "</td>" + cella(r.anno) + cella(r.ora) + "</tr>\n";
  }
  t += "</table>\n<p><small>";
  for (std::size_t n = 0; n < fonti.size(); ++n)
    t += "(" + std::to_string(n + 1) + ") " + html(fonti[n]) + ". ";
  t += "Valore residuo: " + html(costi::kFonteResiduo) +
       ". Riparazioni: " + html(costi::kFonteRiparazioni) + ".</small></p>\n";
  return t;
}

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
    if (!c.importo && sbagliato.empty()) continue;
    const std::string& fornitore = s.preventivi[k].fornitore;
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

  if (const auto c = costiDi(s)) t += sezioneCosti(*c);

  t += "<hr><p><small>stimaprezzi " + html(versione) +
       " \u2013 prezzo di riferimento delle macchine agricole</small></p>\n</body></html>\n";
  return t;
}

}  // namespace sp
