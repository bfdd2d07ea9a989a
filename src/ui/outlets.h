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
  std::array<Button*, 15> opzioni() const;

  // The name of the first outlet left unconnected, or empty when all are.
  std::string_view primoMancante() const;
};

inline constexpr std::size_t kNumeroOutlet = 28;

struct OutletOpzione {
  std::string_view nome;
  Button* Outlets::*membro;
};

// The option controls by name, in outlet order: the one list that the
// handlers walk and that the scripted front end names them by.
inline constexpr std::array<OutletOpzione, 15> kOutletOpzioni{{
    {"RadioStandard", &Outlets::RadioStandard},
    {"RadioCVT", &Outlets::RadioCVT},
    {"RadioPowershift", &Outlets::RadioPowershift},
    {"radiocabina", &Outlets::radiocabina},
    {"radionocabina", &Outlets::radionocabina},
    {"CBReversibile", &Outlets::CBReversibile},
    {"radiogomma", &Outlets::radiogomma},
    {"radioacciaio", &Outlets::radioacciaio},
    {"radiofissa", &Outlets::radiofissa},
    {"radioautolivellante", &Outlets::radioautolivellante},
    {"radiomais", &Outlets::radiomais},
    {"radiofrumento", &Outlets::radiofrumento},
    {"radiogirasole", &Outlets::radiogirasole},
    {"radiosemoventi", &Outlets::radiosemoventi},
    {"radiotrainate", &Outlets::radiotrainate},
}};

inline constexpr std::array<std::string_view, 15> kNomiOpzioni = [] {
  std::array<std::string_view, 15> nomi{};
  for (std::size_t i = 0; i < nomi.size(); ++i)
    nomi[i] = kOutletOpzioni[i].nome;
  return nomi;
}();

inline std::array<Button*, 15> Outlets::opzioni() const {
  std::array<Button*, 15> bottoni{};
  for (std::size_t i = 0; i < bottoni.size(); ++i)
    bottoni[i] = this->*kOutletOpzioni[i].membro;
  return bottoni;
}

}  // namespace sp::ui
