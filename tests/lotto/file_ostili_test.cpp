// Files a spreadsheet, a script or a mistake may hand over: each is read to
// the end or refused with its line, and never gives a wrong price.
#include <gtest/gtest.h>

#include <deque>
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
    std::vector<std::string> intestazione;
    for (const std::string& nome : ingresso.righe.at(0))
      intestazione.push_back(prova::comeScritto(nome, uscita.separatore));
    for (const char* nome : {"prezzo di listino", "prezzo di riferimento", "esito"})
      intestazione.push_back(nome);
    EXPECT_EQ(uscita.righe[0], intestazione);
  }
}

const std::string kRigaMegabyte(1 << 20, 'x');
const std::string kTroppo(kCampoMassimo + 1, 'x');

// The esito of a row too long, on its line.
std::string troppoLunga(int riga) {
  return "Riga troppo lunga alla riga " + std::to_string(riga) +
         ": un campo supera 1 MiB, la riga 16 MiB o 65.536 campi";
}

// A row too long on line 2, whatever makes it so: answered so, without its
// fields, and the tractor on line 3 priced after it.
Ostile troppoLungaEPoi(const char* nome, const std::string& riga, const std::string& fine = "\n") {
  std::string intestazione = kIntestazione;
  intestazione.pop_back();
  std::string trattore = kTrattore;
  trattore.pop_back();
  return {nome, intestazione + fine + riga + fine + trattore + fine, 0, [](const prova::Corsa& c) {
            const auto r = prova::righe(c.uscita);
            ASSERT_EQ(r.size(), 3u);
            std::vector<std::string> attesa(9, "");
            attesa[8] = troppoLunga(2);
            EXPECT_EQ(r[1], attesa);
            EXPECT_EQ(r[2][8], "ok");
            EXPECT_LT(c.uscita.size(), 1024u);
          }};
}

// For each line end: a stray quote on line 5 and a quote left open on line
// 4 are said on those lines, blank lines and a field over two lines counted.
std::vector<Ostile> perOgniFineRiga() {
  static std::deque<std::string> nomi;
  const auto nomina = [](std::string n) { return nomi.emplace_back(std::move(n)).c_str(); };
  std::vector<Ostile> casi;
  for (const std::string fine : {"\n", "\r", "\r\n"}) {
    const std::string nome = fine == "\n" ? "lf" : fine == "\r" ? "cr" : "crlf";
    const std::string testa =
        "categoria;tipo" + fine + "a;b" + fine + fine + "\"c" + fine + "d\";e" + fine;
    casi.push_back({nomina("virgolette_fuori_posto_" + nome), testa + "Macchine 5\" x;x" + fine, 1,
                    [](const prova::Corsa& c) {
                      EXPECT_EQ(c.bilancio.errore.substr(0, 36),
                                "Virgolette fuori posto alla riga 6: ");
                      EXPECT_EQ(c.bilancio.righe, 2u);
                    }});
    casi.push_back({nomina("virgolette_non_chiuse_" + nome),
                    testa + fine + "\"f;g" + fine + ";;" + fine, 1, [](const prova::Corsa& c) {
                      EXPECT_EQ(c.bilancio.errore,
                                "Virgolette non chiuse: il campo aperto alla riga 7 non termina "
                                "prima della fine del file");
                    }});
    casi.push_back(troppoLungaEPoi(nomina("campo_troppo_lungo_" + nome), kTroppo, fine));
  }
  return casi;
}

// An output that refuses bytes stops the run at the first refusal: the rows
// after it are not priced for nothing, and the failure is the output's.
TEST(UscitaRifiutata, StopsTheRunAtTheFirstFailedWrite) {
  std::string ingresso = kIntestazione;
  for (int i = 0; i < 100000; ++i)
    ingresso += kTrattore;
  std::FILE* f = fmemopen(ingresso.data(), ingresso.size(), "rb");
  std::size_t chiamate = 0;
  Bilancio b;
  {
    LettoreCsv lettore(f);
    b = prezzaFile(
        lettore,
        [&chiamate](std::string_view) {
          ++chiamate;
          return false;
        },
        std::nullopt);
  }
  std::fclose(f);
  EXPECT_EQ(b.codice, 1);
  EXPECT_TRUE(b.uscitaFallita);
  EXPECT_EQ(chiamate, 1u);
  EXPECT_LT(b.righe, 5000u);
}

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
               }},
        // Texts a spreadsheet would run pass through marked as texts; numbers
        // and the program's own messages stay as they are.
        Ostile{"formule",
               "=nota;@nome;" + std::string(kIntestazione) +
                   "\"=HYPERLINK(\"\"http://x\"\";\"\"clic\"\")\";+1+2;" + kTrattore +
                   "-2+3;@SUM(A1);=Trattori;x;;;-5;\n" + "-12,5;+7;" + kTrattore,
               0,
               [](const prova::Corsa& c) {
                 const auto r = prova::righe(c.uscita);
                 ASSERT_EQ(r.size(), 4u);
                 EXPECT_EQ(r[0][0], "'=nota");
                 EXPECT_EQ(r[0][1], "'@nome");
                 EXPECT_EQ(r[1][0], "'=HYPERLINK(\"http://x\";\"clic\")");
                 EXPECT_EQ(r[1][1], "'+1+2");
                 EXPECT_EQ(r[1][10], "ok");
                 EXPECT_EQ(r[2][0], "'-2+3");
                 EXPECT_EQ(r[2][1], "'@SUM(A1)");
                 EXPECT_EQ(r[2][2], "'=Trattori");
                 EXPECT_EQ(r[2][6], "-5");
                 EXPECT_TRUE(r[2][10].starts_with("Categoria sconosciuta: \"=Trattori\""))
                     << r[2][10];
                 EXPECT_EQ(r[3][0], "-12,5");
                 EXPECT_EQ(r[3][1], "+7");
               }},
        // An unknown title of any length is quoted to 60 characters.
        Ostile{
            "titolo_lunghissimo",
            kIntestazione + std::string(1000, 'x') + "\xC3\xA8" + std::string(100, 'y') +
                ";a;;;;\n",
            0,
            [](const prova::Corsa& c) {
              const auto r = prova::righe(c.uscita);
              ASSERT_EQ(r.size(), 2u);
              EXPECT_EQ(r[1][8], "Categoria sconosciuta: \"" + std::string(60, 'x') + "\u2026\"");
            }},
        troppoLungaEPoi("campo_troppo_lungo_tra_virgolette", "\"" + kTroppo + "\";x"),
        troppoLungaEPoi("campo_troppo_lungo_su_piu_righe",
                        "\"" + std::string(kCampoMassimo / 2, 'x') + "\n" +
                            std::string(kCampoMassimo / 2, 'x') + "\""),
        troppoLungaEPoi("riga_troppo_lunga",
                        [] {
                          std::string riga;
                          for (int i = 0; i < 17; ++i)
                            riga += kRigaMegabyte + ";";
                          return riga;
                        }()),
        troppoLungaEPoi("troppi_campi", std::string(kCampiMassimi + 1, ';')),
        Ostile{"intestazione_troppo_lunga", kTroppo + "\n" + kTrattore, 1,
               [](const prova::Corsa& c) {
                 EXPECT_EQ(c.bilancio.errore, troppoLunga(1) + ": è la riga d'intestazione");
                 EXPECT_EQ(c.uscita, "");
               }}));

INSTANTIATE_TEST_SUITE_P(FineRiga, FileOstili, ::testing::ValuesIn(perOgniFineRiga()));

}  // namespace
}  // namespace sp::lotto
