// motore/prezzi: the engine's price rules as data, the price, the accepted values, quotes.
//
// The price rules of the self-propelled machines, as constant data.
//
// The pair (primascelta, secondascelta) picks a rule group or, for the two
// machines without options, a plain rule. A group is evaluated against the
// option flags in three steps:
//
//   price rows in order      the first whose flags hold and whose inclusive
//                            range holds x gives the list price
//   rejection checks         the first whose flags hold and with x below its
//                            lower or above its upper bound answers
//   final outcome            when neither applies
//
// Several flags can be true at once, so the order of rows and checks is part
// of each group. A NaN passes no range and makes no check apply: it ends in
// the final outcome. A rejection empties the field whose value failed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <variant>

#include "motore/prezzi/esito.h"
#include "motore/prezzi/regola.h"
#include "motore/stato/stato_scelte.h"

namespace sp::prezzi::macchineSemoventi {

// One option flag with the value that it must have.
struct Condizione {
  bool StatoScelte::*opzione = nullptr;
  bool valore = true;
};

constexpr Condizione non(Condizione c) {
  c.valore = !c.valore;
  return c;
}

// The flags a row or check names, all of which must hold; the others are not
// looked at.
struct Opzioni {
  std::array<Condizione, 3> condizioni{};
  std::size_t numero = 0;

  constexpr std::span<const Condizione> elenco() const { return {condizioni.data(), numero}; }
  constexpr bool valgono(const StatoScelte& stato) const {
    for (const Condizione& c : elenco())
      if (stato.*c.opzione != c.valore) return false;
    return true;
  }
  constexpr bool nomina(bool StatoScelte::*opzione) const {
    for (const Condizione& c : elenco())
      if (c.opzione == opzione) return true;
    return false;
  }
};

template <typename... C>
constexpr Opzioni se(C... condizioni) {
  static_assert(sizeof...(C) >= 1 && sizeof...(C) <= 3);
  return {{condizioni...}, sizeof...(C)};
}

struct RigaPrezzo {
  Opzioni opzioni;
  double minimo = 0;
  double massimo = 0;
  Formula prezzo;
};

// What a check that applies does: reject (empty txtprima) or, for one check,
// only show its message.
enum class Effetto { rifiuto, avvisoSenzaAzzeramento };

struct ControlloRifiuto {
  Opzioni opzioni;
  double minimo = 0;
  double massimo = 0;
  std::string_view messaggio;
  Effetto effetto = Effetto::rifiuto;

  Esito esito() const {
    return effetto == Effetto::rifiuto ? Esito::rifiuto(messaggio) : Esito::avviso(messaggio);
  }
};

// The outcome when no row and no check applies: a fixed one, or one of its
// kind whose message says what the group accepts with the options chosen
// (nonAmmesso in ammessi.h).
struct Finale {
  Esito::Tipo tipo = Esito::Tipo::nienteApplicato;
  std::string_view messaggio;  // a fixed outcome's
  bool diceAmmessi = false;
};

constexpr Finale rifiutoFisso(std::string_view messaggio) {
  return {Esito::Tipo::rifiuto, messaggio};
}
constexpr Finale soloTitolo() {
  return {Esito::Tipo::avvisoSenzaMessaggio, {}};
}
inline constexpr Finale rifiutoDegliAmmessi{Esito::Tipo::rifiuto, {}, true};
inline constexpr Finale avvisoDegliAmmessi{Esito::Tipo::avvisoSenzaAzzeramento, {}, true};

inline constexpr std::size_t kMassimoRighe = 6;
inline constexpr std::size_t kMassimoControlli = 4;

struct Gruppo {
  std::array<RigaPrezzo, kMassimoRighe> tutteLeRighe{};
  std::size_t numeroRighe = 0;
  std::array<ControlloRifiuto, kMassimoControlli> tuttiIControlli{};
  std::size_t numeroControlli = 0;
  Finale finale;

  constexpr std::span<const RigaPrezzo> righe() const { return {tutteLeRighe.data(), numeroRighe}; }
  constexpr std::span<const ControlloRifiuto> controlli() const {
    return {tuttiIControlli.data(), numeroControlli};
  }
};

template <std::size_t R, std::size_t C>
constexpr Gruppo gruppo(const RigaPrezzo (&righe)[R], const ControlloRifiuto (&controlli)[C],
                        Finale finale) {
  static_assert(R <= kMassimoRighe && C <= kMassimoControlli);
  Gruppo g{{}, R, {}, C, finale};
  for (std::size_t i = 0; i < R; ++i)
    g.tutteLeRighe[i] = righe[i];
  for (std::size_t i = 0; i < C; ++i)
    g.tuttiIControlli[i] = controlli[i];
  return g;
}

Esito valuta(const Gruppo& gruppo, const StatoScelte& stato, Ingressi in);

inline constexpr Condizione standard{&StatoScelte::standard};
inline constexpr Condizione cvt{&StatoScelte::cvt};
inline constexpr Condizione powershift{&StatoScelte::powershift};
inline constexpr Condizione cabina{&StatoScelte::cabina};
inline constexpr Condizione nocabina{&StatoScelte::nocabina};
inline constexpr Condizione reversibile{&StatoScelte::reversibile};
inline constexpr Condizione gomma{&StatoScelte::gomma};
inline constexpr Condizione acciaio{&StatoScelte::acciaio};
inline constexpr Condizione fissa{&StatoScelte::fissa};
inline constexpr Condizione autolivellante{&StatoScelte::autolivellante};
inline constexpr Condizione mais{&StatoScelte::mais};
inline constexpr Condizione frumento{&StatoScelte::frumento};
inline constexpr Condizione girasole{&StatoScelte::girasole};
inline constexpr Condizione semoventi{&StatoScelte::semoventi};
inline constexpr Condizione trainate{&StatoScelte::trainate};

inline constexpr double kInfinito = std::numeric_limits<double>::infinity();

// The checks come in another order than the rows, and one powershift check
// covers both powershift rows, so 189 < x < 190 ends in the final outcome.
inline constexpr Gruppo kTrattoriConvenzionali = gruppo(
    {
        {se(standard, cabina), 41, 170, X(388.61) + K(19604)},
        {se(standard, nocabina), 35, 114, X(368.92) + K(10213)},
        {se(powershift), 72, 189, X(735.99) + K(-7881)},
        {se(powershift), 190, 600, X(806.63) + K(-16014)},
        {se(cvt), 69, 517, X(801.07)},
    },
    {
        {se(cvt), 69, 517, "Il valore digitato deve essere compreso tra 69 e 517 CV"},
        {se(powershift), 72, 600, "Il valore digitato deve essere compreso tra 72 e 600 CV"},
        {se(standard, cabina), 41, 170, "Il valore digitato deve essere compreso tra 41 e 170 CV"},
        {se(standard, nocabina), 35, 114,
         "Il valore digitato deve essere compreso tra 35 e 114 CV"},
    },
    rifiutoDegliAmmessi);

inline constexpr Gruppo kTrattoriSpecializzati = gruppo(
    {
        {se(cabina), 72, 112, X(285.66) + K(26318)},
        {se(nocabina), 38, 109, X(477.46)},
        {se(cvt), 49, 112, X(237.3) + K(58343)},
    },
    {
        {se(cabina), 72, 112, "Il valore digitato deve essere compreso tra 72 e 112 CV"},
        {se(nocabina), 38, 109, "Il valore digitato deve essere compreso tra 38 e 109 CV"},
        {se(cvt), 49, 112, "Il valore digitato deve essere compreso tra 49 e 112 CV"},
    },
    rifiutoDegliAmmessi);

// Two independent halves, split on `reversibile`: every row and check names
// it, true or false, so neither half can answer for the other, and both end
// in the same final outcome. With `reversibile` the transmission is ignored.
inline constexpr Gruppo kTrattoriIsodiametrici = gruppo(
    {
        {se(reversibile, cabina), 24, 98, X(534.24) + K(8000)},
        {se(reversibile, nocabina), 24, 98, X(534.24)},
        {se(standard, cabina, non(reversibile)), 20, 98, X(473.19) + K(8000)},
        {se(standard, nocabina, non(reversibile)), 20, 98, X(473.19)},
        {se(cvt, cabina, non(reversibile)), 38, 109, X(713.08) + K(4741)},
        {se(cvt, nocabina, non(reversibile)), 38, 109, X(713.08) + K(-3259)},
    },
    {
        {se(reversibile), 24, 98, "Il valore digitato deve essere compreso tra 24 e 98 CV"},
        {se(standard, non(reversibile)), 20, 98,
         "Il valore digitato deve essere compreso tra 20 e 98 CV"},
        {se(cvt, non(reversibile)), 38, 109,
         "Il valore digitato deve essere compreso tra 38 e 109 CV"},
    },
    avvisoDegliAmmessi);

inline constexpr Gruppo kTrattoriCingolati = gruppo(
    {
        {se(gomma), 383, 628, X(685.14) + K(73725)},
        {se(acciaio), 73, 114, X(428.56) + K(9856)},
    },
    {
        {se(gomma), 383, 628, "Il valore digitato deve essere compreso tra 383 e 628 CV"},
        {se(acciaio), 73, 114, "Il valore digitato deve essere compreso tra 73 e 114 CV"},
    },
    avvisoDegliAmmessi);

// x is checked before y; a rejection empties the field that failed.
inline constexpr Regola kTelescopici =
    regola("Telescopici", suX(48, 177, "Il valore digitato deve esere compreso tra 48 e 177 CV"),
           suY(3400, 15650, "Il valore digitato deve esere compreso tra 3400 e 15650 kg"),
           X(200.25) + K(32500) + Y(6.1561));

// The fixed combine is priced by power, yet its message names kg.
inline constexpr Gruppo kMietitrebbiatrici = gruppo(
    {
        {se(fissa), 158, 653, X(818.39) + K(10126)},
        {se(autolivellante), 230, 363, X(466.04) + K(179565)},
    },
    {
        {se(fissa), 158, 653, "Il valore digitato deve essere compreso tra 158 e 653 kg"},
        {se(autolivellante), 230, 363, "Il valore digitato deve essere compreso tra 230 e 363 CV"},
    },
    soloTitolo());

// x is a number of rows, a width or a mass, after the header chosen.
inline constexpr Gruppo kTestate = gruppo(
    {
        {se(mais), 4, 14, X(4489.6) + K(5754)},
        {se(frumento), 3.7, 10.7, X(5332.5) + K(-1935)},
        {se(girasole), 1200, 2500, X(17.12) + K(-1639)},
    },
    {
        {se(mais), 4, 14, "Il valore digitato deve essere compreso tra 4 e 14 file"},
        {se(frumento), 3.7, 10.7, "Il valore digitato deve essere compreso tra 3,7 e 10,7 m"},
        {se(girasole), 1200, 2500, "Il valore digitato deve essere compreso tra 1200 e 2500 kg"},
    },
    rifiutoFisso("Digitare valore esatto"));

inline constexpr std::string_view kTrainateFuori =
    "Il valore digitato deve essere compreso tra 450 e 5200 kg";

// A towed machine too light is rejected; one too heavy only gets the alert,
// and the typed mass stays in the field.
inline constexpr Gruppo kVendemmiatrici = gruppo(
    {
        {se(semoventi), 60, 175, X(996.2) + K(63437)},
        {se(trainate), 450, 5200, X(10.142) + K(81431)},
    },
    {
        {se(semoventi), 60, 175, "Il valore digitato deve essere compreso tra 60 e 175 CV"},
        // Each half of the towed range is a check of its own: below 450, above 5200.
        {se(trainate), 450, kInfinito, kTrainateFuori},
        {se(trainate), -kInfinito, 5200, kTrainateFuori, Effetto::avvisoSenzaAzzeramento},
    },
    rifiutoFisso("Seleziona il valore correto"));

// A plain rule, so that a NaN is rejected with the range message.
inline constexpr Regola kFalciatrinciacaricatrici =
    regola("Falciatrinciacaricatrici",
           suX(401, 1078, "Il valore digitato deve essere compreso tra 401 e 1078 CV"),
           X(381.78) + K(182361));

// A machine type and sub-type with the rules that price it.
struct Voce {
  std::int64_t primascelta = 0;
  std::int64_t secondascelta = 0;
  std::string_view macchina;  // the sub-type's title
  std::variant<Gruppo, Regola> regole;
};

inline constexpr std::array<Voce, 9> kVoci{{
    {0, 0, "Trattori convenzionali", kTrattoriConvenzionali},
    {0, 1, "Trattori specializzati", kTrattoriSpecializzati},
    {0, 2, "Trattori isodiametrici", kTrattoriIsodiametrici},
    {0, 3, "Trattori cingolati", kTrattoriCingolati},
    {1, 0, "Telescopici", kTelescopici},
    {2, 0, "Mietitrebbiatrici", kMietitrebbiatrici},
    {2, 1, "Testate", kTestate},
    {3, 0, "Vendemmiatrici", kVendemmiatrici},
    {4, 0, "Falciatrinciacaricatrici", kFalciatrinciacaricatrici},
}};

// The entry of the pair, or null when the pair names no machine.
const Voce* voce(std::int64_t primascelta, std::int64_t secondascelta);

constexpr bool limitiOrdinati(const Gruppo& g) {
  for (const RigaPrezzo& r : g.righe())
    if (!(r.minimo <= r.massimo)) return false;
  for (const ControlloRifiuto& c : g.controlli())
    if (!(c.minimo <= c.massimo)) return false;
  return true;
}

constexpr bool ogniRigaEControlloNomina(const Gruppo& g, bool StatoScelte::*opzione) {
  for (const RigaPrezzo& r : g.righe())
    if (!r.opzioni.nomina(opzione)) return false;
  for (const ControlloRifiuto& c : g.controlli())
    if (!c.opzioni.nomina(opzione)) return false;
  return true;
}

constexpr bool coppieDistinte(const std::array<Voce, 9>& voci) {
  for (std::size_t i = 0; i < voci.size(); ++i)
    for (std::size_t j = i + 1; j < voci.size(); ++j)
      if (voci[i].primascelta == voci[j].primascelta &&
          voci[i].secondascelta == voci[j].secondascelta)
        return false;
  return true;
}

constexpr bool limitiOrdinati(const Voce& v) {
  if (std::holds_alternative<Gruppo>(v.regole)) return limitiOrdinati(std::get<Gruppo>(v.regole));
  return prezzi::limitiOrdinati(std::get<Regola>(v.regole));
}

constexpr bool limitiOrdinati(const std::array<Voce, 9>& voci) {
  for (const Voce& v : voci)
    if (!limitiOrdinati(v)) return false;
  return true;
}

static_assert(limitiOrdinati(kVoci));
static_assert(coppieDistinte(kVoci));
static_assert(ogniRigaEControlloNomina(kTrattoriIsodiametrici, &StatoScelte::reversibile));

}  // namespace sp::prezzi::macchineSemoventi
