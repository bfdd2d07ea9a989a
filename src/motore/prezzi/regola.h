// motore/prezzi: the engine's price rules as data, the price, the accepted values, quotes.
//
// The pieces that price-rule tables are written with.
//
// A formula is a short sum of terms, kept in the order in which it is
// written, because floating-point sums depend on their order:
//
//   200.25 × x + 32500 + 6.1561 × y   is   X(200.25) + K(32500) + Y(6.1561)
//   473.19 × x − 3259                 is   X(473.19) + K(-3259)
//   363.1 (fixed)                     is   K(363.1)
//
// Each term is a product; the terms are then added from left to right. A range
// check names a field, inclusive bounds and the message shown when the value
// lies outside. Bounds and formulas stay plain data so that every front end
// can ask a rule its accepted values (motore/prezzi/ammessi.h) as well as its price.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "motore/prezzi/esito.h"

namespace sp::prezzi {

enum class Variabile { x, y, uno };

struct Termine {
  double coefficiente = 0;
  Variabile variabile = Variabile::uno;
};

struct Formula {
  std::array<Termine, 3> termini{};
  std::size_t numero = 0;

  constexpr double valuta(Ingressi in) const {
    double somma = valore(termini[0], in);
    for (std::size_t i = 1; i < numero; ++i)
      somma = somma + valore(termini[i], in);
    return somma;
  }

 private:
  static constexpr double valore(Termine t, Ingressi in) {
    switch (t.variabile) {
      case Variabile::x:
        return t.coefficiente * in.x;
      case Variabile::y:
        return t.coefficiente * in.y;
      case Variabile::uno:
        break;
    }
    return t.coefficiente;
  }
};

constexpr Formula X(double a) {
  return {{{{a, Variabile::x}}}, 1};
}
constexpr Formula Y(double a) {
  return {{{{a, Variabile::y}}}, 1};
}
constexpr Formula K(double c) {
  return {{{{c, Variabile::uno}}}, 1};
}

// Appends the terms of `dopo` to those of `prima`, keeping their order.
constexpr Formula operator+(Formula prima, Formula dopo) {
  for (std::size_t i = 0; i < dopo.numero; ++i)
    prima.termini[prima.numero++] = dopo.termini[i];
  return prima;
}

// The standard range check: lo <= v, then v <= hi. A NaN fails.
constexpr bool nelRange(double v, double lo, double hi) {
  if (!(v >= lo)) return false;
  return v <= hi;
}

struct Controllo {
  Campo campo = Campo::txtprima;
  double minimo = 0;
  double massimo = 0;
  std::string_view messaggio;

  constexpr double valore(Ingressi in) const { return campo == Campo::txtprima ? in.x : in.y; }
  constexpr bool passa(Ingressi in) const { return nelRange(valore(in), minimo, massimo); }
};

constexpr Controllo suX(double lo, double hi, std::string_view messaggio) {
  return {Campo::txtprima, lo, hi, messaggio};
}
constexpr Controllo suY(double lo, double hi, std::string_view messaggio) {
  return {Campo::txtseconda, lo, hi, messaggio};
}

// Zero, one or two range checks, made in order, then the price; the row
// names its machine, so that a row moved in one table and not in the
// catalogue fails to compile.
struct Regola {
  std::array<Controllo, 2> controlli{};
  std::size_t numeroControlli = 0;
  Formula prezzo;
  std::string_view macchina;
};

constexpr Regola regola(std::string_view macchina, Formula prezzo) {
  return {{}, 0, prezzo, macchina};
}
constexpr Regola regola(std::string_view macchina, Controllo c, Formula prezzo) {
  return {{c}, 1, prezzo, macchina};
}
constexpr Regola regola(std::string_view macchina, Controllo primo, Controllo secondo,
                        Formula prezzo) {
  return {{primo, secondo}, 2, prezzo, macchina};
}

// A failed check empties the field whose value failed.
inline Esito valuta(const Regola& r, Ingressi in) {
  for (std::size_t i = 0; i < r.numeroControlli; ++i) {
    const Controllo& c = r.controlli[i];
    if (!c.passa(in)) return Esito::rifiuto(c.messaggio, c.campo);
  }
  return Esito::listino(r.prezzo.valuta(in));
}

// For static_assert over a table: every check has lo <= hi.
constexpr bool limitiOrdinati(const Regola& r) {
  for (std::size_t i = 0; i < r.numeroControlli; ++i)
    if (!(r.controlli[i].minimo <= r.controlli[i].massimo)) return false;
  return true;
}

// How many rules a table of per-type tables holds, for static_assert.
template <typename Tabelle>
constexpr std::size_t numeroVoci(const Tabelle& tabelle) {
  std::size_t n = 0;
  for (const auto& tabella : tabelle)
    n += tabella.size();
  return n;
}

// Whether each row names the title at its index in the menu's list.
template <typename Righe, typename Titoli, typename Nome>
constexpr bool stessiTitoli(const Righe& righe, const Titoli& titoli, Nome nome) {
  if (righe.size() != titoli.size()) return false;
  for (std::size_t i = 0; i < righe.size(); ++i)
    if (nome(righe[i]) != titoli[i]) return false;
  return true;
}

// The entry of a table at a menu index, or null when the table has none there.
// The index is taken unsigned, so that a negative one is outside too.
template <typename T>
constexpr const T* voceDi(std::span<const T> tabella, std::int64_t indice) {
  const auto i = static_cast<std::uint64_t>(indice);
  return i < tabella.size() ? &tabella[i] : nullptr;
}

}  // namespace sp::prezzi
