/*
 * Answers what the window can say before a price is asked, keeping no state between calls.
 * suggerimenti() first compares the menus with the stored indices, and only when they agree looks
 * up the accepted sets. Its result then goes to grafico(), which takes the sets from there and
 * prices sample points with the rule of the same selection, so both calls need the same
 * StatoScelte.
 */
#include "finestra/suggerimenti.h"

#include <cmath>

#include "motore/catalogo/catalogo.h"
#include "motore/prezzi/prezzo.h"
#include "motore/prezzi/selezione.h"

namespace sp {
namespace {

using prezzi::Campo;
using prezzi::Insieme;

Suggerimento diCampo(const StatoScelte& stato, Campo campo) {
  std::optional<Insieme> insieme = prezzi::ammessi(stato, campo);
  // The text is made first, since the next line moves the set away.
  std::string testo = insieme ? prezzi::descrivi(*insieme) : std::string();
  return {std::move(insieme), std::move(testo)};
}

// What comes next while the menus do not show the machine the stored indices
// name; none when they do.
std::optional<std::string_view> sceltaMancante(const StatoScelte& stato, const MenuMostrati& m) {
  // An empty type menu asks for the category even when the category index matches.
  if (m.primascelta < 0 || m.scelta != stato.scelta) return kScegliCategoria;
  if (m.primascelta != stato.primascelta) return kScegliTipo;
  // A category index outside the table counts as having no sub-types, so its third menu is not
  // compared.
  const bool conSottotipi =
      0 <= stato.scelta &&
      stato.scelta < static_cast<std::int64_t>(catalogo::kSottotipiPerCategoria.size());
  if (conSottotipi && m.secondascelta != stato.secondascelta) return kScegliSottotipo;
  return std::nullopt;
}

// The low end of a set, or a finite value of it when it has none.
double estremoBasso(const Insieme& insieme) {
  // Needs a non-empty set. An interval from minus infinity to 5 gives 5, one unbounded both ways
  // gives 0.
  const prezzi::Intervallo& primo = insieme.front();
  if (std::isfinite(primo.minimo)) return primo.minimo;
  return std::isfinite(primo.massimo) ? primo.massimo : 0;
}

}  // namespace

Suggerimenti suggerimenti(const StatoScelte& stato, const MenuMostrati& menu, bool primaVisibile,
                          bool secondaVisibile) {
  Suggerimenti s;
  if (const auto manca = sceltaMancante(stato, menu)) {
    if (primaVisibile) s.prima.testo = *manca;
    return s;
  }
  s.menuConcordi = true;
  // With the first field hidden, its set stays unset and grafico() draws nothing, though the menus
  // agree.
  if (primaVisibile) s.prima = diCampo(stato, Campo::txtprima);
  if (secondaVisibile) s.seconda = diCampo(stato, Campo::txtseconda);
  return s;
}

Grafico grafico(const StatoScelte& stato, const Suggerimenti& righe, double x, double y) {
  Grafico g;
  if (!righe.macchinaScelta() || righe.prima.ammessi->empty()) return g;
  const prezzi::RegolaDellaSelezione regola = prezzi::regolaDi(stato);

  double ySegnato = 0;
  if (const auto& ammessiY = righe.seconda.ammessi; ammessiY && !ammessiY->empty()) {
    g.secondoDigitato = prezzi::contiene(*ammessiY, y);
    g.secondo = g.secondoDigitato ? y : estremoBasso(*ammessiY);
    ySegnato = *g.secondo;
  }
  // A point the rule answers with anything but a price is left out of the chart.
  const auto prezzo = [&](double valore) -> std::optional<PuntoPrezzo> {
    const prezzi::Esito esito = prezzi::valuta(regola, stato, {valore, ySegnato});
    if (esito.tipo != prezzi::Esito::Tipo::prezzo) return std::nullopt;
    return PuntoPrezzo{valore, prezzi::importiDi(esito).riferimento};
  };

  const Insieme& insieme = *righe.prima.ammessi;
  if (prezzi::tutto(insieme)) {
    g.tipo = Grafico::Tipo::fisso;
    if (const auto p = prezzo(std::isfinite(x) ? x : 0)) g.fisso = *p;
    return g;
  }
  g.tipo = Grafico::Tipo::curva;
  for (const prezzi::Intervallo& i : insieme) {
    double da = i.minimo;
    double a = i.massimo;
    // Needs one finite end: from 10 upwards the curve is drawn to 20, from 0 upwards to 1.
    if (std::isinf(da)) da = a - std::max(std::abs(a), 1.0);
    if (std::isinf(a)) a = da + std::max(std::abs(da), 1.0);
    std::vector<PuntoPrezzo> tratto;
    const std::size_t punti = da == a ? 1 : kPuntiPerTratto;
    for (std::size_t k = 0; k < punti; ++k) {
      // The last point is the bound itself, not a sum that may miss it.
      const double v =
          k + 1 == punti ? a : da + (a - da) * static_cast<double>(k) / double(punti - 1);
      if (const auto p = prezzo(v)) tratto.push_back(*p);
    }
    if (!tratto.empty()) g.tratti.push_back(std::move(tratto));
  }
  // The mark may lie beyond the drawn curve: 50 is marked although a set from 10 upwards is drawn
  // only to 20.
  if (prezzi::contiene(insieme, x)) g.segnato = prezzo(x);
  return g;
}

}  // namespace sp
