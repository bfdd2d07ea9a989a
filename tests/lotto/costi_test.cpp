// The batch pricer's cost columns: asked by the header, computed per row
// against amounts worked out apart from the program, refused cells told.
#include <gtest/gtest.h>

#include <string>

#include "aiuto.h"

namespace sp::lotto {
namespace {

constexpr const char* kTrattore =
    "Macchine agricole semoventi;Trattori;Trattori convenzionali;CVT;182,5";
constexpr const char* kAratro =
    "Macchina operatrici;Lavorazione del Terreno;Aratri bassa tecnologia;;500";
constexpr const char* kMietitrebbia =
    "Macchine agricole semoventi;Mietitrebbiatrici;Mietitrebbiatrici;Fissa;300";

// A field with quotes, as the CSV writes it.
std::string tra(std::string campo) {
  for (std::size_t i = campo.find('"'); i != std::string::npos; i = campo.find('"', i + 2))
    campo.insert(i, 1, '"');
  return '"' + campo + '"';
}

std::string riga(const std::string& macchina, const std::string& costi) {
  return macchina + ";" + costi + "\n";
}

TEST(CostiLotto, TheHeaderAsksForTheColumns) {
  const std::string base = "categoria;tipo;sottotipo;opzioni;valore";
  EXPECT_EQ(
      prova::prezza(base + "\n" + kAratro + "\n").uscita,
      base + ";prezzo di listino;prezzo di riferimento;esito\n" + kAratro + ";3565;2852;ok\n");
  // The years alone: the hours are missing, and so is the value.
  EXPECT_EQ(prova::prezza(base + ";anni\n" + riga(kAratro, "10")).uscita,
            base + ";anni;prezzo di listino;prezzo di riferimento;esito;valore residuo\n" +
                kAratro + ";10;3565;2852;ok;\n");
}

TEST(CostiLotto, RemainingValueAndHourlyCost) {
  const std::string intestazione =
      "categoria;tipo;sottotipo;opzioni;valore;anni;ore annue;gasolio\n";
  const prova::Corsa c = prova::prezza(intestazione + riga(kTrattore, "15;400;1,2") +
                                       riga(kAratro, ";400;") + riga(kMietitrebbia, "12;300;1,3") +
                                       riga("Macchina operatrici;Semina;A righe;;", ";400;"));
  EXPECT_EQ(c.uscita,
            "categoria;tipo;sottotipo;opzioni;valore;anni;ore annue;gasolio;prezzo di listino;"
            "prezzo di riferimento;esito;valore residuo;costo orario\n" +
                // A conventional tractor has no published repair factors.
                riga(kTrattore, "15;400;1,2;146195,275;116956,22;ok;33279,703;") +
                // 12 years by default; a plough burns no fuel of its own.
                riga(kAratro, ";400;;3565;2852;ok;1123,304;4,304") +
                riga(kMietitrebbia, "12;300;1,3;255643;204514,4;ok;45869,901;187,005") +
                // No price, no costs.
                riga("Macchina operatrici;Semina;A righe;;",
                     ";400;;;;" + tra("Valore mancante nella colonna \"valore\"") + ";;"));
  // The repair factors typed where none is published give the hourly cost.
  const std::string conRf = "categoria;tipo;sottotipo;opzioni;valore;ore annue;gasolio;rf1;rf2\n";
  EXPECT_EQ(prova::prezza(conRf + riga(kTrattore, "400;1,2;0,007;2")).uscita,
            conRf.substr(0, conRf.size() - 1) +
                ";prezzo di listino;prezzo di riferimento;esito;valore residuo;costo orario\n" +
                riga(kTrattore, "400;1,2;0,007;2;146195,275;116956,22;ok;33279,703;73,706"));
}

TEST(CostiLotto, ARefusedCellIsToldAndLeavesTheCostsEmpty) {
  const std::string intestazione = "categoria;tipo;sottotipo;opzioni;valore;anni;ore annue\n";
  const struct {
    const char* celle;
    const char* esito;
  } casi[] = {
      {"0;400", "Colonna \"anni\": Gli anni di possesso devono essere più di 0"},
      {"10;-400", "Colonna \"ore annue\": Le ore di lavoro all'anno devono essere più di 0"},
      {"dieci;400",
       "Colonna \"anni\": Valore non leggibile: «dieci». Scrivi solo il numero, per "
       "esempio 1.200 o 96,5"},
  };
  for (const auto& k : casi)
    EXPECT_EQ(prova::prezza(intestazione + riga(kAratro, k.celle)).uscita,
              intestazione.substr(0, intestazione.size() - 1) +
                  ";prezzo di listino;prezzo di riferimento;esito;valore residuo\n" + kAratro +
                  ";" + k.celle + ";3565;2852;" + tra(k.esito) + ";\n")
        << k.celle;
}

}  // namespace
}  // namespace sp::lotto
