/*
 * Reads the typed cost inputs and works out what a machine costs by the year and by the hour. A
 * text goes through leggi, which trims it, drops the field's sign and checks the number against
 * its row in kCampi. calcola first settles which number each input uses and where it came from,
 * then picks the classes, then applies the small formula functions in order. When something needed
 * is missing it returns early, leaving the later amounts empty but the inputs and missing list
 * filled. The formulas keep no state and take interest as a fraction, while the inputs hold it in
 * per cent.
 */
#include "motore/costi/costi.h"

#include <cmath>

#include "motore/prezzi/digitato.h"

namespace sp::costi {
namespace {

bool spazio(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view senzaSpazi(std::string_view t) {
  while (!t.empty() && spazio(t.front()))
    t.remove_prefix(1);
  while (!t.empty() && spazio(t.back()))
    t.remove_suffix(1);
  return t;
}

bool nelCampo(const CampoCosti& c, double v) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(v <= c.massimo)) return false;
  return c.compreso ? v >= c.minimo : v > c.minimo;
}

}  // namespace

std::optional<Voce> voceDi(std::string_view nome) {
  for (const CampoCosti& c : kCampi)
    if (c.nome == nome) return c.voce;
  return std::nullopt;
}

LetturaCosto leggi(Voce voce, std::string_view testo) {
  const CampoCosti& c = campo(voce);
  std::string_view t = senzaSpazi(testo);
  // Empty text is no error: both members stay empty, and calcola later takes the default or lists
  // the input as missing.
  if (t.empty()) return {};
  // The field's own sign: "€" before an amount, "%" after a rate.
  if (c.unita.starts_with("\u20ac") && t.starts_with("\u20ac"))
    t = senzaSpazi(t.substr(std::string_view("\u20ac").size()));
  // Trimming again after the sign is cut turns "5 %" into "5".
  if (c.unita == "%" && t.ends_with('%')) t = senzaSpazi(t.substr(0, t.size() - 1));
  // Read as a value field whose caption is the unit word: kW under CV are
  // told in CV.
  const prezzi::Digitato d = prezzi::leggiCampo(t, c.parola);
  if (d.rifiuto) return {std::nullopt, d.rifiuto};
  // Tested before the range, because nelCampo would also refuse NaN but with the out-of-range
  // reason. The message quotes the text as typed, untrimmed.
  if (std::isnan(d.valore)) return {std::nullopt, prezzi::messaggioIlleggibile(testo)};
  if (!nelCampo(c, d.valore)) return {std::nullopt, std::string(c.fuori)};
  return {d.valore, std::nullopt};
}

Residuo classeTrattrice(double potenzaCv) {
  // The class limits are in hp, so CV are converted through watts first. A power exactly on a
  // limit falls in the larger class.
  const double hp = potenzaCv * prezzi::kWattPerCavallo / kWattPerHp;
  if (hp < kHpTrattricePiccola) return Residuo::trattricePiccola;
  if (hp < kHpTrattriceGrande) return Residuo::trattriceMedia;
  return Residuo::trattriceGrande;
}

double residuoPercento(const ClasseResiduo& k, double eta, double ore) {
  const double base = k.c1 - k.c2 * std::sqrt(eta) - k.c3 * std::sqrt(ore);
  // Squaring a negative base would make the value rise again with age: −0.1 would give 1 % instead
  // of 0.
  if (!(base > 0)) return 0;
  return 100 * (base * base);
}

double fattoreRecupero(double i, double n) {
  // At zero interest the general formula is 0 / 0; equal shares are its limit, 0.1 a year over 10
  // years.
  if (i == 0) return 1 / n;
  const double p = std::pow(1 + i, n);
  return i * p / (p - 1);
}

double quotaCapitale(double acquisto, double residuo, double i, double n) {
  // The part of the price that is lost is repaid with interest over n years, while the part still
  // there at the end only bears interest. With A = 100, RV = 40, i = 0 and n = 10 this gives 6 a
  // year.
  return (acquisto - residuo) * fattoreRecupero(i, n) + residuo * i;
}

double assicurazioneRicovero(double acquisto, double residuo) {
  return kAssicurazioneRicovero * ((acquisto + residuo) / 2);
}

double riparazioniAnno(double listino, double rf1, double rf2, double eta, double anni,
                       double ore) {
  const double h0 = eta * ore;
  const double h1 = (eta + anni) * ore;
  // Repairs accumulated by the end of ownership less those already accumulated at purchase, spread
  // over the years owned. With age 2, 3 years, 500 hours and rf2 = 2, the hours go from 1000 to
  // 2500, so the factor is (6.25 − 1) / 3 = 1.75 times listino · rf1.
  return listino * rf1 * (std::pow(h1 / 1000, rf2) - std::pow(h0 / 1000, rf2)) / anni;
}

double carburanteOra(double potenzaCv, double gasolio) {
  const double hp = potenzaCv * prezzi::kWattPerCavallo / kWattPerHp;
  return kLitriOraPerHp * hp * gasolio;
}

std::vector<double> residuiAnnui(const ClasseResiduo& k, double listino, double eta, double anni,
                                 double ore) {
  std::vector<double> valori;
  // Stops short of `anni`, whose own value is added after the loop, so a fractional span still
  // ends on its true end: 2.5 years give points at 1, 2 and 2.5.
  for (double anno = 1; anno < anni; ++anno)
    valori.push_back(residuoPercento(k, eta + anno, ore) / 100 * listino);
  if (anni > 0) valori.push_back(residuoPercento(k, eta + anni, ore) / 100 * listino);
  return valori;
}

Calcolo calcola(const Macchina& m, const Ingressi& in) {
  Calcolo c;
  const RigaCosti* riga = m.foglia ? &rigaDi(*m.foglia) : nullptr;
  const bool trattrice = riga && riga->residuo == Residuo::trattrice;
  const bool motore =
      riga && (riga->motore == Motore::si || (riga->motore == Motore::seSemovente && m.semovente));
  const ClasseRiparazioni* riparazioni =
      riga && riga->riparazioni != Riparazioni::nessuna ? &classe(riga->riparazioni) : nullptr;

  // Records in c.usati the number an input uses and returns it: the typed one first, then the
  // default, else none and the input joins c.mancanti. The calls below follow the order of Voce,
  // which keeps c.mancanti in input order.
  const auto usa = [&](Voce v, std::optional<double> predefinito, std::string_view fonte,
                       bool serve = true) {
    Usato& u = c.usati[static_cast<std::size_t>(v)];
    if (!serve) {
      // An input this machine does not use is never reported missing, though a typed number is
      // still kept and shown.
      u = {in[v], in[v] ? Origine::digitato : Origine::nonServe, {}};
    } else if (in[v]) {
      u = {in[v], Origine::digitato, fonte};
    } else if (predefinito) {
      u = {predefinito, Origine::predefinito, fonte};
    } else {
      u = {std::nullopt, Origine::mancante, {}};
      c.mancanti.push_back(v);
    }
    return u.valore;
  };
  const auto A = usa(Voce::prezzo, m.riferimento, kFontePrezzo);
  const auto a = usa(Voce::eta, 0.0, kFonteEta);
  const auto n = usa(Voce::anni, trattrice ? kAnniTrattrici : kAnniAltre, kFonteVitaEconomica);
  const auto h = usa(Voce::ore, std::nullopt, {});
  const auto interesse = usa(Voce::interesse, kInteresseReale, kFonteInteresse);
  const auto gasolio = usa(Voce::gasolio, std::nullopt, {}, motore);
  const auto manodopera = usa(Voce::manodopera, 0.0, kFonteManodopera);
  const auto potenza = usa(Voce::potenza, m.potenzaCv, kFontePotenza, motore);
  const auto rf1 = usa(Voce::rf1, riparazioni ? std::optional(riparazioni->rf1) : std::nullopt,
                       kFonteRiparazioni);
  const auto rf2 = usa(Voce::rf2, riparazioni ? std::optional(riparazioni->rf2) : std::nullopt,
                       kFonteRiparazioni);

  // A tractor's class from the power typed for its price, else the one given.
  Residuo residuo = riga ? riga->residuo : Residuo::altre;
  if (trattrice) {
    // Here the power behind the price wins over the typed input, the reverse of usa above, so
    // correcting the power for the fuel does not move the tractor to another class.
    const std::optional<double> cv = m.potenzaCv ? m.potenzaCv : in[Voce::potenza];
    if (!cv) return c;  // never for a priced tractor: its price reads the power
    residuo = classeTrattrice(*cv);
  }
  c.residuoClasse = residuo;
  c.classeResiduo = classe(residuo).nome;
  c.classeRiparazioni = riparazioni ? riparazioni->nome : classe(Riparazioni::nessuna).nome;

  // Everything below dereferences these five. The classes are already set, so they show even while
  // the hours are missing.
  if (!h || !n || !a || !A || !interesse) return c;
  const double i = *interesse / 100;
  const double percento = residuoPercento(classe(residuo), *a + *n, *h);
  // The percentage applies to the list price, not to the price paid, so a discount leaves the
  // remaining value unchanged.
  const double rv = percento / 100 * m.listino;
  c.residuoPercento = percento;
  c.residuo = rv;
  c.quotaCapitale = quotaCapitale(*A, rv, i, *n);
  c.assicurazioneRicovero = assicurazioneRicovero(*A, rv);
  c.fissiAnno = *c.quotaCapitale + *c.assicurazioneRicovero;
  c.manodoperaOra = manodopera;
  if (rf1 && rf2) c.riparazioniAnno = riparazioniAnno(m.listino, *rf1, *rf2, *a, *n, *h);
  // Without an engine these are zero rather than empty, or the hourly total below would never be
  // computed.
  if (!motore) {
    c.carburanteOra = 0;
    c.lubrificanteOra = 0;
  } else if (potenza && gasolio) {
    c.carburanteOra = carburanteOra(*potenza, *gasolio);
    c.lubrificanteOra = kLubrificante * *c.carburanteOra;
  }
  // Lubricant needs no test of its own, since it is set wherever fuel is.
  if (c.riparazioniAnno && c.carburanteOra && c.manodoperaOra) {
    c.variabiliOra =
        *c.riparazioniAnno / *h + *c.carburanteOra + *c.lubrificanteOra + *c.manodoperaOra;
    c.costoOrario = *c.fissiAnno / *h + *c.variabiliOra;
  }
  return c;
}

// The two tables run in parallel: row i of kCostiFoglie belongs to entry i of kFoglie, so they
// must be reordered together. The last entry is reached by elimination, without being compared.
const RigaCosti& rigaDi(const catalogo::Foglia& foglia) {
  std::size_t i = 0;
  while (i + 1 < catalogo::kNumeroFoglie &&
         (catalogo::kFoglie[i].scelta != foglia.scelta ||
          catalogo::kFoglie[i].primascelta != foglia.primascelta ||
          catalogo::kFoglie[i].secondascelta != foglia.secondascelta))
    ++i;
  return kCostiFoglie[i];
}

}  // namespace sp::costi
