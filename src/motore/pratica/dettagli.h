// motore/pratica: the grant dossier's rules: tax codes, dates, a quote's details, the choice, the
// warnings.
//
// The plain data of a pratica (the dossier a grant office asks for: the
// applicant, its tax code, the technician, the place, notes, its date) and
// of a quote's details beyond supplier and amount, each field set by its
// name from a text as the user or the script types it.
//
// Setting a field answers the Italian reason a text is wrong and then
// changes nothing; a right text is kept as typed, beside the value read from
// it, so that the same text can be shown and set again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "motore/pratica/date.h"

namespace sp::pratica {

// The fields of a pratica, by the names the script gives them.
inline constexpr std::array<std::string_view, 5> kCampiPratica{"richiedente", "codice", "tecnico",
                                                               "luogo", "note"};

struct Pratica {
  std::int64_t id = 0;  // 0 until the archive keeps it
  std::string nome;     // empty: it is named after its applicant
  std::string richiedente;
  std::string codice;  // codice fiscale or partita IVA, checked, as `normalizzato` writes it
  std::string tecnico;
  std::string luogo;
  std::string note;
  std::optional<Data> data;  // the date its quotes are checked against

  bool operator==(const Pratica&) const = default;
};

// The name a pratica goes by: its own, else its applicant's, else its number.
std::string nomeDi(const Pratica& p);

// The field `nome` (one of kCampiPratica) set from `testo`: the applicant
// may not be blank, the tax code is checked (empty leaves none).
std::optional<std::string> imposta(Pratica& p, std::string_view nome, std::string_view testo);
// The field's text, as `imposta` would take it again.
std::string testoDi(const Pratica& p, std::string_view nome);
// The pratica's date from "19/12/2026".
std::optional<std::string> impostaData(Pratica& p, std::string_view testo);

// A quote's details, by the names the script gives them.
enum class CampoPreventivo {
  piva,       // the supplier's partita IVA, checked
  data,       // the quote's date
  validita,   // a date, or days from the quote's date
  iva,        // the amount was typed with VAT at this rate ("22"); "no" or empty: net
  listino,    // the list price the quote states
  sconto,     // the discount the quote states, in per cent
  consegna,   // the delivery time, free text
  pagamento,  // the terms of payment, free text
  firmato,    // "sì" or "no": digitally signed
};
inline constexpr std::array<std::string_view, 9> kCampiPreventivo{
    "piva", "data", "validita", "iva", "listino", "sconto", "consegna", "pagamento", "firmato"};
std::optional<CampoPreventivo> campoPreventivo(std::string_view nome);

struct DettagliPreventivo {
  // Each field's text as typed (trimmed), in the order of kCampiPreventivo.
  std::array<std::string, kCampiPreventivo.size()> testi;
  // What the texts say.
  std::string piva;  // as `normalizzato` writes it; empty: not given
  std::optional<Data> data;
  Validita validita;
  bool conIva = false;             // the quote's amount was typed with VAT
  std::optional<double> aliquota;  // its rate, in per cent
  std::optional<double> listino;
  std::optional<double> sconto;
  bool firmato = false;

  const std::string& testo(CampoPreventivo c) const { return testi[static_cast<std::size_t>(c)]; }
  bool operator==(const DettagliPreventivo&) const = default;
};

// The field `nome` (one of kCampiPreventivo) set from `testo`; an empty text
// clears it.
std::optional<std::string> imposta(DettagliPreventivo& d, std::string_view nome,
                                   std::string_view testo);
std::optional<std::string> imposta(DettagliPreventivo& d, CampoPreventivo campo,
                                   std::string_view testo);
// The details whose texts are `testi` (as kept from `DettagliPreventivo::testi`),
// each field set in turn; the first wrong text answers its reason.
std::optional<std::string> impostaTutti(
    DettagliPreventivo& d, const std::array<std::string, kCampiPreventivo.size()>& testi);
// The window's two controls for VAT: the check box and the rate's text; the
// rate is kept only with the box checked.
std::optional<std::string> impostaIva(DettagliPreventivo& d, bool conIva,
                                      std::string_view aliquota);

// The amount net of VAT a quote's typed amount stands for: itself, or
// `importo / (1 + aliquota / 100)` when typed with VAT.
double netto(double importo, const DettagliPreventivo& d);

// A per cent's text, read the Italian way: "22", "10,5", "22 %".
std::optional<double> leggiPercento(std::string_view testo);

}  // namespace sp::pratica
