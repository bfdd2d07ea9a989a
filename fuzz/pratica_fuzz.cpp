// The grant dossier's readers on arbitrary bytes: the first line is a field's
// name, the rest its text, set on a quote's details and on a pratica. A
// refused text changes nothing; an accepted one sets the same details again
// from the texts kept; an accepted code is kept in a form that is accepted
// again, and its check character is the only one that passes; an accepted
// date is written and read back to itself; the quotes' raffronto chooses a
// quote with an amount, the lowest unless chosen otherwise.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "motore/pratica/codici.h"
#include "motore/pratica/raffronto.h"

namespace {

void verifica(bool vero, const char* cosa) {
  if (vero) return;
  std::fprintf(stderr, "broken: %s\n", cosa);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  using namespace sp::pratica;
  const std::string_view ingresso(reinterpret_cast<const char*>(dati), n);
  const auto a = ingresso.find('\n');
  const std::string_view nome = ingresso.substr(0, a);
  const std::string_view testo = a == std::string_view::npos ? "" : ingresso.substr(a + 1);

  DettagliPreventivo d;
  imposta(d, "piva", "01234567897");
  imposta(d, "iva", "22");
  const DettagliPreventivo prima = d;
  if (imposta(d, nome, testo)) {
    verifica(d == prima, "a refused text changed the details");
  } else {
    DettagliPreventivo riletti;
    verifica(!impostaTutti(riletti, d.testi), "the kept texts are refused");
    verifica(riletti == d, "the kept texts give other details");
  }
  Pratica p;
  p.richiedente = "Rossi";
  const Pratica praticaPrima = p;
  if (imposta(p, nome, testo)) verifica(p == praticaPrima, "a refused text changed the pratica");

  if (!erroreCodice(testo)) {
    const std::string c = normalizzato(testo);
    verifica(!erroreCodice(c), "a kept code is refused");
    std::string altro = c;
    const char ultimo = altro.back();
    altro.back() = static_cast<char>(ultimo == '0' || ultimo == 'A' ? ultimo + 1 : ultimo - 1);
    verifica(erroreCodice(altro).has_value(), "two check characters pass");
  }
  if (const DataLetta letta = leggiData(testo); letta.data) {
    verifica(letta.errore.empty(), "a date with a reason");
    verifica(leggiData(scriviData(*letta.data)).data == letta.data, "a date reads otherwise");
  } else {
    verifica(!letta.errore.empty(), "no date and no reason");
  }

  // The text's thirds as three amounts, the first chosen.
  sp::prezzi::Preventivi preventivi;
  for (std::size_t k = 0; k < preventivi.size(); ++k)
    preventivi[k].importo = std::string(testo.substr(testo.size() * k / 3, testo.size() / 3));
  Macchina m;
  m.dettagli[0] = d;
  const bool scelto = !scegli(m, preventivi, 0, nome);
  const Raffronto r = raffronta(preventivi, m, 1000, std::nullopt);
  if (r.scelto) {
    verifica(r.voci[*r.scelto].netto.has_value(), "a quote without an amount chosen");
    verifica(scelto ? *r.scelto == 0 : r.voci[*r.scelto].minimo, "not the quote chosen");
  }
  return 0;
}
