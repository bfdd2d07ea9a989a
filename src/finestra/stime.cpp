/*
 * Turns a calculated price into a Stima record, and derives from such records the texts,
 * comparisons and tables made of them. stimaDi copies captions, typed values and prices out of the
 * window, so the other functions need the record alone. Comparisons and cost results are computed
 * at each call from what the record holds. Both exports go through tabella and differ in
 * separator, line end and the mark that opens the CSV.
 */
#include "finestra/stime.h"

#include <algorithm>
#include <utility>

#include "base/campo_csv.h"
#include "finestra/costi.h"
#include "finestra/outlets.h"
#include "finestra/righe.h"
#include "motore/catalogo/foglie.h"
#include "motore/prezzi/ammessi.h"

namespace sp {
namespace {

using prezzi::kNumeroPreventivi;

constexpr std::string_view kMarcaNonValido = "Importo non valido";

std::string unite(const std::vector<std::string>& voci, std::string_view tra) {
  std::string testo;
  for (const std::string& v : voci)
    testo += (testo.empty() ? "" : std::string(tra)) + v;
  return testo;
}

// Every row has columns for two values, however many the machine has, so that rows and titles line
// up.
constexpr std::size_t kValori = 2;

std::string tabella(std::span<const Stima> stime, char separatore, std::string_view finRiga) {
  std::string testo;
  // Titles and cells are matched by order alone: a column added to the titles needs its cell at
  // the same place in the loop over the records.
  Righe r(separatore);
  for (const char* titolo : {"Data", "Ora", "Macchina", "Opzioni"})
    r.campo(titolo);
  for (std::size_t v = 1; v <= kValori; ++v) {
    r.campo(std::string("Caratteristica ").append(std::to_string(v)));
    r.campo(std::string("Valore ").append(std::to_string(v)));
  }
  r.campo("Prezzo di listino");
  r.campo("Prezzo di riferimento");
  for (std::size_t k = 1; k <= kNumeroPreventivi; ++k) {
    const std::string n = std::string(" ").append(std::to_string(k));
    for (const std::string& titolo : {"Fornitore" + n, "Preventivo" + n, "Differenza" + n,
                                      "Differenza %" + n, "Il più basso" + n})
      r.campo(titolo);
  }
  r.fine(testo, finRiga);

  for (const Stima& s : stime) {
    const prezzi::Confronti confronti = confrontiDi(s);
    r.campo(dataDi(s));
    r.campo(oraDi(s));
    r.campo(macchinaDi(s));
    r.campo(unite(opzioniDi(s), ", "));
    for (std::size_t v = 0; v < kValori; ++v) {
      r.campo(v < s.valori.size() ? s.valori[v].didascalia : "");
      r.numero(v < s.valori.size() ? std::optional(s.valori[v].valore) : std::nullopt);
    }
    r.importo(s.listino);
    r.importo(s.riferimento);
    for (std::size_t k = 0; k < kNumeroPreventivi; ++k) {
      const prezzi::Confronto& c = confronti[k];
      r.campo(s.preventivi[k].fornitore);
      // Both branches write two cells, for the amount and for the difference, so the columns to
      // their right stay in place.
      if (const std::string sbagliato = importoNonValido(s, k); !sbagliato.empty()) {
        // As typed, and marked where the difference goes.
        r.campo(sbagliato);
        r.campo(kMarcaNonValido);
      } else {
        r.importo(c.importo);
        r.importo(c.differenza);
      }
      // The per cent as the window shows it, to one decimal.
      r.numero(c.percento ? std::optional(prezzi::alDecimo(*c.percento)) : std::nullopt);
      r.campo(c.minimo ? "sì" : "");
    }
    r.fine(testo, finRiga);
  }
  return testo;
}

}  // namespace

Stima stimaDi(const finestra::Outlets& o, const StatoScelte& stato, prezzi::Ingressi in,
              const prezzi::Prezzo& prezzo, const prezzi::Preventivi& preventivi,
              std::string quando) {
  Stima s;
  s.quando = std::move(quando);
  s.versione = STIMAPREZZI_VERSIONE;
  s.listino = prezzo.listino;
  s.riferimento = prezzo.riferimento;
  mettiPreventivi(s, preventivi);
  const catalogo::Foglia* foglia = catalogo::fogliaDi(stato);
  // Without a machine the record holds just the time, the version, the prices and the quotes.
  if (!foglia) return s;
  s.percorso = {std::string(foglia->categoria), std::string(foglia->tipo),
                std::string(foglia->sottotipo)};
  // A negative secondascelta is stored as 0.
  s.indici = {foglia->scelta, foglia->primascelta,
              std::max<std::int64_t>(foglia->secondascelta, 0)};
  // A grey option keeps its state, but the rule does not read it.
  const auto bottoni = o.opzioni();
  for (std::size_t i = 0; i < catalogo::kVociOpzioni.size(); ++i)
    if (bottoni[i]->state() != 0 && bottoni[i]->isEnabled() &&
        foglia->offre(catalogo::kGruppoDellOpzione[i]))
      s.opzioni.push_back({std::string(catalogo::kVociOpzioni[i].nome),
                           std::string(catalogo::kVociOpzioni[i].didascalia)});
  const auto valore = [&](const finestra::Label& didascalia, const finestra::TextField& campo,
                          double v, prezzi::Campo quale) {
    // A field whose accepted set is the whole range is left out, so valori can have no entry, one
    // or two. Where there is no set at all, the value is kept with an empty range text.
    const auto insieme = prezzi::ammessi(stato, quale);
    if (insieme && prezzi::tutto(*insieme)) return;
    s.valori.push_back({didascalia.stringValue(), campo.stringValue(), v,
                        insieme ? prezzi::descrivi(*insieme) : ""});
  };
  valore(*o.lblprima, *o.txtprima, in.x, prezzi::Campo::txtprima);
  if (foglia->haSecondoValore())
    valore(*o.lblseconda, *o.txtseconda, in.y, prezzi::Campo::txtseconda);
  return s;
}

std::string dataDi(const Stima& s) {
  // "2026-12-19 10:31:05" → "19/12/2026".
  if (s.quando.size() < 10) return s.quando;
  return s.quando.substr(8, 2) + '/' + s.quando.substr(5, 2) + '/' + s.quando.substr(0, 4);
}

std::string oraDi(const Stima& s) {
  // The time starts at position 11, after the date and one space; a text of 11 characters or fewer
  // has none.
  return s.quando.size() > 11 ? s.quando.substr(11) : std::string();
}

// An empty level is skipped together with its separator: levels "A", "B" and "" give "A › B", with
// nothing trailing.
std::string macchinaDi(const Stima& s) {
  std::string testo;
  for (const std::string& titolo : s.percorso)
    if (!titolo.empty()) testo += (testo.empty() ? "" : " \u203a ") + titolo;
  return testo;
}

std::vector<std::string> opzioniDi(const Stima& s) {
  std::vector<std::string> opzioni;
  for (const OpzioneStimata& o : s.opzioni)
    opzioni.push_back(o.didascalia);
  return opzioni;
}

std::optional<CostiStimati> costiDi(const Stima& s) {
  if (!s.costi) return std::nullopt;
  return CostiStimati{*s.costi, costi::calcola(finestra::macchinaDeiCosti(s), *s.costi)};
}

prezzi::Preventivi preventiviDi(const Stima& s) {
  prezzi::Preventivi p;
  for (std::size_t k = 0; k < p.size(); ++k)
    p[k] = {s.preventivi[k].fornitore, s.preventivi[k].importo};
  return p;
}

// The reverse of preventiviDi. Empty slots are copied too, so a quote cleared in the window is
// also cleared in the record.
void mettiPreventivi(Stima& s, const prezzi::Preventivi& preventivi) {
  for (std::size_t k = 0; k < preventivi.size(); ++k)
    s.preventivi[k] = {preventivi[k].fornitore, preventivi[k].importo};
}

prezzi::Confronti confrontiDi(const Stima& s) {
  // The comparison uses the price saved in the record, so a reopened estimate is still measured
  // against the price it was given.
  return prezzi::confronta(preventiviDi(s), s.riferimento);
}

// The result is both flag and text: empty when there is nothing to mark, otherwise the amount as
// typed.
std::string importoNonValido(const Stima& s, std::size_t k) {
  const std::string& testo = s.preventivi.at(k).importo;
  if (!prezzi::importoNonValido(testo)) return {};
  return testo;
}

std::string testoTabulato(std::span<const Stima> stime) {
  return tabella(stime, '\t', "\n");
}

std::string testoCsv(std::span<const Stima> stime) {
  // The three bytes in front are the UTF-8 byte order mark, by which spreadsheet programs
  // recognise the encoding of accented letters.
  return "\xef\xbb\xbf" + tabella(stime, ';', "\r\n");
}

}  // namespace sp
