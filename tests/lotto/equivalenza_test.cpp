// Thousands of seeded random rows over every machine, option and bound: each
// row's outcome from the batch pricer, through CSV in and out, equals what
// the same gestures give on the window model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "aiuto.h"
#include "finestra/modello/finestra_modello.h"
#include "finestra/outlets.h"
#include "finestra/riga_risultato.h"
#include "lotto/scrittore_csv.h"
#include "motore/catalogo/foglie.h"
#include "motore/prezzi/ammessi.h"
#include "motore/prezzi/prezzo.h"

namespace sp::lotto {
namespace {

using Caso = std::mt19937_64;

// A title as a person might type it: random case, blanks doubled, around.
std::string comeDigitato(std::string_view titolo, Caso& caso) {
  std::string s;
  if (caso() % 4 == 0) s += "  ";
  for (const char c : titolo) {
    const auto u = static_cast<unsigned char>(c);
    const bool lettera = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
    if (lettera && caso() % 3 == 0)
      s += static_cast<char>(u ^ 0x20);
    else
      s += c;
    if (c == ' ' && caso() % 4 == 0) s += " \t";
  }
  if (caso() % 4 == 0) s += ' ';
  return s;
}

// The last word of a caption, in a random case.
std::string unitaDi(std::string_view didascalia, Caso& caso) {
  std::string unita(didascalia.substr(didascalia.find_last_of(' ') + 1));
  for (char& c : unita)
    if (caso() % 2 == 0) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return unita;
}

// A value near an end of the accepted set, inside it, junk or empty, written
// the Italian way, now and then with the caption's unit or another word.
std::string valoreDi(const std::optional<prezzi::Insieme>& ammessi, std::string_view didascalia,
                     Caso& caso) {
  switch (caso() % 10) {
    case 0:
      return std::array<const char*, 2>{"", "  "}[caso() % 2];
    case 1:
      return std::array<const char*, 7>{"abc", "1 200", "12,5,3", "-5", "1e3", "\xe2\x82\xac 900",
                                        "-"}[caso() % 7];
    default:
      break;
  }
  double v = static_cast<double>(caso() % 2000);
  if (ammessi && !ammessi->empty()) {
    const prezzi::Intervallo& i = (*ammessi)[caso() % ammessi->size()];
    const double fine = caso() % 2 == 0 ? i.minimo : i.massimo;
    if (caso() % 3 == 0 && std::isfinite(i.minimo) && std::isfinite(i.massimo)) {
      v = i.minimo + (i.massimo - i.minimo) * static_cast<double>(caso() % 1000) / 1000;
    } else if (std::isfinite(fine)) {
      const std::array<double, 6> scarti{0, 1, -1, 0.001, -0.001, 0.5};
      v = fine + scarti[caso() % scarti.size()];
    }
  }
  std::string testo = prezzi::formatta(v);  // "1.200,5": grouped, decimal comma
  if (caso() % 3 == 0) std::erase(testo, '.');
  switch (caso() % 8) {
    case 0:
      return testo + " " + unitaDi(didascalia, caso);
    case 1:
      return testo + unitaDi(didascalia, caso);
    case 2:
      return testo + std::array<const char*, 4>{" kW", " CV", " kg", "a"}[caso() % 4];
    default:
      return testo;
  }
}

struct Atteso {
  std::string esito;  // exact, or empty when no alert: "ok" or "nessun prezzo"
  double prezzo = 0;  // what the window stored
  std::string riga;   // the result line
};

struct RigaGenerata {
  std::vector<std::string> campi;  // categoria, tipo, sottotipo, opzioni, valore, secondo
  Atteso atteso;
};

RigaGenerata genera(Caso& caso) {
  const catalogo::Foglia& f = catalogo::kFoglie[caso() % catalogo::kFoglie.size()];
  RigaGenerata r;
  r.campi = {comeDigitato(f.categoria, caso),
             comeDigitato(f.tipo, caso),
             comeDigitato(f.sottotipo, caso),
             "",
             "",
             ""};
  AppModello m;
  auto& w = m.finestra;
  EXPECT_TRUE(w.popscelta.choose(f.scelta));
  EXPECT_TRUE(w.popprimascelta.choose(f.primascelta));
  if (f.secondascelta >= 0) {
    EXPECT_TRUE(w.popsecondascelta.choose(f.secondascelta));
  }

  // Options: mostly those the machine offers, some it does not, now and then
  // one that does not exist.
  std::vector<std::size_t> offerte;
  for (const catalogo::Opzione o : f.abilita.voci())
    offerte.push_back(catalogo::indice(o));
  const std::size_t clic = offerte.empty() ? caso() % 8 / 7 : caso() % 4;
  for (std::size_t k = 0; k < clic && r.atteso.esito.empty(); ++k) {
    if (!r.campi[3].empty()) r.campi[3] += caso() % 2 ? " + " : "+";
    if (caso() % 25 == 0) {
      r.campi[3] += "Turbo";
      r.atteso.esito = "Opzione sconosciuta: \"Turbo\"";
      break;
    }
    const std::size_t i =
        !offerte.empty() && caso() % 5 != 0 ? offerte[caso() % offerte.size()] : caso() % 15;
    const std::string scritto = comeDigitato(catalogo::kVociOpzioni[i].didascalia, caso);
    r.campi[3] += scritto;
    if (!w.opzioni()[i]->click()) {
      // The message quotes the caption as written, blanks around dropped
      // and a tab as a space.
      const auto a = scritto.find_first_not_of(" \t");
      const auto b = scritto.find_last_not_of(" \t");
      std::string citato = scritto.substr(a, b - a + 1);
      std::replace(citato.begin(), citato.end(), '\t', ' ');
      r.atteso.esito = "Opzione non disponibile per questa macchina: \"" + citato + "\"";
    }
  }
  const auto ammessiPrima = prezzi::ammessi(m.stato, prezzi::Campo::txtprima);
  const auto ammessiSeconda = prezzi::ammessi(m.stato, prezzi::Campo::txtseconda);
  r.campi[4] = valoreDi(ammessiPrima, w.lblprima.text(), caso);
  if (f.haSecondoValore() || caso() % 10 == 0)
    r.campi[5] = valoreDi(ammessiSeconda, w.lblseconda.text(), caso);
  if (!r.atteso.esito.empty()) return r;

  if (!r.campi[5].empty() && !w.txtseconda.type(r.campi[5])) {
    r.atteso.esito = "Questa macchina non ha un secondo valore";
    return r;
  }
  EXPECT_TRUE(w.txtprima.type(r.campi[4]));
  w.calcola.click();
  std::string_view avviso;
  if (!w.alerts.mostrati.empty()) {
    const auto& a = w.alerts.mostrati.back();
    r.atteso.esito = a.informativeText.empty() ? a.messageText : a.informativeText;
    avviso = r.atteso.esito;
  }
  // Where the window read both texts, a blank cell for a value the machine
  // reads is missing, whatever the rules would make of a 0.
  const bool letti =
      !avviso.starts_with("Valore non leggibile") && !avviso.starts_with("Il valore va scritto");
  const auto manca = [](const std::string& cella, const std::optional<prezzi::Insieme>& a) {
    return cella.find_first_not_of(' ') == std::string::npos && a && !prezzi::tutto(*a);
  };
  if (letti && manca(r.campi[4], ammessiPrima)) {
    r.atteso = {"Valore mancante nella colonna \"valore\"", 0, {}};
  } else if (letti && f.haSecondoValore() && manca(r.campi[5], ammessiSeconda)) {
    r.atteso = {"Valore mancante nella colonna \"secondo valore\"", 0, {}};
  }
  r.atteso.prezzo = m.stato.prezzo;
  r.atteso.riga = w.prnquotaro.text();
  return r;
}

void confronta(char separatore, std::uint64_t seme, int quante) {
  Caso caso(seme);
  std::vector<RigaGenerata> generate;
  // Written as another program writes it: a value "-" reaches the reader as "-".
  std::string ingresso = prova::rigaGrezza(
      {"categoria", "tipo", "sottotipo", "opzioni", "valore", "secondo valore"}, separatore);
  for (int n = 0; n < quante; ++n) {
    generate.push_back(genera(caso));
    ingresso += prova::rigaGrezza(generate.back().campi, separatore);
  }

  const prova::Corsa corsa = prova::prezza(ingresso);
  ASSERT_EQ(corsa.bilancio.codice, 0) << corsa.bilancio.errore;
  const auto uscita = prova::righe(corsa.uscita);
  ASSERT_EQ(uscita.size(), generate.size() + 1);
  std::size_t conPrezzo = 0;
  for (std::size_t n = 0; n < generate.size(); ++n) {
    const RigaGenerata& g = generate[n];
    const std::vector<std::string>& o = uscita[n + 1];
    SCOPED_TRACE("riga " + std::to_string(n + 2) + ": " + g.campi[0] + " | " + g.campi[1] + " | " +
                 g.campi[2] + " | " + g.campi[3] + " | " + g.campi[4] + " | " + g.campi[5]);
    ASSERT_EQ(o.size(), 9u);
    for (std::size_t i = 0; i < g.campi.size(); ++i)  // passed through
      EXPECT_EQ(o[i], prova::comeScritto(g.campi[i], separatore));
    const std::string& listino = o[6];
    const std::string& riferimento = o[7];
    const std::string& esito = o[8];
    if (!g.atteso.esito.empty()) {
      EXPECT_EQ(esito, g.atteso.esito);
      EXPECT_TRUE(listino.empty() && riferimento.empty());
      EXPECT_EQ(g.atteso.prezzo, 0);
      continue;
    }
    // No alert: a price, or nothing applied, which the window shows as 0.
    ASSERT_TRUE(esito == "ok" || esito == "nessun prezzo") << esito;
    if (esito == "nessun prezzo") {
      EXPECT_EQ(g.atteso.prezzo, 0);
      EXPECT_TRUE(listino.empty() && riferimento.empty());
      continue;
    }
    ++conPrezzo;
    // The result line's digits, without its group separators.
    std::string mostrato = g.atteso.riga.substr(finestra::kPrefissoPrezzo.size());
    std::erase(mostrato, '.');
    if (separatore == ',') std::replace(mostrato.begin(), mostrato.end(), ',', '.');
    EXPECT_EQ(riferimento, mostrato);
    // The list price is the one the window discounted.
    std::string l = listino;
    std::replace(l.begin(), l.end(), ',', '.');
    EXPECT_NEAR(std::stod(l) * prezzi::kSconto, g.atteso.prezzo, 5e-4);
  }
  EXPECT_EQ(corsa.bilancio.conPrezzo, conPrezzo);
  // The generator reaches prices as well as refusals.
  EXPECT_GT(conPrezzo, generate.size() / 5);
}

TEST(Equivalenza, RowsPricedAsTheWindowPricesTheSameGestures) {
  confronta(';', 20261218, 10000);
}

TEST(Equivalenza, CommaSeparatedFilesUseADecimalPoint) {
  confronta(',', 7, 1500);
}

TEST(Equivalenza, TabSeparatedFiles) {
  confronta('\t', 99, 1500);
}

}  // namespace
}  // namespace sp::lotto
