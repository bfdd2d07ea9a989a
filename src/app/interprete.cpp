#include "app/interprete.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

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

Json popUp(const ui::model::ModelPopUp& p) {
  return Json{
      {"items", p.items()}, {"selected", p.indexOfSelectedItem()}, {"enabled", p.enabled()}};
}

template <typename Testo>
Json testo(const Testo& t) {
  return Json{{"text", t.text()}, {"hidden", t.hidden()}};
}

}  // namespace

std::string Interprete::avvio() {
  return risposta(app_.finestra.alerts.mostrati.size());
}

std::string Interprete::risposta(std::size_t primoAlert) const {
  const FinestraModello& f = app_.finestra;
  Json alerts = Json::array();
  for (std::size_t i = primoAlert; i < f.alerts.mostrati.size(); ++i) {
    const auto& a = f.alerts.mostrati[i];
    alerts.push_back(Json{{"messageText", a.messageText},
                          {"informativeText", a.informativeText},
                          {"alertStyle", a.alertStyle}});
  }

  Json window;
  window["popscelta"] = popUp(f.popscelta);
  window["popprimascelta"] = popUp(f.popprimascelta);
  window["popsecondascelta"] = popUp(f.popsecondascelta);
  const auto opzioni = f.opzioni();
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
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Interprete::esegui(std::string_view riga, bool& esci) {
  const std::size_t primoAlert = app_.finestra.alerts.mostrati.size();
  if (const auto perche = applica(riga, esci)) return rifiuto(*perche);
  return risposta(primoAlert);
}

std::optional<std::string_view> Interprete::applica(std::string_view riga, bool& esci) {
  esci = false;
  FinestraModello& f = app_.finestra;

  // TEXT runs to the end of the line and may hold blanks or be empty.
  if (riga.starts_with("scrivi ")) {
    const std::string_view resto = riga.substr(7);
    const auto spazio = resto.find(' ');
    if (spazio == std::string_view::npos) return "scrivi needs OUTLET and TEXT";
    auto* campo = f.campo(resto.substr(0, spazio));
    if (!campo) return "not a value field";
    if (!campo->type(resto.substr(spazio + 1))) return "the field is hidden";
    return std::nullopt;
  }

  const auto p = parole(riga);
  const std::string_view comando = p[0];
  if ((comando == "calcola" || comando == "esci") && p.size() == 1) {
    if (comando == "calcola") f.calcola.click();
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
    return std::nullopt;
  }
  if (comando == "premi" && p.size() == 2) {
    auto* bottone = f.opzione(p[1]);
    if (!bottone) return "not an option control";
    if (!bottone->click()) return "the control is disabled";
    return std::nullopt;
  }
  return "not a command";
}

}  // namespace sp
