// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The forms the window shows for a pratica: its own fields, and a quote's
// details with the choice and the machine's description. A form is checked
// as a whole: each wrong field gets its Italian reason, and only a form
// without one changes the session, through the same calls the script makes.
// Also the line of warnings the window shows beside the quotes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "finestra/sessione.h"

namespace sp::finestra {

// The pratica's fields as the form shows them, in the order of kCampiPratica.
using TestiPratica = std::array<std::string, pratica::kCampiPratica.size()>;

// What a form gave: the reason beside each field (empty where it is right),
// and one that is no field's (the archive failed, no pratica is open).
template <std::size_t N>
struct EsitoModulo {
  std::array<std::string, N> errori;
  std::string generale;
  bool riuscito() const {
    for (const std::string& e : errori)
      if (!e.empty()) return false;
    return generale.empty();
  }
};
using EsitoPratica = EsitoModulo<pratica::kCampiPratica.size()>;

TestiPratica testiPratica(const pratica::Pratica& p);
// Creates a pratica of these fields, dated `data` ("19/12/2026"), and opens
// it; nothing is created while a field is wrong.
EsitoPratica nuovaPratica(Sessione& sessione, const TestiPratica& testi, std::string_view data);
// Sets the open pratica's fields; none while one is wrong.
EsitoPratica modificaPratica(Sessione& sessione, const TestiPratica& testi);

// A quote's details as the form shows them: the texts in the order of
// kCampiPreventivo, but VAT as a check box with its rate in the `iva` text
// and "firmato digitalmente" as a check box (its text unused).
struct ModuloPreventivo {
  std::array<std::string, pratica::kCampiPreventivo.size()> testi;
  bool conIva = false;
  bool firmato = false;
  bool scelto = false;  // the user's choice of this quote
  std::string motivo;
  std::string descrizione;  // the machine's, shared by its quotes

  bool operator==(const ModuloPreventivo&) const = default;
};
// The reasons of the nine fields, then of the choice.
using EsitoPreventivo = EsitoModulo<pratica::kCampiPreventivo.size() + 1>;
inline constexpr std::size_t kErroreScelta = pratica::kCampiPreventivo.size();

// Quote k (from 0) as the session has it.
ModuloPreventivo moduloPreventivo(const Sessione& sessione, std::size_t k);
// Whether quote k is the one the session chooses by itself, the lowest.
bool sceltoDaSolo(const Sessione& sessione, std::size_t k);
// Sets quote k's details, the choice and the description; nothing while a
// field is wrong.
EsitoPreventivo applicaPreventivo(Sessione& sessione, std::size_t k, const ModuloPreventivo& m);
// Whether choosing quote k needs a reason before printing: it is not the
// lowest.
bool sceltaDaMotivare(const Sessione& sessione, std::size_t k);

// The net of a typed amount, as the form says it beside the VAT: "Netto
// € 39.754,098"; empty without VAT, or while amount or rate do not read.
std::string testoNetto(std::string_view importo, bool conIva, std::string_view aliquota);

// The warnings of the machine in the window, while a pratica is open.
std::vector<std::string> avvisiCorrenti(const Sessione& sessione);

}  // namespace sp::finestra
