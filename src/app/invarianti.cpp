/*
 * Carries out one user action on the model and checks that the stored choices, the price and what
 * the window shows agree. eseguiEVerifica notes the alert count, performs the action, takes a
 * snapshot with mostrato and hands it to violazioni, which adds the check of the shown machine
 * after a calculation with a price. Every broken rule becomes one English sentence, and an empty
 * list means that all the rules checked held. comeComando writes the same action as a command
 * line, choosing its target by remainder as the execution does.
 */
#include "app/invarianti.h"

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <span>
#include <sstream>
#include <string_view>

#include "catalogue/catalogo.h"
#include "ui/number_formatter.h"
#include "ui/riga_risultato.h"

namespace sp {
namespace {

std::string numero(double v) {
  // 17 significant digits are enough to tell any two doubles apart, so 0.1 reads
  // 0.10000000000000001.
  std::ostringstream testo;
  testo << std::setprecision(17) << v;
  return testo.str();
}

std::string virgolette(std::string_view testo) {
  return "\"" + std::string(testo) + "\"";
}

std::string_view nomeGesto(Gesto gesto) {
  switch (gesto) {
    case Gesto::selezione:
      return "menu choice";
    case Gesto::opzione:
      return "option click";
    case Gesto::scrittura:
      return "typed text";
    case Gesto::calcolo:
      break;
  }
  return "calculation";
}

// Formats the price afresh, to compare with prezzostampa; style and locale must be those that the
// result line is meant to use.
std::string formattato(double prezzo) {
  ui::NumberFormatter formato;
  formato.setNumberStyle(ui::kNumberStyleDecimal);
  formato.setLocale("it_IT");
  return formato.stringForObjectValue(prezzo);
}

bool stesseVoci(const std::vector<std::string>& voci, catalogue::Titoli titoli) {
  // The lengths are compared first, so that the loop never reads past the shorter list.
  if (voci.size() != titoli.size()) return false;
  for (std::size_t i = 0; i < voci.size(); ++i)
    if (voci[i] != titoli[i]) return false;
  return true;
}

MenuMostrato menuDi(const ui::model::ModelPopUp& menu) {
  return {menu.items(), menu.indexOfSelectedItem()};
}

// After a calculation that gave a price: the menus show the machine that the
// stored indices name, so the user sees what was priced.
void macchinaMostrata(const StatoScelte& s, const Mostrato& m, std::vector<std::string>& v) {
  // As an unsigned number a negative index becomes huge, so one comparison catches both ends of
  // the range. The return is needed because categoria indexes a table below.
  const auto categoria = static_cast<std::uint64_t>(s.scelta);
  if (categoria >= catalogue::kCategorie.size()) {
    v.push_back("priced with scelta " + std::to_string(s.scelta) + ", which names no category");
    return;
  }
  if (m.menu[0].indice != s.scelta)
    v.push_back("priced category " + std::to_string(s.scelta) + " while popscelta shows item " +
                std::to_string(m.menu[0].indice));
  if (!stesseVoci(m.menu[0].voci, catalogue::kCategorie))
    v.push_back("popscelta does not list the five categories");

  const catalogue::Titoli tipi = catalogue::kTipiPerCategoria[categoria];
  if (!stesseVoci(m.menu[1].voci, tipi))
    v.push_back("popprimascelta does not list the machine types of category " +
                std::to_string(s.scelta));
  // No return here, unlike the category: primascelta is only compared and indexes nothing, so the
  // remaining checks can still report.
  if (static_cast<std::uint64_t>(s.primascelta) >= tipi.size())
    v.push_back("priced with primascelta " + std::to_string(s.primascelta) +
                ", which names no machine type of category " + std::to_string(s.scelta));
  if (m.menu[1].indice != s.primascelta)
    v.push_back("priced machine type " + std::to_string(s.primascelta) +
                " while popprimascelta shows item " + std::to_string(m.menu[1].indice));

  const MenuMostrato& sottotipi = m.menu[2];
  // From category 3 on there are no sub-types: the third menu must be empty with index -1, and
  // secondascelta is not examined.
  if (s.scelta >= 3) {
    if (!sottotipi.voci.empty() || sottotipi.indice != -1)
      v.push_back("category " + std::to_string(s.scelta) +
                  " has no sub-types, yet popsecondascelta shows " +
                  std::to_string(sottotipi.voci.size()) + " items");
    return;
  }
  // The bound is the number of items the menu shows, so this check and the next rest on the window
  // and not on a catalogue table.
  if (static_cast<std::uint64_t>(s.secondascelta) >= sottotipi.voci.size())
    v.push_back("priced with secondascelta " + std::to_string(s.secondascelta) +
                " while popsecondascelta holds " + std::to_string(sottotipi.voci.size()) +
                " items");
  if (sottotipi.indice != s.secondascelta)
    v.push_back("priced sub-type " + std::to_string(s.secondascelta) +
                " while popsecondascelta shows item " + std::to_string(sottotipi.indice));
}

}  // namespace

Mostrato mostrato(const FinestraModello& f, std::size_t primoAlert) {
  Mostrato m{{menuDi(f.popscelta), menuDi(f.popprimascelta), menuDi(f.popsecondascelta)},
             f.prnquotaro.text(),
             {}};
  const auto& alert = f.alerts.mostrati;
  // An index equal to the size means no new alert and leaves the list empty. The alerts are
  // copied, so the snapshot does not change with the window.
  if (primoAlert < alert.size())
    m.alert.assign(alert.begin() + static_cast<std::ptrdiff_t>(primoAlert), alert.end());
  return m;
}

std::vector<std::string> violazioni(Gesto gesto, const StatoScelte& s, const Mostrato& m) {
  std::vector<std::string> v;

  // Finiteness comes first because NaN is not less than zero and would pass the second test.
  if (!std::isfinite(s.prezzo))
    v.push_back("prezzo is not finite: " + numero(s.prezzo));
  else if (s.prezzo < 0)
    v.push_back("prezzo is negative: " + numero(s.prezzo));
  // An alert means that no price was given, so the stored one must be zero.
  if (!m.alert.empty() && s.prezzo != 0)
    v.push_back("prezzo is " + numero(s.prezzo) + " although an alert was shown");

  // Choosing, clicking and typing must stay silent; a calculation may show one alert at most.
  if (gesto != Gesto::calcolo && !m.alert.empty())
    v.push_back("a " + std::string(nomeGesto(gesto)) +
                " showed an alert: " + virgolette(m.alert.front().informativeText));
  if (gesto == Gesto::calcolo && m.alert.size() > 1)
    v.push_back("one calculation showed " + std::to_string(m.alert.size()) + " alerts");
  for (const auto& alert : m.alert) {
    if (alert.messageText != "Attenzione")
      v.push_back("alert titled " + virgolette(alert.messageText) + " instead of \"Attenzione\"");
    if (alert.alertStyle != ui::kAlertStyleCritical)
      v.push_back("alert in style " + std::to_string(alert.alertStyle) + ", not critical");
  }

  // The result line: one of the two fixed zero lines, or the price line with
  // prezzostampa, which is prezzo formatted. A calculation always ends with
  // the price line.
  const std::string rigaPrezzo = std::string(ui::kPrefissoPrezzo) + s.prezzostampa;
  const bool rigaFissa = m.riga == ui::kRigaIniziale || m.riga == ui::kRigaAzzerata;
  // Between calculations the line may be one of the fixed ones. If it is neither of them, it must
  // match the stored price, as after a calculation.
  if (gesto == Gesto::calcolo || !rigaFissa) {
    if (m.riga != rigaPrezzo)
      v.push_back("the result line reads " + virgolette(m.riga) + " with prezzostampa " +
                  virgolette(s.prezzostampa));
    // A second link in the chain: the line must match prezzostampa, and prezzostampa must match
    // prezzo.
    if (const std::string atteso = formattato(s.prezzo); s.prezzostampa != atteso)
      v.push_back("prezzostampa " + virgolette(s.prezzostampa) + " is not prezzo " +
                  numero(s.prezzo) + " formatted, " + virgolette(atteso));
  }

  // With a price of zero no machine was priced, so there is none to compare with the menus.
  if (gesto == Gesto::calcolo && s.prezzo != 0 && std::isfinite(s.prezzo))
    macchinaMostrata(s, m, v);
  return v;
}

std::string comeComando(const Azione& a) {
  switch (a.tipo) {
    case Azione::Tipo::scegli:
      // The remainder makes any bersaglio name a menu: with three menus, 5 stands for the one at
      // index 2.
      return "scegli " + std::string(kNomiMenu[a.bersaglio % kNomiMenu.size()]) + " " +
             std::to_string(a.voce);
    case Azione::Tipo::premi:
      return "premi " + std::string(ui::kNomiOpzioni[a.bersaglio % ui::kNomiOpzioni.size()]);
    case Azione::Tipo::scrivi: {
      std::string testo =
          "scrivi " + std::string(kNomiCampi[a.bersaglio % kNomiCampi.size()]) + " ";
      // At most 60 bytes are written out; the full length is added at the end when the text was
      // cut.
      const std::string_view scritto = std::string_view(a.testo).substr(0, 60);
      for (const char c : scritto) {
        // As unsigned, so that a byte such as 0xe8 is written \xe8 and not sign-extended to more
        // digits. Four characters and the closing zero fill the buffer of five exactly.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
          testo += c;
        } else {
          char escape[5];
          std::snprintf(escape, sizeof escape, "\\x%02x", byte);
          testo += escape;
        }
      }
      if (a.testo.size() > scritto.size())
        testo += "... (" + std::to_string(a.testo.size()) + " bytes)";
      return testo;
    }
    case Azione::Tipo::calcola:
      break;
  }
  return "calcola";
}

std::vector<std::string> eseguiEVerifica(AppModello& app, const Azione& a) {
  FinestraModello& f = app.finestra;
  // Taken before the action, so that only the alerts it raises are held against it.
  const std::size_t primoAlert = f.alerts.mostrati.size();
  Gesto gesto = Gesto::calcolo;
  switch (a.tipo) {
    case Azione::Tipo::scegli: {
      // In the order of kNomiMenu, which comeComando relies on to name the menu really used.
      ui::model::ModelPopUp* const menu[] = {&f.popscelta, &f.popprimascelta, &f.popsecondascelta};
      // The result is ignored here and in the other cases: an action that the control refuses is
      // still followed by the checks.
      menu[a.bersaglio % std::size(menu)]->choose(a.voce);
      gesto = Gesto::selezione;
      break;
    }
    case Azione::Tipo::premi:
      f.opzioni()[a.bersaglio % ui::kNomiOpzioni.size()]->click();
      gesto = Gesto::opzione;
      break;
    case Azione::Tipo::scrivi:
      (a.bersaglio % 2 == 0 ? f.txtprima : f.txtseconda).type(a.testo);
      gesto = Gesto::scrittura;
      break;
    case Azione::Tipo::calcola:
      f.calcola.click();
      break;
  }
  return violazioni(gesto, app.stato, mostrato(f, primoAlert));
}

}  // namespace sp
