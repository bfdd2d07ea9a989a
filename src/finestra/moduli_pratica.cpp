/*
 * Moves text between the pratica's forms and the session. Reading fills a form from the session's
 * current values; applying first tries the fields on throwaway copies, collecting a reason for
 * each wrong one, and calls the session only if none was found. Values equal to the session's are
 * skipped, so an untouched form makes no changes. The choice of a quote is handled apart from its
 * fields, because the session may also choose one by itself.
 */
#include "finestra/moduli_pratica.h"

#include "motore/prezzi/preventivi.h"
#include "motore/prezzi/prezzo.h"

namespace sp::finestra {
namespace {

using pratica::CampoPreventivo;
using pratica::kCampiPratica;
using pratica::kCampiPreventivo;

// Used as positions in the form's texts, so the enumerators must follow the order of
// kCampiPreventivo.
constexpr auto kIva = static_cast<std::size_t>(CampoPreventivo::iva);
constexpr auto kFirmato = static_cast<std::size_t>(CampoPreventivo::firmato);

// Each field's reason, each checked on its own.
EsitoPratica controlla(const TestiPratica& testi) {
  EsitoPratica esito;
  for (std::size_t i = 0; i < kCampiPratica.size(); ++i) {
    // A blank pratica for each field, so that one refusal cannot affect the check of the next.
    pratica::Pratica prova;
    if (auto perche = pratica::imposta(prova, kCampiPratica[i], testi[i]))
      esito.errori[i] = std::move(*perche);
  }
  return esito;
}

// Sets every field of the open pratica whose text changes; the first the
// session refuses is said.
void imposta(Sessione& sessione, const TestiPratica& testi, EsitoPratica& esito) {
  // Needs an open pratica, as it is dereferenced here. Fields set before a refusal stay set.
  for (std::size_t i = 0; i < kCampiPratica.size(); ++i) {
    if (pratica::testoDi(*sessione.pratica(), kCampiPratica[i]) == testi[i]) continue;
    if (auto perche = sessione.campoPratica(kCampiPratica[i], testi[i])) {
      esito.generale = std::move(*perche);
      return;
    }
  }
}

// The text the session takes for field `c` of the form.
std::string testoDelCampo(const ModuloPreventivo& m, std::size_t c) {
  // The check boxes become text here: VAT gives its rate when ticked and "no" otherwise.
  if (c == kIva) return m.conIva ? m.testi[kIva] : "no";
  if (c == kFirmato) return m.firmato ? "s\u00ec" : "no";
  return m.testi[c];
}

bool cambia(const pratica::DettagliPreventivo& d, const ModuloPreventivo& m, std::size_t c) {
  // The rate counts only while VAT is ticked: a "22" left in the form with VAT off on both sides
  // is no change.
  if (c == kIva) return m.conIva != d.conIva || (m.conIva && m.testi[kIva] != d.testi[kIva]);
  if (c == kFirmato) return m.firmato != d.firmato;
  return m.testi[c] != d.testi[c];
}

}  // namespace

TestiPratica testiPratica(const pratica::Pratica& p) {
  TestiPratica testi;
  for (std::size_t i = 0; i < kCampiPratica.size(); ++i)
    testi[i] = pratica::testoDi(p, kCampiPratica[i]);
  return testi;
}

EsitoPratica nuovaPratica(Sessione& sessione, const TestiPratica& testi, std::string_view data) {
  EsitoPratica esito = controlla(testi);
  if (!esito.riuscito()) return esito;
  if (auto perche = sessione.nuovaPratica(testi[0], data)) {
    esito.generale = std::move(*perche);
    return esito;
  }
  imposta(sessione, testi, esito);
  return esito;
}

EsitoPratica modificaPratica(Sessione& sessione, const TestiPratica& testi) {
  EsitoPratica esito = controlla(testi);
  // Setting the general reason makes riuscito() false, which keeps imposta away from a missing
  // pratica; the field reasons are still returned.
  if (!sessione.pratica()) esito.generale = kNessunaPratica;
  if (esito.riuscito()) imposta(sessione, testi, esito);
  return esito;
}

ModuloPreventivo moduloPreventivo(const Sessione& sessione, std::size_t k) {
  const pratica::Macchina& macchina = sessione.dossier();
  const pratica::DettagliPreventivo& d = macchina.dettagli.at(k);
  ModuloPreventivo m;
  m.testi = d.testi;
  m.conIva = d.conIva;
  // Texts the form does not use are emptied, so two forms showing the same thing compare equal.
  if (!d.conIva) m.testi[kIva].clear();
  m.testi[kFirmato].clear();
  m.firmato = d.firmato;
  // Ticked for the session's own choice as well, while the reason below is filled only for a
  // choice recorded on the machine.
  m.scelto = sessione.raffronto().voci[k].scelto;
  m.motivo = macchina.scelto == k ? macchina.motivo : std::string();
  m.descrizione = macchina.descrizione;
  return m;
}

bool sceltoDaSolo(const Sessione& sessione, std::size_t k) {
  return !sessione.dossier().scelto && sessione.raffronto().scelto == k;
}

bool sceltaDaMotivare(const Sessione& sessione, std::size_t k) {
  // A quote without a net amount cannot be compared, so it asks for no reason.
  const pratica::VoceRaffronto v = sessione.raffronto().voci.at(k);
  return v.netto && !v.minimo;
}

EsitoPreventivo applicaPreventivo(Sessione& sessione, std::size_t k, const ModuloPreventivo& m) {
  const pratica::Macchina& macchina = sessione.dossier();
  // A copy, so that the changes are measured against the details as they were before the calls
  // below.
  const pratica::DettagliPreventivo d = macchina.dettagli.at(k);
  EsitoPreventivo esito;
  for (std::size_t c = 0; c < kCampiPreventivo.size(); ++c) {
    pratica::DettagliPreventivo prova = d;
    auto perche =
        c == kIva ? pratica::impostaIva(prova, m.conIva, m.conIva ? m.testi[c] : "")
                  : pratica::imposta(prova, static_cast<CampoPreventivo>(c), testoDelCampo(m, c));
    if (perche) esito.errori[c] = std::move(*perche);
  }
  const bool scelto = sessione.raffronto().voci[k].scelto;
  // A newly ticked choice is tried on a copy of the machine; its refusal goes in the extra slot
  // after the fields.
  if (m.scelto && !scelto) {
    pratica::Macchina prova = macchina;
    if (auto perche = pratica::scegli(prova, sessione.preventivi(), k, m.motivo))
      esito.errori[kErroreScelta] = std::move(*perche);
  }
  if (!esito.riuscito()) return esito;

  for (std::size_t c = 0; c < kCampiPreventivo.size(); ++c)
    if (cambia(d, m, c)) sessione.campoPreventivo(k, kCampiPreventivo[c], testoDelCampo(m, c));
  // Asked after the fields are set, as they may change which quote is lowest. If quote 0 is chosen
  // by itself and the form comes back ticked with no reason, nothing is recorded and the choice
  // stays automatic; with a reason it becomes the user's. Unticking a recorded choice returns to
  // the lowest.
  if (m.scelto && (macchina.scelto != k || macchina.motivo != m.motivo) &&
      !(sceltoDaSolo(sessione, k) && m.motivo.empty()))
    sessione.scegliPreventivo(k, m.motivo);
  else if (!m.scelto && macchina.scelto == k)
    sessione.scegliIlPiuBasso();
  if (m.descrizione != macchina.descrizione) sessione.descrizione(m.descrizione);
  return esito;
}

std::string testoNetto(std::string_view importo, bool conIva, std::string_view aliquota) {
  const std::optional<double> lordo = prezzi::leggiImporto(importo);
  pratica::DettagliPreventivo d;
  // The rate is tried on blank details; a returned reason means it was refused, and the text stays
  // empty.
  if (!conIva || !lordo || pratica::impostaIva(d, true, aliquota)) return {};
  return "Netto \u20ac " + prezzi::formatta(pratica::netto(*lordo, d));
}

std::vector<std::string> avvisiCorrenti(const Sessione& sessione) {
  if (!sessione.pratica()) return {};
  return sessione.raffronto().avvisi;
}

}  // namespace sp::finestra
