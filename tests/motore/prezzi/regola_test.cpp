// The rule pieces: formulas keep their written order, checks are inclusive.
#include "motore/prezzi/regola.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <span>

namespace sp::prezzi {
namespace {

TEST(Formula, AddsTermsLeftToRightAsWritten) {
  constexpr Formula telescopico = X(200.25) + K(32500) + Y(6.1561);
  const Ingressi in{100, 5000};
  // Compared exactly, so the expected value must group its sums as the formula does: 20025 + 32500
  // + 30780.5 = 83305.5.
  EXPECT_EQ(telescopico.valuta(in), (200.25 * 100 + 32500) + 6.1561 * 5000);
  constexpr Formula cippatrice = Y(58.11) + X(18.3) + K(-3776.34);
  const Ingressi legno{1000, 200};
  // Here y comes first, so the sum follows the written order and not x before y.
  EXPECT_EQ(cippatrice.valuta(legno), (58.11 * 200 + 18.3 * 1000) + -3776.34);
  EXPECT_EQ(K(363.1).valuta({1e300, 0}), 363.1);
  // The order matters in double: (a + b) + c differs from a + (b + c) here.
  constexpr Formula ordine = X(1) + K(1e16) + K(-1e16);
  // Doubles near 1e16 are 2 apart, so 1 + 1e16 rounds back to 1e16 and the 1 is lost; grouped the
  // other way the result would be 1.
  EXPECT_EQ(ordine.valuta({1, 0}), 0.0);
}

TEST(Controllo, BothBoundsAreInclusiveAndNaNFails) {
  constexpr Controllo c = suX(19, 48, "msg");
  EXPECT_TRUE(c.passa({19, 0}));
  EXPECT_TRUE(c.passa({48, 0}));
  EXPECT_FALSE(c.passa({18.999999, 0}));
  EXPECT_FALSE(c.passa({48.000001, 0}));
  // NaN compares false with both bounds: a check that only looked for values outside them would
  // let it pass.
  EXPECT_FALSE(c.passa({std::numeric_limits<double>::quiet_NaN(), 0}));
  EXPECT_FALSE(c.passa({std::numeric_limits<double>::infinity(), 0}));
}

TEST(Regola, StopsAtTheFirstFailingCheckAndEmptiesTheFieldThatFailed) {
  constexpr Regola r = regola("prova", suY(1, 8, "ugelli"), suX(300, 3200, "dmcubi"),
                              X(7.4838) + K(15881) + Y(6040.11));
  static_assert(limitiOrdinati(r));
  // Both values are out of range here; the check on y is written first, so its message and field
  // win.
  EXPECT_EQ(valuta(r, {5000, 0}), Esito::rifiuto("ugelli", Campo::txtseconda));
  EXPECT_EQ(valuta(r, {200, 4}), Esito::rifiuto("dmcubi", Campo::txtprima));
  EXPECT_EQ(valuta(r, {1000, 4}), Esito::listino(7.4838 * 1000 + 15881 + 6040.11 * 4));
  // With no checks, even empty input gets the price.
  EXPECT_EQ(valuta(regola("prova", K(113240)), {}), Esito::listino(113240));
}

TEST(VoceDi, FindsOnlyIndicesInsideTheTable) {
  constexpr std::array<int, 3> tabella{10, 20, 30};
  const std::span<const int> voci(tabella);
  // ASSERT ends the test on null, before the next line dereferences it.
  ASSERT_NE(voceDi(voci, 0), nullptr);
  EXPECT_EQ(*voceDi(voci, 0), 10);
  ASSERT_NE(voceDi(voci, 2), nullptr);
  EXPECT_EQ(*voceDi(voci, 2), 30);
  // 3 equals the size, the first index past the end.
  EXPECT_EQ(voceDi(voci, 3), nullptr);
  EXPECT_EQ(voceDi(voci, -1), nullptr);
  EXPECT_EQ(voceDi(voci, 121), nullptr);
}

}  // namespace
}  // namespace sp::prezzi
