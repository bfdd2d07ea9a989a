/*
 * Turns one command line into actions on the window model and the session, and answers with one
 * line of JSON. esegui notes how many alerts exist, lets applica carry out the line, then answers
 * with the refusal, the search results or a snapshot of the window. applica handles the commands
 * on the window itself and passes quotes, exports and the emptying of the list to aggiunta. A
 * search leaves its results in risultati_, where a later vai picks from them. After a calculation,
 * a menu choice or an option click the session is given the new result line.
 */
#include "app/interprete.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/scheda.h"
#include "app/suggerimenti.h"
#include "catalogue/ricerca.h"
#include "ui/file_sicuro.h"

namespace sp {
namespace {

using Json = nlohmann::ordered_json;

// Without indentation the dump stays on one line, as line breaks inside strings are escaped. The
// replace handler puts a substitute character for invalid UTF-8, which would otherwise throw; the
// reason can repeat outside text, such as a failed export's message.
std::string rifiuto(std::string_view perche) {
  Json j;
  j["ok"] = false;
  j["error"] = perche;
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// N is written in decimal digits only. A number too large for 64 bits is
// past the end of every menu, like any other large N.
std::optional<std::int64_t> indice(std::string_view testo) {
  if (testo.empty()) return std::nullopt;
  // The digits are checked first because from_chars would accept a minus sign. Leading zeros pass:
  // "007" is 7.
  for (char c : testo)
    if (c < '0' || c > '9') return std::nullopt;
  std::int64_t n = 0;
  const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), n);
  if (errore == std::errc::result_out_of_range) return std::numeric_limits<std::int64_t>::max();
  if (errore != std::errc{} || fine != testo.data() + testo.size()) return std::nullopt;
  return n;
}

// Words are separated by exactly one blank, so a double or trailing blank
// makes an empty word, which no command accepts.
std::vector<std::string_view> parole(std::string_view riga) {
  // The words are views into riga and live only as long as it does. The result has at least one
  // word, even for an empty line, so the caller may read the first without a test.
  std::vector<std::string_view> risultato;
  for (;;) {
    const auto spazio = riga.find(' ');
    risultato.push_back(riga.substr(0, spazio));
    if (spazio == std::string_view::npos) return risultato;
    riga.remove_prefix(spazio + 1);
  }
}

Json popUp(const ui::model::ModelPopUp& p) {
  return Json{
      {"items", p.items()}, {"selected", p.indexOfSelectedItem()}, {"enabled", p.enabled()}};
}

template <typename Testo>
Json testo(const Testo& t) {
  return Json{{"text", t.text()}, {"hidden", t.hidden()}};
}

// A bound as the table's double reads back; an unbounded end is null.
Json estremo(double v) {
  // Whole values are written as integers, 5.0 as 5, while 2.5 stays a decimal. Below 2^53 in
  // magnitude the conversion to an integer is exact.
  if (std::isinf(v)) return nullptr;
  constexpr double kInteroEsatto = 9007199254740992.0;  // 2^53
  if (v == std::trunc(v) && std::abs(v) < kInteroEsatto) return static_cast<std::int64_t>(v);
  return v;
}

// Null means that no set is known, which differs from an empty list, a set that accepts nothing.
// Each interval becomes a pair of minimum and maximum.
Json insieme(const std::optional<pricing::Insieme>& ammessi) {
  if (!ammessi) return nullptr;
  Json lista = Json::array();
  for (const pricing::Intervallo& i : *ammessi)
    lista.push_back(Json::array({estremo(i.minimo), estremo(i.massimo)}));
  return lista;
}

Json numero(std::optional<double> v) {
  return v ? Json(*v) : Json(nullptr);
}

// What the window shows beside today's outlets: the accepted set and the line
// under each value field, the quote slots and the list of estimates.
Json aggiunte(const AppModello& app, const Sessione& sessione) {
  Json a = Json::object();
  const Suggerimenti s = suggerimentiDi(app);
  a["ammessi"] =
      Json{{"txtprima", insieme(s.prima.ammessi)}, {"txtseconda", insieme(s.seconda.ammessi)}};
  a["suggerimenti"] = Json{{"txtprima", s.prima.testo}, {"txtseconda", s.seconda.testo}};
  Json preventivi = Json::array();
  // Comparison k belongs to quote k: the supplier is read from the session's quotes by the same
  // index, so both lists must keep the same order and length.
  const auto confronti = sessione.confronti();
  for (std::size_t k = 0; k < confronti.size(); ++k) {
    const pricing::Confronto& c = confronti[k];
    preventivi.push_back(Json{{"fornitore", sessione.preventivi()[k].fornitore},
                              {"testo", c.testo},
                              {"importo", numero(c.importo)},
                              {"differenza", numero(c.differenza)},
                              {"percento", numero(c.percento)},
                              {"minimo", c.minimo}});
  }
  a["preventivi"] = std::move(preventivi);
  // Only the number of estimates, not their contents.
  a["stime"] = sessione.stime().size();
  return a;
}

}  // namespace

// Leaves pdf empty, which is how aggiunta knows that this front end can export only csv.
Esportazione esportazioneSuFile() {
  return {.salva = ui::scriviFileSicuro, .pdf = {}};
}

std::string Interprete::avvio() {
  // Starting past the last alert gives an empty list.
  return risposta(app_.finestra.alerts.mostrati.size());
}

std::string Interprete::risposta(std::size_t primoAlert) const {
  const FinestraModello& f = app_.finestra;
  Json alerts = Json::array();
  // mostrati keeps earlier alerts too; only those from primoAlert on belong to the command being
  // answered.
  for (std::size_t i = primoAlert; i < f.alerts.mostrati.size(); ++i) {
    const auto& a = f.alerts.mostrati[i];
    alerts.push_back(Json{{"messageText", a.messageText},
                          {"informativeText", a.informativeText},
                          {"alertStyle", a.alertStyle}});
  }

  // The JSON type keeps keys in the order of insertion, so the order of these assignments is the
  // order in the answer.
  Json window;
  window["popscelta"] = popUp(f.popscelta);
  window["popprimascelta"] = popUp(f.popprimascelta);
  window["popsecondascelta"] = popUp(f.popsecondascelta);
  const auto opzioni = f.opzioni();
  // The option names and the controls are matched by position. Any state other than zero is
  // reported as 1.
  for (std::size_t i = 0; i < opzioni.size(); ++i)
    window[std::string(ui::kNomiOpzioni[i])] =
        Json{{"state", opzioni[i]->state() != 0 ? 1 : 0}, {"enabled", opzioni[i]->enabled()}};
  window["lblprima"] = testo(f.lblprima);
  window["lblseconda"] = testo(f.lblseconda);
  window["txtprima"] = testo(f.txtprima);
  window["txtseconda"] = testo(f.txtseconda);
  window["prnquotaro"] = Json{{"text", f.prnquotaro.text()}};

  const StatoScelte& s = app_.stato;
  Json stato;
  // Both tables pair a name with a pointer to member, so a field added to one of them appears in
  // the answer without a change here.
  for (const auto& campo : kCampiInteri)
    stato[std::string(campo.nome)] = s.*campo.membro;
  for (const auto& opzione : kOpzioni)
    stato[std::string(opzione.nome)] = s.*opzione.membro;
  stato["prezzo"] = s.prezzo;
  stato["prezzostampa"] = s.prezzostampa;

  Json j;
  j["ok"] = true;
  j["alerts"] = std::move(alerts);
  j["window"] = std::move(window);
  j["stato"] = std::move(stato);
  j["aggiunte"] = aggiunte(app_, sessione_);
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Interprete::risultati() const {
  Json elenco = Json::array();
  for (const catalogue::Foglia* f : risultati_) {
    // The path has two titles, or three when there is a sub-type, while the indices are always
    // three. The position in this list is the N that vai takes, counted from 0.
    Json percorso = Json::array({f->categoria, f->tipo});
    if (!f->sottotipo.empty()) percorso.push_back(f->sottotipo);
    elenco.push_back(Json{{"percorso", std::move(percorso)},
                          {"indici", {f->scelta, f->primascelta, f->secondascelta}}});
  }
  Json j;
  j["ok"] = true;
  j["risultati"] = std::move(elenco);
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Every test comes before the first choice, so a refused N leaves the menus as they were. An N too
// large for 64 bits arrives as the largest integer and is refused as past the end of the results.
std::optional<std::string_view> Interprete::vai(std::string_view testo) {
  const auto n = indice(testo);
  if (!n) return "N must be written in decimal digits";
  if (!cercato_) return "no search before vai";
  if (*n >= static_cast<std::int64_t>(risultati_.size())) return "no such result";
  // The three menu choices in order, as a user makes them.
  FinestraModello& f = app_.finestra;
  const catalogue::Foglia& foglia = *risultati_[static_cast<std::size_t>(*n)];
  f.popscelta.choose(foglia.scelta);
  f.popprimascelta.choose(foglia.primascelta);
  // A negative index marks a machine without a sub-type, for which the third menu is left alone.
  if (foglia.secondascelta >= 0) f.popsecondascelta.choose(foglia.secondascelta);
  return std::nullopt;
}

std::string Interprete::esegui(std::string_view riga, bool& esci) {
  // Must be taken before applica, or the alerts raised by this command would be missing from its
  // answer.
  const std::size_t primoAlert = app_.finestra.alerts.mostrati.size();
  if (const auto perche = applica(riga, esci)) return rifiuto(*perche);
  if (riga.starts_with("cerca ")) return risultati();
  return risposta(primoAlert);
}

// The quotes, the exports and the list: what the window's menus and the
// fields under the result line do.
std::optional<std::string> Interprete::aggiunta(std::string_view riga) {
  // Expects a line that applica has already matched to one of the three commands; what is neither
  // of the first two is read as a quote.
  if (riga == "svuota stime") {
    sessione_.svuota();
    return std::nullopt;
  }
  if (riga.starts_with("esporta ")) {
    // 8 is the length of "esporta " and 4 below that of "pdf " or "csv ". The path is all the
    // rest, blanks included.
    std::string_view resto = riga.substr(8);
    const bool pdf = resto.starts_with("pdf ");
    if (!pdf && !resto.starts_with("csv ")) return "esporta needs pdf or csv, then PATH";
    const std::string percorso(resto.substr(4));
    if (percorso.empty()) return "esporta needs PATH";
    std::string dati;
    if (pdf) {
      // The contents are complete before anything is saved, so a missing price or a missing PDF
      // writer is refused without touching the file.
      const auto scheda = sessione_.scheda();
      if (!scheda) return "there is no price to put on the sheet";
      if (!esportazione_.pdf) return "this front end cannot write PDF";
      dati = esportazione_.pdf(schedaHtml(*scheda, STIMAPREZZI_VERSIONE));
    } else {
      dati = testoCsv(sessione_.stime());
    }
    // salva gives back a message when it fails, and that becomes the reason of the refusal.
    if (auto errore = esportazione_.salva(percorso, dati)) return errore;
    return std::nullopt;
  }

  // preventivo K [IMPORTO [FORNITORE...]]: FORNITORE runs to the end of the line.
  std::string_view resto = riga.substr(11);
  const auto spazio = resto.find(' ');
  const auto k = indice(resto.substr(0, spazio));
  if (!k || *k < 1 || *k > static_cast<std::int64_t>(pricing::kNumeroPreventivi))
    return "K must be 1, 2 or 3";
  // K alone sets both the amount and the supplier of that slot to empty text.
  if (spazio == std::string_view::npos) {
    sessione_.impostaPreventivo(static_cast<std::size_t>(*k - 1), "", "");
    return std::nullopt;
  }
  resto.remove_prefix(spazio + 1);
  const auto dopoImporto = resto.find(' ');
  const std::string_view importo = resto.substr(0, dopoImporto);
  // Also reached by two blanks after K, since the amount is then the empty text between them.
  if (importo.empty()) return "preventivo needs IMPORTO after K and a blank";
  const std::string_view fornitore =
      dopoImporto == std::string_view::npos ? std::string_view{} : resto.substr(dopoImporto + 1);
  sessione_.impostaPreventivo(static_cast<std::size_t>(*k - 1), std::string(importo),
                              std::string(fornitore));
  return std::nullopt;
}

std::optional<std::string> Interprete::applica(std::string_view riga, bool& esci) {
  // Set first, so that every way out, refusals included, leaves the caller a defined value.
  esci = false;
  FinestraModello& f = app_.finestra;

  // TEXT runs to the end of the line and may hold blanks or be empty.
  if (riga.starts_with("scrivi ")) {
    const std::string_view resto = riga.substr(7);
    // The blank after the outlet is required even for an empty text: "scrivi txtprima " empties
    // the field, "scrivi txtprima" is refused.
    const auto spazio = resto.find(' ');
    if (spazio == std::string_view::npos) return "scrivi needs OUTLET and TEXT";
    auto* campo = f.campo(resto.substr(0, spazio));
    if (!campo) return "not a value field";
    if (!campo->type(resto.substr(spazio + 1))) return "the field is hidden";
    return std::nullopt;
  }

  // TEXT runs to the end of the line too.
  if (riga.starts_with("cerca ")) {
    risultati_ = catalogue::cerca(riga.substr(6));
    // Set even when nothing was found, so that a later vai answers that there is no such result
    // rather than that no search was made.
    cercato_ = true;
    return std::nullopt;
  }
  if (riga == "cerca") return "cerca needs TEXT";

  if (riga.starts_with("preventivo ") || riga.starts_with("esporta ") || riga == "svuota stime")
    return aggiunta(riga);

  // Only commands made of single words get this far; those with free text were matched above,
  // because splitting would break their blanks.
  const auto p = parole(riga);
  const std::string_view comando = p[0];
  if ((comando == "calcola" || comando == "esci") && p.size() == 1) {
    if (comando == "calcola") {
      // Read before the click, so that the session records the values the calculation started
      // from; the state and the result line are read after it.
      const pricing::Ingressi in{f.txtprima.doubleValue(), f.txtseconda.doubleValue()};
      f.calcola.click();
      sessione_.calcolato(app_.stato, in, f.prnquotaro.text(), adesso());
    }
    esci = comando == "esci";
    return std::nullopt;
  }
  if (comando == "scegli" && p.size() == 3) {
    auto* menu = f.popUp(p[1]);
    if (!menu) return "not a pop-up menu";
    const auto n = indice(p[2]);
    // The checks go from the form of the command to the state of the menu, and each has its own
    // reason. The session is told only after the choice has succeeded.
    if (!n) return "N must be written in decimal digits";
    if (!menu->enabled()) return "the menu is disabled";
    if (!menu->choose(*n)) return "the menu has no such item";
    sessione_.dopoAzione(f.prnquotaro.text());
    return std::nullopt;
  }
  if (comando == "vai" && p.size() == 2) {
    if (const auto perche = vai(p[1])) return std::string(*perche);
    sessione_.dopoAzione(f.prnquotaro.text());
    return std::nullopt;
  }
  if (comando == "premi" && p.size() == 2) {
    auto* bottone = f.opzione(p[1]);
    if (!bottone) return "not an option control";
    if (!bottone->click()) return "the control is disabled";
    sessione_.dopoAzione(f.prnquotaro.text());
    return std::nullopt;
  }
  return "not a command";
}

}  // namespace sp
