// Dealers' quotes: how an amount reads, and what a quote says against the
// reference price.
#include "motore/prezzi/preventivi.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sp::prezzi {
namespace {

struct Lettura {
  const char* testo;
  double atteso;  // NaN: not an amount
};

TEST(Preventivi, AnAmountReadsTheItalianWay) {
  const double no = std::nan("");
  const Lettura casi[] = {
      {"48.500", 48500},
      {"48500", 48500},
      {"48500,50", 48500.5},
      {"\u20ac 48.500,50", 48500.5},
      {"48.500,50 \u20ac", 48500.5},
      {" 1.234.567,891 ", 1234567.891},
      {"48\u00a0500", 48500},  // a no-break space groups like a blank
      {"0,5", 0.5},
      {"0,001", 0.001},
      // Nothing costs nothing: a zero is a slip, however it is written.
      {"0", no},
      {"0,00", no},
      {"€ 0", no},
      {"000", no},
      // A "." groups thousands only: it is never a decimal point.
      {"48.50", no},
      {"48500.50", no},
      {"1.2345", no},
      {"1.234.", no},
      {".500", no},
      {"048.500", no},
      {"1.234,", no},
      {",5", no},
      {"12,3,4", no},
      {"-48.500", no},
      {"48.500 euro", no},
      {"1e5", no},
      {"\u20ac", no},
  };
  for (const Lettura& c : casi) {
    const auto letto = leggiImporto(c.testo);
    if (std::isnan(c.atteso)) {
      EXPECT_FALSE(letto) << c.testo;
      EXPECT_TRUE(importoNonValido(c.testo)) << c.testo;
    } else {
      ASSERT_TRUE(letto) << c.testo;
      EXPECT_EQ(*letto, c.atteso) << c.testo;
      EXPECT_FALSE(importoNonValido(c.testo)) << c.testo;
    }
  }
  // An empty slot is neither an amount nor a fault.
  for (const char* vuoto : {"", "   "}) {
    EXPECT_FALSE(leggiImporto(vuoto));
    EXPECT_FALSE(importoNonValido(vuoto));
  }
}

TEST(Preventivi, EachQuoteSaysItsDifferenceInEuroAndPerCent) {
  // 17.995,68 is the reference price of "Raccoglitrici semoventi da terra" at 30 CV.
  const Preventivi p{{{"Rossi", "10.000"}, {"Bianchi", "48.500,50"}, {"", "17.995,68"}}};
  const Confronti c = confronta(p, 17995.68);
  EXPECT_EQ(c[0].testo, "inferiore al prezzo di riferimento di \u20ac 7.995,68 (\u221244,4 %)");
  EXPECT_DOUBLE_EQ(*c[0].differenza, -7995.68);
  EXPECT_NEAR(*c[0].percento, -7995.68 / 17995.68 * 100, 1e-9);
  EXPECT_EQ(c[1].testo, "superiore al prezzo di riferimento di \u20ac 30.504,82 (+169,5 %)");
  EXPECT_EQ(c[2].testo, "uguale al prezzo di riferimento");
  EXPECT_EQ(*c[2].differenza, 0);
  EXPECT_EQ(*c[2].percento, 0);
  EXPECT_TRUE(c[0].minimo);
  EXPECT_FALSE(c[1].minimo);
  EXPECT_FALSE(c[2].minimo);
}

TEST(Preventivi, AFaultyOrEmptyQuoteIsLeftOutOfTheComparison) {
  const Preventivi p{{{"Rossi", "48.50"}, {"Verdi", ""}, {"Neri", "60.000"}}};
  const Confronti c = confronta(p, 50000);
  EXPECT_EQ(c[0].testo, kImportoNonValido);
  EXPECT_FALSE(c[0].importo);
  EXPECT_FALSE(c[0].minimo);  // 48,50 would be the lowest, were it an amount
  EXPECT_EQ(c[1].testo, "");
  EXPECT_FALSE(c[1].minimo);
  EXPECT_TRUE(c[2].minimo);
  EXPECT_EQ(c[2].testo, "superiore al prezzo di riferimento di \u20ac 10.000 (+20,0 %)");
}

TEST(Preventivi, WithoutAPriceQuotesAreReadButNotCompared) {
  const Preventivi p{{{"", "1.000"}, {"", "1.000"}, {"", "x"}}};
  const Confronti c = confronta(p, std::nullopt);
  for (std::size_t k : {0u, 1u}) {
    EXPECT_EQ(*c[k].importo, 1000);
    EXPECT_FALSE(c[k].differenza);
    EXPECT_FALSE(c[k].percento);
    EXPECT_EQ(c[k].testo, "");
    EXPECT_TRUE(c[k].minimo);  // a tie marks both
  }
  EXPECT_EQ(c[2].testo, kImportoNonValido);
}

TEST(Preventivi, ADifferenceBelowTheThousandthIsEqual) {
  // 0,1 + 0,2 is not 0,3 in binary: a quote of what the line shows is equal.
  const Confronti c = confronta(Preventivi{{{"", "0,3"}}}, 0.1 + 0.2);
  EXPECT_EQ(c[0].testo, "uguale al prezzo di riferimento");
  EXPECT_EQ(*c[0].differenza, 0);
}

TEST(Preventivi, PerCentsAndSpreadsheetNumbers) {
  EXPECT_EQ(percentuale(2.6), "+2,6");
  EXPECT_EQ(percentuale(-5.06), "\u22125,1");
  EXPECT_EQ(percentuale(0.04), "+0,0");
  EXPECT_EQ(percentuale(999.94), "+999,9");
  EXPECT_EQ(percentuale(999.96), "+1.000,0");
  EXPECT_EQ(percentuale(1234.56), "+1.234,6");
  EXPECT_EQ(percentuale(11604.8), "+11.604,8");
  EXPECT_EQ(percentuale(-123456.7), "−123.456,7");
  EXPECT_EQ(percentuale(1234567.8), "+1.234.567,8");
  EXPECT_EQ(numeroFoglio(67961.552), "67961,552");
  EXPECT_EQ(numeroFoglio(-12.5), "-12,5");
  EXPECT_EQ(numeroFoglio(1e20), "100000000000000000000");
  // An amount is rounded as the result line rounds it, without grouping: the
  // reference price of a 250 CV powershift tractor is 185643.5 × 0.8, which
  // the double holds as 148514.80000000002.
  EXPECT_EQ(importoFoglio(185643.5 * 0.8), "148514,8");
  EXPECT_EQ(importoFoglio(67961.5525), "67961,552");
  EXPECT_EQ(importoFoglio(-41485.2), "-41485,2");
}

}  // namespace
}  // namespace sp::prezzi
