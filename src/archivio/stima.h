// archivio: the estimates kept, in SQLite on the desktop or PostgreSQL for an office.
//
// Stima: the one record of an estimate. Every view renders it (the list's
// row, the CSV and clipboard rows, the price sheet, the script's answers) and
// the archive keeps it. It holds what the window showed when Calcola gave the
// price: the machine's path, the options chosen and enabled, each value the
// rule read with the caption its field showed, list and reference price, the
// quotes typed while its price was shown, and the program that priced it;
// in a grant dossier (a pratica), the machine's description and the quotes'
// details too.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "motore/costi/costi.h"
#include "motore/pratica/dettagli.h"
#include "motore/pratica/raffronto.h"

namespace sp::archivio {

inline constexpr std::size_t kPreventivi = 3;

using pratica::Macchina;

// An option in effect: the control's name (to choose it again on opening)
// and its caption as the screen named it.
struct OpzioneStimata {
  std::string nome;        // "btnstandard"
  std::string didascalia;  // "Standard"

  bool operator==(const OpzioneStimata&) const = default;
};

struct ValoreStimato {
  std::string didascalia;  // the field's caption at Calcola: "Larghezza m"
  std::string testo;       // the field's text as typed: "6,1"
  double valore = 0;       // the number the rule read
  std::string ammessi;     // "Valori ammessi: da 41 a 170"; empty without a rule

  bool operator==(const ValoreStimato&) const = default;
};

// A quote as typed: an amount that is no amount is kept as typed, and the
// views mark it invalid.
struct PreventivoStimato {
  std::string fornitore;
  std::string importo;

  bool operator==(const PreventivoStimato&) const = default;
};

struct Stima {
  std::int64_t id = 0;  // 0 until the archive keeps it
  // Local date and time of the Calcola: "2026-12-19 10:31:05".
  std::string quando;
  // The three menus' titles and indices (category, type, sub-type; a
  // machine without a sub-type has an empty third title and index 0).
  std::array<std::string, 3> percorso;
  std::array<std::int64_t, 3> indici{};
  std::vector<OpzioneStimata> opzioni;
  std::vector<ValoreStimato> valori;
  double listino = 0;
  double riferimento = 0;
  std::array<PreventivoStimato, kPreventivi> preventivi;
  std::string versione;  // the program that priced it: "1.0.0"
  // The pratica it belongs to (0: none), and what the pratica keeps of the
  // machine: its description, the quotes' details, the quote chosen.
  std::int64_t idPratica = 0;
  Macchina dossier;
  // The inputs of its costs, once the user asked them (the results are
  // worked out from them and the record).
  std::optional<costi::Ingressi> costi;

  bool operator==(const Stima&) const = default;
};

}  // namespace sp::archivio
