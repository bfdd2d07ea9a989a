// Files a spreadsheet, a script or a mistake may hand over: each is read to
// the end or refused with its line, and never gives a wrong price.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "aiuto.h"

namespace sp::lotto {
namespace {

constexpr const char* kIntestazione = "categoria;tipo;sottotipo;opzioni;valore;secondo valore\n";
constexpr const char* kTrattore =
    "Macchine agricole semoventi;Trattori;Trattori convenzionali;Standard + Con cabina;100;\n";
// What that tractor costs, as the window shows it (100 CV, standard, cab).
constexpr const char* kPrezzoTrattore = ";58465;46772;ok";

struct Ostile {
  const char* nome;
  std::string ingresso;
  int codice;
  std::function<void(const prova::Corsa&)> verifica;
};

std::string conPrezzo(std::string riga) {
  riga.pop_back();
  return riga + kPrezzoTrattore + "\n";
}

void PrintTo(const Ostile& o, std::ostream* os) {
  *os << o.nome;
}

class FileOstili : public ::testing::TestWithParam<Ostile> {};

TEST_P(FileOstili, ReadToTheEndOrRefusedWithTheLine) {
  const prova::Corsa c = prova::prezza(GetParam().ingresso);
  EXPECT_EQ(c.bilancio.codice, GetParam().codice) << c.bilancio.errore;
  GetParam().verifica(c);
}

// Plain lines skip the parser: the rows, their lines and the error are
// those the parser alone gives.
TEST_P(FileOstili, PlainLinesAreSplitAsTheParserSplitsThem) {
  const std::string& testo = GetParam().ingresso;
  if (testo.empty()) return;
  struct Lettura {
    std::vector<std::vector<std::string>> righe;
    std::vector<std::size_t> linee;
    std::string errore;
  };
  const auto leggi = [&testo](bool soloParser) {
    std::FILE* f = fmemopen(const_cast<char*>(testo.data()), testo.size(), "rb");
    Lettura l;
    {
      LettoreCsv lettore(f, soloParser);
      std::vector<std::string> campi;
      while (lettore.prossima(campi)) {
        l.righe.push_back(campi);
        l.linee.push_back(lettore.riga());
      }
      l.errore = lettore.errore();
    }
    std::fclose(f);
    return l;
  };
  const Lettura veloce = leggi(false);
  const Lettura parser = leggi(true);
  EXPECT_EQ(veloce.righe, parser.righe);
  EXPECT_EQ(veloce.linee, parser.linee);
  EXPECT_EQ(veloce.errore, parser.errore);
}

// The output, read again, tells the separator it was written with and holds
// the header read plus the three columns of the result, and a row for each
// row priced, whichever separator it is written with.
TEST_P(FileOstili, TheOutputReadsBackAsItWasWritten) {
  if (GetParam().ingresso.empty()) return;
  const prova::Letto ingresso = prova::letto(GetParam().ingresso);
  for (const std::optional<char> separatore :
       {std::optional<char>{}, std::optional<char>{','}, std::optional<char>{'\t'}}) {
    const prova::Corsa c = prova::prezza(GetParam().ingresso, separatore);
    if (c.uscita.empty()) continue;
    const prova::Letto uscita = prova::letto(c.uscita);
    EXPECT_EQ(uscita.errore, "");
    EXPECT_EQ(uscita.separatore, separatore.value_or(ingresso.separatore));
    ASSERT_EQ(uscita.righe.size(), c.bilancio.righe + 1) << c.uscita;
    std::vector<std::string> intestazione = ingresso.righe.at(0);
    for (const char* nome : {"prezzo di listino", "prezzo di riferimento", "esito"})
      intestazione.push_back(nome);
    EXPECT_EQ(uscita.righe[0], intestazione);
  }
}

const std::string kRigaMegabyte(1 << 20, 'x');

INSTANTIATE_TEST_SUITE_P(
    Tabella, FileOstili,
    ::testing::Values(
        Ostile{"vuoto", "", 1,
               [](const prova::Corsa& c) {
                 EXPECT_EQ(c.bilancio.errore, "Il file è vuoto: manca la riga d'intestazione");
                 EXPECT_EQ(c.uscita, "");
               }},
        Ostile{"solo_intestazione", kIntestazione, 0,
               [](const prova::Corsa& c) {
                 EXPECT_EQ(c.uscita,
                           "categoria;tipo;sottotipo;opzioni;valore;secondo valore;"
                           "prezzo di listino;prezzo di riferimento;esito\n");
                 EXPECT_EQ(c.bilancio.righe, 0u);
               }},
        Ostile{"senza_categoria", std::string("tipo;valore\nTrattori;100\n"), 1,
               [](const prova::Corsa& c) {
                 EXPECT_EQ(c.bilancio.errore, "Colonna \"categoria\" mancante");
                 EXPECT_EQ(c.uscita, "");
               }},
        // The mark is not part of the first column's name; both come back.
        Ostile{"bom_e_crlf",
               "\xEF\xBB\xBF" + std::string("Categoria;Tipo;Sottotipo;Opzioni;Valore\r\n") +
                   "Macchine agricole semoventi;Trattori;Trattori convenzionali;Standard + Con "
                   "cabina;100\r\n",
               0,
               [](const prova::Corsa& c) {
                 EXPECT_EQ(c.uscita,
                           "\xEF\xBB\xBF"
                           "Categoria;Tipo;Sottotipo;Opzioni;Valore;prezzo di listino;prezzo di "
                           "riferimento;esito\r\n"
                           "Macchine agricole semoventi;Trattori;Trattori convenzionali;Standard "
                           "+ Con cabina;100;58465;46772;ok\r\n");
               }},
        Ostile{"byte_nullo", kIntestazione + std::string("Macchine\0agricole;Trattori;;;1;\n", 32),
               0,
               [](const prova::Corsa& c) {
                 const auto r = prova::righe(c.uscita);
                 ASSERT_EQ(r.size(), 2u);
                 EXPECT_EQ(r[1][0], std::string("Macchine\0agricole", 17));
                 EXPECT_EQ(r[1][8],
                           "Categoria sconosciuta: \"Macchine\xEF\xBF\xBD"
                           "agricole\"");
               }},
        Ostile{"campo_di_un_megabyte",
               "nota;" + std::string(kIntestazione) + kRigaMegabyte + ";" + kTrattore, 0,
               [](const prova::Corsa& c) {
                 const auto r = prova::righe(c.uscita);
                 ASSERT_EQ(r.size(), 2u);
                 EXPECT_EQ(r[1][0], kRigaMegabyte);
                 EXPECT_EQ(r[1][9], "ok");
               }},
        // The rows before the broken one are written; the line is said.
        Ostile{"virgolette_non_chiuse",
               kIntestazione + std::string(kTrattore) + "\"Macchine forestali;x\n;;\n", 1,
               [](const prova::Corsa& c) {
                 EXPECT_EQ(c.bilancio.errore,
                           "Virgolette non chiuse: il campo aperto alla riga 3 non termina "
                           "prima della fine del file");
                 EXPECT_EQ(c.bilancio.righe, 1u);
               }},
        Ostile{"virgolette_fuori_posto",
               kIntestazione + std::string("\"a\n\nb\";x;;;;\n") + "Macchine 5\" x;x\n", 1,
               [](const prova::Corsa& c) {
                 EXPECT_EQ(c.bilancio.errore.substr(0, 36), "Virgolette fuori posto alla riga 5: ");
               }},
        // A comma-separated row in a semicolon file is one field: no machine.
        Ostile{"separatori_misti",
               kIntestazione + std::string("Macchine forestali,Motoseghe professionali,,,5,\n"), 0,
               [](const prova::Corsa& c) {
                 const auto r = prova::righe(c.uscita);
                 ASSERT_EQ(r.size(), 2u);
                 EXPECT_EQ(r[1][8].substr(0, 23), "Categoria sconosciuta: ");
               }},
        // Too many fields (an unquoted decimal comma, say) cannot be placed;
        // too few are empty cells at the end.
        Ostile{"campi_in_piu_e_in_meno",
               "categoria,tipo,sottotipo,opzioni,valore\n" +
                   std::string("Macchine forestali,Motoseghe professionali,,,6,4\n") +
                   "Macchine forestali,Motoseghe professionali\n",
               0,
               [](const prova::Corsa& c) {
                 EXPECT_EQ(c.uscita,
                           "categoria,tipo,sottotipo,opzioni,valore,prezzo di listino,prezzo di "
                           "riferimento,esito\n"
                           "Macchine forestali,Motoseghe professionali,,,6,4,,,"
                           "\"La riga ha 6 campi, l'intestazione 5\"\n"
                           "Macchine forestali,Motoseghe professionali,,,,,,"
                           "\"Valore mancante nella colonna \"\"valore\"\"\"\n");
               }},
        Ostile{"titoli_in_altre_maiuscole_e_spazi",
               kIntestazione + std::string("  MACCHINE   agricole\tsemoventi ;trattori;TRATTORI "
                                           "convenzionali;standard+con  cabina;100;\n"),
               0,
               [](const prova::Corsa& c) {
                 EXPECT_NE(c.uscita.find(";58465;46772;ok\n"), std::string::npos) << c.uscita;
               }},
        // A lone CR ends a row too: here two rows on one line, the second
        // going on to the next line inside quotes.
        Ostile{"righe_finite_da_cr",
               kIntestazione + std::string("Macchine forestali;Pinze per tronchi;;;500;\r") +
                   "Macchine forestali;Motoseghe professionali;;\"\n\";5;\n",
               0,
               [](const prova::Corsa& c) {
                 const auto r = prova::righe(c.uscita);
                 ASSERT_EQ(r.size(), 3u);
                 EXPECT_EQ(r[1][1], "Pinze per tronchi");
                 EXPECT_EQ(r[2][0], "Macchine forestali");
                 EXPECT_EQ(r[2][1], "Motoseghe professionali");
                 EXPECT_EQ(r[2][3], "\n");
                 EXPECT_EQ(r[2][4], "5");
               }},
        // A file whose lines end in a lone CR: the header row alone tells
        // the separator, here a tab, however many ';' the rows after it hold.
        Ostile{"intestazione_finita_da_cr",
               "nota\tcategoria\ttipo\tsottotipo\topzioni\tvalore\r" +
                   std::string("a;b;c;d;e;f;g;h;i;j;k;l\tMacchine agricole semoventi\tTrattori\t"
                               "Trattori convenzionali\tStandard + Con cabina\t100\r"),
               0,
               [](const prova::Corsa& c) {
                 const auto r = prova::righe(c.uscita);
                 ASSERT_EQ(r.size(), 2u);
                 EXPECT_EQ(r[1][0], "a;b;c;d;e;f;g;h;i;j;k;l");
                 EXPECT_EQ(r[1][8], "ok");
               }},
        // A header name holding more commas than the header has separators
        // comes back quoted, so that the output is read with its ';'.
        Ostile{"intestazione_con_virgole_tra_virgolette",
               "\"a,b,c,d,e,f,g,h,i,j,k\";" + std::string(kIntestazione) + "x;" + kTrattore, 0,
               [](const prova::Corsa& c) {
                 EXPECT_TRUE(c.uscita.starts_with("\"a,b,c,d,e,f,g,h,i,j,k\";categoria;"))
                     << c.uscita;
                 EXPECT_EQ(c.uscita.substr(c.uscita.find('\n') + 1),
                           conPrezzo("x;" + std::string(kTrattore)));
               }},
        // Blank lines are no rows; a quoted field may hold the separator,
        // quotes and line breaks, and comes back the same.
        Ostile{"righe_vuote_e_virgolette",
               "nota;" + std::string(kIntestazione) + "\n\"a;\"\"b\"\"\nc\";" + kTrattore + "\n", 0,
               [](const prova::Corsa& c) {
                 EXPECT_EQ(c.uscita.substr(c.uscita.find('\n') + 1),
                           conPrezzo("\"a;\"\"b\"\"\nc\";" + std::string(kTrattore)));
               }}));

}  // namespace
}  // namespace sp::lotto
