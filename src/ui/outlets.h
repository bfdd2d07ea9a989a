// The 28 controls that AppDelegate points at, in declaration order.
//
// The window owns its controls; these are non-owning pointers, all null until
// a window builder connects them. Walking the option controls always follows
// this order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

// The outlets of any window whose controls bear the outlets' names, filled
// by name, so that two controls of the same kind cannot be swapped.
template <typename Controlli>
Outlets outletsDi(Controlli& c) {
  return {
      .window = &c.window,
      .popscelta = &c.popscelta,
      .popprimascelta = &c.popprimascelta,
      .popsecondascelta = &c.popsecondascelta,
      .RadioStandard = &c.RadioStandard,
      .RadioCVT = &c.RadioCVT,
      .RadioPowershift = &c.RadioPowershift,
      .frmtrasmissioni = &c.frmtrasmissioni,
      .radiocabina = &c.radiocabina,
      .radionocabina = &c.radionocabina,
      .CBReversibile = &c.CBReversibile,
      .radiogomma = &c.radiogomma,
      .radioacciaio = &c.radioacciaio,
      .radiofissa = &c.radiofissa,
      .radioautolivellante = &c.radioautolivellante,
      .radiomais = &c.radiomais,
      .radiofrumento = &c.radiofrumento,
      .radiogirasole = &c.radiogirasole,
      .radiosemoventi = &c.radiosemoventi,
      .radiotrainate = &c.radiotrainate,
      .lblprima = &c.lblprima,
      .lblseconda = &c.lblseconda,
      .txtprima = &c.txtprima,
      .txtseconda = &c.txtseconda,
      .formattonumero = &c.formattonumero,
      .txtstampo = &c.txtstampo,
      .txtstampovaluta = &c.txtstampovaluta,
      .prnquotaro = &c.prnquotaro,
  };
}

struct OutletOpzione {
  std::string_view nome;
  Button* Outlets::*membro;
  std::int64_t tag;             // the radio button's fixed tag; 0 for the check box
  std::string_view didascalia;  // what the control reads on screen
};

// The option controls by name, in outlet order: the one list that the
// handlers walk, that the window builders take tags and captions from and
// that the scripted front end names them by.
inline constexpr std::array<OutletOpzione, 15> kOutletOpzioni{{
    {"RadioStandard", &Outlets::RadioStandard, 0, "Standard"},
    {"RadioCVT", &Outlets::RadioCVT, 2, "CVT"},
    {"RadioPowershift", &Outlets::RadioPowershift, 1, "Powershift"},
    {"radiocabina", &Outlets::radiocabina, 0, "Con cabina"},
    {"radionocabina", &Outlets::radionocabina, 1, "Senza cabina"},
    {"CBReversibile", &Outlets::CBReversibile, 0, "Posto di guida reversibile"},
    {"radiogomma", &Outlets::radiogomma, 0, "In gomma"},
    {"radioacciaio", &Outlets::radioacciaio, 1, "In acciaio"},
    {"radiofissa", &Outlets::radiofissa, 0, "Fissa"},
    {"radioautolivellante", &Outlets::radioautolivellante, 1, "Autolivellante"},
    {"radiomais", &Outlets::radiomais, 0, "Mais"},
    {"radiofrumento", &Outlets::radiofrumento, 1, "Frumento"},
    {"radiogirasole", &Outlets::radiogirasole, 2, "Girasole"},
    {"radiosemoventi", &Outlets::radiosemoventi, 0, "Semovente"},
    {"radiotrainate", &Outlets::radiotrainate, 1, "Trainata"},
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
