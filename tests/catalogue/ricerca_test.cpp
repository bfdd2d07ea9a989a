/*
 * Checks the menu search from the outside: the tests hand typed text to cerca and compare the
 * returned leaves with the table kFoglie. The results are pointers into that table, so a leaf can
 * be looked up by its address and the order can be checked by comparing addresses. Where the
 * content matters, percorsi turns the pointers into path strings, which also makes a failed
 * comparison readable.
 */
#include "catalogue/ricerca.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sp::catalogue {
namespace {

std::vector<std::string> percorsi(const std::vector<const Foglia*>& foglie) {
  std::vector<std::string> p;
  for (const Foglia* f : foglie)
    p.push_back(percorso(*f));
  return p;
}

TEST(Ricerca, EveryLeafIsFoundByItsOwnTitleAndByItsPath) {
  for (const Foglia& f : kFoglie) {
    // A leaf with an empty sottotipo ends at tipo, so that is then its title.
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
  // These are the same two words in other clothes: swapped, padded, split by a comma, accented, or
  // with a combining accent after the V.
  for (const char* scritto :
       {"TRATTORI CONV", "Tràttóri cönv", "  conv   trattori ", "conv, tratt", "CONV\u0300 TRATT"})
    EXPECT_EQ(percorsi(cerca(scritto)), attesi) << scritto;
  // The start of a word, not any part of it.
  EXPECT_TRUE(cerca("ttori conv").empty());
}

TEST(Ricerca, ResultsComeInMenuOrder) {
  const auto trovate = cerca("trattori");
  // With fewer than two results the order check below would pass without proving anything.
  ASSERT_GT(trovate.size(), 1u);
  EXPECT_TRUE(std::is_sorted(trovate.begin(), trovate.end()));  // kFoglie is in menu order
  // The equality works both ways: no leaf of such a category is missed, and no leaf elsewhere
  // matches the word.
  EXPECT_EQ(cerca("macchine").size(), static_cast<std::size_t>(std::count_if(
                                          kFoglie.begin(), kFoglie.end(), [](const Foglia& f) {
                                            return f.categoria.starts_with("Macchine");
                                          })));
}

TEST(Ricerca, NothingIsFoundWithoutAMatchOrWithoutWords) {
  // One unmatched word is enough to empty the result: "trattori" finds leaves, "trattori zzz" does
  // not.
  for (const char* scritto : {"", "   ", "\u203a", "zzz", "trattori zzz", "olive trattori"})
    EXPECT_TRUE(cerca(scritto).empty()) << scritto;
}

TEST(Ricerca, WordsAreFoldedAndCutAtWhatIsNoLetterOrDigit) {
  // The hyphen, comma and full stop end words, while a digit does not, so "4RM" stays whole.
  EXPECT_EQ(paroleDaCercare("Pre-potatrici \u00c0 4RM, elettron."),
            (std::vector<std::string>{"pre", "potatrici", "a", "4rm", "elettron"}));
}

}  // namespace
}  // namespace sp::catalogue
