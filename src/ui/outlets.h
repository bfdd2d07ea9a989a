// The 28 controls that AppDelegate points at, in declaration order.
//
// The window owns its controls; these are non-owning pointers, all null until
// a window builder connects them. Walking the option controls always follows
// this order.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "ui/number_formatter.h"
#include "ui/operations.h"

namespace sp::ui {

struct Outlets {
  Window* window = nullptr;
  PopUp* popscelta = nullptr;
  PopUp* popprimascelta = nullptr;
  PopUp* popsecondascelta = nullptr;
  Button* RadioStandard = nullptr;
  Button* RadioCVT = nullptr;
  Button* RadioPowershift = nullptr;
  Box* frmtrasmissioni = nullptr;
  Button* radiocabina = nullptr;
  Button* radionocabina = nullptr;
  Button* CBReversibile = nullptr;
  Button* radiogomma = nullptr;
  Button* radioacciaio = nullptr;
  Button* radiofissa = nullptr;
  Button* radioautolivellante = nullptr;
  Button* radiomais = nullptr;
  Button* radiofrumento = nullptr;
  Button* radiogirasole = nullptr;
  Button* radiosemoventi = nullptr;
  Button* radiotrainate = nullptr;
  Label* lblprima = nullptr;
  Label* lblseconda = nullptr;
  TextField* txtprima = nullptr;
  TextField* txtseconda = nullptr;
  NumberFormatter* formattonumero = nullptr;
  TextField* txtstampo = nullptr;
  NumberFormatter* txtstampovaluta = nullptr;
  Label* prnquotaro = nullptr;

  // The 15 option controls, in outlet order.
  std::array<Button*, 15> opzioni() const {
    return {RadioStandard, RadioCVT,      RadioPowershift, radiocabina,    radionocabina,
            CBReversibile, radiogomma,    radioacciaio,    radiofissa,     radioautolivellante,
            radiomais,     radiofrumento, radiogirasole,   radiosemoventi, radiotrainate};
  }

  // The name of the first outlet left unconnected, or empty when all are.
  std::string_view primoMancante() const;
};

inline constexpr std::size_t kNumeroOutlet = 28;

// Names of the option controls, in the order of Outlets::opzioni().
inline constexpr std::array<std::string_view, 15> kNomiOpzioni{
    "RadioStandard", "RadioCVT",      "RadioPowershift", "radiocabina",    "radionocabina",
    "CBReversibile", "radiogomma",    "radioacciaio",    "radiofissa",     "radioautolivellante",
    "radiomais",     "radiofrumento", "radiogirasole",   "radiosemoventi", "radiotrainate"};

}  // namespace sp::ui
