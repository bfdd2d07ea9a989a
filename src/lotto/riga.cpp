#include "lotto/riga.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "base/lettura.h"
#include "lotto/macchina.h"
#include "lotto/titoli.h"
#include "motore/catalogo/catalogo.h"
#include "motore/catalogo/foglie.h"
#include "motore/prezzi/ammessi.h"
#include "motore/prezzi/digitato.h"
#include "motore/prezzi/prezzo.h"
#include "motore/prezzi/selezione.h"

namespace sp::lotto {
namespace {

using catalogo::Titoli;

// The menus' lists, normalised once for the whole run.
struct Elenchi {
  Elenco categorie{catalogo::kCategorie};
  std::vector<Elenco> tipi;
  std::vector<std::vector<Elenco>> sottotipi;
  std::vector<std::string> opzioni;
  // The first leaf of each machine type: its sub-types follow in menu order.
  std::vector<std::vector<const catalogo::Foglia*>> primeFoglie;

  Elenchi() {
    for (const catalogo::Foglia& f : catalogo::kFoglie) {
      const auto c = static_cast<std::size_t>(f.scelta);
      const auto t = static_cast<std::size_t>(f.primascelta);
      if (primeFoglie.size() <= c) primeFoglie.resize(c + 1);
      if (primeFoglie[c].size() <= t) primeFoglie[c].resize(t + 1, &f);
    }
    for (const Titoli t : catalogo::kTipiPerCategoria)
      tipi.emplace_back(t);
    for (const auto& perTipo : catalogo::kSottotipiPerCategoria) {
      sottotipi.emplace_back();
      for (const Titoli s : perTipo)
        sottotipi.back().emplace_back(s);
    }
    for (const catalogo::VoceOpzione& o : catalogo::kVociOpzioni)
      opzioni.push_back(normalizza(o.didascalia));
  }
};

const Elenchi& elenchi() {
  static const Elenchi e;
  return e;
}

// A name as the message quotes it: blanks around dropped, a tab a space and
// other control characters U+FFFD, so that a message stays one readable line;
// past kCitazioneMassima characters the rest is left out, with an ellipsis.
std::string citato(std::string_view testo) {
  const auto inizio = testo.find_first_not_of(" \t\r\n");
  if (inizio == std::string_view::npos) return "\"\"";
  testo = testo.substr(inizio, testo.find_last_not_of(" \t\r\n") - inizio + 1);
  std::string s = "\"";
  std::size_t caratteri = 0;
  for (const char c : testo) {
    const auto u = static_cast<unsigned char>(c);
    // A character begins at any byte but a UTF-8 continuation byte.
    if ((u & 0xC0U) != 0x80U && ++caratteri > kCitazioneMassima) {
      s += "\u2026";
      break;
    }
    if (c == '\t')
      s += ' ';
    else if (u < 0x20 || u == 0x7f)
      s += "\xEF\xBF\xBD";
    else
      s += c;
  }
  return s + "\"";
}

bool vuoto(std::string_view testo) {
  return testo.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

Risultato errore(std::string esito) {
  return {false, 0, 0, std::move(esito), {}};
}

// "Categoria sconosciuta: "X" (forse "Y")".
Risultato sconosciuto(std::string_view cosa, const Elenco& elenco, std::string_view testo) {
  std::string esito = std::string(cosa) + ": " + citato(testo);
  if (const auto forse = elenco.forse(testo)) esito += " (forse \"" + std::string(*forse) + "\")";
  return errore(std::move(esito));
}

// The option control a caption names, in outlet order.
std::optional<std::size_t> controlloDi(std::string_view didascalia) {
  const auto inizio = didascalia.find_first_not_of(" \t");
  const std::string_view nuda =
      didascalia.substr(inizio, didascalia.find_last_not_of(" \t") - inizio + 1);
  for (std::size_t i = 0; i < catalogo::kVociOpzioni.size(); ++i)
    if (catalogo::kVociOpzioni[i].didascalia == nuda) return i;  // as written on screen
  const std::string cercata = normalizza(didascalia);
  const auto& opzioni = elenchi().opzioni;
  for (std::size_t i = 0; i < opzioni.size(); ++i)
    if (opzioni[i] == cercata) return i;
  return std::nullopt;
}

// The clicks in the order written; the first one the window would refuse
// ends the row.
std::optional<Risultato> clicca(Macchina& macchina, std::string_view opzioni) {
  while (!opzioni.empty()) {
    const auto piu = opzioni.find('+');
    const std::string_view pezzo = opzioni.substr(0, piu);
    opzioni = piu == std::string_view::npos ? std::string_view{} : opzioni.substr(piu + 1);
    if (vuoto(pezzo)) continue;
    const auto controllo = controlloDi(pezzo);
    if (!controllo) return errore("Opzione sconosciuta: " + citato(pezzo));
    if (!macchina.clicca(*controllo))
      return errore("Opzione non disponibile per questa macchina: " + citato(pezzo));
  }
  return std::nullopt;
}

// What the window shows after Calcola.
Risultato esitoDi(const prezzi::Esito& esito) {
  using Tipo = prezzi::Esito::Tipo;
  switch (esito.tipo) {
    case Tipo::prezzo: {
      const prezzi::Importi importi = prezzi::importiDi(esito);
      return {true, importi.listino, importi.riferimento, std::string(kEsitoOk), {}};
    }
    case Tipo::rifiuto:
    case Tipo::avvisoSenzaAzzeramento:
    case Tipo::avvisoSenzaMessaggio:
      return errore(std::string(esito.messaggio.empty() ? kAttenzione : esito.messaggio));
    case Tipo::nienteApplicato:
      break;
  }
  return errore(std::string(kEsitoNessunPrezzo));
}

// An empty cell for a value the machine reads: one whose accepted set is not
// every value.
bool mancante(std::string_view cella, const StatoScelte& stato, prezzi::Campo campo) {
  if (base::leggi(cella).tipo != base::Lettura::Tipo::vuoto) return false;
  const std::optional<prezzi::Insieme> ammessi = prezzi::ammessi(stato, campo);
  return ammessi && !prezzi::tutto(*ammessi);
}

// "Valore mancante nella colonna "valore"".
Risultato mancaLaColonna(std::string_view colonna) {
  return errore("Valore mancante nella colonna \"" + std::string(colonna) + "\"");
}

}  // namespace

Risultato prezzaRiga(const Riga& riga) {
  const Elenchi& e = elenchi();
  if (vuoto(riga.categoria)) return errore("Categoria mancante");
  const auto c = e.categorie.cerca(riga.categoria);
  if (!c) return sconosciuto("Categoria sconosciuta", e.categorie, riga.categoria);

  if (vuoto(riga.tipo)) return errore("Tipo mancante");
  const Elenco& tipi = e.tipi[*c];
  const auto t = tipi.cerca(riga.tipo);
  if (!t) return sconosciuto("Tipo sconosciuto", tipi, riga.tipo);

  std::int64_t s = -1;
  if (*c < e.sottotipi.size()) {
    if (vuoto(riga.sottotipo)) return errore("Sottotipo mancante");
    const Elenco& sottotipi = e.sottotipi[*c][*t];
    const auto trovato = sottotipi.cerca(riga.sottotipo);
    if (!trovato) return sconosciuto("Sottotipo sconosciuto", sottotipi, riga.sottotipo);
    s = static_cast<std::int64_t>(*trovato);
  } else if (!vuoto(riga.sottotipo)) {
    return errore("Questa macchina non ha sottotipi: " + citato(riga.sottotipo));
  }

  const catalogo::Foglia* foglia = e.primeFoglie[*c][*t] + std::max<std::int64_t>(s, 0);
  Macchina macchina(*foglia);
  if (auto rifiutata = clicca(macchina, riga.opzioni)) return std::move(*rifiutata);
  // The window hides the second field of a machine that takes one value.
  if (!riga.secondoValore.empty() && !foglia->haSecondoValore())
    return errore("Questa macchina non ha un secondo valore");

  // Read as Calcola reads the two fields, against the captions they show.
  const prezzi::Digitato x = prezzi::leggiCampo(riga.valore, macchina.lblprima());
  if (x.rifiuto) return errore(std::move(*x.rifiuto));
  const prezzi::Digitato y = prezzi::leggiCampo(riga.secondoValore, foglia->didascalie.lblseconda);
  if (y.rifiuto) return errore(std::move(*y.rifiuto));
  // Where the window would give a range message for an empty field, the
  // row says which cell is missing.
  if (mancante(riga.valore, macchina.stato(), prezzi::Campo::txtprima))
    return mancaLaColonna(kColonnaValore);
  if (foglia->haSecondoValore() &&
      mancante(riga.secondoValore, macchina.stato(), prezzi::Campo::txtseconda))
    return mancaLaColonna(kColonnaSecondoValore);
  Risultato r = esitoDi(prezzi::regoleDellaCategoria(macchina.stato(), {x.valore, y.valore}));
  if (r.conPrezzo) {
    r.macchina = {foglia, r.listino, r.riferimento, std::nullopt, macchina.stato().semoventi};
    if (prezzi::unitaDelCampo("CV", macchina.lblprima())) r.macchina.potenzaCv = x.valore;
  }
  return r;
}

}  // namespace sp::lotto
