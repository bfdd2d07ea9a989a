// One field as every table of the program writes it for a spreadsheet: a
// formula marked as text, a number left a number, quotes where they must be.
#include "base/campo_csv.h"

#include <gtest/gtest.h>

#include <string>

namespace sp::base {
namespace {

struct Caso {
  const char* testo;
  char decimale;
  bool formula;
};

TEST(CampoCsv, AFormulaIsToldFromANumberInTheFilesOwnFormat) {
  for (const Caso& c : {
           Caso{"=HYPERLINK(\"http://x\";\"clic\")", ',', true},
           Caso{"+1+2", ',', true},
           Caso{"@SUM(A1)", ',', true},
           Caso{"-2+3", ',', true},
           Caso{"\tx", ',', true},
           Caso{"\rx", ',', true},
           Caso{"-", ',', true},
           Caso{"+", '.', true},
           Caso{"-1,5e3", ',', true},
           Caso{"--5", ',', true},
           Caso{"-5,", ',', true},
           Caso{"-1.2.3", '.', true},
           Caso{"-1,200", '.', true},   // no thousands' mark in a point file
           Caso{"-12.5", ',', true},    // a point is no decimal mark here
           Caso{"-1.20,5", ',', true},  // thousands' points between threes only
           Caso{"-1.200.000", ',', false},
           Caso{"-1200,", ',', true},
           Caso{"-8995,68", ',', false},
           Caso{"-1.200,5", ',', false},
           Caso{"+7", ',', false},
           Caso{"-12.5", '.', false},
           Caso{"-0", '.', false},
           Caso{"", ',', false},
           Caso{"3-2", ',', false},
           Caso{" =1", ',', false},
           Caso{"Categoria sconosciuta: \"=x\"", ',', false},
       }) {
    EXPECT_EQ(sembraFormula(c.testo, c.decimale), c.formula) << c.testo << " " << c.decimale;
  }
}

TEST(CampoCsv, QuotesAndTheMarkTogether) {
  struct Scritto {
    const char* testo;
    const char* csv;       // ';' separated
    const char* tabulato;  // the clipboard's rows, which cannot quote
  };
  const CampoCsv csv(';', ',');
  const CampoCsv tabulato('\t', ',', {}, true);
  for (const Scritto& c : {
           Scritto{"semplice", "semplice", "semplice"},
           Scritto{"a;b", "\"a;b\"", "a;b"},
           Scritto{"5\" pollici", "\"5\"\" pollici\"", "5\" pollici"},
           Scritto{"=a;\"b\"", "\"'=a;\"\"b\"\"\"", "'=a;\"b\""},
           Scritto{"\ta\nb", "\"'\ta\nb\"", "' a b"},
           Scritto{"-5", "-5", "-5"},
       }) {
    std::string riga = "x;";
    csv.aggiungi(riga, c.testo);
    EXPECT_EQ(riga, std::string("x;") + c.csv);
    std::string righe;
    tabulato.aggiungi(righe, c.testo);
    EXPECT_EQ(righe, c.tabulato);
  }
  // More characters that call for quotes: a header field read again tells
  // its own file's separator.
  std::string intestazione;
  CampoCsv(';', ',', ",\t").aggiungi(intestazione, "a,b");
  EXPECT_EQ(intestazione, "\"a,b\"");
}

}  // namespace
}  // namespace sp::base
