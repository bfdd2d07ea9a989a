/*
 * Compares the three quotes of one machine on their net amounts. `netti` reads the typed amounts,
 * `scelta` derives the lowest and the effective choice from them, and `raffronta` fills one entry
 * per slot before composing the warnings from those entries. `scegli` records the user's choice in
 * the Macchina, and `nonStampabile` reads it back to decide whether printing must wait. Nothing is
 * cached: each call starts again from the typed texts.
 */
#include "motore/pratica/raffronto.h"

#include "motore/prezzi/prezzo.h"

namespace sp::pratica {
namespace {

bool vuoto(std::string_view t) {
  return t.find_first_not_of(" \t") == std::string_view::npos;
}

// Raises only an ASCII first letter, enough for the "il preventivo" that opens a warning.
std::string maiuscola(std::string t) {
  if (!t.empty() && t[0] >= 'a' && t[0] <= 'z') t[0] = static_cast<char>(t[0] - 'a' + 'A');
  return t;
}

// Meant for counts below three: the default branch words the case of exactly two.
std::string menoDiTre(std::size_t validi) {
  switch (validi) {
    case 0:
      return "Nessun preventivo valido: ne servono tre";
    case 1:
      return "Un solo preventivo valido: ne servono tre";
    default:
      return "Solo due preventivi validi: ne servono tre";
  }
}

// The net amount of each slot, none where it is empty or no amount.
std::array<std::optional<double>, kNumeroPreventivi> netti(const prezzi::Preventivi& preventivi,
                                                           const Macchina& m) {
  std::array<std::optional<double>, kNumeroPreventivi> n;
  for (std::size_t k = 0; k < kNumeroPreventivi; ++k)
    if (const auto importo = prezzi::leggiImporto(preventivi[k].importo))
      n[k] = netto(*importo, m.dettagli[k]);
  return n;
}

// Both members are none when no slot has a net amount, and both are set otherwise. `scelto` need
// not be the slot holding `minimo`.
struct Scelta {
  std::optional<std::size_t> scelto;
  std::optional<double> minimo;
};

// The strict comparison keeps the first slot on a tie: nets of 1000, 900 and 900 give index 1. The
// user's choice wins only if it is in range and its slot has a net amount; otherwise the lowest is
// taken without any message.
Scelta scelta(const std::array<std::optional<double>, kNumeroPreventivi>& n, const Macchina& m) {
  Scelta s;
  std::optional<std::size_t> primoMinimo;
  for (std::size_t k = 0; k < kNumeroPreventivi; ++k)
    if (n[k] && (!s.minimo || *n[k] < *s.minimo)) {
      s.minimo = n[k];
      primoMinimo = k;
    }
  s.scelto = m.scelto && *m.scelto < kNumeroPreventivi && n[*m.scelto] ? m.scelto : primoMinimo;
  return s;
}

}  // namespace

// An amount that cannot be read still counts as content, so such a slot is not empty and its dates
// and partita IVA are checked.
bool preventivoVuoto(const prezzi::Preventivo& p) {
  return vuoto(p.importo) && vuoto(p.fornitore);
}

std::string nomePreventivo(std::size_t k, std::string_view fornitore) {
  std::string t = "il preventivo " + std::to_string(k + 1);
  const auto inizio = fornitore.find_first_not_of(" \t");
  if (inizio != std::string_view::npos)
    t.append(" (")
        .append(fornitore.substr(inizio, fornitore.find_last_not_of(" \t") - inizio + 1))
        .append(")");
  return t;
}

Raffronto raffronta(const prezzi::Preventivi& preventivi, const Macchina& m, double riferimento,
                    std::optional<Data> dataPratica) {
  Raffronto r;
  const auto n = netti(preventivi, m);
  const Scelta s = scelta(n, m);
  r.scelto = s.scelto;
  std::size_t validi = 0;
  for (std::size_t k = 0; k < kNumeroPreventivi; ++k) {
    VoceRaffronto& v = r.voci[k];
    v.netto = n[k];
    if (prezzi::importoNonValido(preventivi[k].importo)) v.testo = prezzi::kImportoNonValido;
    // Set before the slot is skipped for lack of an amount, because the expiry warning below also
    // covers quotes whose amount is missing or wrong.
    v.scadenza = scadenza(m.dettagli[k].validita, m.dettagli[k].data);
    if (!n[k]) continue;
    ++validi;
    // Exact equality works because `s.minimo` is a copy of one of these values. Tied quotes are
    // all marked lowest, while a single one is marked chosen.
    v.minimo = *n[k] == *s.minimo;
    v.scelto = k == s.scelto;
    // Without a reference price `differenza` stays none, which also keeps the last warning from
    // being raised.
    if (riferimento == 0) continue;
    const prezzi::Confronto c = prezzi::confrontaImporto(*n[k], riferimento);
    v.differenza = c.differenza;
    v.percento = c.percento;
    v.testo = c.testo;
  }

  if (validi < kNumeroPreventivi) r.avvisi.push_back(menoDiTre(validi));
  const auto vuota = [&](std::size_t k) { return preventivoVuoto(preventivi[k]); };
  // Each pair is visited once, so three quotes sharing one partita IVA give three warnings: 1 and
  // 2, 1 and 3, 2 and 3.
  for (std::size_t i = 0; i < kNumeroPreventivi; ++i)
    for (std::size_t j = i + 1; j < kNumeroPreventivi; ++j) {
      const std::string& piva = m.dettagli[i].piva;
      if (!piva.empty() && piva == m.dettagli[j].piva && !vuota(i) && !vuota(j))
        r.avvisi.push_back(maiuscola(nomePreventivo(i, preventivi[i].fornitore)) + " e " +
                           nomePreventivo(j, preventivi[j].fornitore) +
                           " hanno la stessa partita IVA " + piva);
    }
  if (dataPratica) {
    const std::string quando = " della pratica (" + scriviData(*dataPratica) + ")";
    for (std::size_t k = 0; k < kNumeroPreventivi; ++k) {
      if (vuota(k)) continue;
      const std::string chi = maiuscola(nomePreventivo(k, preventivi[k].fornitore));
      const auto& data = m.dettagli[k].data;
      // Both date comparisons are strict: a quote dated on the pratica's day, or expiring on it,
      // raises no warning.
      if (data && *data > *dataPratica)
        r.avvisi.push_back(chi + " \u00e8 datato " + scriviData(*data) + ", dopo la data" + quando);
      const auto& fine = r.voci[k].scadenza;
      if (fine && *fine < *dataPratica)
        r.avvisi.push_back(chi + " \u00e8 scaduto il " + scriviData(*fine) + ", prima della data" +
                           quando);
    }
  }
  // Uses the effective choice, so the warning can concern the lowest quote when the user chose
  // none. `percento` is set together with `differenza`, so testing one covers both.
  if (s.scelto) {
    const VoceRaffronto& v = r.voci[*s.scelto];
    if (v.differenza && *v.differenza > 0)
      r.avvisi.push_back(maiuscola(nomePreventivo(*s.scelto, preventivi[*s.scelto].fornitore)) +
                         ", quello scelto, supera il prezzo di riferimento di \u20ac " +
                         prezzi::formatta(*v.differenza) + " (" + prezzi::percentuale(*v.percento) +
                         " %)");
  }
  return r;
}

std::optional<std::string> scegli(Macchina& m, const prezzi::Preventivi& preventivi, std::size_t k,
                                  std::string_view motivo) {
  // The range check must come first, since `k` indexes the array next. `m` is written only after
  // both checks.
  if (k >= kNumeroPreventivi) return "Preventivo inesistente: i preventivi sono 1, 2 e 3";
  if (!prezzi::leggiImporto(preventivi[k].importo))
    return "Non si pu\u00f2 scegliere " + nomePreventivo(k, preventivi[k].fornitore) +
           ": non ha un importo valido";
  m.scelto = k;
  // The reason replaces any earlier one, so choosing again with a blank text erases it.
  m.motivo = vuoto(motivo) ? std::string() : std::string(motivo);
  return std::nullopt;
}

std::optional<std::string> nonStampabile(const prezzi::Preventivi& preventivi, const Macchina& m) {
  const auto n = netti(preventivi, m);
  // Looks at the user's own choice before calling `scelta`, which would fall back to the lowest
  // quote and hide that the chosen one has lost its amount.
  if (m.scelto && *m.scelto < kNumeroPreventivi && !n[*m.scelto])
    return "Il preventivo scelto non ha un importo valido: " +
           nomePreventivo(*m.scelto, preventivi[*m.scelto].fornitore) +
           "; correggi l'importo o scegli un altro preventivo";
  const Scelta s = scelta(n, m);
  // A choice that ties with the lowest needs no reason: with nets of 900 and 900 either may be
  // printed. With no valid quote at all, `scelto` is none and nothing is refused.
  if (s.scelto && *n[*s.scelto] > *s.minimo && vuoto(m.motivo))
    return "Manca il motivo della scelta: " +
           nomePreventivo(*s.scelto, preventivi[*s.scelto].fornitore) +
           " non \u00e8 il pi\u00f9 basso; scrivi perch\u00e9 \u00e8 stato scelto";
  return std::nullopt;
}

}  // namespace sp::pratica
