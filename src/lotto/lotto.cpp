/*
 * Prices a CSV file one row at a time, so memory use does not grow with the number of rows. The
 * header is read first and mapped to column positions; that map decides which cells are passed to
 * prezzaRiga and which cost columns are added. Each later row is copied out, priced, then closed
 * with its result cells, while a Bilancio gathers the counts and any failure. A bad row only gets
 * a reason in its outcome cell; a bad header, a read error or a refused write makes the run fail.
 */
#include "lotto/lotto.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "base/formato_numeri.h"
#include "lotto/riga.h"
#include "lotto/titoli.h"
#include "motore/costi/costi.h"
#include "motore/prezzi/prezzo.h"

namespace sp::lotto {
namespace {

// The values index both kNomiColonne and the position map in prezzaFile, so a new column goes
// before kColonne, which is the count, and its name at the same place in the array.
enum Colonna : std::size_t {
  categoria,
  tipo,
  sottotipo,
  opzioni,
  valore,
  secondoValore,
  anni,
  oreAnnue,
  gasolio,
  rf1,
  rf2,
  kColonne
};
// Compared with == against what nomeColonna returns, so each name must be in that form: "ore
// annue", with a blank and not "_".
constexpr std::array<std::string_view, kColonne> kNomiColonne{
    "categoria", "tipo",      "sottotipo", "opzioni", kColonnaValore, kColonnaSecondoValore,
    "anni",      "ore annue", "gasolio",   "rf1",     "rf2"};
// The cost inputs a column may give, by column.
constexpr std::array<std::pair<Colonna, costi::Voce>, 5> kColonneCosti{{
    {anni, costi::Voce::anni},
    {oreAnnue, costi::Voce::ore},
    {gasolio, costi::Voce::gasolio},
    {rf1, costi::Voce::rf1},
    {rf2, costi::Voce::rf2},
}};
// The largest size_t, so the one test "position < fields in the row" fails both for a column the
// file lacks and for a row that is too short.
constexpr std::size_t kAssente = static_cast<std::size_t>(-1);

// A header name as matched: case, blanks and "_" for a blank do not count.
std::string nomeColonna(std::string nome) {
  for (char& c : nome)
    if (c == '_') c = ' ';
  return normalizza(nome);
}

const base::NumberFormatter& formatoSenzaGruppi() {
  // Built once, at the first call, and shared by every amount written. Grouping is off, so the
  // only comma in a formatted number is the decimal one, which importo relies on.
  static const base::NumberFormatter formato = [] {
    base::NumberFormatter f;
    f.setNumberStyle(base::kNumberStyleDecimal);
    f.setLocale("it_IT");
    f.setUsesGroupingSeparator(false);
    return f;
  }();
  return formato;
}

// The costs' cells of a priced row: the remaining value and, when asked, the
// hourly cost, empty where not computed; the reason of a refused cell.
struct CelleCosti {
  std::optional<double> residuo;
  std::optional<double> orario;
  std::optional<std::string> errore;
};

// Stops at the first refused cell, in the order of kColonneCosti, and returns both amounts empty
// with a reason naming the column. A column the file lacks reaches costi::leggi as an empty cell.
CelleCosti costiDellaRiga(const Risultato& r,
                          const std::function<std::string_view(Colonna)>& cella) {
  costi::Ingressi in;
  for (const auto& [colonna, voce] : kColonneCosti) {
    const costi::LetturaCosto l = costi::leggi(voce, cella(colonna));
    if (l.errore)
      return {std::nullopt, std::nullopt,
              "Colonna \"" + std::string(kNomiColonne[colonna]) + "\": " + *l.errore};
    in[voce] = l.valore;
  }
  const costi::Calcolo c = costi::calcola(r.macchina, in);
  return {c.residuo, c.costoOrario, std::nullopt};
}

std::string troppoLunga(std::size_t riga) {
  return "Riga troppo lunga alla riga " + std::to_string(riga) + ": un campo supera " +
         std::to_string(kCampoMassimo >> 20) + " MiB, la riga " +
         std::to_string(kRigaMassima >> 20) + " MiB o " +
         prezzi::formatta(static_cast<double>(kCampiMassimi)) + " campi";
}

}  // namespace

std::string importo(double valore, char separatore) {
  std::string testo = formatoSenzaGruppi().stringForObjectValue(valore);
  if (separatore == ',')
    for (char& c : testo)
      if (c == ',') c = '.';
  return testo;
}

Bilancio prezzaFile(LettoreCsv& ingresso, const ScrittoreCsv::Destinazione& scrivi,
                    std::optional<char> separatore,
                    const std::function<void(std::size_t)>& avanzamento) {
  Bilancio b;
  std::vector<std::string> intestazione;
  // No first row means either an empty input or a failed read; only the reader's error text tells
  // them apart.
  if (!ingresso.prossima(intestazione)) {
    b.codice = 1;
    b.errore = ingresso.errore().empty() ? "Il file è vuoto: manca la riga d'intestazione"
                                         : ingresso.errore();
    return b;
  }
  if (ingresso.troppoLunga()) {
    b.codice = 1;
    b.errore = troppoLunga(ingresso.riga()) + ": è la riga d'intestazione";
    return b;
  }
  std::array<std::size_t, kColonne> dove;
  dove.fill(kAssente);
  for (std::size_t i = 0; i < intestazione.size(); ++i) {
    const std::string nome = nomeColonna(intestazione[i]);
    // The first column with a name wins; a later duplicate is copied to the output but never read
    // for pricing.
    for (std::size_t c = 0; c < kColonne; ++c)
      if (dove[c] == kAssente && nome == kNomiColonne[c]) dove[c] = i;
  }
  // Only the category column is required here. Any other missing column reads as empty cells, and
  // prezzaRiga decides row by row whether that matters.
  if (dove[categoria] == kAssente) {
    b.codice = 1;
    b.errore = "Colonna \"categoria\" mancante";
    return b;
  }

  const char sep = separatore.value_or(ingresso.separatore());
  ScrittoreCsv uscita(scrivi, sep, ingresso.fineRiga());
  // Written raw and before any field, so that the mark stays the first bytes of the output.
  if (ingresso.conBom()) uscita.grezzo("\xEF\xBB\xBF");
  for (const std::string& nome : intestazione)
    uscita.campoDiIntestazione(nome);
  for (const std::string_view nome : {kColonnaListino, kColonnaRiferimento, kColonnaEsito})
    uscita.campoDiIntestazione(nome);
  // The costs' columns, when the file gives the years or the hours of use.
  const bool conResiduo = dove[anni] != kAssente || dove[oreAnnue] != kAssente;
  // The hourly cost needs the fuel column as well as years or hours, so a file with "gasolio"
  // alone gets neither cost column.
  const bool conOrario = conResiduo && dove[gasolio] != kAssente;
  if (conResiduo) uscita.campoDiIntestazione(kColonnaResiduo);
  if (conOrario) uscita.campoDiIntestazione(kColonnaCostoOrario);
  uscita.fineRiga();

  std::vector<std::string> campi;
  // The first write refused stops the run: no row is priced for nothing.
  while (!uscita.fallito() && ingresso.prossima(campi)) {
    for (const std::string& c : campi)
      uscita.campo(c);
    Risultato r;
    const auto cella = [&](Colonna c) -> std::string_view {
      // The view points into campi, which the next call to prossima refills, so it must not be
      // kept past the current row.
      return dove[c] < campi.size() ? std::string_view(campi[dove[c]]) : std::string_view{};
    };
    if (ingresso.troppoLunga()) {
      for (std::size_t i = 0; i < intestazione.size(); ++i)
        uscita.campo("");
      r.esito = troppoLunga(ingresso.riga());
    } else if (campi.size() > intestazione.size()) {
      r.esito = "La riga ha " + std::to_string(campi.size()) + " campi, l'intestazione " +
                std::to_string(intestazione.size());
    } else {
      // Cells missing at the end of a row are empty ones.
      for (std::size_t i = campi.size(); i < intestazione.size(); ++i)
        uscita.campo("");
      r = prezzaRiga({cella(categoria), cella(tipo), cella(sottotipo), cella(opzioni),
                      cella(valore), cella(secondoValore)});
    }
    if (r.conPrezzo) {
      uscita.campo(importo(r.listino, sep));
      uscita.campo(importo(r.riferimento, sep));
      ++b.conPrezzo;
    } else {
      uscita.campo("");
      uscita.campo("");
    }
    CelleCosti costi;
    if (conResiduo && r.conPrezzo) costi = costiDellaRiga(r, cella);
    // A refused cost cell replaces the "ok" outcome, yet the prices already written stay and the
    // row still counts as priced.
    uscita.campo(costi.errore.value_or(r.esito));
    const auto numero = [&](std::optional<double> v) { uscita.campo(v ? importo(*v, sep) : ""); };
    if (conResiduo) numero(costi.residuo);
    if (conOrario) numero(costi.orario);
    uscita.fineRiga();
    ++b.righe;
    if (avanzamento) avanzamento(b.righe);
  }
  if (!ingresso.errore().empty()) {
    b.codice = 1;
    b.errore = ingresso.errore();
  }
  // Flushing can reveal a write error that no row saw. The flag sends the caller to the sink for
  // the reason, even when a read error is also set.
  if (!uscita.svuota()) {
    b.codice = 1;
    b.uscitaFallita = true;
  }
  return b;
}

std::string riepilogo(const Bilancio& b) {
  const auto numero = [](std::size_t n) { return prezzi::formatta(static_cast<double>(n)); };
  // Rows without a price are the difference: 12,000 rows with 11,870 priced leave 130.
  return numero(b.righe) + (b.righe == 1 ? " riga: " : " righe: ") + numero(b.conPrezzo) +
         " con prezzo, " + numero(b.righe - b.conPrezzo) + " senza";
}

}  // namespace sp::lotto
