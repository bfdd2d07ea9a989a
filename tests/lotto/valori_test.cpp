// The values of a row read as the window reads them, against the captions its
// machine shows after its options, and an empty cell for a value the machine
// reads named as missing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "lotto/riga.h"

namespace sp::lotto {
namespace {

constexpr const char* kSemoventi = "Macchine agricole semoventi";
constexpr const char* kForestali = "Macchine forestali";

std::string illeggibile(const std::string& citato) {
  return "Valore non leggibile: «" + citato + "». Scrivi solo il numero, per esempio 1.200 o 96,5";
}

struct Caso {
  const char* nome;
  Riga riga;
  std::string esito;

  friend void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }
};

class Valori : public ::testing::TestWithParam<Caso> {};

TEST_P(Valori, AreReadAsTheWindowReadsThem) {
  const Caso& c = GetParam();
  const Risultato r = prezzaRiga(c.riga);
  EXPECT_EQ(r.esito, c.esito);
  EXPECT_EQ(r.conPrezzo, c.esito == kEsitoOk);
}

const Riga kTrattore{kSemoventi, "Trattori", "Trattori convenzionali", "Standard + Con cabina",
                     "",         ""};
const Riga kVendemmiatrice{kSemoventi, "Vendemmiatrici", "Vendemmiatrici", "", "", ""};
const Riga kCippatrice{kForestali, "Cippatrici motore indipendente", "", "", "", ""};

Riga con(Riga riga, std::string_view valore, std::string_view secondo = {},
         std::string_view opzioni = {}) {
  riga.valore = valore;
  riga.secondoValore = secondo;
  if (!opzioni.empty()) riga.opzioni = opzioni;
  return riga;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Valori,
    ::testing::Values(
        Caso{"unit_of_the_caption", con(kTrattore, "100 cv"), "ok"},
        Caso{"kw_where_the_unit_is_cv", con(kTrattore, "96,5 kW"),
             "Il valore va scritto in CV: 96,5 kW sono circa 131,2 CV"},
        Caso{"another_unit", con(kTrattore, "100 kg"), illeggibile("100 kg")},
        Caso{"no_number", con(kTrattore, "€ 900"), illeggibile("€ 900")},
        // The caption after the options: "Trainata" makes it "Peso Kg".
        Caso{"caption_after_the_options", con(kVendemmiatrice, "1.000 kg", "", "Trainata"), "ok"},
        Caso{"caption_before_them", con(kVendemmiatrice, "1.000 kg", "", "Semovente"),
             illeggibile("1.000 kg")},
        Caso{"second_caption", con(kCippatrice, "1000 kg", "200 MM"), "ok"},
        Caso{"second_unreadable", con(kCippatrice, "1000", "200 cm"), illeggibile("200 cm")},
        // Missing where the machine reads the value; unreadable is said first.
        Caso{"empty_value", con(kTrattore, ""), "Valore mancante nella colonna \"valore\""},
        Caso{"blank_value", con(kTrattore, " \t"), "Valore mancante nella colonna \"valore\""},
        Caso{"empty_second_value", con(kCippatrice, "1000", ""),
             "Valore mancante nella colonna \"secondo valore\""},
        Caso{"first_missing_second_unreadable", con(kCippatrice, "", "x"), illeggibile("x")},
        Caso{"any_value_is_not_missing",
             con({"Macchine raccolta olive", "Bacchiatrici pneumatiche", "", "", "", ""}, ""),
             "ok"}),
    [](const auto& riga) { return std::string(riga.param.nome); });

}  // namespace
}  // namespace sp::lotto
