/*
 * Turns an estimate and the user's typed inputs into a cost computation, and that computation into
 * Italian text for the panel and the printout. perStima and scrivi both end in ricalcola, the one
 * place that sets calcolo_; righe, avviso and residuiAnnui then read it. costiStimati hands inputs
 * and result on together, and htmlCosti builds its section from them with the same row and
 * sentence functions. An empty optional stands for a figure that could not be computed and ends up
 * as empty text, not as zero.
 */
#include "finestra/costi.h"

#include <algorithm>
#include <vector>

#include "finestra/pagina.h"
#include "motore/catalogo/foglie.h"
#include "motore/prezzi/digitato.h"
#include "motore/prezzi/preventivi.h"
#include "motore/prezzi/prezzo.h"

namespace sp::finestra {
namespace {

using costi::Voce;

// A missing amount gives empty text, which htmlCosti later shows as a dash.
std::string euro(std::optional<double> importo) {
  return importo ? "\u20ac " + prezzi::formatta(*importo) : std::string();
}

std::string numero(double v) {
  return prezzi::formatta(v);
}

// The euro sign goes before the number and other units after it: 15 with "anni" gives "15 anni".
// Without a unit the number stands alone.
std::string conUnita(double v, std::string_view unita) {
  std::string t = numero(v);
  if (unita.empty()) return t;
  return unita == "\u20ac" ? "\u20ac " + t : t + " " + std::string(unita);
}

// For a tractor whose driving wheels the catalogue does not tell, the two
// published classes it may belong to.
std::string trattrici(costi::Residuo r) {
  if (r != costi::Residuo::trattricePiccola && r != costi::Residuo::trattriceMedia &&
      r != costi::Residuo::trattriceGrande)
    return {};
  std::string t = ". Valori pubblicati: ";
  // The order of the two classes matters: the first entry ends with "; ", the second with " (",
  // which opens the bracket that the source and the final ")" close.
  for (const costi::Riparazioni k :
       {costi::Riparazioni::trattrice2rm, costi::Riparazioni::trattrice4rm}) {
    const costi::ClasseRiparazioni& c = costi::classe(k);
    t += std::string(c.nome) + " RF1 " + numero(c.rf1) + ", RF2 " + numero(c.rf2) +
         (k == costi::Riparazioni::trattrice2rm ? "; " : " (");
  }
  return t + std::string(costi::kFonteRiparazioni) + ")";
}

}  // namespace

costi::Macchina macchinaDeiCosti(const Stima& s) {
  const bool semovente = std::ranges::any_of(
      s.opzioni, [](const OpzioneStimata& o) { return o.nome == "radiosemoventi"; });
  costi::Macchina m{catalogo::fogliaDi(s.indici[0], s.indici[1], s.indici[2]), s.listino,
                    s.riferimento, std::nullopt, semovente};
  // The power comes from the value whose caption unitaDelCampo accepts for CV. If several do, the
  // last one wins; if none does, the power stays unset.
  for (const ValoreStimato& v : s.valori)
    if (prezzi::unitaDelCampo("CV", v.didascalia)) m.potenzaCv = v.valore;
  return m;
}

void PannelloCosti::perStima(const std::optional<Stima>& stima) {
  if (stima)
    macchina_ = macchinaDeiCosti(*stima);
  else
    macchina_.reset();
  ricalcola();
}

// The text is read before it is moved into testi_. An empty string in errori_ means that the field
// reads, which is what ricalcola tests, so text, error and number must be updated together before
// it runs.
void PannelloCosti::scrivi(Voce voce, std::string testo) {
  const std::size_t i = static_cast<std::size_t>(voce);
  const costi::LetturaCosto l = costi::leggi(voce, testo);
  testi_[i] = std::move(testo);
  errori_[i] = l.errore.value_or("");
  ingressi_[voce] = l.valore;
  ricalcola();
}

void PannelloCosti::ricalcola() {
  // Dropping the old result first means that both early exits below leave none, so costs of an
  // earlier machine or input cannot stay on view.
  calcolo_.reset();
  if (!macchina_) return;
  for (const std::string& e : errori_)
    if (!e.empty()) return;
  calcolo_ = costi::calcola(*macchina_, ingressi_);
}

PannelloCosti::Campo PannelloCosti::campo(Voce voce) const {
  const std::size_t i = static_cast<std::size_t>(voce);
  Campo c{testi_[i], errori_[i], {}, {}, true};
  if (!macchina_) return c;
  // The field's default as if it were empty, even while another field is
  // refused; a typed value says so before it.
  costi::Ingressi senza = ingressi_;
  senza[voce].reset();
  const costi::Calcolo usati = costi::calcola(*macchina_, senza);
  const costi::Usato& u = usati.usato(voce);
  const bool rf = voce == Voce::rf1 || voce == Voce::rf2;
  switch (u.origine) {
    case costi::Origine::nonServe:
      c.serve = false;
      c.predefinito = "non serve per questa macchina";
      c.fonte = "Il carburante si conta per le trattrici e le macchine semoventi";
      break;
    case costi::Origine::mancante:
      c.predefinito = rf ? "da indicare" : "obbligatorio";
      // Only the two repair factors explain why no default exists; another missing input keeps an
      // empty source.
      if (rf)
        c.fonte = "Nessun valore pubblicato e verificato per questa macchina: indicalo tu" +
                  trattrici(usati.residuoClasse);
      break;
    case costi::Origine::digitato:
    case costi::Origine::predefinito:
      c.predefinito = conUnita(*u.valore, costi::campo(voce).unita);
      c.fonte = "Predefinito: " + c.predefinito + ". " + std::string(u.fonte);
      if (rf) c.fonte += ", classe " + std::string(usati.classeRiparazioni);
      break;
  }
  // With a default of 15 anni the text becomes "Valore digitato. Predefinito: 15 anni. …"; with no
  // source text it is just "Valore digitato".
  if (ingressi_[voce]) c.fonte = "Valore digitato" + (c.fonte.empty() ? "" : ". " + c.fonte);
  return c;
}

// Each item is computed either by the year or by the hour, and the other column is derived from
// the hours of use. With 500 hours, 3000 a year gives 6 an hour, and 12 an hour gives 6000 a year.
// If the hours are missing, the item's own column is still filled and the derived one stays empty.
// The order of the calls is the order of the rows.
std::vector<RigaCosto> righeCosti(const costi::Calcolo& c) {
  std::vector<RigaCosto> r;
  const std::optional<double> h = c.usato(Voce::ore).valore;
  const auto allOra = [&](std::optional<double> anno) {
    return anno && h ? std::optional(*anno / *h) : std::nullopt;
  };
  const auto allAnno = [&](std::optional<double> ora) {
    return ora && h ? std::optional(*ora * *h) : std::nullopt;
  };
  const auto annua = [&](std::string voce, std::optional<double> anno, bool totale = false) {
    r.push_back({std::move(voce), euro(anno), euro(allOra(anno)), totale});
  };
  const auto oraria = [&](std::string voce, std::optional<double> ora, bool totale = false) {
    r.push_back({std::move(voce), euro(allAnno(ora)), euro(ora), totale});
  };
  annua("Quota capitale", c.quotaCapitale);
  annua("Assicurazione e ricovero", c.assicurazioneRicovero);
  annua("Costi fissi", c.fissiAnno, true);
  annua("Riparazioni", c.riparazioniAnno);
  oraria("Carburante", c.carburanteOra);
  oraria("Lubrificante", c.lubrificanteOra);
  oraria("Manodopera", c.manodoperaOra);
  oraria("Costi variabili", c.variabiliOra, true);
  oraria("Costo totale", c.costoOrario, true);
  return r;
}

std::string fraseResiduo(const costi::Calcolo& c) {
  if (!c.residuo) return {};
  // A computed residuo implies that the years and residuoPercento are present too, so they are
  // read without a test. The no-break space keeps the percent sign beside its number.
  return "Valore residuo dopo " + numero(*c.usato(Voce::anni).valore) +
         " anni: " + euro(c.residuo) + " (" + numero(prezzi::alDecimo(*c.residuoPercento)) +
         "\u00a0% del prezzo di listino)";
}

std::string fraseClassi(const costi::Calcolo& c) {
  return "Classe del valore residuo: " + std::string(c.classeResiduo) +
         "; riparazioni: " + std::string(c.classeRiparazioni);
}

// An empty valore marks an input that the machine does not use, and htmlCosti skips it. Only a
// default carries its source, so only defaults get a numbered note there.
IngressoUsato ingressoUsato(const costi::Calcolo& c, Voce voce) {
  const costi::Usato& u = c.usato(voce);
  switch (u.origine) {
    case costi::Origine::nonServe:
      return {};
    case costi::Origine::mancante:
      return {"–", "mancante", {}};
    case costi::Origine::digitato:
      return {conUnita(*u.valore, costi::campo(voce).unita), "digitato", {}};
    case costi::Origine::predefinito:
      break;
  }
  return {conUnita(*u.valore, costi::campo(voce).unita), "predefinito", u.fonte};
}

std::vector<RigaCosto> PannelloCosti::righe() const {
  return calcolo_ ? righeCosti(*calcolo_) : std::vector<RigaCosto>{};
}

std::string PannelloCosti::avviso() const {
  if (!macchina_)
    return "Premi Calcola: i costi sono quelli della macchina di cui si vede il prezzo";
  // With a machine present, ricalcola leaves no result only when a field is refused, so this
  // message must come after the test on macchina_.
  if (!calcolo_)
    return "Correggi i valori segnati: finch\u00e9 non si leggono non si calcola nulla";
  if (calcolo_->mancanti.empty()) return {};
  std::string t = "Mancano: ";
  for (std::size_t k = 0; k < calcolo_->mancanti.size(); ++k)
    t += (k > 0 ? ", " : "") + std::string(costi::campo(calcolo_->mancanti[k]).etichetta);
  return t;
}

std::vector<double> PannelloCosti::residuiAnnui() const {
  if (!calcolo_ || !calcolo_->residuo || !macchina_) return {};
  const costi::Calcolo& c = *calcolo_;
  // The age, years and hours are read without a test because a remaining value was computed from
  // them.
  return costi::residuiAnnui(costi::classe(c.residuoClasse), macchina_->listino,
                             *c.usato(Voce::eta).valore, *c.usato(Voce::anni).valore,
                             *c.usato(Voce::ore).valore);
}

std::optional<CostiStimati> costiStimati(const PannelloCosti& p) {
  if (!p.calcolo()) return std::nullopt;
  return CostiStimati{p.ingressi(), *p.calcolo()};
}

std::string htmlCosti(const CostiStimati& costi) {
  using pagina::html;
  const costi::Calcolo& c = costi.calcolo;
  std::vector<std::string_view> fonti;
  // A page of its own: the price stays whole on the first.
  std::string t =
      "<h3 style=\"page-break-before: always\">Costi</h3>\n<table width=\"100%\" "
      "cellpadding=\"2\">\n";
  for (const costi::CampoCosti& campo : costi::kCampi) {
    const IngressoUsato u = ingressoUsato(c, campo.voce);
    if (u.valore.empty()) continue;
    std::string origine(u.origine);
    if (!u.fonte.empty()) {
      // n is the position of the source in fonti, or its size when the source is new, in which
      // case the source is added at that position. Sources A, B, A are thus noted as (1), (2),
      // (1).
      auto n = std::find(fonti.begin(), fonti.end(), u.fonte) - fonti.begin();
      if (n == static_cast<std::ptrdiff_t>(fonti.size())) fonti.push_back(u.fonte);
      origine += " (" + std::to_string(n + 1) + ")";
    }
    t += "<tr><td width=\"45%\">" + html(campo.etichetta) + "</td><td>" + html(u.valore) +
         "</td><td><small>" + html(origine) + "</small></td></tr>\n";
  }
  t += "</table>\n<p>" + html(fraseClassi(c)) + "</p>\n";
  if (const std::string residuo = fraseResiduo(c); !residuo.empty())
    t += "<p><b>" + html(residuo) + "</b></p>\n";
  t += "<table width=\"100%\" cellpadding=\"2\">\n"
       "<tr><td width=\"45%\"></td><td>all'anno</td><td>all'ora</td></tr>\n";
  for (const RigaCosto& r : righeCosti(c)) {
    const auto cella = [&](const std::string& v) {
      const std::string testo = html(v.empty() ? "\u2013" : v);
      return "<td>" + (r.totale ? "<b>" + testo + "</b>" : testo) + "</td>";
    };
    t += "<tr><td>" + html(r.voce) + "</td>" + cella(r.anno) + cella(r.ora) + "</tr>\n";
  }
  t += "</table>\n<p><small>";
  // Listed in the order of fonti, so that n + 1 matches the note numbers in the inputs table. The
  // two class sources that follow carry no number.
  for (std::size_t n = 0; n < fonti.size(); ++n)
    t.append("(").append(std::to_string(n + 1)).append(") ").append(html(fonti[n])).append(". ");
  t += "Valore residuo: " + html(costi::kFonteResiduo) +
       ". Riparazioni: " + html(costi::kFonteRiparazioni) + ".</small></p>\n";
  return t;
}

}  // namespace sp::finestra
