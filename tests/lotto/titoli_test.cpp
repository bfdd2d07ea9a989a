// Titles typed in a spreadsheet: case and blanks do not count, a slip of a
// letter or two is suggested, a different word is not.
#include "lotto/titoli.h"

#include <gtest/gtest.h>

#include "lotto/riga.h"
#include "motore/catalogo/catalogo.h"

namespace sp::lotto {
namespace {

TEST(Titoli, CaseAndRunsOfBlanksDoNotCount) {
  const Elenco categorie(catalogo::kCategorie);
  for (const char* scritto : {"macchine agricole semoventi", "  MACCHINE\tagricole   semoventi ",
                              "Macchine Agricole Semoventi"})
    EXPECT_EQ(categorie.cerca(scritto), 0u) << scritto;
  // Unicode case folding, not only ASCII.
  EXPECT_EQ(normalizza("PERCHÉ  Così"), "perché così");
}

// A misspelt title is found as the menu writes it and by its correct
// spelling; a slip of either suggests the title as the menu writes it.
TEST(Titoli, AMisspeltTitleIsFoundByItsCorrectSpelling) {
  const Elenco categorie(catalogo::kCategorie);
  for (const char* scritto :
       {"macchina OPERATRICI", "Macchine operatrici", " macchine  Operatrici"})
    EXPECT_EQ(categorie.cerca(scritto), 1u) << scritto;
  EXPECT_EQ(categorie.cerca("macchine per la viticoltura"), 2u);
  EXPECT_EQ(categorie.cerca("Macchine operatrice"), std::nullopt);
  EXPECT_EQ(categorie.forse("Macchine operatrice"), "Macchina operatrici");
  EXPECT_EQ(categorie.forse("Macchine per la viticolture"), "Macchine per la viticultura");

  const Elenco cimatrici(catalogo::kSottotipiCimatrici);
  EXPECT_EQ(cimatrici.cerca("bilaterale senza reg. elettroniche"), 1u);
  EXPECT_EQ(cimatrici.cerca("Bilaterale con reg. elettroniche"), 0u);
  // Only the misspelt word is written otherwise: a title stays its own.
  EXPECT_EQ(cimatrici.cerca("Bilaterale reg. elettroniche"), std::nullopt);
}

// A row priced with correct spellings is the row with the menus' titles.
TEST(Titoli, ARowWithCorrectSpellingsIsPricedAsWithTheMenusTitles) {
  const Riga menu{
      "Macchina operatrici", "Fienagione", "Falciatrici (dischie e tamburo)", "", "500", ""};
  Riga corretta = menu;
  corretta.categoria = "Macchine operatrici";
  corretta.sottotipo = "falciatrici (dischi e tamburo)";
  const Risultato atteso = prezzaRiga(menu);
  ASSERT_EQ(atteso.esito, kEsitoOk);
  const Risultato r = prezzaRiga(corretta);
  EXPECT_EQ(r.esito, atteso.esito);
  EXPECT_EQ(r.riferimento, atteso.riferimento);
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
