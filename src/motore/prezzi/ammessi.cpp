#include "motore/prezzi/ammessi.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "motore/prezzi/prezzo.h"

namespace sp::prezzi {
namespace {

constexpr double kInfinito = std::numeric_limits<double>::infinity();
const Insieme kTutto{{-kInfinito, kInfinito}};

// Sorted and merged, so that two intervals with no value between them are one.
Insieme unione(Insieme parti) {
  std::sort(parti.begin(), parti.end(),
            [](const Intervallo& a, const Intervallo& b) { return a.minimo < b.minimo; });
  Insieme uniti;
  for (const Intervallo& p : parti) {
    if (!(p.minimo <= p.massimo)) continue;
    if (!uniti.empty() && p.minimo <= std::nextafter(uniti.back().massimo, kInfinito)) {
      uniti.back().massimo = std::max(uniti.back().massimo, p.massimo);
      continue;
    }
    uniti.push_back(p);
  }
  return uniti;
}

// The values of `campo` that pass every check made on that field.
Insieme nelleVerifiche(const Regola& r, Campo campo) {
  Intervallo i{-kInfinito, kInfinito};
  for (std::size_t k = 0; k < r.numeroControlli; ++k) {
    const Controllo& c = r.controlli[k];
    if (c.campo != campo) continue;
    i.minimo = std::max(i.minimo, c.minimo);
    i.massimo = std::min(i.massimo, c.massimo);
  }
  return unione({i});
}

Campo altro(Campo campo) {
  return campo == Campo::txtprima ? Campo::txtseconda : Campo::txtprima;
}

// A plain rule prices when every check passes: the field's own checks, and
// some value of the other field passes the other's.
Insieme diRegola(const Regola& r, Campo campo) {
  if (nelleVerifiche(r, altro(campo)).empty()) return {};
  return nelleVerifiche(r, campo);
}

// Each piece prices from its lower bound up to the next piece's, the last one
// up to its upper bound; txtseconda is not read.
Insieme diTratti(const operatrici::RegolaATratti& r, Campo campo) {
  if (campo == Campo::txtseconda) return kTutto;
  Insieme parti;
  for (std::size_t i = 0; i < r.numeroPezzi; ++i) {
    const bool ultimo = i + 1 == r.numeroPezzi;
    const double fine =
        ultimo ? r.pezzi[i].massimo : std::nextafter(r.pezzi[i + 1].minimo, -kInfinito);
    parti.push_back({r.pezzi[i].minimo, fine});
  }
  return unione(std::move(parti));
}

// A group prices x in the range of any row whose flags hold; txtseconda is
// not read.
Insieme diGruppo(const macchineSemoventi::Gruppo& g, const StatoScelte& stato, Campo campo) {
  Insieme parti;
  for (const macchineSemoventi::RigaPrezzo& riga : g.righe())
    if (riga.opzioni.valgono(stato)) parti.push_back({riga.minimo, riga.massimo});
  Insieme x = unione(std::move(parti));
  if (campo == Campo::txtprima || x.empty()) return x;
  return kTutto;
}

}  // namespace

bool contiene(const Insieme& insieme, double valore) {
  return std::any_of(insieme.begin(), insieme.end(), [valore](const Intervallo& i) {
    return i.minimo <= valore && valore <= i.massimo;
  });
}

bool tutto(const Insieme& insieme) {
  return insieme == kTutto;
}

std::optional<Insieme> ammessi(const RegolaDellaSelezione& regola, const StatoScelte& stato,
                               Campo campo) {
  return std::visit(
      Casi{[](std::monostate) -> std::optional<Insieme> { return std::nullopt; },
           [&](const Regola* r) -> std::optional<Insieme> { return diRegola(*r, campo); },
           [&](const operatrici::RegolaATratti* r) -> std::optional<Insieme> {
             return diTratti(*r, campo);
           },
           [&](const macchineSemoventi::Gruppo* g) -> std::optional<Insieme> {
             return diGruppo(*g, stato, campo);
           }},
      regola.regole);
}

std::string descrivi(const Insieme& insieme) {
  if (insieme.empty()) return "Nessun valore ammesso: scegli le opzioni";
  if (tutto(insieme)) return "Qualunque valore";
  if (insieme.size() == 1 && insieme[0].minimo == insieme[0].massimo)
    return "Valore ammesso: " + formatta(insieme[0].minimo);
  std::string testo = "Valori ammessi: ";
  for (std::size_t i = 0; i < insieme.size(); ++i) {
    const Intervallo& p = insieme[i];
    if (i > 0) testo += ", ";
    if (p.minimo == p.massimo)
      testo += formatta(p.minimo);
    else if (std::isinf(p.minimo))
      testo += "fino a " + formatta(p.massimo);
    else if (std::isinf(p.massimo))
      testo += "da " + formatta(p.minimo) + " in su";
    else
      testo += "da " + formatta(p.minimo) + " a " + formatta(p.massimo);
  }
  return testo;
}

std::string nonAmmesso(const Insieme& insieme) {
  // The empty set's line already says what to do.
  if (insieme.empty()) return descrivi(insieme);
  return "Valore non ammesso. " + descrivi(insieme);
}

std::optional<Insieme> ammessi(const StatoScelte& stato, Campo campo) {
  return ammessi(regolaDi(stato), stato, campo);
}

}  // namespace sp::prezzi
