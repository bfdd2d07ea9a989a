#include "motore/catalogo/ricerca.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
                                            return f.categoria.starts_with("Macchine");
                                          })));
}

TEST(Ricerca, NothingIsFoundWithoutAMatchOrWithoutWords) {
  for (const char* scritto : {"", "   ", "\u203a", "zzz", "trattori zzz", "olive trattori"})
    EXPECT_TRUE(cerca(scritto).empty()) << scritto;
}

TEST(Ricerca, WordsAreFoldedAndCutAtWhatIsNoLetterOrDigit) {
  EXPECT_EQ(paroleDaCercare("Pre-potatrici \u00c0 4RM, elettron."),
            (std::vector<std::string>{"pre", "potatrici", "a", "4rm", "elettron"}));
}

// The rule itself, leaf by leaf: found when each typed word starts a word of
// the leaf's path. The search must give the same leaves for the starts of
// every word of the catalogue, alone and in pairs, and for words no path has.
TEST(Ricerca, FindsWhatTheRuleFindsLeafByLeaf) {
  std::vector<std::vector<std::string>> paroleDi;
  for (const Foglia& f : kFoglie)
    paroleDi.push_back(paroleDaCercare(percorso(f)));
  const auto secondoLaRegola = [&](std::string_view testo) {
    const std::vector<std::string> cercate = paroleDaCercare(testo);
    std::vector<const Foglia*> trovate;
    for (std::size_t i = 0; i < kFoglie.size(); ++i) {
      const std::vector<std::string>& delPercorso = paroleDi[i];
      const bool ogni =
          !cercate.empty() && std::all_of(cercate.begin(), cercate.end(), [&](const auto& c) {
            return std::any_of(delPercorso.begin(), delPercorso.end(),
                               [&](const std::string& p) { return p.starts_with(c); });
          });
      if (ogni) trovate.push_back(&kFoglie[i]);
    }
    return trovate;
  };
  std::vector<std::string> inizi{"zzz", "0", "à", "rimorchi1"};
  for (const Foglia& f : kFoglie)
    for (const std::string& parola : paroleDaCercare(percorso(f)))
      for (std::size_t n = 1; n <= parola.size(); n += 2)
        inizi.push_back(parola.substr(0, n));
  std::sort(inizi.begin(), inizi.end());
  inizi.erase(std::unique(inizi.begin(), inizi.end()), inizi.end());
  for (std::size_t i = 0; i < inizi.size(); ++i)
    for (const std::string& testo : {inizi[i], inizi[i] + " " + inizi[(i * 7919) % inizi.size()],
                                     inizi[i] + " " + inizi[(i + 1) % inizi.size()]})
      EXPECT_EQ(cerca(testo), secondoLaRegola(testo)) << testo;
}

}  // namespace
}  // namespace sp::catalogo
