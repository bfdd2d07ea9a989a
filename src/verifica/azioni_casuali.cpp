/*
 * Turns a stream of choices into window actions, with typed numbers crowded round the bounds of
 * the price rules. prossima first learns from the alerts shown since its last call, then draws the
 * kind of action; typing goes through testo, which mostly calls valore. The number and order of
 * draws from Scelte decide the whole sequence, so adding or moving one changes what a given seed
 * or input replays.
 */
#include "verifica/azioni_casuali.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/lettura.h"
#include "motore/catalogo/foglie.h"
#include "motore/prezzi/selezione.h"

namespace sp {

// Each byte multiplies portata, the count of values reachable so far, by 256, and reading stops
// once it reaches n. With n = 100 one byte is enough: 250 gives 50. With n = 300 two are read: 1
// and 44 make 300, which gives 0. With n = 1 nothing is read. If the bytes run out midway, the
// ones already read still count.
std::uint64_t ScelteDaByte::sotto(std::uint64_t n) {
  std::uint64_t valore = 0;
  for (std::uint64_t portata = 1; portata < n && resto_ > 0; portata <<= 8) {
    valore = valore << 8 | *dati_++;
    --resto_;
    // At the eighth byte portata is 2^56 and the next shift would wrap it to 0, which stays below
    // n and would use up the rest of the input.
    if (portata > std::numeric_limits<std::uint64_t>::max() >> 8) break;
  }
  return valore % n;
}

const std::vector<double>& limitiDelleRegole() {
  static const std::vector<double> limiti = [] {
    // 0 too: what an empty field reads.
    std::vector<double> tutti{0};
    for (const catalogo::Foglia& f : catalogo::kFoglie) {
      StatoScelte stato;
      stato.scelta = f.scelta;
      stato.primascelta = f.primascelta;
      stato.secondascelta = f.secondascelta;
      const auto della = prezzi::limitiDi(prezzi::regolaDi(stato));
      tutti.insert(tutti.end(), della.begin(), della.end());
    }
    std::sort(tutti.begin(), tutti.end());
    // Bounds shared by several rules are kept once, so a draw by index does not favour them.
    // unique drops only equal neighbours, hence the sort first.
    tutti.erase(std::unique(tutti.begin(), tutti.end()), tutti.end());
    return tutti;
  }();
  return limiti;
}

namespace {

std::vector<std::string> testiCattivi() {
  using namespace std::string_literals;
  // The s suffix keeps the text after an embedded NUL, which a plain literal would lose. The
  // narrow no-break space is split from 50 because a hex escape would take in the digits after it.
  // 9007199254740993 is 2^53 + 1, which a double cannot hold.
  std::vector<std::string> testi{"",
                                 "   ",
                                 "\t",
                                 "nan",
                                 "NaN",
                                 "inf",
                                 "-inf",
                                 "infinity",
                                 "-0",
                                 "+",
                                 "-",
                                 ",",
                                 ".",
                                 "1e999",
                                 "1e-999",
                                 "5e3",
                                 "--5",
                                 "+-5",
                                 "0x1A",
                                 "1.500",
                                 "1.500,25",
                                 "1 000",
                                 "1'000",
                                 "6,4 kW",
                                 "12,5,3",
                                 "\xd9\xa3",                  // Arabic-Indic three
                                 "\xe0\xa5\xab",              // Devanagari five
                                 "\xef\xbc\x93",              // fullwidth three
                                 "\xd9\xa1\xd9\xac\xd9\xa5",  // Arabic-Indic 1,5
                                 "\xe2\x80\xaf"
                                 "50",  // narrow no-break space first
                                 "\xff\xfe",
                                 "5\xff",
                                 "\xc3",
                                 "\xed\xa0\x80",
                                 "12\0 34"s,
                                 "\0"s,
                                 "\xe2\x82\xac 100",
                                 "100 \xe2\x82\xac",
                                 " 100",
                                 "100\n",
                                 "9007199254740993",
                                 std::string(400, '9'),
                                 "-" + std::string(400, '9'),
                                 "0," + std::string(400, '0') + "1",
                                 "1," + std::string(1 << 16, '5')};
  return testi;
}

}  // namespace

// Filled during static initialization, so initializers in other source files must not count on it.
const std::vector<std::string> kTestiCattivi = testiCattivi();

std::vector<double> limitiDelMessaggio(std::string_view messaggio) {
  const auto tra = messaggio.find("tra ");
  if (tra == std::string_view::npos) return {};
  // For "tra 41 e 170 CV" resto is "41 e 170 CV", so the first read gets "41" and the second "170
  // CV".
  const std::string_view resto = messaggio.substr(tra + 4);
  const auto e = resto.find(" e ");
  if (e == std::string_view::npos) return {};
  // The first bound is the word before " e"; the second is followed by its unit.
  return {base::leggiNumero(resto.substr(0, resto.find(' '))),
          base::leggiNumero(resto.substr(e + 3))};
}

void GeneratoreAzioni::impara(const StatoScelte& stato,
                              std::span<const finestra::modello::AlertMostrato> alert) {
  if (alert.empty()) return;
  // The list stays empty when no alert names a range, so valore checks for that before it draws an
  // index.
  auto& limiti = limitiImparati_[{stato.scelta, stato.primascelta, stato.secondascelta}];
  for (const auto& mostrato : alert)
    for (const double limite : limitiDelMessaggio(mostrato.informativeText))
      if (std::find(limiti.begin(), limiti.end(), limite) == limiti.end()) limiti.push_back(limite);
}

std::string GeneratoreAzioni::valore(const StatoScelte& stato, Scelte& scelte) {
  const Selezione selezione{stato.scelta, stato.primascelta, stato.secondascelta};
  const auto trovati = limitiImparati_.find(selezione);
  const std::vector<double>* imparati =
      trovati != limitiImparati_.end() && !trovati->second.empty() ? &trovati->second : nullptr;
  const auto limite = [&] {
    if (imparati && scelte.percento(70)) return (*imparati)[scelte.sotto(imparati->size())];
    const std::vector<double>& limiti = limitiDelleRegole();
    return limiti[scelte.sotto(limiti.size())];
  };

  double v = limite();
  constexpr double inf = std::numeric_limits<double>::infinity();
  // Six draws in ten move the value: to the next double either way, by a half, by one, or halfway
  // to a second bound. The other four keep the bound itself, where inclusive and exclusive limits
  // differ.
  switch (scelte.sotto(10)) {
    case 0:
      v = std::nextafter(v, inf);
      break;
    case 1:
      v = std::nextafter(v, -inf);
      break;
    case 2:
      v += 0.5;
      break;
    case 3:
      v -= 0.5;
      break;
    case 4:
      v += scelte.percento(50) ? 1 : -1;
      break;
    case 5:
      v = (v + limite()) / 2;
      break;
    default:
      break;
  }

  char testo[64];
  // Mode 0 writes the shortest text that reads back as the same double, so a nextafter step above
  // 41 survives as 41.00000000000001. Mode 1 writes no decimals and mode 2 up to three, which
  // round that step back to 41.
  const auto modo = scelte.sotto(3);
  const auto [fine, errore] =
      modo == 0 ? std::to_chars(testo, testo + sizeof testo, v)
                : std::to_chars(testo, testo + sizeof testo, v, std::chars_format::fixed,
                                static_cast<int>(modo == 1 ? 0 : scelte.sotto(4)));
  // If the number does not fit in 64 characters, to_chars fails and 0 is typed instead.
  std::string scritto = errore == std::errc{} ? std::string(testo, fine) : std::string("0");
  if (scelte.percento(50)) std::replace(scritto.begin(), scritto.end(), '.', ',');
  if (scelte.percento(5)) scritto.insert(scritto.begin(), ' ');
  if (scelte.percento(10)) {
    static constexpr std::array<std::string_view, 6> unita{" kg", " CV", "kW",
                                                           " m",  " mm", " litri"};
    scritto += unita[scelte.sotto(unita.size())];
  }
  return scritto;
}

std::string GeneratoreAzioni::testo(const StatoScelte& stato, Scelte& scelte) {
  const auto fonte = scelte.sotto(100);
  if (fonte < 70) return valore(stato, scelte);
  if (fonte < 90) return kTestiCattivi[scelte.sotto(kTestiCattivi.size())];
  std::string byte(scelte.sotto(24), '\0');
  for (char& c : byte)
    c = static_cast<char>(scelte.sotto(256));
  return byte;
}

Azione GeneratoreAzioni::prossima(const AppModello& app, Scelte& scelte) {
  const auto& alert = app.finestra.alerts.mostrati;
  // New alerts are credited to the machine chosen at this moment, so prossima has to run after an
  // action and before another selection changes the machine.
  if (alertLetti_ < alert.size()) impara(app.stato, std::span(alert).subspan(alertLetti_));
  alertLetti_ = alert.size();
  const FinestraModello& f = app.finestra;
  const auto voce = [&scelte](const finestra::modello::ModelPopUp& menu) -> std::int64_t {
    const auto quante = static_cast<std::int64_t>(menu.items().size());
    // Now and then an item the menu does not hold: the window refuses it.
    if (quante == 0 || scelte.percento(3)) return scelte.percento(50) ? -1 : quante;
    return static_cast<std::int64_t>(scelte.sotto(static_cast<std::uint64_t>(quante)));
  };

  // Out of 100 draws, 6, 10 and 12 go to the three menus, 18 to an option, 26 to typing and 28 to
  // a calculation.
  const auto tipo = scelte.sotto(100);
  if (tipo < 6) return Azione::scegli(0, voce(f.popscelta));
  if (tipo < 16) return Azione::scegli(1, voce(f.popprimascelta));
  if (tipo < 28) return Azione::scegli(2, voce(f.popsecondascelta));
  if (tipo < 46) {
    // Mostly a control that is enabled; sometimes one that refuses the click.
    std::vector<std::size_t> abilitate;
    const auto opzioni = f.opzioni();
    for (std::size_t i = 0; i < opzioni.size(); ++i)
      if (opzioni[i]->enabled()) abilitate.push_back(i);
    if (abilitate.empty() || scelte.percento(10))
      return Azione::premi(scelte.sotto(opzioni.size()));
    return Azione::premi(abilitate[scelte.sotto(abilitate.size())]);
  }
  if (tipo < 72) {
    const std::size_t campo = !f.txtseconda.hidden() && scelte.percento(45) ? 1 : 0;
    return Azione::scrivi(campo, testo(app.stato, scelte));
  }
  return Azione::calcola();
}

}  // namespace sp
