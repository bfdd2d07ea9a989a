/*
 * Builds the whole export of a dossier as one semicolon-separated text and returns it. Each
 * machine gives one line for each quote that is not empty, or a single line with blank quote
 * columns if it has none. The machine's own columns are repeated on each of its lines, so a line
 * can be read by itself. Columns match only by position: the titles and the field calls must be
 * changed together and in the same order.
 */
#include "finestra/csv_pratica.h"

#include <array>

#include "finestra/righe.h"

namespace sp {
namespace {

// Titles and data both loop to this number. A machine with fewer values gets blank fields, and
// values beyond the second are left out.
constexpr std::size_t kValori = 2;
constexpr std::string_view kFinRiga = "\r\n";
// One title for each field written in the quote loop, in that order. The size also tells how many
// blanks a machine without quotes needs. With the 14 columns before them, a line has 34 fields.
constexpr std::array<std::string_view, 20> kTitoliPreventivo{"Preventivo",
                                                             "Fornitore",
                                                             "Partita IVA",
                                                             "Data del preventivo",
                                                             "Validit\u00e0",
                                                             "Valido fino al",
                                                             "Listino del preventivo",
                                                             "Sconto %",
                                                             "Importo digitato",
                                                             "IVA compresa",
                                                             "Aliquota IVA %",
                                                             "Importo netto",
                                                             "Differenza",
                                                             "Differenza %",
                                                             "Consegna",
                                                             "Pagamento",
                                                             "Firmato digitalmente",
                                                             "Il pi\u00f9 basso",
                                                             "Scelto",
                                                             "Motivo della scelta"};

std::string si(bool vero) {
  return vero ? "s\u00ec" : "no";
}

}  // namespace

std::string praticaCsv(const pratica::Pratica& p, const std::vector<MacchinaPratica>& macchine) {
  std::string testo(kBom);
  Righe r(';');
  for (const char* titolo : {"Pratica", "Richiedente", "Codice", "Data della pratica",
                             "Macchina n.", "Macchina", "Descrizione", "Opzioni"})
    r.campo(titolo);
  for (std::size_t v = 1; v <= kValori; ++v) {
    r.campo("Caratteristica " + std::to_string(v));
    r.campo("Valore " + std::to_string(v));
  }
  r.campo("Prezzo di listino");
  r.campo("Prezzo di riferimento");
  for (const std::string_view titolo : kTitoliPreventivo)
    r.campo(titolo);
  r.fine(testo, kFinRiga);

  const std::string data = p.data ? pratica::scriviData(*p.data) : "";
  for (std::size_t i = 0; i < macchine.size(); ++i) {
    const MacchinaPratica& m = macchine[i];
    const pratica::Raffronto raffronto = raffrontoDi(p, m);
    const prezzi::Preventivi preventivi = preventiviDi(m);
    // Writes the first 14 fields and leaves the line open: the caller must add the 20 quote fields
    // and then call fine.
    const auto macchina = [&] {
      r.campo(pratica::nomeDi(p));
      r.campo(p.richiedente);
      r.campo(p.codice);
      r.campo(data);
      r.campo(std::to_string(i + 1));
      r.campo(macchinaDi(m));
      r.campo(m.dossier.descrizione);
      std::string opzioni;
      // The options share one field, joined as "A, B"; the comma does not clash with the semicolon
      // between fields.
      for (const archivio::OpzioneStimata& o : m.opzioni)
        opzioni.append(opzioni.empty() ? "" : ", ").append(o.didascalia);
      r.campo(opzioni);
      for (std::size_t v = 0; v < kValori; ++v) {
        const bool c = v < m.valori.size();
        r.campo(c ? m.valori[v].didascalia : "");
        r.numero(c ? std::optional(m.valori[v].valore) : std::nullopt);
      }
      r.importo(m.listino);
      r.importo(m.riferimento);
    };
    bool scritta = false;
    // k selects the same quote in preventivi, dettagli and voci. An empty quote is skipped without
    // renumbering: if only the first and third are filled, the lines carry 1 and 3.
    for (std::size_t k = 0; k < pratica::kNumeroPreventivi; ++k) {
      const prezzi::Preventivo& q = preventivi[k];
      if (pratica::preventivoVuoto(q)) continue;
      const pratica::DettagliPreventivo& d = m.dossier.dettagli[k];
      const pratica::VoceRaffronto& c = raffronto.voci[k];
      macchina();
      r.campo(std::to_string(k + 1));
      r.campo(q.fornitore);
      r.campo(d.piva);
      r.campo(d.data ? pratica::scriviData(*d.data) : "");
      r.campo(d.testo(pratica::CampoPreventivo::validita));
      r.campo(c.scadenza ? pratica::scriviData(*c.scadenza) : "");
      r.importo(d.listino);
      r.numero(d.sconto);
      r.campo(q.importo);
      r.campo(si(d.conIva));
      // The rate is left blank when the amount does not include VAT, even if one is stored.
      r.numero(d.conIva ? d.aliquota : std::nullopt);
      r.importo(c.netto);
      // Both branches write exactly one field, so the columns after it stay aligned. Without a net
      // amount the difference column says when the typed amount is not valid.
      if (c.netto)
        r.importo(c.differenza);
      else
        r.campo(prezzi::importoNonValido(q.importo) ? "Importo non valido" : "");
      r.numero(c.percento ? std::optional(prezzi::alDecimo(*c.percento)) : std::nullopt);
      r.campo(d.testo(pratica::CampoPreventivo::consegna));
      r.campo(d.testo(pratica::CampoPreventivo::pagamento));
      r.campo(si(d.firmato));
      r.campo(c.minimo ? "s\u00ec" : "");
      r.campo(c.scelto ? "s\u00ec" : "");
      // The reason belongs to the choice, so only the chosen quote's line carries it.
      r.campo(c.scelto ? m.dossier.motivo : "");
      r.fine(testo, kFinRiga);
      scritta = true;
    }
    // Without this line a machine that has no quotes would be absent from the export; the blanks
    // keep its line as long as the others.
    if (!scritta) {
      macchina();
      for (std::size_t n = 0; n < kTitoliPreventivo.size(); ++n)
        r.campo("");
      r.fine(testo, kFinRiga);
    }
  }
  return testo;
}

}  // namespace sp
