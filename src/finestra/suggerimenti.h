// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// What the window tells before anything is typed: the line under each value
// field and the chart of the price over the first value's accepted set.
// Both are pure: they read the selection state and what the menus show, and
// every front end shows them as they come.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "motore/prezzi/ammessi.h"
#include "motore/stato/stato_scelte.h"

namespace sp {

// The item each menu shows, -1 for an empty menu.
struct MenuMostrati {
  std::int64_t scelta = -1;
  std::int64_t primascelta = -1;
  std::int64_t secondascelta = -1;
};

struct Suggerimento {
  // None while the field is hidden, while the menus show no machine that the
  // stored indices name, or when no table has a rule for it.
  std::optional<prezzi::Insieme> ammessi;
  std::string testo;  // the line under the field, empty for none
};

struct Suggerimenti {
  Suggerimento prima;    // under txtprima
  Suggerimento seconda;  // under txtseconda
  // Whether the menus show the machine the stored indices name.
  bool menuConcordi = false;

  // Whether the menus show the machine the stored indices name and a table
  // prices it: the chart has something to draw.
  bool macchinaScelta() const { return prima.ammessi.has_value(); }
};

// While the menus do not show what the stored indices say, the line under
// txtprima says which choice comes next.
inline constexpr std::string_view kScegliCategoria = "Scegli la categoria";
inline constexpr std::string_view kScegliTipo = "Scegli il tipo di macchina";
inline constexpr std::string_view kScegliSottotipo = "Scegli il sottotipo";

Suggerimenti suggerimenti(const StatoScelte& stato, const MenuMostrati& menu, bool primaVisibile,
                          bool secondaVisibile);

// The chart: the reference price against the first value.
struct PuntoPrezzo {
  double valore = 0;
  double prezzo = 0;  // the reference price, after the discount
};

struct Grafico {
  enum class Tipo {
    nessuno,  // no machine chosen: no chart
    fisso,    // every value gives one amount: `fisso`
    curva,    // `tratti`, one per interval of the accepted set
  };
  Tipo tipo = Tipo::nessuno;
  PuntoPrezzo fisso;  // the amount, at the second value drawn
  std::vector<std::vector<PuntoPrezzo>> tratti;
  std::optional<PuntoPrezzo> segnato;  // the typed value, when it gives a price
  // The second value the curve is drawn at, for a machine that takes one:
  // the typed one, else the low end of its accepted set.
  std::optional<double> secondo;
  bool secondoDigitato = false;
};

// Points drawn over each bounded interval; an unbounded end is drawn as far
// out again as the interval's finite end.
inline constexpr std::size_t kPuntiPerTratto = 48;

// `x` and `y` are the typed values as the calculation reads them (NaN when
// they read as no number).
Grafico grafico(const StatoScelte& stato, const Suggerimenti& righe, double x, double y);

}  // namespace sp
