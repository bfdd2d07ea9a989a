#include "script/interprete.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "base/file_sicuro.h"
#include "finestra/costi.h"
#include "finestra/csv_pratica.h"
#include "finestra/pratica.h"
#include "finestra/riapertura.h"
#include "finestra/scheda.h"
#include "finestra/stampa_pratica.h"
#include "finestra/suggerimenti.h"
#include "motore/catalogo/ricerca.h"

namespace sp {
namespace {

using Json = nlohmann::ordered_json;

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
  std::vector<std::string_view> risultato;
  for (;;) {
    const auto spazio = riga.find(' ');
    risultato.push_back(riga.substr(0, spazio));
    if (spazio == std::string_view::npos) return risultato;
    riga.remove_prefix(spazio + 1);
  }
}

// Writes JSON byte for byte as Json::dump(-1, ' ', false, replace) would, with
// no tree in between: the window's answer is written at every line, and
// building, dumping and destroying its nodes cost more than the line itself.
// Keys are plain ASCII names; what takes some thought (escapes, invalid UTF-8,
// doubles) is left to the library, value by value.
class ScrittoreJson {
 public:
  void apri(char parentesi) {
    separa();
    testo_ += parentesi;
    primo_ = true;
  }
  void chiudi(char parentesi) {
    testo_ += parentesi;
    primo_ = false;
  }
  ScrittoreJson& chiave(std::string_view nome) {
    separa();
    testo_ += '"';
    testo_ += nome;
    testo_ += "\":";
    dopoChiave_ = true;
    return *this;
  }
  void stringa(std::string_view s) {
    separa();
    if (semplice(s)) {
      testo_ += '"';
      testo_ += s;
      testo_ += '"';
    } else {
      testo_ += Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
  }
  void booleano(bool b) {
    separa();
    testo_ += b ? "true" : "false";
  }
  void intero(std::int64_t n) {
    separa();
    char cifre[24];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, n).ptr;
    testo_.append(cifre, fine);
  }
  void reale(double v) {
    separa();
    testo_ += Json(v).dump();
  }
  void nullo() {
    separa();
    testo_ += "null";
  }
  std::string risultato() && { return std::move(testo_); }

 private:
  void separa() {
    if (dopoChiave_) {
      dopoChiave_ = false;
      return;
    }
    if (!primo_) testo_ += ',';
    primo_ = false;
  }

  // True when the dump would copy every byte: ASCII other than the controls,
  // the quote and the backslash, and well-formed UTF-8 sequences.
  static bool semplice(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
      const auto c = static_cast<unsigned char>(s[i]);
      if (c < 0x80) {
        if (c < 0x20 || c == '"' || c == '\\') return false;
        ++i;
        continue;
      }
      const std::size_t n = lunghezzaUtf8(s.substr(i));
      if (n == 0) return false;
      i += n;
    }
    return true;
  }

  // The length of the well-formed UTF-8 sequence at the start of s, or 0.
  static std::size_t lunghezzaUtf8(std::string_view s) {
    const auto b = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto seguito = [&](std::size_t i, unsigned char da, unsigned char a) {
      return i < s.size() && b(i) >= da && b(i) <= a;
    };
    const unsigned char c = b(0);
    if (c >= 0xc2 && c <= 0xdf) return seguito(1, 0x80, 0xbf) ? 2 : 0;
    if (c >= 0xe0 && c <= 0xef) {
      const unsigned char da = c == 0xe0 ? 0xa0 : 0x80;
      const unsigned char a = c == 0xed ? 0x9f : 0xbf;
      return seguito(1, da, a) && seguito(2, 0x80, 0xbf) ? 3 : 0;
    }
    if (c >= 0xf0 && c <= 0xf4) {
      const unsigned char da = c == 0xf0 ? 0x90 : 0x80;
      const unsigned char a = c == 0xf4 ? 0x8f : 0xbf;
      return seguito(1, da, a) && seguito(2, 0x80, 0xbf) && seguito(3, 0x80, 0xbf) ? 4 : 0;
    }
    return 0;
  }

  std::string testo_;
  bool primo_ = true;
  bool dopoChiave_ = false;
};

void popUp(ScrittoreJson& j, const finestra::modello::ModelPopUp& p) {
  j.apri('{');
  j.chiave("items").apri('[');
  for (const std::string& voce : p.items())
    j.stringa(voce);
  j.chiudi(']');
  j.chiave("selected").intero(p.indexOfSelectedItem());
  j.chiave("enabled").booleano(p.enabled());
  j.chiudi('}');
}

template <typename Testo>
void testo(ScrittoreJson& j, const Testo& t) {
  j.apri('{');
  j.chiave("text").stringa(t.text());
  j.chiave("hidden").booleano(t.hidden());
  j.chiudi('}');
}

// A bound as the table's double reads back; an unbounded end is null.
void estremo(ScrittoreJson& j, double v) {
  constexpr double kInteroEsatto = 9007199254740992.0;  // 2^53
  if (std::isinf(v))
    j.nullo();
  else if (v == std::trunc(v) && std::abs(v) < kInteroEsatto)
    j.intero(static_cast<std::int64_t>(v));
  else
    j.reale(v);
}

void insieme(ScrittoreJson& j, const std::optional<prezzi::Insieme>& ammessi) {
  if (!ammessi) {
    j.nullo();
    return;
  }
  j.apri('[');
  for (const prezzi::Intervallo& i : *ammessi) {
    j.apri('[');
    estremo(j, i.minimo);
    estremo(j, i.massimo);
    j.chiudi(']');
  }
  j.chiudi(']');
}

void numero(ScrittoreJson& j, std::optional<double> v) {
  if (v)
    j.reale(*v);
  else
    j.nullo();
}

// One record, as `aggiunte.stima` and `archivio` give it.
void stima(ScrittoreJson& j, const Stima& s) {
  j.apri('{');
  j.chiave("id").intero(s.id);
  j.chiave("quando").stringa(s.quando);
  j.chiave("percorso").apri('[');
  for (const std::string& titolo : s.percorso)
    if (!titolo.empty()) j.stringa(titolo);
  j.chiudi(']');
  j.chiave("indici").apri('[');
  for (std::size_t i = 0; i < s.indici.size(); ++i)
    if (!s.percorso[i].empty()) j.intero(s.indici[i]);
  j.chiudi(']');
  j.chiave("opzioni").apri('[');
  for (const OpzioneStimata& o : s.opzioni)
    j.stringa(o.didascalia);
  j.chiudi(']');
  j.chiave("valori").apri('[');
  for (const ValoreStimato& v : s.valori) {
    j.apri('{');
    j.chiave("didascalia").stringa(v.didascalia);
    j.chiave("testo").stringa(v.testo);
    j.chiave("valore").reale(v.valore);
    j.chiudi('}');
  }
  j.chiudi(']');
  j.chiave("listino").reale(s.listino);
  j.chiave("riferimento").reale(s.riferimento);
  j.chiave("preventivi").apri('[');
  const prezzi::Confronti confronti = confrontiDi(s);
  const pratica::Raffronto raffronto =
      pratica::raffronta(preventiviDi(s), s.dossier, s.riferimento, std::nullopt);
  for (std::size_t k = 0; k < s.preventivi.size(); ++k) {
    j.apri('{');
    j.chiave("fornitore").stringa(s.preventivi[k].fornitore);
    j.chiave("testo").stringa(s.preventivi[k].importo);
    numero(j.chiave("importo"), confronti[k].importo);
    j.chiave("valido").booleano(!prezzi::importoNonValido(s.preventivi[k].importo));
    for (std::size_t c = 0; c < pratica::kCampiPreventivo.size(); ++c)
      j.chiave(pratica::kCampiPreventivo[c]).stringa(s.dossier.dettagli[k].testi[c]);
    numero(j.chiave("netto"), raffronto.voci[k].netto);
    j.chiave("scelto").booleano(raffronto.voci[k].scelto);
    j.chiudi('}');
  }
  j.chiudi(']');
  j.chiave("descrizione").stringa(s.dossier.descrizione);
  j.chiave("motivo").stringa(s.dossier.motivo);
  if (s.idPratica != 0)
    j.chiave("pratica").intero(s.idPratica);
  else
    j.chiave("pratica").nullo();
  j.chiave("versione").stringa(s.versione);
  j.chiudi('}');
}

// The open pratica: null while none is open; its fields, its records and
// every warning of its machines, as the printout words them.
void praticaDi(ScrittoreJson& j, const Sessione& sessione) {
  const auto& p = sessione.pratica();
  if (!p) {
    j.nullo();
    return;
  }
  const std::vector<MacchinaPratica> macchine = sessione.macchinePratica();
  j.apri('{');
  j.chiave("id").intero(p->id);
  for (const std::string_view campo : pratica::kCampiPratica)
    j.chiave(campo).stringa(pratica::testoDi(*p, campo));
  j.chiave("data").stringa(p->data ? pratica::scriviData(*p->data) : std::string());
  j.chiave("stime").apri('[');
  for (const MacchinaPratica& m : macchine)
    j.intero(m.id);
  j.chiudi(']');
  j.chiave("avvisi").apri('[');
  for (const std::string& a : avvisiPratica(*p, macchine))
    j.stringa(a);
  j.chiudi(']');
  j.chiudi('}');
}

// The costs of the current record: null while it has no price; otherwise
// the inputs in use by name, the class, every amount (null where an input
// it needs is missing) and the names of the inputs still needed.
void costiDi(ScrittoreJson& j, const Sessione& sessione, const costi::Ingressi& ingressi) {
  const std::optional<Stima> stima = sessione.scheda();
  if (!stima) {
    j.nullo();
    return;
  }
  const costi::Calcolo c = costi::calcola(finestra::macchinaDeiCosti(*stima), ingressi);
  j.apri('{');
  j.chiave("ingressi").apri('{');
  for (const costi::CampoCosti& campo : costi::kCampi)
    numero(j.chiave(campo.nome), c.usato(campo.voce).valore);
  j.chiudi('}');
  j.chiave("classe").stringa(c.classeResiduo);
  numero(j.chiave("valore_residuo_percento"), c.residuoPercento);
  numero(j.chiave("valore_residuo"), c.residuo);
  numero(j.chiave("quota_capitale"), c.quotaCapitale);
  numero(j.chiave("assicurazione_ricovero"), c.assicurazioneRicovero);
  numero(j.chiave("riparazioni_anno"), c.riparazioniAnno);
  numero(j.chiave("carburante_ora"), c.carburanteOra);
  numero(j.chiave("lubrificante_ora"), c.lubrificanteOra);
  numero(j.chiave("manodopera_ora"), c.manodoperaOra);
  numero(j.chiave("costi_fissi_anno"), c.fissiAnno);
  numero(j.chiave("costi_variabili_ora"), c.variabiliOra);
  numero(j.chiave("costo_orario"), c.costoOrario);
  j.chiave("mancanti").apri('[');
  for (const costi::Voce v : c.mancanti)
    j.stringa(costi::campo(v).nome);
  j.chiudi(']');
  j.chiudi('}');
}

// What the window shows beside today's outlets: the accepted set and the line
// under each value field, the quote slots, the current record, the number of
// records the list shows and the costs.
void aggiunte(ScrittoreJson& j, const AppModello& app, const Sessione& sessione,
              std::string_view filtro, const costi::Ingressi& ingressi) {
  const Suggerimenti s = suggerimentiDi(app);
  j.apri('{');
  j.chiave("ammessi").apri('{');
  insieme(j.chiave("txtprima"), s.prima.ammessi);
  insieme(j.chiave("txtseconda"), s.seconda.ammessi);
  j.chiudi('}');
  j.chiave("suggerimenti").apri('{');
  j.chiave("txtprima").stringa(s.prima.testo);
  j.chiave("txtseconda").stringa(s.seconda.testo);
  j.chiudi('}');
  j.chiave("preventivi").apri('[');
  const auto confronti = sessione.confronti();
  for (std::size_t k = 0; k < confronti.size(); ++k) {
    const prezzi::Confronto& c = confronti[k];
    j.apri('{');
    j.chiave("fornitore").stringa(sessione.preventivi()[k].fornitore);
    j.chiave("testo").stringa(c.testo);
    numero(j.chiave("importo"), c.importo);
    numero(j.chiave("differenza"), c.differenza);
    numero(j.chiave("percento"), c.percento);
    j.chiave("minimo").booleano(c.minimo);
    j.chiudi('}');
  }
  j.chiudi(']');
  if (const auto& corrente = sessione.scheda())
    stima(j.chiave("stima"), *corrente);
  else
    j.chiave("stima").nullo();
  j.chiave("stime").intero(sessione.conta(filtro));
  praticaDi(j.chiave("pratica"), sessione);
  costiDi(j.chiave("costi"), sessione, ingressi);
  j.chiudi('}');
}

}  // namespace

Esportazione esportazioneSuFile() {
  return {.salva = base::scriviFileSicuro, .pdf = {}, .pdfPratica = {}};
}

std::string Interprete::avvio() {
  return risposta(app_.finestra.alerts.mostrati.size());
}

std::string Interprete::risposta(std::size_t primoAlert) const {
  const FinestraModello& f = app_.finestra;
  ScrittoreJson j;
  j.apri('{');
  j.chiave("ok").booleano(true);
  j.chiave("alerts").apri('[');
  for (std::size_t i = primoAlert; i < f.alerts.mostrati.size(); ++i) {
    const auto& a = f.alerts.mostrati[i];
    j.apri('{');
    j.chiave("messageText").stringa(a.messageText);
    j.chiave("informativeText").stringa(a.informativeText);
    j.chiave("alertStyle").intero(a.alertStyle);
    j.chiudi('}');
  }
  j.chiudi(']');

  j.chiave("window").apri('{');
  finestra::perOgniOutlet(
      [&j](auto ruolo, std::string_view nome, const auto& controllo) {
        if constexpr (ruolo() == finestra::Ruolo::menu) {
          popUp(j.chiave(nome), controllo);
        } else if constexpr (ruolo() == finestra::Ruolo::opzione) {
          j.chiave(nome).apri('{');
          j.chiave("state").intero(controllo.state() != 0 ? 1 : 0);
          j.chiave("enabled").booleano(controllo.enabled());
          j.chiudi('}');
        } else if constexpr (ruolo() == finestra::Ruolo::didascalia ||
                             ruolo() == finestra::Ruolo::campo) {
          testo(j.chiave(nome), controllo);
        } else if constexpr (ruolo() == finestra::Ruolo::riga) {
          j.chiave(nome).apri('{');
          j.chiave("text").stringa(controllo.text());
          j.chiudi('}');
        }
      },
      f);
  j.chiudi('}');

  const StatoScelte& s = app_.stato;
  j.chiave("stato").apri('{');
  for (const auto& campo : kCampiInteri)
    j.chiave(campo.nome).intero(s.*campo.membro);
  for (const auto& opzione : kOpzioni)
    j.chiave(opzione.nome).booleano(s.*opzione.membro);
  j.chiave("prezzo").reale(s.prezzo);
  j.chiave("prezzostampa").stringa(s.prezzostampa);
  j.chiudi('}');

  aggiunte(j.chiave("aggiunte"), app_, sessione_, filtro_, costi_);
  if (aperta_) {
    j.chiave("aperta").apri('{');
    j.chiave("id").intero(aperta_->id);
    j.chiave("prezzo_salvato").reale(aperta_->prezzoSalvato);
    numero(j.chiave("prezzo_attuale"), aperta_->prezzoAttuale);
    j.chiudi('}');
  }
  j.chiudi('}');
  return std::move(j).risultato();
}

std::string Interprete::risultati() const {
  Json elenco = Json::array();
  for (const catalogo::Foglia* f : risultati_) {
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

std::optional<std::string_view> Interprete::vai(std::string_view testo) {
  const auto n = indice(testo);
  if (!n) return "N must be written in decimal digits";
  if (!cercato_) return "no search before vai";
  if (*n >= static_cast<std::int64_t>(risultati_.size())) return "no such result";
  // The three menu choices in order, as a user makes them.
  FinestraModello& f = app_.finestra;
  const catalogo::Foglia& foglia = *risultati_[static_cast<std::size_t>(*n)];
  f.popscelta.choose(foglia.scelta);
  f.popprimascelta.choose(foglia.primascelta);
  if (foglia.secondascelta >= 0) f.popsecondascelta.choose(foglia.secondascelta);
  return std::nullopt;
}

std::string Interprete::elencoArchivio() const {
  ScrittoreJson j;
  j.apri('{');
  j.chiave("ok").booleano(true);
  j.chiave("stime").apri('[');
  for (const Stima& s : sessione_.stime(filtro_))
    stima(j, s);
  j.chiudi(']');
  j.chiudi('}');
  return std::move(j).risultato();
}

// The gestures of opening a record, made on the window model as the
// commands make them.
class GestiModello final : public finestra::Gesti {
 public:
  GestiModello(AppModello& app, Sessione& sessione) : app_(app), sessione_(sessione) {}
  void scegli(std::size_t menu, std::int64_t n) override {
    FinestraModello& f = app_.finestra;
    finestra::modello::ModelPopUp* menus[] = {&f.popscelta, &f.popprimascelta, &f.popsecondascelta};
    menus[menu]->choose(n);
    dopo();
  }
  void premi(std::size_t opzione) override {
    app_.finestra.opzione(catalogo::kVociOpzioni[opzione].nome)->click();
    dopo();
  }
  void scrivi(std::size_t campo, std::string_view testo) override {
    (campo == 0 ? app_.finestra.txtprima : app_.finestra.txtseconda).type(testo);
    dopo();
  }
  void preventivo(std::size_t k, std::string_view importo, std::string_view fornitore) override {
    sessione_.impostaPreventivo(k, std::string(importo), std::string(fornitore));
  }
  void calcola() override {
    FinestraModello& f = app_.finestra;
    const prezzi::Ingressi in{f.txtprima.doubleValue(), f.txtseconda.doubleValue()};
    f.calcola.click();
    sessione_.calcolato(app_.delegate.outlets(), app_.stato, in, f.prnquotaro.text(), adesso());
  }

 private:
  void dopo() { sessione_.dopoAzione(app_.stato, app_.finestra.prnquotaro.text()); }
  AppModello& app_;
  Sessione& sessione_;
};

void Interprete::apri(const Stima& s) {
  // Opening chooses a machine as the menus do: the search's list goes.
  cercato_ = false;
  risultati_.clear();
  GestiModello gesti(app_, sessione_);
  finestra::riapri(s, app_.delegate.outlets(), sessione_, gesti);
  aperta_ = sessione_.riapertura();
}

std::string Interprete::esegui(std::string_view riga, bool& esci) {
  if (const auto perche = applica(riga, esci)) return rifiuto(*perche);
  if (riga.starts_with("cerca ")) return risultati();
  if (riga == "archivio" || riga.starts_with("archivio ")) return elencoArchivio();
  const std::string r = risposta(0);
  aperta_.reset();
  return r;
}

// The quotes, the exports and the list: what the window's menus and the
// fields under the result line do.
std::optional<std::string> Interprete::aggiunta(std::string_view riga) {
  if (riga.starts_with("esporta pratica ")) return esportaPratica(riga.substr(16));
  if (riga.starts_with("esporta ")) {
    std::string_view resto = riga.substr(8);
    const bool pdf = resto.starts_with("pdf ");
    if (!pdf && !resto.starts_with("csv ")) return "esporta needs pdf or csv, then PATH";
    const std::string percorso(resto.substr(4));
    if (percorso.empty()) return "esporta needs PATH";
    std::string dati;
    if (pdf) {
      const auto scheda = sessione_.scheda();
      if (!scheda) return std::string(kSchedaSenzaPrezzo);
      if (!esportazione_.pdf) return "this front end cannot write PDF";
      dati = esportazione_.pdf(schedaHtml(*scheda, STIMAPREZZI_VERSIONE));
    } else {
      dati = testoCsv(sessione_.stime(filtro_));
    }
    if (auto errore = esportazione_.salva(percorso, dati)) return errore;
    return std::nullopt;
  }

  // preventivo K [IMPORTO [FORNITORE...]]: FORNITORE runs to the end of the line.
  std::string_view resto = riga.substr(11);
  const auto spazio = resto.find(' ');
  const auto k = indice(resto.substr(0, spazio));
  if (!k || *k < 1 || *k > static_cast<std::int64_t>(prezzi::kNumeroPreventivi))
    return "K must be 1, 2 or 3";
  if (spazio == std::string_view::npos) {
    sessione_.impostaPreventivo(static_cast<std::size_t>(*k - 1), "", "");
    return std::nullopt;
  }
  resto.remove_prefix(spazio + 1);
  const std::size_t quale = static_cast<std::size_t>(*k - 1);
  // preventivo K campo NOME [VALORE...], preventivo K scelto [MOTIVO...]
  if (resto.starts_with("campo ")) {
    resto.remove_prefix(6);
    const auto dopoNome = resto.find(' ');
    const std::string_view valore =
        dopoNome == std::string_view::npos ? std::string_view{} : resto.substr(dopoNome + 1);
    return sessione_.campoPreventivo(quale, resto.substr(0, dopoNome), valore);
  }
  if (resto == "scelto" || resto.starts_with("scelto ")) {
    return sessione_.scegliPreventivo(quale, resto.size() > 7 ? resto.substr(7) : "");
  }
  const auto dopoImporto = resto.find(' ');
  const std::string_view importo = resto.substr(0, dopoImporto);
  if (importo.empty()) return "preventivo needs IMPORTO after K and a blank";
  const std::string_view fornitore =
      dopoImporto == std::string_view::npos ? std::string_view{} : resto.substr(dopoImporto + 1);
  sessione_.impostaPreventivo(static_cast<std::size_t>(*k - 1), std::string(importo),
                              std::string(fornitore));
  return std::nullopt;
}

// pratica nuova RICHIEDENTE..., pratica apri ID, pratica chiudi, pratica campo
// NOME [VALORE...]: the texts run to the end of the line.
std::optional<std::string> Interprete::comandoPratica(std::string_view resto) {
  if (resto.starts_with("nuova ")) {
    return sessione_.nuovaPratica(resto.substr(6), oggi());
  }
  if (resto.starts_with("apri ")) {
    const auto id = indice(resto.substr(5));
    if (!id) return "ID must be written in decimal digits";
    if (!sessione_.apriPratica(*id)) return "no pratica of that ID";
    return std::nullopt;
  }
  if (resto == "chiudi") {
    sessione_.chiudiPratica();
    return std::nullopt;
  }
  if (resto.starts_with("campo ")) {
    resto.remove_prefix(6);
    const auto spazio = resto.find(' ');
    return sessione_.campoPratica(resto.substr(0, spazio), spazio == std::string_view::npos
                                                               ? std::string_view{}
                                                               : resto.substr(spazio + 1));
  }
  return "pratica needs nuova, apri, chiudi or campo";
}

// esporta pratica pdf|csv PATH: the open pratica's printout or its CSV.
std::optional<std::string> Interprete::esportaPratica(std::string_view resto) {
  const bool pdf = resto.starts_with("pdf ");
  if (!pdf && !resto.starts_with("csv ")) return "esporta pratica needs pdf or csv, then PATH";
  const std::string percorso(resto.substr(4));
  if (percorso.empty()) return "esporta pratica needs PATH";
  const auto& p = sessione_.pratica();
  if (!p) return std::string(kNessunaPratica);
  const std::vector<MacchinaPratica> macchine = sessione_.macchinePratica();
  std::string dati;
  if (pdf) {
    if (auto perche = praticaNonStampabile(macchine)) return perche;
    if (!esportazione_.pdfPratica) return "this front end cannot write PDF";
    dati = esportazione_.pdfPratica(praticaHtml(*p, macchine), titoloPratica(*p));
  } else {
    dati = praticaCsv(*p, macchine);
  }
  return esportazione_.salva(percorso, dati);
}

// costi CAMPO [VALORE]: VALORE runs to the end of the line, and without it
// the input is emptied. A refused value changes nothing.
std::optional<std::string> Interprete::costo(std::string_view riga) {
  std::string_view resto = riga.substr(std::min(riga.size(), std::size_t{6}));
  const auto spazio = resto.find(' ');
  const std::optional<costi::Voce> voce = costi::voceDi(resto.substr(0, spazio));
  if (!voce) {
    std::string nomi;
    for (const costi::CampoCosti& c : costi::kCampi)
      nomi += (nomi.empty() ? "" : ", ") + std::string(c.nome);
    return "CAMPO must be one of " + nomi;
  }
  const std::string_view valore =
      spazio == std::string_view::npos ? std::string_view{} : resto.substr(spazio + 1);
  const costi::LetturaCosto l = costi::leggi(*voce, valore);
  if (l.errore) return l.errore;
  costi_[*voce] = l.valore;
  usatiCosti_ = true;
  costiDelRecord();
  return std::nullopt;
}

// Once an input is set, the record whose price is shown keeps its costs.
void Interprete::costiDelRecord() {
  const std::optional<Stima> stima = sessione_.scheda();
  if (!usatiCosti_ || !stima) return;
  sessione_.impostaCosti(
      CostiStimati{costi_, costi::calcola(finestra::macchinaDeiCosti(*stima), costi_)});
}

std::optional<std::string> Interprete::applica(std::string_view riga, bool& esci) {
  esci = false;
  FinestraModello& f = app_.finestra;
  // An answer reads only the alerts of its own command: those before it are
  // dropped, so that a long run keeps no more than one command's alerts.
  f.alerts.mostrati.clear();

  // TEXT runs to the end of the line and may hold blanks or be empty.
  if (riga.starts_with("scrivi ")) {
    const std::string_view resto = riga.substr(7);
    const auto spazio = resto.find(' ');
    if (spazio == std::string_view::npos) return "scrivi needs OUTLET and TEXT";
    auto* campo = f.campo(resto.substr(0, spazio));
    if (!campo) return "not a value field";
    if (!campo->type(resto.substr(spazio + 1))) return "the field is hidden";
    sessione_.dopoAzione(app_.stato, f.prnquotaro.text());
    return std::nullopt;
  }

  // TEXT runs to the end of the line too.
  if (riga.starts_with("cerca ")) {
    risultati_ = catalogo::cerca(riga.substr(6));
    cercato_ = true;
    return std::nullopt;
  }
  if (riga == "cerca") return "cerca needs TEXT";

  if (riga.starts_with("preventivo ") || riga.starts_with("esporta ")) return aggiunta(riga);

  // TEXT runs to the end of the line; without one, every record.
  if (riga == "archivio" || riga.starts_with("archivio ")) {
    filtro_ = riga.size() > 9 ? std::string(riga.substr(9)) : std::string();
    return std::nullopt;
  }
  if (riga.starts_with("costi ") || riga == "costi") return costo(riga);
  if (riga.starts_with("pratica ")) return comandoPratica(riga.substr(8));
  // descrizione [TESTO...]: the machine's description the quotes refer to.
  if (riga == "descrizione" || riga.starts_with("descrizione ")) {
    sessione_.descrizione(riga.size() > 12 ? std::string(riga.substr(12)) : std::string());
    return std::nullopt;
  }

  const auto p = parole(riga);
  const std::string_view comando = p[0];
  if ((comando == "calcola" || comando == "esci") && p.size() == 1) {
    if (comando == "calcola") {
      const prezzi::Ingressi in{f.txtprima.doubleValue(), f.txtseconda.doubleValue()};
      f.calcola.click();
      sessione_.calcolato(app_.delegate.outlets(), app_.stato, in, f.prnquotaro.text(), adesso());
      costiDelRecord();
    }
    esci = comando == "esci";
    return std::nullopt;
  }
  if (comando == "scegli" && p.size() == 3) {
    auto* menu = f.popUp(p[1]);
    if (!menu) return "not a pop-up menu";
    const auto n = indice(p[2]);
    if (!n) return "N must be written in decimal digits";
    if (!menu->enabled()) return "the menu is disabled";
    if (!menu->choose(*n)) return "the menu has no such item";
    // A menu chosen by hand empties the search field, and its list with it.
    cercato_ = false;
    risultati_.clear();
    sessione_.dopoAzione(app_.stato, f.prnquotaro.text());
    return std::nullopt;
  }
  if (comando == "vai" && p.size() == 2) {
    if (const auto perche = vai(p[1])) return std::string(*perche);
    sessione_.dopoAzione(app_.stato, f.prnquotaro.text());
    return std::nullopt;
  }
  if ((comando == "apri" || comando == "elimina") && p.size() == 2) {
    const auto id = indice(p[1]);
    if (!id) return "ID must be written in decimal digits";
    if (comando == "elimina") {
      if (!sessione_.elimina(*id)) return "no record of that ID";
      return std::nullopt;
    }
    const std::optional<Stima> s = sessione_.archivio().leggi(*id);
    if (!s) return "no record of that ID";
    apri(*s);
    return std::nullopt;
  }
  if (comando == "premi" && p.size() == 2) {
    auto* bottone = f.opzione(p[1]);
    if (!bottone) return "not an option control";
    if (!bottone->click()) return "the control is disabled";
    sessione_.dopoAzione(app_.stato, f.prnquotaro.text());
    return std::nullopt;
  }
  return "not a command";
}

}  // namespace sp
