#include "motore/catalogo/ricerca.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "motore/catalogo/refusi.h"

namespace sp::catalogo {
namespace {

std::vector<std::string> percorsi(const std::vector<const Foglia*>& foglie) {
  std::vector<std::string> p;
  for (const Foglia* f : foglie)
    p.push_back(percorso(*f));
  return p;
}

TEST(Ricerca, EveryLeafIsFoundByItsOwnTitleAndByItsPath) {
  for (const Foglia& f : kFoglie) {
    const std::string_view titolo = f.sottotipo.empty() ? f.tipo : f.sottotipo;
    for (const std::string& scritto : {std::string(titolo), percorso(f)}) {
      const auto trovate = cerca(scritto);
      EXPECT_NE(std::find(trovate.begin(), trovate.end(), &f), trovate.end()) << scritto;
    }
  }
}

TEST(Ricerca, WordsAreStartsOfWordsWhateverTheCaseAndAccents) {
  const auto attesi = percorsi(cerca("trattori conv"));
  ASSERT_EQ(attesi.size(), 1u);
  EXPECT_EQ(attesi[0], "Macchine agricole semoventi \u203a Trattori \u203a Trattori convenzionali");
  for (const char* scritto :
       {"TRATTORI CONV", "Tràttóri cönv", "  conv   trattori ", "conv, tratt", "CONV\u0300 TRATT"})
    EXPECT_EQ(percorsi(cerca(scritto)), attesi) << scritto;
  // The start of a word, not any part of it.
  EXPECT_TRUE(cerca("ttori conv").empty());
}

TEST(Ricerca, ResultsComeInMenuOrder) {
  const auto trovate = cerca("trattori");
  ASSERT_GT(trovate.size(), 1u);
  EXPECT_TRUE(std::is_sorted(trovate.begin(), trovate.end()));  // kFoglie is in menu order
  EXPECT_EQ(cerca("macchine").size(), static_cast<std::size_t>(std::count_if(
                                          kFoglie.begin(), kFoglie.end(), [](const Foglia& f) {
                                            // "Macchina operatrici" too
                                            return f.categoria.starts_with("Macchin");
                                          })));
}

// What a farmer calls a machine, in the singular or by its correct spelling,
// finds the machines whose path holds the catalogue's word for it, and no
// other.
TEST(Ricerca, SingularsAndCorrectSpellingsFindTheCataloguesWords) {
  struct Caso {
    const char* scritto;
    const char* nelPercorso;
  };
  constexpr Caso kCasi[] = {
      {"trattore", "Trattori"},
      {"aratro", "Aratri"},
      {"erpice", "Erpici"},
      {"rimorchio", "Rimorchi"},
      {"vendemmiatrice", "Vendemmiatrici"},
      {"atomizzatore", "Atomizzatori"},
      {"irroratrice", "Irroratrici"},
      {"telescopico", "Telescopici"},
      {"decespugliatore", "ecespugliatori"},
      {"pinza", "Pinze"},
      {"PINZA per tronco", "Pinze per tronchi"},
      {"motosega", "Motoseghe"},
      {"centrifugo", "centrifughi"},
      {"carro miscelatore", "Carri miscelatori"},
      {"braccio", "Bracci"},
      {"trattore cingolato", "Trattori cingolati"},
      {"viticoltura", "viticultura"},
      {"Viticoltura cimatrice", "viticultura \u203a Cimatrici"},
      {"macchine operatrici", "Macchina operatrici"},
      {"macchine operatrici erpice", "Erpici"},
      {"coltivatori a strisce", "striscie"},
      {"falciatrice dischi e tamburo", "dischie e tamburo"},
      {"cimatrici elettroniche", "eletroniche"},
  };
  for (const Caso& c : kCasi) {
    std::vector<std::string> attesi;
    for (const Foglia& f : kFoglie)
      if (percorso(f).find(c.nelPercorso) != std::string::npos) attesi.push_back(percorso(f));
    ASSERT_FALSE(attesi.empty()) << c.nelPercorso;
    EXPECT_EQ(percorsi(cerca(c.scritto)), attesi) << c.scritto;
  }
}

TEST(Ricerca, NothingIsFoundWithoutAMatchOrWithoutWords) {
  for (const char* scritto : {"", "   ", "\u203a", "zzz", "trattori zzz", "olive trattori",
                              // Endings that are no singular of the catalogue's plural.
                              "trattora", "pinzo", "aratra", "erpica", "rimorchie", "carra",
                              // Nor the plural of a word it only resembles.
                              "trattorie", "aratrici", "pinzette"})
    EXPECT_TRUE(cerca(scritto).empty()) << scritto;
}

TEST(Ricerca, AMisspeltTitleIsShownAsWrittenAndKnownCorrected) {
  EXPECT_EQ(titoloCorretto("Macchina operatrici"), "Macchine operatrici");
  EXPECT_EQ(titoloCorretto("Bilaterale senza reg. eletroniche"),
            "Bilaterale senza reg. elettroniche");
  EXPECT_EQ(titoloCorretto("Macchine forestali"), "Macchine forestali");
  // A misspelt word counts only in the title its row names.
  EXPECT_EQ(titoloCorretto("Macchina"), "Macchina");
  const auto trovate = cerca("macchine operatrici zappatrici");
  ASSERT_EQ(trovate.size(), 1u);
  EXPECT_EQ(trovate[0]->categoria, "Macchina operatrici");
}

TEST(Ricerca, WordsAreFoldedAndCutAtWhatIsNoLetterOrDigit) {
  EXPECT_EQ(paroleDaCercare("Pre-potatrici \u00c0 4RM, elettron."),
            (std::vector<std::string>{"pre", "potatrici", "a", "4rm", "elettron"}));
}

// Whether two words are one in the singular and the other in the plural:
// endings that pair on the same stem, once "-io" counts as "-o" and the "h"
// of "ch" and "gh" is dropped; after "c" and "g" the stems
// must sound alike, or be "-co" and "-ci".
bool stessaParolaInAltroNumero(std::string_view a, std::string_view b) {
  struct Tema {
    std::string radice;
    char finale = '\0';
    bool duro = false;
  };
  const auto tema = [](std::string_view w) {
    if (w.size() < 4 || std::string_view("aeio").find(w.back()) == std::string_view::npos)
      return Tema{};
    std::string_view r = w.substr(0, w.size() - 1);
    if (w.back() == 'o' && r.ends_with('i')) r.remove_suffix(1);
    const char dopo = w[r.size()];
    const bool gutturale = r.ends_with('c') || r.ends_with('g');
    if (r.size() > 3 && (r.ends_with("ch") || r.ends_with("gh")))
      return Tema{std::string(r.substr(0, r.size() - 1)), w.back(), true};
    return Tema{std::string(r), w.back(), gutturale && (dopo == 'a' || dopo == 'o')};
  };
  const Tema ta = tema(a);
  const Tema tb = tema(b);
  const std::string coppia{std::min(ta.finale, tb.finale), std::max(ta.finale, tb.finale)};
  const bool suono = ta.duro == tb.duro || (ta.duro ? ta.finale == 'o' && tb.finale == 'i'
                                                    : tb.finale == 'o' && ta.finale == 'i');
  return ta.finale && tb.finale && ta.radice == tb.radice && suono &&
         (coppia == "ei" || coppia == "ae" || coppia == "io");
}

// The rule itself, leaf by leaf: found when each typed word starts a word of
// the leaf's path or is one of them in the other number. The search must
// give the same leaves for the starts of every word of the catalogue, for
// the word with other endings, alone and in pairs, and for words no path has.
TEST(Ricerca, FindsWhatTheRuleFindsLeafByLeaf) {
  std::vector<std::vector<std::string>> paroleDi;
  for (const Foglia& f : kFoglie) {
    paroleDi.push_back(paroleDaCercare(percorso(f)));
    for (const std::string_view titolo : {f.categoria, f.tipo, f.sottotipo})
      for (const std::string& p : paroleDaCercare(titoloCorretto(titolo)))
        paroleDi.back().push_back(p);
  }
  const auto secondoLaRegola = [&](std::string_view testo) {
    const std::vector<std::string> cercate = paroleDaCercare(testo);
    std::vector<const Foglia*> trovate;
    for (std::size_t i = 0; i < kFoglie.size(); ++i) {
      const std::vector<std::string>& delPercorso = paroleDi[i];
      const bool ogni =
          !cercate.empty() && std::all_of(cercate.begin(), cercate.end(), [&](const auto& c) {
            return std::any_of(delPercorso.begin(), delPercorso.end(), [&](const std::string& p) {
              return p.starts_with(c) || stessaParolaInAltroNumero(c, p);
            });
          });
      if (ogni) trovate.push_back(&kFoglie[i]);
    }
    return trovate;
  };
  std::vector<std::string> inizi{"zzz", "0", "à", "rimorchi1"};
  for (const std::vector<std::string>& parole : paroleDi)
    for (const std::string& parola : parole) {
      for (std::size_t n = 1; n <= parola.size(); n += 2)
        inizi.push_back(parola.substr(0, n));
      // The word with every other ending, with and without an "h" before it.
      if (std::string_view("aeio").find(parola.back()) == std::string_view::npos) continue;
      const std::string radice = parola.substr(0, parola.size() - 1);
      inizi.push_back(parola + 'o');
      for (const char finale : std::string_view("aeio"))
        for (const std::string& r : {radice, radice + 'h', radice.substr(0, radice.size() - 1)})
          inizi.push_back(r + finale);
    }
  std::sort(inizi.begin(), inizi.end());
  inizi.erase(std::unique(inizi.begin(), inizi.end()), inizi.end());
  for (std::size_t i = 0; i < inizi.size(); ++i)
    for (const std::string& testo : {inizi[i], inizi[i] + " " + inizi[(i * 7919) % inizi.size()],
                                     inizi[i] + " " + inizi[(i + 1) % inizi.size()]})
      EXPECT_EQ(cerca(testo), secondoLaRegola(testo)) << testo;
}

}  // namespace
}  // namespace sp::catalogo
