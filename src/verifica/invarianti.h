// verifica: test machinery, never linked into the program.
//
// What must hold after every user action, whatever the action and whatever
// came before it; and the user actions on the window model, as plain values.
//
//   gesture → Mostrato (what the window shows, in any binding) + StatoScelte →
//   violazioni(): the list of what went wrong, empty when all is well
//
// The random walk, the fuzz targets and the Qt load test all use the same
// check; each builds a Mostrato from its own window.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "finestra/modello/controlli.h"
#include "finestra/modello/finestra_modello.h"
#include "finestra/outlets.h"
#include "motore/stato/stato_scelte.h"

namespace sp {

// The kind of handler a gesture runs.
enum class Gesto {
  selezione,  // a choice in one of the three menus
  opzione,    // a click on an option control
  scrittura,  // typing in a value field: no action is sent
  calcolo,    // the calculate button
};

struct MenuMostrato {
  std::span<const std::string> voci;  // the menu's own items, read while it lives
  std::int64_t indice = -1;           // the item shown, -1 when none
};

// What the window shows after a gesture, and the alerts the gesture showed.
struct Mostrato {
  std::array<MenuMostrato, 3> menu;  // popscelta, popprimascelta, popsecondascelta
  std::string riga;                  // prnquotaro
  std::vector<finestra::modello::AlertMostrato> alert;
};

// The window model as Mostrato after `gesto`; the alerts are those shown from
// `primoAlert`. The menus are read only after a calculation, the one gesture
// whose invariants look at them.
Mostrato mostrato(const FinestraModello& finestra, std::size_t primoAlert, Gesto gesto);

// Every invariant that the gesture broke, as a sentence; empty when none.
std::vector<std::string> violazioni(Gesto gesto, const StatoScelte& stato, const Mostrato& m);

// The whole window model and its state, to see what a gesture changed.
// Each array follows the outlets of its roles in outlet order.
struct Foto {
  static constexpr std::size_t kTesti =
      finestra::numeroOutlet<finestra::Ruolo::didascalia, finestra::Ruolo::campo,
                             finestra::Ruolo::riga>();
  static constexpr std::size_t kNascondibili =
      finestra::numeroOutlet<finestra::Ruolo::didascalia, finestra::Ruolo::campo>();

  StatoScelte stato;
  std::array<std::uint64_t, finestra::numeroOutlet<finestra::Ruolo::menu>()> menu{};  // versione()
  std::array<int, 15> opzioneStato{};
  std::array<bool, 15> opzioneAbilitata{};
  // Captions, value fields and the result line: how often each changed, and
  // the text itself, which stays valid while the window lives.
  std::array<std::uint64_t, kTesti> versioni{};
  std::array<const std::string*, kTesti> testi{};
  std::array<bool, kNascondibili> nascosti{};
};

Foto fotografa(const AppModello& app);

// The names of what differs between two photos; empty when nothing does.
std::vector<std::string_view> differenze(const Foto& a, const Foto& b);

// One user action on the window model.
struct Azione {
  enum class Tipo { scegli, premi, scrivi, calcola };
  Tipo tipo = Tipo::calcola;
  std::size_t bersaglio = 0;  // menu 0..2, option control 0..14 or field 0..1
  std::int64_t voce = 0;      // the item chosen
  std::string testo;          // the text typed

  static Azione scegli(std::size_t menu, std::int64_t voce) {
    return {Tipo::scegli, menu, voce, {}};
  }
  static Azione premi(std::size_t opzione) { return {Tipo::premi, opzione, 0, {}}; }
  static Azione scrivi(std::size_t campo, std::string testo) {
    return {Tipo::scrivi, campo, 0, std::move(testo)};
  }
  static Azione calcola() { return {}; }
};

inline constexpr auto kNomiMenu = finestra::nomiOutlet<finestra::Ruolo::menu>();
inline constexpr auto kNomiCampi = finestra::nomiOutlet<finestra::Ruolo::campo>();

// The action as a command of the scripted front end, so that a failing
// sequence can be replayed there. Texts are cut to 60 bytes.
std::string comeComando(const Azione& azione);

// Does what a user would (a disabled or hidden control refuses, as on
// screen) and checks the invariants afterwards.
std::vector<std::string> eseguiEVerifica(AppModello& app, const Azione& azione);
// The same, for a sequence: `foto` is the window before the action on entry
// and after it on return, so each state is photographed once.
std::vector<std::string> eseguiEVerifica(AppModello& app, const Azione& azione, Foto& foto);

}  // namespace sp
