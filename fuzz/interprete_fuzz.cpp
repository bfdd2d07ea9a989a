// The scripted front end's interpreter on arbitrary lines. A refusal names
// its error and changes nothing; an accepted command leaves the window with
// its invariants; the answer to an input's last line is one line of valid
// JSON (and so of valid UTF-8) with "ok".
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/interprete.h"
#include "verifica/invarianti.h"

namespace {

[[noreturn]] void guasto(std::string_view riga, const std::string& perche) {
  std::fprintf(stderr, "line \"%.*s\": %s\n", static_cast<int>(riga.size()), riga.data(),
               perche.c_str());
  std::abort();
}

// Everything a command can change, cheaply, to see that a refusal changed
// nothing.
std::string firma(const sp::AppModello& app) {
  const sp::FinestraModello& f = app.finestra;
  std::string t;
  for (const auto* menu : {&f.popscelta, &f.popprimascelta, &f.popsecondascelta})
    t += std::to_string(menu->items().size()) + ":" + std::to_string(menu->indexOfSelectedItem()) +
         (menu->enabled() ? "+|" : "-|");
  for (const auto* opzione : f.opzioni())
    t += std::to_string(opzione->state()) + (opzione->enabled() ? "+" : "-");
  for (const auto* l : {&f.lblprima, &f.lblseconda})
    t += "|" + l->text() + (l->hidden() ? "-" : "+");
  for (const auto* c : {&f.txtprima, &f.txtseconda})
    t += "|" + c->text() + (c->hidden() ? "-" : "+");
  t += "|" + f.prnquotaro.text() + "|" + std::to_string(f.alerts.mostrati.size());
  for (const auto& campo : sp::kCampiInteri)
    t += "|" + std::to_string(app.stato.*campo.membro);
  for (const auto& opzione : sp::kOpzioni)
    t += app.stato.*opzione.membro ? "1" : "0";
  return t + "|" + std::to_string(app.stato.prezzo) + "|" + app.stato.prezzostampa;
}

sp::Gesto gestoDi(std::string_view riga) {
  if (riga.starts_with("scegli ") || riga.starts_with("vai ")) return sp::Gesto::selezione;
  if (riga.starts_with("premi ")) return sp::Gesto::opzione;
  if (riga == "calcola") return sp::Gesto::calcolo;
  return sp::Gesto::scrittura;  // scrivi, cerca, esci and the session's commands send no action
}

}  // namespace

// Enough lines for any path through the menus, few enough to keep a run fast.
constexpr int kRighe = 16;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t lunghezza) {
  std::string_view resto(reinterpret_cast<const char*>(dati), lunghezza);
  // Exports are answered as if saved, but no file is ever written.
  sp::Interprete interprete(
      {.salva = [](const std::string&, std::string_view) -> std::optional<std::string> {
         return std::nullopt;
       },
       .pdf = [](std::string_view html) { return std::string(html); }});
  std::string finestra = firma(interprete.app());  // the window before the line
  bool esci = false;
  for (int n = 0; n < kRighe && !esci && !resto.empty(); ++n) {
    const auto fine = resto.find('\n');
    std::string_view riga = resto.substr(0, fine);
    resto = fine == std::string_view::npos ? std::string_view{} : resto.substr(fine + 1);
    if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);

    const std::size_t primoAlert = interprete.app().finestra.alerts.mostrati.size();
    // The JSON answer is built and checked for the last line only: the window
    // it shows is the same code for every line, and building it for each one
    // would cost more than everything else the line does.
    const bool ultima = n + 1 == kRighe || resto.empty();
    bool rifiutata = false;
    if (ultima) {
      const std::string risposta = interprete.esegui(riga, esci);
      if (risposta.find('\n') != std::string::npos) guasto(riga, "the answer spans lines");
      // The answers are dumped with "ok" first and, in a refusal, "error" next.
      if (!nlohmann::json::accept(risposta))
        guasto(riga, "the answer is not valid JSON: " + risposta);
      rifiutata = risposta.starts_with("{\"ok\":false,\"error\":\"");
      // A search answers with its results, every other command with the window.
      const std::string_view attesa =
          riga.starts_with("cerca ") ? "{\"ok\":true,\"risultati\":" : "{\"ok\":true,\"alerts\":";
      if (!rifiutata && !risposta.starts_with(attesa))
        guasto(riga, "neither a refusal nor an answer: " + risposta);
    } else {
      const auto perche = interprete.applica(riga, esci);
      if (perche && perche->empty()) guasto(riga, "a refusal without a reason");
      rifiutata = perche.has_value();
    }
    if (rifiutata) {
      if (esci) guasto(riga, "a refused line quits");
      if (firma(interprete.app()) != finestra) guasto(riga, "a refused line changed the window");
      continue;
    }
    const auto& app = interprete.app();
    for (const auto& v : sp::violazioni(gestoDi(riga), app.stato,
                                        sp::mostrato(app.finestra, primoAlert, gestoDi(riga))))
      guasto(riga, v);
    finestra = firma(interprete.app());
  }
  interprete.termina();
  return 0;
}
