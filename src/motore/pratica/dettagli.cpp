/*
 * Turns typed Italian texts into checked values. The overloads of `imposta` find a field by name
 * or enum value, trim the text, hand it to the reader for its kind (code, date, validity, amount,
 * per cent) and answer either a message or nullopt. For a quote, the raw text goes into `testi`
 * beside the value read from it, and `impostaTutti` rebuilds the details by passing such texts
 * through the same checks. `netto` then uses the VAT rate kept this way to bring an amount to its
 * net value.
 */
#include "motore/pratica/dettagli.h"

#include <cmath>

#include "base/lettura.h"
#include "motore/pratica/codici.h"
#include "motore/prezzi/preventivi.h"

namespace sp::pratica {
namespace {

// The result is a view into the caller's text, so it must not outlive it. Only blanks and tabs are
// cut; a line break counts as content.
std::string_view senzaSpazi(std::string_view t) {
  const auto inizio = t.find_first_not_of(" \t");
  if (inizio == std::string_view::npos) return {};
  return t.substr(inizio, t.find_last_not_of(" \t") - inizio + 1);
}

std::string elenco(const auto& nomi) {
  std::string t;
  for (const std::string_view n : nomi)
    t.append(t.empty() ? "" : ", ").append(n);
  return t;
}

template <std::size_t N>
std::string campoSconosciuto(std::string_view nome, const std::array<std::string_view, N>& nomi) {
  return "Campo sconosciuto: \"" + std::string(nome) + "\"; i campi sono " + elenco(nomi);
}

// The text field of that name, const as the pratica is; null for none.
template <class P>
auto campoDi(P& p, std::string_view nome) -> decltype(&p.richiedente) {
  if (nome == "richiedente") return &p.richiedente;
  if (nome == "codice") return &p.codice;
  if (nome == "tecnico") return &p.tecnico;
  if (nome == "luogo") return &p.luogo;
  if (nome == "note") return &p.note;
  return nullptr;
}

// Lowers ASCII letters only; the bytes of accented UTF-8 letters pass through unchanged.
std::string minuscolo(std::string_view t) {
  std::string m(t);
  for (char& c : m)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return m;
}

std::string racchiuso(std::string_view t) {
  return "\u00ab" + std::string(t) + "\u00bb";
}

}  // namespace

std::string nomeDi(const Pratica& p) {
  if (!p.nome.empty()) return p.nome;
  if (!p.richiedente.empty()) return p.richiedente;
  return "Pratica " + std::to_string(p.id);
}

std::optional<std::string> imposta(Pratica& p, std::string_view nome, std::string_view testo) {
  std::string* campo = campoDi(p, nome);
  if (!campo) return campoSconosciuto(nome, kCampiPratica);
  // Notes keep their own blanks and lines.
  const std::string_view t = nome == "note" ? testo : senzaSpazi(testo);
  if (nome == "richiedente" && t.empty()) return "Il richiedente non pu\u00f2 restare vuoto";
  if (nome == "codice" && !t.empty()) {
    // The check comes before the assignment, so a refused code leaves the old one in place. An
    // empty text skips this branch and clears the field below.
    if (auto errore = erroreCodice(t)) return errore;
    *campo = normalizzato(t);
    return std::nullopt;
  }
  *campo = std::string(t);
  return std::nullopt;
}

// An unknown name gives an empty string, the same answer as an empty field.
std::string testoDi(const Pratica& p, std::string_view nome) {
  const std::string* campo = campoDi(p, nome);
  return campo ? *campo : std::string();
}

std::optional<std::string> impostaData(Pratica& p, std::string_view testo) {
  DataLetta d = leggiData(testo);
  if (!d.data) return std::move(d.errore);
  p.data = d.data;
  return std::nullopt;
}

// The position in kCampiPreventivo is cast straight to the enum, so the two lists must keep the
// same order: "iva" at index 3 is CampoPreventivo::iva.
std::optional<CampoPreventivo> campoPreventivo(std::string_view nome) {
  for (std::size_t i = 0; i < kCampiPreventivo.size(); ++i)
    if (kCampiPreventivo[i] == nome) return static_cast<CampoPreventivo>(i);
  return std::nullopt;
}

// One trailing per cent sign is dropped and the rest trimmed again, so "22 %" becomes "22 " and
// then "22". A number followed by a unit is refused. The range is left to the callers, since a
// discount may be 0 and a VAT rate may not.
std::optional<double> leggiPercento(std::string_view testo) {
  std::string_view t = senzaSpazi(testo);
  if (t.ends_with('%')) t = senzaSpazi(t.substr(0, t.size() - 1));
  const base::Lettura l = base::leggi(t);
  if (l.tipo != base::Lettura::Tipo::numero || !l.unita.empty() || !std::isfinite(l.valore))
    return std::nullopt;
  return l.valore;
}

std::optional<std::string> imposta(DettagliPreventivo& d, std::string_view nome,
                                   std::string_view testo) {
  const auto campo = campoPreventivo(nome);
  if (!campo) return campoSconosciuto(nome, kCampiPreventivo);
  return imposta(d, *campo, testo);
}

// All work is done on the copy `nuovi`, which replaces `d` only at the end. Any early return with
// a message therefore leaves both the old text and the old value in `d`, and the two never
// disagree.
std::optional<std::string> imposta(DettagliPreventivo& d, CampoPreventivo campo,
                                   std::string_view testo) {
  const std::string_view t = senzaSpazi(testo);
  DettagliPreventivo nuovi = d;
  nuovi.testi[static_cast<std::size_t>(campo)] = std::string(t);
  switch (campo) {
    case CampoPreventivo::piva:
      if (!t.empty())
        if (auto errore = errorePartitaIva(t)) return errore;
      nuovi.piva = normalizzato(t);
      break;
    case CampoPreventivo::data: {
      nuovi.data.reset();
      if (t.empty()) break;
      DataLetta letta = leggiData(t);
      if (!letta.data) return std::move(letta.errore);
      nuovi.data = letta.data;
      break;
    }
    // An empty text and a wrong one both come back with no validity set, so `errore` is what tells
    // them apart: empty clears the field, wrong is refused.
    case CampoPreventivo::validita: {
      ValiditaLetta letta = leggiValidita(t);
      if (!letta.errore.empty()) return std::move(letta.errore);
      nuovi.validita = letta.validita;
      break;
    }
    case CampoPreventivo::iva:
      // Both forms mean a net amount, and the rate is dropped with the flag so that none is left
      // over from an earlier text.
      if (t.empty() || minuscolo(t) == "no") {
        nuovi.conIva = false;
        nuovi.aliquota.reset();
        break;
      }
      if (auto errore = impostaIva(nuovi, true, t)) return errore;
      break;
    case CampoPreventivo::listino:
      nuovi.listino.reset();
      if (t.empty()) break;
      nuovi.listino = prezzi::leggiImporto(t);
      if (!nuovi.listino)
        return "Prezzo di listino non valido: scrivi per esempio 48.500 o 48.500,50";
      break;
    case CampoPreventivo::sconto:
      nuovi.sconto.reset();
      if (t.empty()) break;
      nuovi.sconto = leggiPercento(t);
      // Zero is a valid discount, while 100 is refused: "0" and "99,5" pass, "100" does not.
      if (!nuovi.sconto || *nuovi.sconto < 0 || *nuovi.sconto >= 100)
        return "Sconto non valido: " + racchiuso(t) +
               ": scrivi la percentuale da 0 a meno di 100, per esempio 15 o 12,5";
      break;
    // Free text has no value to read; the copy stored in `testi` above is all there is to keep.
    case CampoPreventivo::consegna:
    case CampoPreventivo::pagamento:
      break;
    case CampoPreventivo::firmato:
      if (const std::string m = minuscolo(t); m.empty() || m == "no") {
        nuovi.firmato = false;
      } else if (m == "s\u00ec" || m == "si" || m == "s\u00cc") {
        nuovi.firmato = true;
      } else {
        return "Firmato: " + racchiuso(t) + ": scrivi s\u00ec o no";
      }
      break;
  }
  d = std::move(nuovi);
  return std::nullopt;
}

// Starts from blank details, so nothing of the old `d` survives a success, and a failure at any
// field leaves `d` untouched. Texts are matched to fields by position, in the order of the enum.
std::optional<std::string> impostaTutti(
    DettagliPreventivo& d, const std::array<std::string, kCampiPreventivo.size()>& testi) {
  DettagliPreventivo nuovi;
  for (std::size_t i = 0; i < testi.size(); ++i)
    if (auto errore = imposta(nuovi, static_cast<CampoPreventivo>(i), testi[i])) return errore;
  d = std::move(nuovi);
  return std::nullopt;
}

// A rate that is typed must be valid even when `conIva` is false, although it is then discarded.
// With `conIva` true it is also required. Nothing in `d` is written until both checks have passed.
std::optional<std::string> impostaIva(DettagliPreventivo& d, bool conIva,
                                      std::string_view aliquota) {
  const std::string_view t = senzaSpazi(aliquota);
  std::optional<double> letta;
  if (!t.empty()) {
    letta = leggiPercento(t);
    if (!letta || *letta <= 0 || *letta >= 100)
      return "Aliquota IVA non valida: " + racchiuso(t) + ": scrivi la percentuale, per esempio 22";
  }
  if (conIva && !letta)
    return "Aliquota IVA mancante: scrivi con quale aliquota \u00e8 compresa l'IVA, per esempio 22";
  d.conIva = conIva;
  d.aliquota = conIva ? letta : std::nullopt;
  // Without VAT the text becomes "no", which `imposta` reads back as the same state.
  d.testi[static_cast<std::size_t>(CampoPreventivo::iva)] = conIva ? std::string(t) : "no";
  return std::nullopt;
}

// With a rate of 22, an amount of 1220 gives 1220 / 1.22 = 1000. The result is not rounded here.
double netto(double importo, const DettagliPreventivo& d) {
  if (!d.conIva || !d.aliquota) return importo;
  return importo / (1 + *d.aliquota / 100);
}

}  // namespace sp::pratica
