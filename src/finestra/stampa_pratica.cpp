/*
 * Builds the printout of a pratica as one HTML string: a summary page, a section for each machine
 * and a closing page with notes and signatures. praticaHtml first prepares one Voce per machine,
 * with its comparison and quotes; the summary and the sections then read the same Voce, so their
 * figures agree. oppure escapes user text and puts a dash where it is empty. A last pass over the
 * finished string keeps amounts and per cents from breaking across lines.
 */
#include "finestra/stampa_pratica.h"

#include <cmath>

#include "finestra/costi.h"
#include "finestra/pagina.h"
#include "motore/pratica/codici.h"
#include "motore/prezzi/prezzo.h"

namespace sp {
namespace {

using pagina::euro;
using pagina::html;
using pagina::riga;
using pratica::kNumeroPreventivi;

// Goes inside an h2 tag, hence the leading space. The first page opens with an h1 that does not
// carry it, so no break comes before the first page.
constexpr std::string_view kNuovaPagina = " style=\"page-break-before:always\"";
constexpr std::string_view kTabella = "<table width=\"100%\" cellpadding=\"4\">\n";
constexpr std::string_view kQuadro =
    "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
    "style=\"border-collapse:collapse; font-size:9pt\">\n";
constexpr std::string_view kTrattino = "\u2014";

// User text as HTML, its line ends kept.
std::string testo(std::string_view t) {
  std::string h;
  // The text is escaped first and the line ends are replaced afterwards; in the other order the
  // added <br> would be escaped too.
  for (const char c : html(t))
    h += c == '\n' ? std::string("<br>") : std::string(1, c);
  return h;
}

std::string oppure(std::string_view t, std::string_view altrimenti = kTrattino) {
  return t.empty() ? std::string(altrimenti) : testo(t);
}

// "+ € 2.000 (+4,0 %)", "− € 1.500 (−3,0 %)".
std::string differenza(double d, double percento) {
  // The sign is written apart from the amount, which goes through fabs, so that it stands before
  // the euro sign. A difference of 0 gets no sign.
  const std::string segno = d > 0 ? "+ " : d < 0 ? "\u2212 " : "";
  return segno + euro(std::fabs(d)) + " (" + prezzi::percentuale(percento) + " %)";
}

std::string percento(double p) {
  return prezzi::formatta(p) + " %";
}

// "Codice fiscale" or "Partita IVA", told by the code's form.
std::string nomeCodice(std::string_view codice) {
  // Only the length is looked at, so an empty code would be called "Codice fiscale"; primaPagina
  // deals with that case before it calls.
  return codice.size() == pratica::kCifrePartitaIva ? "Partita IVA" : "Codice fiscale";
}

// "19/12/2026 alle 10:31:05" from the record's "2026-12-19 10:31:05".
std::string quando(std::string_view q) {
  // The pieces taken below reach position 18, so a shorter text is returned unchanged.
  if (q.size() < 19) return std::string(q);
  return std::string(q.substr(8, 2)) + "/" + std::string(q.substr(5, 2)) + "/" +
         std::string(q.substr(0, 4)) + " alle " + std::string(q.substr(11, 8));
}

std::string avvisi(const std::vector<std::string>& elenco) {
  if (elenco.empty()) return "<p>Nessun avviso.</p>\n";
  std::string t = "<ul>\n";
  for (const std::string& a : elenco)
    t += "<li>" + html(a) + "</li>\n";
  return t + "</ul>\n";
}

// One machine as the pages need it. m refers to an element of the vector given to praticaHtml,
// which must outlive the Voce; indice counts from 0 and is printed plus one.
struct Voce {
  std::size_t indice;
  const MacchinaPratica& m;
  pratica::Raffronto r;
  prezzi::Preventivi preventivi;
};

std::string primaPagina(const pratica::Pratica& p, const std::vector<Voce>& voci) {
  std::string t = "<h1>" + html(titoloPratica(p)) + "</h1>\n" + std::string(kTabella);
  t += riga("Richiedente", oppure(p.richiedente));
  t += riga(p.codice.empty() ? "Codice fiscale o partita IVA" : nomeCodice(p.codice),
            oppure(p.codice));
  t += riga("Tecnico", oppure(p.tecnico));
  t += riga("Luogo", oppure(p.luogo));
  t += riga("Data", p.data ? pratica::scriviData(*p.data) : std::string(kTrattino));
  t += "</table>\n<h2>Macchine</h2>\n" + std::string(kQuadro) +
       "<tr><th>N.</th><th>Macchina</th><th>Prezzo di riferimento</th>"
       "<th>Preventivo scelto</th><th>Differenza</th></tr>\n";
  double riferimenti = 0;
  double scelti = 0;
  // Turns false at the first machine without a chosen quote: the sum of the choices would then
  // cover fewer machines than the sum of the reference prices, and the two could not be compared.
  bool tutti = true;
  for (const Voce& v : voci) {
    riferimenti += v.m.riferimento;
    std::string macchina = html(macchinaDi(v.m));
    if (!v.m.dossier.descrizione.empty())
      macchina += "<br><small>" + testo(v.m.dossier.descrizione) + "</small>";
    std::string scelto(kTrattino);
    std::string diff(kTrattino);
    if (v.r.scelto) {
      const pratica::VoceRaffronto& c = v.r.voci[*v.r.scelto];
      // Relies on the comparison choosing only a slot that has a net amount, since netto is read
      // without a test.
      scelti += *c.netto;
      const std::string& fornitore = v.preventivi[*v.r.scelto].fornitore;
      scelto =
          (fornitore.empty() ? "Preventivo " + std::to_string(*v.r.scelto + 1) : html(fornitore)) +
          "<br>" + euro(*c.netto);
      // percento is read on the strength of differenza, so the two have to be set together.
      if (c.differenza) diff = differenza(*c.differenza, *c.percento);
    } else {
      tutti = false;
    }
    t += "<tr><td>" + std::to_string(v.indice + 1) + "</td><td>" + macchina + "</td><td>" +
         euro(v.m.riferimento) + "</td><td>" + scelto + "</td><td>" + diff + "</td></tr>\n";
  }
  std::string totale(kTrattino);
  // The total compares the two sums and does not add up the rows: references of 50.000 and 30.000
  // with choices of 48.000 and 30.400 compare 78.400 with 80.000. A reference sum of 0, as with no
  // machines, has no per cent and leaves the dash.
  if (tutti && riferimenti != 0) {
    const prezzi::Confronto c = prezzi::confrontaImporto(scelti, riferimenti);
    totale = differenza(*c.differenza, *c.percento);
  }
  t += "<tr><td></td><td><b>Totale</b></td><td><b>" + euro(riferimenti) + "</b></td><td><b>" +
       (tutti ? euro(scelti) : std::string(kTrattino)) + "</b></td><td><b>" + totale +
       "</b></td></tr>\n</table>\n";
  if (!tutti)
    t += "<p><small>Il totale dei preventivi scelti manca: non tutte le macchine hanno un "
         "preventivo valido.</small></p>\n";
  return t;
}

// The quadro di raffronto: one column per quote.
std::string quadro(const Voce& v) {
  const auto& dettagli = v.m.dossier.dettagli;
  std::string t = std::string(kQuadro) + "<tr><th></th>";
  for (std::size_t k = 0; k < kNumeroPreventivi; ++k)
    t += "<th>Preventivo " + std::to_string(k + 1) + (v.r.voci[k].scelto ? "<br>scelto" : "") +
         "</th>";
  t += "</tr>\n";
  // Appends one row to t. cella(k) gives the finished HTML of a cell, so it must escape user text
  // itself, and it is called only for a slot that is not empty. An empty slot reads "non
  // presentato" in the row "Fornitore" and stays blank in the others, so that label must match the
  // comparison below. The chosen quote's column is bold.
  const auto fila = [&](std::string_view voce, auto cella) {
    t += "<tr><td>" + html(voce) + "</td>";
    for (std::size_t k = 0; k < kNumeroPreventivi; ++k) {
      const bool forte = v.r.voci[k].scelto;
      t += std::string("<td>") + (forte ? "<b>" : "") +
           (!pratica::preventivoVuoto(v.preventivi[k]) ? cella(k)
            : voce == "Fornitore"                      ? std::string("non presentato")
                                                       : std::string()) +
           (forte ? "</b>" : "") + "</td>";
    }
    t += "</tr>\n";
  };
  using pratica::CampoPreventivo;
  // Makes a cell function for fila out of one text field of the details. c is captured by value
  // because the returned lambda is used after this call has ended.
  const auto campo = [&](CampoPreventivo c) {
    return [&, c](std::size_t k) { return oppure(dettagli[k].testo(c)); };
  };
  fila("Fornitore", [&](std::size_t k) { return oppure(v.preventivi[k].fornitore); });
  fila("Partita IVA", [&](std::size_t k) { return oppure(dettagli[k].piva); });
  fila("Data", [&](std::size_t k) {
    return dettagli[k].data ? pratica::scriviData(*dettagli[k].data) : std::string(kTrattino);
  });
  fila("Validit\u00e0", [&](std::size_t k) {
    const auto& fine = v.r.voci[k].scadenza;
    // A validity given in days shows them, with the end date when there is one: "30 giorni (fino
    // al 18/01/2027)". Without days only the end date is shown, or a dash.
    if (dettagli[k].validita.giorni)
      return std::to_string(*dettagli[k].validita.giorni) + " giorni" +
             (fine ? " (fino al " + pratica::scriviData(*fine) + ")" : "");
    return fine ? "fino al " + pratica::scriviData(*fine) : std::string(kTrattino);
  });
  fila("Prezzo di listino", [&](std::size_t k) {
    return dettagli[k].listino ? euro(*dettagli[k].listino) : std::string(kTrattino);
  });
  fila("Sconto", [&](std::size_t k) {
    return dettagli[k].sconto ? percento(*dettagli[k].sconto) : std::string(kTrattino);
  });
  fila("Importo al netto dell'IVA", [&](std::size_t k) {
    const pratica::VoceRaffronto& c = v.r.voci[k];
    // Without a net amount the text is shown as typed, with a mark under it; returning here also
    // guards the read of netto below.
    if (!c.netto) return html(v.preventivi[k].importo) + "<br><small>Importo non valido</small>";
    std::string importo = euro(*c.netto);
    // The net amount is then not the figure on the quote, so the typed one is shown under it:
    // 12.200 with 22 % IVA included is 10.000 net.
    if (dettagli[k].conIva && dettagli[k].aliquota)
      importo += "<br><small>da " + html(v.preventivi[k].importo) + " IVA " +
                 percento(*dettagli[k].aliquota) + " compresa</small>";
    return importo;
  });
  fila("Consegna", campo(CampoPreventivo::consegna));
  fila("Pagamento", campo(CampoPreventivo::pagamento));
  fila("Firmato digitalmente",
       [&](std::size_t k) { return std::string(dettagli[k].firmato ? "s\u00ec" : "no"); });
  fila("Differenza dal prezzo di riferimento", [&](std::size_t k) {
    const pratica::VoceRaffronto& c = v.r.voci[k];
    return c.differenza ? differenza(*c.differenza, *c.percento) : std::string(kTrattino);
  });
  fila("Il pi\u00f9 basso",
       [&](std::size_t k) { return std::string(v.r.voci[k].minimo ? "s\u00ec" : ""); });
  t += "</table>\n";
  return t;
}

std::string sezione(const Voce& v, std::size_t quante) {
  const archivio::Stima& s = v.m;
  // The position is printed from 1 out of the number of machines: with three of them, indice 0
  // gives "Macchina 1 di 3".
  std::string t = "<h2" + std::string(kNuovaPagina) + ">Macchina " + std::to_string(v.indice + 1) +
                  " di " + std::to_string(quante) + ": " + html(macchinaDi(s)) + "</h2>\n";
  if (!s.quando.empty())
    t += "<p><small>Prezzo calcolato il " + html(quando(s.quando)) + "</small></p>\n";
  t += kTabella;
  t += riga("Descrizione", oppure(v.m.dossier.descrizione));
  std::vector<std::string> opzioni;
  for (const archivio::OpzioneStimata& o : s.opzioni)
    opzioni.push_back(o.didascalia);
  t += pagina::rigaOpzioni(opzioni);
  for (const archivio::ValoreStimato& val : s.valori)
    t += pagina::rigaValore(val.didascalia, val.valore, val.ammessi);
  t += "</table>\n" + pagina::tabellaPrezzo(s.listino, s.riferimento);

  t += "<h3>Quadro di raffronto dei preventivi</h3>\n" + quadro(v);
  t += kTabella;
  // The same choice that primaPagina lists, here with its reason; without one the table still has
  // a row that says so.
  if (v.r.scelto) {
    const std::size_t k = *v.r.scelto;
    t += riga("Preventivo scelto",
              html(pratica::nomePreventivo(k, v.preventivi[k].fornitore)) + ", " +
                  euro(*v.r.voci[k].netto) + " al netto dell'IVA",
              true);
    // A reason typed by the user comes first. Without one, the lowest quote explains itself, and a
    // choice that is not the lowest shows a dash.
    t += riga("Motivo della scelta",
              oppure(v.m.dossier.motivo,
                     v.r.voci[k].minimo ? "il preventivo pi\u00f9 basso" : kTrattino));
  } else {
    t += riga("Preventivo scelto", "nessuno: non c'\u00e8 un preventivo valido");
  }
  t += "</table>\n<h3>Avvisi</h3>\n" + avvisi(v.r.avvisi);
  // costiDi gives nothing for a record without cost inputs, and the section is then left out.
  if (const auto c = costiDi(v.m)) t += finestra::htmlCosti(*c);
  return t;
}

std::string ultimaPagina(const pratica::Pratica& p) {
  std::string t = "<h2" + std::string(kNuovaPagina) + ">Note</h2>\n<p>" +
                  oppure(p.note, "Nessuna nota.") + "</p>\n";
  std::string luogo = html(p.luogo);
  // The comma is added only between a place and a date; either one alone stands by itself, and
  // with neither the line below shows a dash.
  if (p.data) luogo += (luogo.empty() ? "" : ", ") + pratica::scriviData(*p.data);
  t += "<p>Luogo e data: " + (luogo.empty() ? std::string(kTrattino) : luogo) + "</p>\n";
  const std::string linea = "<br><br><br>________________________________<br>";
  t += "<table width=\"100%\" cellpadding=\"8\" style=\"margin-top:24px\"><tr>"
       "<td width=\"50%\">Il richiedente" +
       linea + html(p.richiedente) + "</td><td width=\"50%\">Il tecnico" + linea + html(p.tecnico) +
       "</td></tr></table>\n";
  return t;
}

}  // namespace

std::string titoloPratica(const pratica::Pratica& p) {
  // A pratica with neither name nor applicant is named "Pratica 12" already.
  if (p.nome.empty() && p.richiedente.empty()) return pratica::nomeDi(p);
  return "Pratica " + pratica::nomeDi(p);
}

std::string praticaHtml(const pratica::Pratica& p, const std::vector<MacchinaPratica>& macchine) {
  std::vector<Voce> voci;
  voci.reserve(macchine.size());
  // Each Voce keeps the machine's position in the vector, so the numbers in the summary and in the
  // section headings match.
  for (std::size_t i = 0; i < macchine.size(); ++i)
    voci.push_back({i, macchine[i], raffrontoDi(p, macchine[i]), preventiviDi(macchine[i])});
  std::string t = "<html><head><meta charset=\"utf-8\"></head><body style=\"font-size:11pt\">\n" +
                  primaPagina(p, voci);
  for (const Voce& v : voci)
    t += sezione(v, voci.size());
  // The replacement runs on the whole page, user text included. Both patterns contain a plain
  // space, so width="100%" is not touched. The replacement no longer contains the pattern, so
  // searching again from the same position moves on and the loop ends.
  t += ultimaPagina(p) + "</body></html>\n";
  // In narrow columns an amount stays with its "€" and a per cent with its "%".
  for (const std::string_view da : {"\u20ac ", " %"})
    for (auto i = t.find(da); i != std::string::npos; i = t.find(da, i))
      t.replace(i, da.size(), da.front() == ' ' ? "&nbsp;%" : "\u20ac&nbsp;");
  return t;
}

}  // namespace sp
