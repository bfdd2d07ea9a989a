// motore/costi: the engine's cost of owning and running a machine, from published parameters.
//
// What a machine will be worth after its years of use, and what a year and an
// hour of it cost, as pure functions of plain inputs. With L the list price
// of the new machine (before the discount), A the purchase price, a the age
// at purchase, n the years of ownership, h the hours a year, i the real
// interest rate:
//
//   remaining value   RV% = 100 · (C1 − C2·√(a+n) − C3·√h)², RV = RV% · L
//   capital recovery  (A − RV) · CRF + RV · i,  CRF = i(1+i)^n / ((1+i)^n − 1)
//   taxes, insurance and housing   1 % of (A + RV) / 2
//   repairs a year    L · RF1 · ((H1/1000)^RF2 − (H0/1000)^RF2) / n,
//                     H0 = a · h, H1 = (a + n) · h
//   fuel an hour      0,16656 L per hp of PTO power × the diesel price
//   lubrication       15 % of the fuel; labour at the rate given
//   fixed a year = capital recovery + taxes, insurance and housing
//   variable an hour = repairs / h + fuel + lubrication + labour
//   total an hour = fixed / h + variable
//
// Each formula is evaluated in double in the order written. The inputs are
// the user's texts read the Italian way; an input left empty takes its
// default, or is missing, and what needs it is then not computed.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motore/costi/classi.h"

namespace sp::costi {

// The inputs, in the order the panel and the script list them.
enum class Voce { prezzo, eta, anni, ore, interesse, gasolio, manodopera, potenza, rf1, rf2 };
inline constexpr std::size_t kNumeroVoci = 10;

inline constexpr double kInfinito = std::numeric_limits<double>::infinity();

// An input as the user sees it: its name in the script, its caption and
// unit, the word that may follow the number, and the values it takes
// (`minimo` included only when `compreso`), with the reason it gives for
// any other.
struct CampoCosti {
  Voce voce = Voce::prezzo;
  std::string_view nome;
  std::string_view etichetta;
  std::string_view unita;
  std::string_view parola;  // a unit word accepted after the number, empty if none
  double minimo = 0;
  bool compreso = true;
  double massimo = kInfinito;
  std::string_view fuori;  // the reason a value outside is refused
};

inline constexpr std::array<CampoCosti, kNumeroVoci> kCampi{{
    {Voce::prezzo, "prezzo", "Prezzo d'acquisto", "\u20ac", "", 0, false, kInfinito,
     "Il prezzo d'acquisto deve essere maggiore di 0"},
    {Voce::eta, "eta", "Et\u00e0 all'acquisto", "anni", "anni", 0, true, kInfinito,
     "L'et\u00e0 all'acquisto non pu\u00f2 essere negativa"},
    {Voce::anni, "anni", "Anni di possesso", "anni", "anni", 0, false, kInfinito,
     "Gli anni di possesso devono essere pi\u00f9 di 0"},
    {Voce::ore, "ore", "Ore di lavoro all'anno", "ore", "ore", 0, false, kInfinito,
     "Le ore di lavoro all'anno devono essere pi\u00f9 di 0"},
    {Voce::interesse, "interesse", "Tasso d'interesse reale", "%", "", 0, true, 100,
     "Il tasso d'interesse va da 0 a 100 %"},
    {Voce::gasolio, "gasolio", "Prezzo del gasolio", "\u20ac/litro", "", 0, true, kInfinito,
     "Il prezzo del gasolio non pu\u00f2 essere negativo"},
    {Voce::manodopera, "manodopera", "Manodopera", "\u20ac/ora", "", 0, true, kInfinito,
     "Il costo della manodopera non pu\u00f2 essere negativo"},
    {Voce::potenza, "potenza", "Potenza alla presa di potenza", "CV", "CV", 0, false, kInfinito,
     "La potenza deve essere maggiore di 0"},
    {Voce::rf1, "rf1", "Coefficiente di riparazione RF1", "", "", 0, true, kInfinito,
     "RF1 non pu\u00f2 essere negativo"},
    {Voce::rf2, "rf2", "Esponente di riparazione RF2", "", "", 0, false, kInfinito,
     "RF2 deve essere maggiore di 0"},
}};

namespace detail {
constexpr bool campiInOrdine() {
  for (std::size_t i = 0; i < kNumeroVoci; ++i)
    if (static_cast<std::size_t>(kCampi[i].voce) != i || kCampi[i].minimo > kCampi[i].massimo)
      return false;
  return true;
}
}  // namespace detail
static_assert(detail::campiInOrdine());

constexpr const CampoCosti& campo(Voce v) {
  return kCampi[static_cast<std::size_t>(v)];
}
// The input named so in the script; none for any other name.
std::optional<Voce> voceDi(std::string_view nome);

// A typed text read as the input `voce` takes it: empty, a number, or the
// Italian reason it is refused. "€" before an amount and "%" after the
// interest may be written; so may the field's unit word ("15 anni").
struct LetturaCosto {
  std::optional<double> valore;  // none when empty or refused
  std::optional<std::string> errore;
};
LetturaCosto leggi(Voce voce, std::string_view testo);

// The numbers typed, none where the field is empty; the interest in per cent.
// A plain record that can be kept.
struct Ingressi {
  std::array<std::optional<double>, kNumeroVoci> valori{};

  std::optional<double>& operator[](Voce v) { return valori[static_cast<std::size_t>(v)]; }
  const std::optional<double>& operator[](Voce v) const {
    return valori[static_cast<std::size_t>(v)];
  }
  bool operator==(const Ingressi&) const = default;
};

// The machine of the record whose costs are asked.
struct Macchina {
  const catalogo::Foglia* foglia = nullptr;
  double listino = 0;               // L, before the discount
  double riferimento = 0;           // the reference price, the default purchase price
  std::optional<double> potenzaCv;  // the power typed, when the machine's field is one in CV
  bool semovente = false;           // the option "Semovente" chosen
};

// The published constants.
inline constexpr double kLitriOraPerHp = 0.16656;       // 0.044 US gal/h per PTO hp
inline constexpr double kLubrificante = 0.15;           // of the fuel's cost
inline constexpr double kAssicurazioneRicovero = 0.01;  // a year, of the average value
inline constexpr double kInteresseReale = 5;            // per cent: 8 % loan − 3 % inflation
inline constexpr double kAnniTrattrici = 15;
inline constexpr double kAnniAltre = 12;

inline constexpr std::string_view kFonteVitaEconomica =
    "Vita economica indicativa: 15 anni per le trattrici, 10-12 per le altre macchine "
    "(Iowa State University, A3-29)";
inline constexpr std::string_view kFonteInteresse =
    "Tasso reale dell'esempio di Iowa State University (A3-29): 8 % del prestito meno 3 % "
    "d'inflazione";
inline constexpr std::string_view kFonteCarburante =
    "Consumo medio 0,044 galloni (0,16656 litri) l'ora per hp alla presa di potenza, "
    "lubrificante il 15 % del carburante (Iowa State University, A3-29)";
inline constexpr std::string_view kFontePrezzo = "Il prezzo di riferimento della stima";
inline constexpr std::string_view kFonteEta = "Macchina nuova";
inline constexpr std::string_view kFontePotenza =
    "La potenza digitata per la stima; A3-29 usa la potenza massima alla presa di potenza, "
    "minore di quella del motore: correggila se la conosci";
inline constexpr std::string_view kFonteManodopera = "Nessun costo di manodopera se non indicato";

// How an input's number in use was had.
enum class Origine {
  digitato,     // the user's
  predefinito,  // the default, from `fonte`
  mancante,     // needed and not given
  nonServe,     // this machine does not use it
};

struct Usato {
  std::optional<double> valore;
  Origine origine = Origine::mancante;
  std::string_view fonte;  // the default's source
};

// The whole computation: the inputs in use, the classes, every amount in
// euro (none where an input it needs is missing) and what is missing. A
// plain record that can be kept.
struct Calcolo {
  std::array<Usato, kNumeroVoci> usati{};
  Residuo residuoClasse = Residuo::altre;  // a tractor's by its power
  std::string_view classeResiduo;
  std::string_view classeRiparazioni;
  std::optional<double> residuoPercento;  // 22.8 for 22,8 %
  std::optional<double> residuo;
  std::optional<double> quotaCapitale;
  std::optional<double> assicurazioneRicovero;
  std::optional<double> riparazioniAnno;
  std::optional<double> carburanteOra;
  std::optional<double> lubrificanteOra;
  std::optional<double> manodoperaOra;
  std::optional<double> fissiAnno;
  std::optional<double> variabiliOra;
  std::optional<double> costoOrario;
  std::vector<Voce> mancanti;  // in input order

  const Usato& usato(Voce v) const { return usati[static_cast<std::size_t>(v)]; }
};

Calcolo calcola(const Macchina& macchina, const Ingressi& ingressi);

// The pure formulas, for the computation and its tests.
// The tractors' class of a power in CV.
Residuo classeTrattrice(double potenzaCv);
// Per cent of the list price at `eta` years and `ore` hours a year; 0 once
// the formula's base falls below 0.
double residuoPercento(const ClasseResiduo& classe, double eta, double ore);
double fattoreRecupero(double interesse, double anni);  // CRF; 1/n at 0 interest
double quotaCapitale(double acquisto, double residuo, double interesse, double anni);
double assicurazioneRicovero(double acquisto, double residuo);
double riparazioniAnno(double listino, double rf1, double rf2, double eta, double anni, double ore);
double carburanteOra(double potenzaCv, double gasolio);

// The remaining value at the end of each year of ownership, from the first
// to the last: what the panel's chart draws.
std::vector<double> residuiAnnui(const ClasseResiduo& classe, double listino, double eta,
                                 double anni, double ore);

}  // namespace sp::costi
