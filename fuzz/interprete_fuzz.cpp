// The scripted front end's interpreter on arbitrary lines. A refusal names
// its error and changes nothing; an accepted command leaves the window with
// its invariants; the answer to an input's last line is one line of valid
// JSON (and so of valid UTF-8) with "ok".
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "json_valido.h"
#include "script/interprete.h"
#include "verifica/invarianti.h"

namespace {

[[noreturn]] void guasto(std::string_view riga, const std::string& perche) {
  std::fprintf(stderr, "line \"%.*s\": %s\n", static_cast<int>(riga.size()), riga.data(),
               perche.c_str());
  std::abort();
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
  sp::Foto finestra = sp::fotografa(interprete.app());  // the window before the line
  bool esci = false;
  for (int n = 0; n < kRighe && !esci && !resto.empty(); ++n) {
    const auto fine = resto.find('\n');
    std::string_view riga = resto.substr(0, fine);
    resto = fine == std::string_view::npos ? std::string_view{} : resto.substr(fine + 1);
    if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);

    // Each command's alerts are its own: those of the line before are gone.
    constexpr std::size_t primoAlert = 0;
    // The JSON answer is built and checked for the last line only: the window
    // it shows is the same code for every line, and building it for each one
    // would cost more than everything else the line does.
    const bool ultima = n + 1 == kRighe || resto.empty();
    bool rifiutata = false;
    if (ultima) {
      const std::string risposta = interprete.esegui(riga, esci);
      if (risposta.find('\n') != std::string::npos) guasto(riga, "the answer spans lines");
      // The answers are dumped with "ok" first and, in a refusal, "error" next.
      if (!jsonValido(risposta)) guasto(riga, "the answer is not valid JSON: " + risposta);
      rifiutata = risposta.starts_with("{\"ok\":false,\"error\":\"");
      // A search answers with its results, a listing of the archive with its
      // records, every other command with the window.
      const std::string_view attesa = riga.starts_with("cerca ")     ? "{\"ok\":true,\"risultati\":"
                                      : riga.starts_with("archivio") ? "{\"ok\":true,\"stime\":"
                                                                     : "{\"ok\":true,\"alerts\":";
      if (!rifiutata && !risposta.starts_with(attesa))
        guasto(riga, "neither a refusal nor an answer: " + risposta);
    } else {
      const auto perche = interprete.applica(riga, esci);
      if (perche && perche->empty()) guasto(riga, "a refusal without a reason");
      rifiutata = perche.has_value();
    }
    if (rifiutata) {
      if (esci) guasto(riga, "a refused line quits");
      for (const std::string_view cosa : sp::differenze(finestra, sp::fotografa(interprete.app())))
        guasto(riga, "a refused line changed " + std::string(cosa));
      if (!interprete.app().finestra.alerts.mostrati.empty())
        guasto(riga, "a refused line showed an alert");
      continue;
    }
    const auto& app = interprete.app();
    for (const auto& v : sp::violazioni(gestoDi(riga), app.stato,
                                        sp::mostrato(app.finestra, primoAlert, gestoDi(riga))))
      guasto(riga, v);
    finestra = sp::fotografa(interprete.app());
  }
  interprete.termina();
  return 0;
}
