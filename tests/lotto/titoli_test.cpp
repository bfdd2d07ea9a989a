// Titles typed in a spreadsheet: case and blanks do not count, a slip of a
// letter or two is suggested, a different word is not.
#include "lotto/titoli.h"

#include <gtest/gtest.h>

#include "motore/catalogo/catalogo.h"

namespace sp::lotto {
namespace {

TEST(Titoli, CaseAndRunsOfBlanksDoNotCount) {
  const Elenco categorie(catalogo::kCategorie);
  for (const char* scritto : {"macchine agricole semoventi", "  MACCHINE\tagricole   semoventi ",
                              "Macchine Agricole Semoventi"})
    EXPECT_EQ(categorie.cerca(scritto), 0u) << scritto;
  EXPECT_EQ(categorie.cerca("macchina OPERATRICI"), 1u);  // the menu's own spelling
  EXPECT_EQ(categorie.cerca("Macchine operatrici"), std::nullopt);
  // Unicode case folding, not only ASCII.
  EXPECT_EQ(normalizza("PERCHÉ  Così"), "perché così");
}

TEST(Titoli, ANearTitleIsSuggestedAFarOneIsNot) {
  const Elenco categorie(catalogo::kCategorie);
  EXPECT_EQ(categorie.forse("Macchine agricole semovente"), "Macchine agricole semoventi");
  EXPECT_EQ(categorie.forse("macchine forestal"), "Macchine forestali");
  EXPECT_EQ(categorie.forse("Trattori"), std::nullopt);
  // A long text is no slip of a short title.
  EXPECT_EQ(categorie.forse(std::string(1 << 20, 'x')), std::nullopt);
  EXPECT_EQ(distanza("semovente", "semoventi"), 1u);
  EXPECT_EQ(distanza("", "abc"), 3u);
}

}  // namespace
}  // namespace sp::lotto
