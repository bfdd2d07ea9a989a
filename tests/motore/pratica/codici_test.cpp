// Tax codes by their check character, on codes of the real form whose check
// characters were worked out by hand from the published tables.
#include "motore/pratica/codici.h"

#include <gtest/gtest.h>

namespace sp::pratica {
namespace {

struct Caso {
  const char* codice;
  const char* errore;  // nullptr: valid
};

// RSSMRA80A01H501U, by hand: the odd places R S R 8 A 1 5 1 count
// 8+12+8+19+1+0+13+0 = 61, the even places S M A 0 0 H 0 count
// 18+12+0+0+0+7+0 = 37; 98 mod 26 = 20, the letter U.
TEST(Codici, CodiceFiscale) {
  const Caso casi[] = {
      {"RSSMRA80A01H501U", nullptr},
      {"rssmra80a01h501u", nullptr},  // any case
      {" RSS MRA 80A01 H501U ", nullptr},
      {"VRDGPP85T10F205R", nullptr},
      {"BNCLCU72M41L219D", nullptr},  // a woman: day + 40
      // Omocodia: digits replaced by the letters that stand for them, the
      // check character computed on the letters.
      {"RSSMRA80A01H50MM", nullptr},
      {"RSSMRAURALMHR0MY", nullptr},
      {"RSSMRA80A01H501A",
       "Codice fiscale non valido: il carattere di controllo dovrebbe essere \"U\""},
      {"RSSMRA80A01H50MU",
       "Codice fiscale non valido: il carattere di controllo dovrebbe essere \"M\""},
      {"VRDGPP85T10F205X",
       "Codice fiscale non valido: il carattere di controllo dovrebbe essere \"R\""},
      {"RSSMRA80A01H501", "Codice fiscale non valido: ha 15 caratteri invece di 16"},
      {"RSSMRA80A01H501UU", "Codice fiscale non valido: ha 17 caratteri invece di 16"},
      {"RSSMRA80A01H5-1U",
       "Codice fiscale non valido: il carattere 14 (\"-\") non \u00e8 una lettera n\u00e9 una "
       "cifra"},
      {"RSSMRA80A01H50\u00c8U",
       "Codice fiscale non valido: il carattere 15 (\"\u00c8\") non \u00e8 una lettera n\u00e9 "
       "una cifra"},
      {"RSS1RA80A01H501U",
       "Codice fiscale non valido: il carattere 4 (\"1\") dovrebbe essere una lettera"},
      {"RSSMRA8AA01H501U",
       "Codice fiscale non valido: il carattere 8 (\"A\") dovrebbe essere una cifra"},
      {"RSSMRA80F01H501U",
       "Codice fiscale non valido: il carattere 9 (\"F\") dovrebbe essere la lettera di un mese: "
       "A, B, C, D, E, H, L, M, P, R, S o T"},
  };
  for (const Caso& c : casi) {
    const auto errore = erroreCodiceFiscale(c.codice);
    EXPECT_EQ(errore.value_or("valido"), c.errore ? c.errore : "valido") << c.codice;
  }
  EXPECT_EQ(normalizzato(" rssmra80a01h501u"), "RSSMRA80A01H501U");
}

// 01234567897, by hand: the odd places 0 2 4 6 8 count 20; the even places
// 1 3 5 7 9 doubled are 2, 6, 10, 14, 18, less 9 where past 9: 2+6+1+5+9 =
// 23; 43, and (10 − 3) mod 10 = 7.
TEST(Codici, PartitaIva) {
  const Caso casi[] = {
      {"01234567897", nullptr},
      {"12345678903", nullptr},
      {"IT 01234567897", nullptr},
      {"it01234567897", nullptr},
      {"01234567890", "Partita IVA non valida: la cifra di controllo dovrebbe essere \"7\""},
      {"12345678901", "Partita IVA non valida: la cifra di controllo dovrebbe essere \"3\""},
      {"0123456789", "Partita IVA non valida: ha 10 cifre invece di 11"},
      {"012345678970", "Partita IVA non valida: ha 12 cifre invece di 11"},
      {"0123456789A", "Partita IVA non valida: il carattere 11 (\"A\") non \u00e8 una cifra"},
      {"01234.67897", "Partita IVA non valida: il carattere 6 (\".\") non \u00e8 una cifra"},
  };
  for (const Caso& c : casi) {
    const auto errore = errorePartitaIva(c.codice);
    EXPECT_EQ(errore.value_or("valido"), c.errore ? c.errore : "valido") << c.codice;
  }
  EXPECT_EQ(normalizzato("IT 01234567897"), "01234567897");
}

// A tax code field takes either form, told by its length.
TEST(Codici, EitherForm) {
  EXPECT_FALSE(erroreCodice("RSSMRA80A01H501U"));
  EXPECT_FALSE(erroreCodice("01234567897"));
  EXPECT_EQ(erroreCodice("01234567890").value_or(""),
            "Partita IVA non valida: la cifra di controllo dovrebbe essere \"7\"");
  EXPECT_EQ(erroreCodice("RSSMRA80A01H501A").value_or(""),
            "Codice fiscale non valido: il carattere di controllo dovrebbe essere \"U\"");
  for (const char* altro : {"", "0123", "RSSMRA80A01", "RSSMRA80A01H501UX"})
    EXPECT_EQ(erroreCodice(altro).value_or(""),
              "Codice non valido: scrivi il codice fiscale di 16 caratteri o la partita IVA di 11 "
              "cifre")
        << altro;
}

}  // namespace
}  // namespace sp::pratica
