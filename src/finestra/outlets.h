// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The 28 controls that AppDelegate points at, in declaration order, and the
// one list of them by name.
//
// The window owns its controls; these are non-owning pointers, all null until
// a window builder connects them. Walking the option controls always follows
// this order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "base/formato_numeri.h"
#include "finestra/operazioni.h"
#include "motore/catalogo/didascalie.h"

namespace sp::finestra {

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
  base::NumberFormatter* formattonumero = nullptr;
  TextField* txtstampo = nullptr;
  base::NumberFormatter* txtstampovaluta = nullptr;
  Label* prnquotaro = nullptr;

  // The 15 option controls, in outlet order.
  std::array<Button*, 15> opzioni() const;

  // The name of the first outlet left unconnected, or empty when all are.
  std::string_view primoMancante() const;
};

// What each outlet is to what shows the window: the scripted front end's
// answer and the invariants' photo show every role but `cornice`.
enum class Ruolo {
  cornice,     // the window, the frame and the outlets that no handler uses
  menu,        // the three cascading menus
  opzione,     // the 15 option controls
  didascalia,  // the two captions: text, shown or hidden
  campo,       // the two value fields: text, shown or hidden
  riga,        // the result line: its text
};

template <Ruolo R>
inline constexpr std::integral_constant<Ruolo, R> ruolo{};

// The one list of the outlets, in declaration order: calls
// `visita(ruolo, nome, c.nome...)` for each outlet, on any number of structs
// whose members bear the outlets' names (none gives just roles and names).
template <typename Visita, typename... Controlli>
constexpr void perOgniOutlet(Visita&& visita, Controlli&... c) {
  visita(ruolo<Ruolo::cornice>, "window", c.window...);
  visita(ruolo<Ruolo::menu>, "popscelta", c.popscelta...);
  visita(ruolo<Ruolo::menu>, "popprimascelta", c.popprimascelta...);
  visita(ruolo<Ruolo::menu>, "popsecondascelta", c.popsecondascelta...);
  visita(ruolo<Ruolo::opzione>, "RadioStandard", c.RadioStandard...);
  visita(ruolo<Ruolo::opzione>, "RadioCVT", c.RadioCVT...);
  visita(ruolo<Ruolo::opzione>, "RadioPowershift", c.RadioPowershift...);
  visita(ruolo<Ruolo::cornice>, "frmtrasmissioni", c.frmtrasmissioni...);
  visita(ruolo<Ruolo::opzione>, "radiocabina", c.radiocabina...);
  visita(ruolo<Ruolo::opzione>, "radionocabina", c.radionocabina...);
  visita(ruolo<Ruolo::opzione>, "CBReversibile", c.CBReversibile...);
  visita(ruolo<Ruolo::opzione>, "radiogomma", c.radiogomma...);
  visita(ruolo<Ruolo::opzione>, "radioacciaio", c.radioacciaio...);
  visita(ruolo<Ruolo::opzione>, "radiofissa", c.radiofissa...);
  visita(ruolo<Ruolo::opzione>, "radioautolivellante", c.radioautolivellante...);
  visita(ruolo<Ruolo::opzione>, "radiomais", c.radiomais...);
  visita(ruolo<Ruolo::opzione>, "radiofrumento", c.radiofrumento...);
  visita(ruolo<Ruolo::opzione>, "radiogirasole", c.radiogirasole...);
  visita(ruolo<Ruolo::opzione>, "radiosemoventi", c.radiosemoventi...);
  visita(ruolo<Ruolo::opzione>, "radiotrainate", c.radiotrainate...);
  visita(ruolo<Ruolo::didascalia>, "lblprima", c.lblprima...);
  visita(ruolo<Ruolo::didascalia>, "lblseconda", c.lblseconda...);
  visita(ruolo<Ruolo::campo>, "txtprima", c.txtprima...);
  visita(ruolo<Ruolo::campo>, "txtseconda", c.txtseconda...);
  visita(ruolo<Ruolo::cornice>, "formattonumero", c.formattonumero...);
  visita(ruolo<Ruolo::cornice>, "txtstampo", c.txtstampo...);
  visita(ruolo<Ruolo::cornice>, "txtstampovaluta", c.txtstampovaluta...);
  visita(ruolo<Ruolo::riga>, "prnquotaro", c.prnquotaro...);
}

// How many outlets have one of `ruoli`, and their names in outlet order.
template <Ruolo... ruoli>
constexpr std::size_t numeroOutlet() {
  std::size_t n = 0;
  perOgniOutlet([&](auto r, std::string_view) { n += ((r() == ruoli) || ...) ? 1 : 0; });
  return n;
}

template <Ruolo... ruoli>
constexpr std::array<std::string_view, numeroOutlet<ruoli...>()> nomiOutlet() {
  std::array<std::string_view, numeroOutlet<ruoli...>()> nomi{};
  std::size_t i = 0;
  perOgniOutlet([&](auto r, std::string_view nome) {
    if (((r() == ruoli) || ...)) nomi[i++] = nome;
  });
  return nomi;
}

inline constexpr std::size_t kNumeroOutlet =
    numeroOutlet<Ruolo::cornice, Ruolo::menu, Ruolo::opzione, Ruolo::didascalia, Ruolo::campo,
                 Ruolo::riga>();
// Every member of Outlets is an outlet of the list.
static_assert(sizeof(Outlets) == kNumeroOutlet * sizeof(void*));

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

// The option controls in outlet order, each the control of the catalogue's
// option at the same place (catalogo::kVociOpzioni gives its tag and
// caption): the list that the handlers walk.
inline constexpr std::array<Button * Outlets::*, 15> kOutletOpzioni{{
    &Outlets::RadioStandard,
    &Outlets::RadioCVT,
    &Outlets::RadioPowershift,
    &Outlets::radiocabina,
    &Outlets::radionocabina,
    &Outlets::CBReversibile,
    &Outlets::radiogomma,
    &Outlets::radioacciaio,
    &Outlets::radiofissa,
    &Outlets::radioautolivellante,
    &Outlets::radiomais,
    &Outlets::radiofrumento,
    &Outlets::radiogirasole,
    &Outlets::radiosemoventi,
    &Outlets::radiotrainate,
}};

inline constexpr std::array<std::string_view, 15> kNomiOpzioni = nomiOutlet<Ruolo::opzione>();
// Each row is the option outlet of the list at the same place.
static_assert([] {
  Outlets o;
  std::size_t i = 0;
  bool stessi = true;
  perOgniOutlet(
      [&](auto r, std::string_view, auto& membro) {
        if constexpr (r() == Ruolo::opzione)
          stessi = stessi && &(o.*kOutletOpzioni[i++]) == &membro;
      },
      o);
  return stessi && i == kOutletOpzioni.size();
}());
// ... and bears the name of the catalogue's option at that place.
static_assert([] {
  for (std::size_t i = 0; i < kNomiOpzioni.size(); ++i)
    if (kNomiOpzioni[i] != catalogo::kVociOpzioni[i].nome) return false;
  return kNomiOpzioni.size() == catalogo::kVociOpzioni.size();
}());

inline std::array<Button*, 15> Outlets::opzioni() const {
  std::array<Button*, 15> bottoni{};
  for (std::size_t i = 0; i < bottoni.size(); ++i)
    bottoni[i] = this->*kOutletOpzioni[i];
  return bottoni;
}

}  // namespace sp::finestra
