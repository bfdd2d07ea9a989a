/*
 * Runs one action on the window model and returns a sentence for each rule found broken, so an
 * empty list means that none was. eseguiEVerifica performs the gesture between two Foto and
 * collects what the user now sees in a Mostrato. violazioni judges that result by itself;
 * confronta judges the change, asking differenze which names differ and permesso whether the
 * gesture may write them. Names tie the two together: permesso matches them by equality, prefix or
 * suffix, so renaming something in differenze can change what is allowed.
 */
#include "verifica/invarianti.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iomanip>
#include <span>
#include <sstream>
#include <string_view>

#include "finestra/riga_risultato.h"
#include "motore/catalogo/catalogo.h"
#include "motore/prezzi/prezzo.h"

namespace sp {
namespace {

// Seventeen significant digits tell any two finite doubles apart, so a report does not show two
// different prices as the same number.
std::string numero(double v) {
  std::ostringstream testo;
  testo << std::setprecision(17) << v;
  return testo.str();
}

std::string virgolette(std::string_view testo) {
  std::string tra(1, '"');
  tra += testo;
  tra += '"';
  return tra;
}

// "a menu choice", "an option click", "typing", "a calculation".
std::string unGesto(Gesto gesto) {
  switch (gesto) {
    case Gesto::selezione:
      return "a menu choice";
    case Gesto::opzione:
      return "an option click";
    case Gesto::scrittura:
      return "typing";
    case Gesto::calcolo:
      break;
  }
  return "a calculation";
}

// Order counts as well as content, because the stored indices name items by position.
bool stesseVoci(std::span<const std::string> voci, catalogo::Titoli titoli) {
  if (voci.size() != titoli.size()) return false;
  for (std::size_t i = 0; i < voci.size(); ++i)
    if (voci[i] != titoli[i]) return false;
  return true;
}

MenuMostrato menuDi(const finestra::modello::ModelPopUp& menu) {
  return {menu.items(), menu.indexOfSelectedItem()};
}

// After a calculation that gave a price: the menus show the machine that the
// stored indices name, so the user sees what was priced.
void macchinaMostrata(const StatoScelte& s, const Mostrato& m, std::vector<std::string>& v) {
  // The cast turns a negative index into a huge one, -1 into 2^64 - 1, so one comparison rejects
  // both ends. Without the return below, a bad category would index kTipiPerCategoria out of
  // range.
  const auto categoria = static_cast<std::uint64_t>(s.scelta);
  if (categoria >= catalogo::kCategorie.size()) {
    v.push_back("priced with scelta " + std::to_string(s.scelta) + ", which names no category");
    return;
  }
  if (m.menu[0].indice != s.scelta)
    v.push_back("priced category " + std::to_string(s.scelta) + " while popscelta shows item " +
                std::to_string(m.menu[0].indice));
  if (!stesseVoci(m.menu[0].voci, catalogo::kCategorie))
    v.push_back("popscelta does not list the five categories");

  const catalogo::Titoli tipi = catalogo::kTipiPerCategoria[categoria];
  if (!stesseVoci(m.menu[1].voci, tipi))
    v.push_back("popprimascelta does not list the machine types of category " +
                std::to_string(s.scelta));
  if (static_cast<std::uint64_t>(s.primascelta) >= tipi.size())
    v.push_back("priced with primascelta " + std::to_string(s.primascelta) +
                ", which names no machine type of category " + std::to_string(s.scelta));
  if (m.menu[1].indice != s.primascelta)
    v.push_back("priced machine type " + std::to_string(s.primascelta) +
                " while popprimascelta shows item " + std::to_string(m.menu[1].indice));

  const MenuMostrato& sottotipi = m.menu[2];
  // From category 3 on there are no sub-types, so the third menu must be empty with index -1, and
  // secondascelta is not looked at.
  if (s.scelta >= 3) {
    if (!sottotipi.voci.empty() || sottotipi.indice != -1)
      v.push_back("category " + std::to_string(s.scelta) +
                  " has no sub-types, yet popsecondascelta shows " +
                  std::to_string(sottotipi.voci.size()) + " items");
    return;
  }
  // A machine type out of range was reported above; testing it again keeps it from indexing the
  // sub-type table.
  if (static_cast<std::uint64_t>(s.primascelta) < tipi.size() &&
      !stesseVoci(
          sottotipi.voci,
          catalogo::kSottotipiPerCategoria[categoria][static_cast<std::size_t>(s.primascelta)]))
    v.push_back("popsecondascelta does not list the sub-types of machine type " +
                std::to_string(s.primascelta) + " of category " + std::to_string(s.scelta));
  if (static_cast<std::uint64_t>(s.secondascelta) >= sottotipi.voci.size())
    v.push_back("priced with secondascelta " + std::to_string(s.secondascelta) +
                " while popsecondascelta holds " + std::to_string(sottotipi.voci.size()) +
                " items");
  if (sottotipi.indice != s.secondascelta)
    v.push_back("priced sub-type " + std::to_string(s.secondascelta) +
                " while popsecondascelta shows item " + std::to_string(sottotipi.indice));
}

}  // namespace

// primoAlert is the number of alerts before the action, so only those it caused are copied: with 3
// before and 4 now, just the fourth. After a gesture other than a calculation the menus stay at
// their defaults, so violazioni must be given the same gesture as this call.
Mostrato mostrato(const FinestraModello& f, std::size_t primoAlert, Gesto gesto) {
  Mostrato m;
  // Only a calculation's invariants read the menus' titles.
  if (gesto == Gesto::calcolo)
    m.menu = {menuDi(f.popscelta), menuDi(f.popprimascelta), menuDi(f.popsecondascelta)};
  m.riga = f.prnquotaro.text();
  const auto& alert = f.alerts.mostrati;
  if (primoAlert < alert.size())
    m.alert.assign(alert.begin() + static_cast<std::ptrdiff_t>(primoAlert), alert.end());
  return m;
}

// Looks only at the state after the action; what changed is left to confronta. The checks do not
// stop at the first broken rule, so one bad price can give several messages.
std::vector<std::string> violazioni(Gesto gesto, const StatoScelte& s, const Mostrato& m) {
  std::vector<std::string> v;

  if (!std::isfinite(s.prezzo))
    v.push_back("prezzo is not finite: " + numero(s.prezzo));
  else if (s.prezzo < 0)
    v.push_back("prezzo is negative: " + numero(s.prezzo));
  if (!m.alert.empty() && s.prezzo != 0)
    v.push_back("prezzo is " + numero(s.prezzo) + " although an alert was shown");

  if (gesto != Gesto::calcolo && !m.alert.empty())
    v.push_back(unGesto(gesto) +
                " showed an alert: " + virgolette(m.alert.front().informativeText));
  if (gesto == Gesto::calcolo && m.alert.size() > 1)
    v.push_back("one calculation showed " + std::to_string(m.alert.size()) + " alerts");
  for (const auto& alert : m.alert) {
    if (alert.messageText != "Attenzione")
      v.push_back("alert titled " + virgolette(alert.messageText) + " instead of \"Attenzione\"");
    if (alert.alertStyle != finestra::kAlertStyleCritical)
      v.push_back("alert in style " + std::to_string(alert.alertStyle) + ", not critical");
  }

  // The result line: one of the two fixed zero lines, or the price line with
  // prezzostampa, which is prezzo formatted. A calculation always ends with
  // the price line.
  const bool rigaFissa = m.riga == finestra::kRigaIniziale || m.riga == finestra::kRigaAzzerata;
  // After other gestures a zero line is accepted whatever prezzo holds, because they reset the
  // line without touching the price. Any other text must be the prefix followed by prezzostampa.
  if (gesto == Gesto::calcolo || !rigaFissa) {
    const std::string_view riga = m.riga;
    if (!riga.starts_with(finestra::kPrefissoPrezzo) ||
        riga.substr(finestra::kPrefissoPrezzo.size()) != s.prezzostampa)
      v.push_back("the result line reads " + virgolette(m.riga) + " with prezzostampa " +
                  virgolette(s.prezzostampa));
    if (const std::string atteso = prezzi::formatta(s.prezzo); s.prezzostampa != atteso)
      v.push_back("prezzostampa " + virgolette(s.prezzostampa) + " is not prezzo " +
                  numero(s.prezzo) + " formatted, " + virgolette(atteso));
  }

  // An alert has to leave the price at 0, so the menus are compared only when the calculation gave
  // a real amount.
  if (gesto == Gesto::calcolo && s.prezzo != 0 && std::isfinite(s.prezzo))
    macchinaMostrata(s, m, v);
  return v;
}

// Writes the action as a one-line command. The target is wrapped by modulo as in eseguiEVerifica,
// so the text names the control that is acted on.
std::string comeComando(const Azione& a) {
  switch (a.tipo) {
    case Azione::Tipo::scegli:
      return "scegli " + std::string(kNomiMenu[a.bersaglio % kNomiMenu.size()]) + " " +
             std::to_string(a.voce);
    case Azione::Tipo::premi:
      return "premi " +
             std::string(finestra::kNomiOpzioni[a.bersaglio % finestra::kNomiOpzioni.size()]);
    case Azione::Tipo::scrivi: {
      std::string testo =
          "scrivi " + std::string(kNomiCampi[a.bersaglio % kNomiCampi.size()]) + " ";
      // Long texts are cut at 60 bytes and the full length is added: 400 nines become 60 nines and
      // "... (400 bytes)".
      const std::string_view scritto = std::string_view(a.testo).substr(0, 60);
      for (const char c : scritto) {
        // A plain char may be negative and would then print more than two hex digits. With
        // unsigned char the escape is four characters plus the closing NUL, which fills the buffer
        // exactly: a newline becomes \x0a.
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

// Records what differenze needs to compare two moments. testi holds addresses of the window's own
// texts, not copies, so an older Foto does not keep the old text: use versioni to see a change,
// and read testi only from the latest Foto while the window still exists.
Foto fotografa(const AppModello& app) {
  Foto foto{.stato = app.stato};
  // One counter per group of arrays, advanced only by the roles stored there. The visiting order
  // sets the positions that confronta relies on: in testi and versioni, 0 and 1 are the captions,
  // 2 and 3 the fields, 4 the result line.
  std::size_t menu = 0, opzione = 0, testo = 0, nascondibile = 0;
  finestra::perOgniOutlet(
      [&](auto ruolo, std::string_view, const auto& controllo) {
        if constexpr (ruolo() == finestra::Ruolo::menu) {
          foto.menu[menu++] = controllo.versione();
        } else if constexpr (ruolo() == finestra::Ruolo::opzione) {
          foto.opzioneStato[opzione] = controllo.state();
          foto.opzioneAbilitata[opzione++] = controllo.enabled();
        } else if constexpr (ruolo() != finestra::Ruolo::cornice) {
          // The result line has no entry in nascosti, so there position 3 is still the second
          // field but position 4 does not exist.
          if constexpr (ruolo() != finestra::Ruolo::riga)
            foto.nascosti[nascondibile++] = controllo.hidden();
          foto.versioni[testo] = controllo.versione();
          foto.testi[testo++] = &controllo.text();
        }
      },
      app.finestra);
  return foto;
}

std::vector<std::string_view> differenze(const Foto& a, const Foto& b) {
  std::vector<std::string_view> diverse;
  diverse.reserve(8);  // an action changes a few things: one allocation, not several
  for (const auto& campo : kCampiInteri)
    if (a.stato.*campo.membro != b.stato.*campo.membro) diverse.push_back(campo.nome);
  for (const auto& opzione : kOpzioni)
    if (a.stato.*opzione.membro != b.stato.*opzione.membro) diverse.push_back(opzione.nome);
  // Two NaNs count as the same price, though NaN == NaN is false, while 0 and -0 count as
  // different because the next test compares their signs.
  const bool stessoPrezzo = a.stato.prezzo == b.stato.prezzo ||
                            (std::isnan(a.stato.prezzo) && std::isnan(b.stato.prezzo));
  if (!stessoPrezzo || std::signbit(a.stato.prezzo) != std::signbit(b.stato.prezzo))
    diverse.push_back("prezzo");
  if (a.stato.prezzostampa != b.stato.prezzostampa) diverse.push_back("prezzostampa");
  for (std::size_t i = 0; i < a.menu.size(); ++i)
    if (a.menu[i] != b.menu[i]) diverse.push_back(kNomiMenu[i]);
  // A nonzero state counts as on, so a change from one nonzero value to another is not reported.
  // An option whose state and enabling both change is named once.
  for (std::size_t i = 0; i < a.opzioneStato.size(); ++i)
    if ((a.opzioneStato[i] != 0) != (b.opzioneStato[i] != 0) ||
        a.opzioneAbilitata[i] != b.opzioneAbilitata[i])
      diverse.push_back(finestra::kNomiOpzioni[i]);
  static constexpr auto kNomiTesti =
      finestra::nomiOutlet<finestra::Ruolo::didascalia, finestra::Ruolo::campo,
                           finestra::Ruolo::riga>();
  // Static because the returned views point into these strings, which must outlive the call.
  static const auto kNomiNascosti = [] {
    std::array<std::string, Foto::kNascondibili> nomi;
    const auto nascondibili =
        finestra::nomiOutlet<finestra::Ruolo::didascalia, finestra::Ruolo::campo>();
    for (std::size_t i = 0; i < nomi.size(); ++i)
      nomi[i] = std::string(nascondibili[i]) + " shown or hidden";
    return nomi;
  }();
  for (std::size_t i = 0; i < a.versioni.size(); ++i)
    if (a.versioni[i] != b.versioni[i]) diverse.push_back(kNomiTesti[i]);
  for (std::size_t i = 0; i < a.nascosti.size(); ++i)
    if (a.nascosti[i] != b.nascosti[i]) diverse.push_back(kNomiNascosti[i]);
  return diverse;
}

namespace {

bool tra(std::string_view nome, std::initializer_list<std::string_view> nomi) {
  return std::find(nomi.begin(), nomi.end(), nome) != nomi.end();
}

bool eUnTag(std::string_view nome) {
  return nome.starts_with("tag");
}

bool eUnMenu(std::string_view nome) {
  return nome.starts_with("pop");
}

bool eUnOpzione(std::string_view nome) {
  return std::find(finestra::kNomiOpzioni.begin(), finestra::kNomiOpzioni.end(), nome) !=
             finestra::kNomiOpzioni.end() ||
         std::any_of(kOpzioni.begin(), kOpzioni.end(),
                     [nome](const auto& opzione) { return opzione.nome == nome; });
}

// What each handler may write: the calculation only the price, the result
// line and the emptied field; an option handler never the price, the fields,
// the menus or what is shown; a menu choice never the price or the tags;
// typing only its own field and the result line; a refused gesture nothing
// at all.
bool permesso(Gesto gesto, std::string_view campoScritto, std::string_view nome) {
  switch (gesto) {
    case Gesto::calcolo:
      return tra(nome, {"prezzo", "prezzostampa", "prnquotaro", "txtprima", "txtseconda"});
    case Gesto::opzione:
      return !tra(nome, {"prezzo", "prezzostampa", "txtprima", "txtseconda"}) && !eUnMenu(nome) &&
             !nome.ends_with(" shown or hidden");
    case Gesto::selezione:
      return !tra(nome, {"prezzo", "prezzostampa"}) && !eUnTag(nome);
    case Gesto::scrittura:
      break;
  }
  // Typing into txtprima that also changed txtseconda fails here, and so does typing that changed
  // prezzo.
  return nome == campoScritto || nome == "prnquotaro";
}

// The alerts of the read step, which no rule shows.
bool nonLetto(std::string_view informativo) {
  return informativo.starts_with("Valore non leggibile: ") ||
         informativo.starts_with("Il valore va scritto in CV: ");
}

void confronta(Gesto gesto, bool accettato, std::string_view campoScritto, const Foto& prima,
               const Foto& dopo, bool conAlert, std::vector<std::string>& v) {
  for (const std::string_view nome : differenze(prima, dopo)) {
    if (!accettato)
      v.push_back(unGesto(gesto) + ", refused, changed " + std::string(nome));
    else if (!permesso(gesto, campoScritto, nome))
      v.push_back(unGesto(gesto) + " changed " + std::string(nome));
    else if (gesto == Gesto::calcolo && eUnOpzione(nome))
      v.push_back("a calculation changed " + std::string(nome));
  }
  if (gesto == Gesto::calcolo) {
    // A calculation empties at most one field, and only when it shows an alert.
    int svuotati = 0;
    // Positions 2 and 3 are txtprima and txtseconda. A new version means that the calculation
    // wrote the field, which it may do only to empty it and only together with an alert.
    for (std::size_t i = 2; i < 4; ++i) {
      if (prima.versioni[i] == dopo.versioni[i]) continue;
      ++svuotati;
      if (!dopo.testi[i]->empty() || !conAlert)
        v.push_back("a calculation wrote " + virgolette(*dopo.testi[i]) + " into " +
                    std::string(kNomiCampi[i - 2]));
    }
    if (svuotati > 1) v.push_back("a calculation emptied both fields");
  }
  // The second field is never read with a text the user cannot see.
  if (dopo.nascosti[3] && !dopo.testi[3]->empty())
    v.push_back("txtseconda is hidden but holds " + virgolette(*dopo.testi[3]));
  // A price shown belongs to the machine, options and values it was computed
  // for; an edited value resets the line as a selection does.
  if ((gesto == Gesto::selezione || gesto == Gesto::opzione) && accettato &&
      *dopo.testi[4] != finestra::kRigaAzzerata && *dopo.testi[4] != finestra::kRigaIniziale)
    v.push_back(unGesto(gesto) + " left the result line " + virgolette(*dopo.testi[4]));
  // Typing is held to the zeroed line alone, while a menu choice or an option click may also leave
  // the starting line.
  if (gesto == Gesto::scrittura && accettato && *dopo.testi[4] != finestra::kRigaAzzerata)
    v.push_back(unGesto(gesto) + " left the result line " + virgolette(*dopo.testi[4]));
  // An accepted choice in any of the three menus starts the options over, with the flags cleared
  // and the controls off.
  if (gesto == Gesto::selezione && accettato) {
    for (const auto& opzione : kOpzioni)
      if (dopo.stato.*opzione.membro)
        v.push_back("after a menu choice the flag " + std::string(opzione.nome) + " is still set");
    for (std::size_t i = 0; i < dopo.opzioneStato.size(); ++i)
      if (dopo.opzioneStato[i] != 0)
        v.push_back("after a menu choice " + std::string(finestra::kNomiOpzioni[i]) +
                    " is still on");
  }
}

}  // namespace

// For a single action: it takes the starting Foto itself and drops the later one.
std::vector<std::string> eseguiEVerifica(AppModello& app, const Azione& a) {
  Foto foto = fotografa(app);
  return eseguiEVerifica(app, a, foto);
}

// foto must show app as it is now, and on return it shows app after the action, so a run of
// actions can pass the same Foto along and take one snapshot per step. If something else changes
// app in between, those changes are blamed on the next action.
std::vector<std::string> eseguiEVerifica(AppModello& app, const Azione& a, Foto& foto) {
  FinestraModello& f = app.finestra;
  // Counted before the gesture, so that mostrato can tell this action's alerts from the earlier
  // ones in the same list.
  const std::size_t primoAlert = f.alerts.mostrati.size();
  const Foto prima = std::move(foto);
  Gesto gesto = Gesto::calcolo;
  bool accettato = true;
  std::string_view campoScritto;
  switch (a.tipo) {
    case Azione::Tipo::scegli: {
      finestra::modello::ModelPopUp* const menu[] = {&f.popscelta, &f.popprimascelta,
                                                     &f.popsecondascelta};
      // A refused gesture is not a violation in itself, but confronta then allows no change at
      // all.
      accettato = menu[a.bersaglio % std::size(menu)]->choose(a.voce);
      gesto = Gesto::selezione;
      break;
    }
    case Azione::Tipo::premi:
      accettato = f.opzioni()[a.bersaglio % finestra::kNomiOpzioni.size()]->click();
      gesto = Gesto::opzione;
      break;
    case Azione::Tipo::scrivi:
      campoScritto = kNomiCampi[a.bersaglio % 2];
      accettato = (a.bersaglio % 2 == 0 ? f.txtprima : f.txtseconda).type(a.testo);
      gesto = Gesto::scrittura;
      break;
    case Azione::Tipo::calcola:
      f.calcola.click();
      break;
  }
  const Mostrato dopo = mostrato(f, primoAlert, gesto);
  auto v = violazioni(gesto, app.stato, dopo);
  foto = fotografa(app);
  // Here a calculation with an alert may have emptied one field. The loop below is stricter: when
  // the text could not be read, both fields must stay as typed.
  confronta(gesto, accettato, campoScritto, prima, foto, !dopo.alert.empty(), v);
  // A text the read step refuses is said and left for the user to mend.
  if (gesto == Gesto::calcolo && !dopo.alert.empty() &&
      nonLetto(dopo.alert.front().informativeText))
    for (std::size_t i = 2; i < 4; ++i)
      if (prima.versioni[i] != foto.versioni[i])
        v.push_back("a calculation that could not read a text changed " +
                    std::string(kNomiCampi[i - 2]));
  return v;
}

}  // namespace sp
