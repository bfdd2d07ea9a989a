// motore/pratica: the grant dossier's rules: tax codes, dates, a quote's details, the choice, the
// warnings.
//
// The quadro di raffronto of one machine: its three quotes, each net of VAT
// and against the reference price, the lowest, the one chosen and the
// warnings the printout gives, as pure functions of what was typed.
//
// The chosen quote is the lowest valid one unless the user chose another; a
// choice above the lowest needs a reason before the pratica can be printed.
// Warnings never block: fewer than three quotes, two quotes of one partita
// IVA, a quote past its validity or dated after the pratica's date, the
// chosen quote above the reference price.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "motore/pratica/dettagli.h"
#include "motore/prezzi/preventivi.h"

namespace sp::pratica {

using prezzi::kNumeroPreventivi;

// What a pratica keeps of one machine beside its estimate's record: the
// description its quotes refer to, each quote's details, the user's choice.
struct Macchina {
  std::string descrizione;  // make, model, equipment
  std::array<DettagliPreventivo, kNumeroPreventivi> dettagli;
  std::optional<std::size_t> scelto;  // none: the lowest
  std::string motivo;                 // why the chosen one, when not the lowest

  bool operator==(const Macchina&) const = default;
};

struct VoceRaffronto {
  std::optional<double> netto;       // none: an empty slot or not an amount
  std::optional<double> differenza;  // netto − reference price, to the thousandth
  std::optional<double> percento;
  std::string testo;  // the comparison, or kImportoNonValido
  std::optional<Data> scadenza;
  bool minimo = false;  // the lowest net amount
  bool scelto = false;
};

struct Raffronto {
  std::array<VoceRaffronto, kNumeroPreventivi> voci;
  std::optional<std::size_t> scelto;  // none without a valid quote
  std::vector<std::string> avvisi;    // as the printout words them
};

// The quotes `preventivi` (supplier and amount as typed) with their details
// in `m`, against `riferimento` (0: no comparison), on the pratica's date
// (none: no date is checked).
Raffronto raffronta(const prezzi::Preventivi& preventivi, const Macchina& m, double riferimento,
                    std::optional<Data> dataPratica);

// The user chooses quote `k` (from 0), for `motivo` (may be empty; a blank
// reason is none); refused, changing nothing, for a slot past the third or
// without a valid amount.
std::optional<std::string> scegli(Macchina& m, const prezzi::Preventivi& preventivi, std::size_t k,
                                  std::string_view motivo);

// Why the machine's quotes cannot be printed yet, or nothing: a quote chosen
// above the lowest without a reason, a chosen quote that is no amount.
std::optional<std::string> nonStampabile(const prezzi::Preventivi& preventivi, const Macchina& m);

// Whether a slot holds neither supplier nor amount: its details, if any are
// left, are not checked, printed or written.
bool preventivoVuoto(const prezzi::Preventivo& p);

// "il preventivo 2 (Bianchi)", "il preventivo 2" for a supplier not named.
std::string nomePreventivo(std::size_t k, std::string_view fornitore);

}  // namespace sp::pratica
