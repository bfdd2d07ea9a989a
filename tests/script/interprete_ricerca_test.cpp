// `cerca` and `vai` against choosing by hand.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "motore/catalogo/foglie.h"
#include "script/interprete.h"

namespace sp {
namespace {

using Json = nlohmann::json;

std::string esegui(Interprete& i, const std::string& riga) {
  bool esci = false;
  return i.esegui(riga, esci);
}

// Every leaf in turn, each from the one before: going to it from its search
// leaves the same answer as the three menu choices.
TEST(InterpreteRicerca, GoingToEveryLeafIsChoosingItByHand) {
  Interprete cercando, aMano;
  for (const catalogo::Foglia& f : catalogo::kFoglie) {
    const Json trovate = Json::parse(esegui(cercando, "cerca " + catalogo::percorso(f)));
    ASSERT_TRUE(trovate["ok"]);
    std::size_t n = 0;
    while (n < trovate["risultati"].size() &&
           trovate["risultati"][n]["indici"] !=
               Json::array({f.scelta, f.primascelta, f.secondascelta}))
      ++n;
    ASSERT_LT(n, trovate["risultati"].size()) << catalogo::percorso(f);

    esegui(aMano, "scegli popscelta " + std::to_string(f.scelta));
    std::string atteso = esegui(aMano, "scegli popprimascelta " + std::to_string(f.primascelta));
    if (f.secondascelta >= 0)
      atteso = esegui(aMano, "scegli popsecondascelta " + std::to_string(f.secondascelta));
    EXPECT_EQ(esegui(cercando, "vai " + std::to_string(n)), atteso) << catalogo::percorso(f);
  }
}

TEST(InterpreteRicerca, AResultPathHoldsTheTitlesWithoutAnEmptySubType) {
  Interprete i;
  const Json j = Json::parse(esegui(i, "cerca pinze"));
  ASSERT_EQ(j["risultati"].size(), 1u);
  EXPECT_EQ(j["risultati"][0]["percorso"],
            Json::array({"Macchine forestali", "Pinze per tronchi"}));
  EXPECT_EQ(j["risultati"][0]["indici"], Json::array({3, 0, -1}));
}

TEST(InterpreteRicerca, VaiIsRefusedWithoutASearchOrPastItsEnd) {
  Interprete i;
  const std::string primo = i.avvio();
  for (const char* riga : {"vai 0", "cerca trattori", "vai 4", "vai 99999999999999999999", "vai -1",
                           "vai", "cerca zzz", "vai 0"}) {
    const Json j = Json::parse(esegui(i, riga));
    if (std::string(riga).starts_with("cerca")) continue;
    EXPECT_FALSE(j["ok"]) << riga;
  }
  EXPECT_EQ(i.avvio(), primo);  // nothing was chosen
}

// A menu chosen by hand empties the window's search field: its results are
// gone, and a refused choice changes nothing.
TEST(InterpreteRicerca, AMenuChosenByHandEndsTheSearch) {
  Interprete i;
  ASSERT_TRUE(Json::parse(esegui(i, "cerca trattori"))["ok"]);
  ASSERT_TRUE(Json::parse(esegui(i, "vai 1"))["ok"]);
  EXPECT_FALSE(Json::parse(esegui(i, "scegli popsecondascelta 99"))["ok"]);
  EXPECT_TRUE(Json::parse(esegui(i, "vai 0"))["ok"]);  // `vai` keeps its results
  ASSERT_TRUE(Json::parse(esegui(i, "scegli popsecondascelta 2"))["ok"]);
  const Json j = Json::parse(esegui(i, "vai 0"));
  EXPECT_FALSE(j["ok"]);
  EXPECT_EQ(j["error"], "no search before vai");
  ASSERT_TRUE(Json::parse(esegui(i, "cerca pinze"))["ok"]);
  EXPECT_TRUE(Json::parse(esegui(i, "vai 0"))["ok"]);
}

}  // namespace
}  // namespace sp
