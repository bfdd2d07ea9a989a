// The line under the result line: the list price and the discount, only
// beside the reference price they give.
#include <gtest/gtest.h>

#include <string>

#include "finestra/riga_listino.h"
#include "finestra/riga_risultato.h"

namespace sp::finestra {
namespace {

std::string prezzo(std::string_view importo) {
  return std::string(kPrefissoPrezzo) + std::string(importo);
}

TEST(RigaListinoTest, SaysTheListPriceOnlyBesideItsReferencePrice) {
  const struct {
    std::string riga;
    double listino;
    std::string attesa;
  } casi[] = {
      {prezzo("67.961,552"), 84951.94, "Prezzo di listino € 84.951,94 − sconto 20 %"},
      {prezzo("800"), 1000, "Prezzo di listino € 1.000 − sconto 20 %"},
      {prezzo("0,8"), 1, "Prezzo di listino € 1 − sconto 20 %"},
      // The line shows no price.
      {std::string(kRigaIniziale), 84951.94, ""},
      {std::string(kRigaAzzerata), 84951.94, ""},
      {std::string(kRigaIniziale), 0, ""},
      {prezzo("0"), 0, ""},
      // The line shows another price than this list price gives.
      {prezzo("67.961,55"), 84951.94, ""},
      {prezzo("800"), 1000.01, ""},
      {"Prezzo di riferimento € 800", 1000, ""},
  };
  for (const auto& c : casi)
    EXPECT_EQ(rigaListino(c.riga, c.listino), c.attesa) << c.riga << " / " << c.listino;
}

}  // namespace
}  // namespace sp::finestra
