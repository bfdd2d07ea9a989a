#include "finestra/stime.h"

#include <utility>

#include "base/campo_csv.h"
#include "finestra/outlets.h"
#include "motore/catalogo/foglie.h"
#include "motore/prezzi/ammessi.h"

namespace sp {
namespace {

using prezzi::kNumeroPreventivi;

constexpr std::string_view kMarcaNonValido = "Importo non valido";

std::string unite(const std::vector<std::string>& voci, std::string_view tra) {
  std::string testo;
  for (const std::string& v : voci)
    testo += (testo.empty() ? "" : std::string(tra)) + v;
  return testo;
}

// Fields as text for one separator (base/campo_csv.h): a CSV field with the
// separator, a quote or a line end is quoted; a tab-separated field cannot
// quote, so its tabs and line ends become blanks. A text a spreadsheet would
// run as a formula gets a leading apostrophe in both.
class Righe {
 public:
  explicit Righe(char separatore)
      : separatore_(separatore), campo_(separatore, ',', {}, separatore == '\t') {}

  void campo(std::string_view testo) {
    if (!primo_) riga_ += separatore_;
    primo_ = false;
    campo_.aggiungi(riga_, testo);
  }
  void numero(std::optional<double> v) { campo(v ? prezzi::numeroFoglio(*v) : ""); }
  void importo(std::optional<double> v) { campo(v ? prezzi::importoFoglio(*v) : ""); }
  void fine(std::string& testo, std::string_view finRiga) {
    testo += riga_;
    testo += finRiga;
    riga_.clear();
    primo_ = true;
  }

 private:
  char separatore_;
  base::CampoCsv campo_;
  std::string riga_;
  bool primo_ = true;
};

constexpr std::size_t kValori = 2;

std::string tabella(const std::deque<Stima>& stime, char separatore, std::string_view finRiga) {
  std::string testo;
  Righe r(separatore);
  for (const char* titolo : {"Data", "Ora", "Macchina", "Opzioni"})
    r.campo(titolo);
  for (std::size_t v = 1; v <= kValori; ++v) {
    r.campo(std::string("Caratteristica ").append(std::to_string(v)));
    r.campo(std::string("Valore ").append(std::to_string(v)));
  }
  r.campo("Prezzo di listino");
  r.campo("Prezzo di riferimento");
  for (std::size_t k = 1; k <= kNumeroPreventivi; ++k) {
    const std::string n = std::string(" ").append(std::to_string(k));
    for (const std::string& titolo : {"Fornitore" + n, "Preventivo" + n, "Differenza" + n,
                                      "Differenza %" + n, "Il più basso" + n})
      r.campo(titolo);
  }
  r.fine(testo, finRiga);

  for (const Stima& s : stime) {
    r.campo(s.data);
    r.campo(s.ora);
    r.campo(s.macchina);
    r.campo(unite(s.opzioni, ", "));
    for (std::size_t v = 0; v < kValori; ++v) {
      r.campo(v < s.valori.size() ? s.valori[v].didascalia : "");
      r.numero(v < s.valori.size() ? std::optional(s.valori[v].valore) : std::nullopt);
    }
    r.importo(s.listino);
    r.importo(s.riferimento);
    for (std::size_t k = 0; k < kNumeroPreventivi; ++k) {
      const prezzi::Confronto& c = s.confronti[k];
      r.campo(s.preventivi[k].fornitore);
      if (const std::string sbagliato = importoNonValido(s, k); !sbagliato.empty()) {
        // As typed, and marked where the difference goes.
        r.campo(sbagliato);
        r.campo(kMarcaNonValido);
      } else {
        r.importo(c.importo);
        r.importo(c.differenza);
      }
      // The per cent as the window shows it, to one decimal.
      r.numero(c.percento ? std::optional(prezzi::alDecimo(*c.percento)) : std::nullopt);
      r.campo(c.minimo ? "sì" : "");
    }
    r.fine(testo, finRiga);
  }
  return testo;
}

}  // namespace

Stima stimaDi(const finestra::Outlets& o, const StatoScelte& stato, prezzi::Ingressi in,
              const prezzi::Prezzo& prezzo, const prezzi::Preventivi& preventivi, std::string data,
              std::string ora) {
  Stima s;
  s.data = std::move(data);
  s.ora = std::move(ora);
  s.listino = prezzo.listino;
  s.riferimento = prezzo.riferimento;
  s.preventivi = preventivi;
  s.confronti = prezzi::confronta(preventivi, prezzo.riferimento);
  const catalogo::Foglia* foglia = catalogo::fogliaDi(stato);
  if (!foglia) return s;
  s.macchina = catalogo::percorso(*foglia);
  // A grey option keeps its state, but the rule does not read it.
  const auto bottoni = o.opzioni();
  for (std::size_t i = 0; i < catalogo::kVociOpzioni.size(); ++i)
    if (bottoni[i]->state() != 0 && bottoni[i]->isEnabled() &&
        foglia->offre(catalogo::kGruppoDellOpzione[i]))
      s.opzioni.emplace_back(catalogo::kVociOpzioni[i].didascalia);
  const auto valore = [&](const finestra::Label& didascalia, double v, prezzi::Campo campo) {
    const auto insieme = prezzi::ammessi(stato, campo);
    if (insieme && prezzi::tutto(*insieme)) return;
    s.valori.push_back({didascalia.stringValue(), v, insieme ? prezzi::descrivi(*insieme) : ""});
  };
  valore(*o.lblprima, in.x, prezzi::Campo::txtprima);
  if (foglia->haSecondoValore()) valore(*o.lblseconda, in.y, prezzi::Campo::txtseconda);
  return s;
}

std::string importoNonValido(const Stima& s, std::size_t k) {
  const std::string& testo = s.preventivi.at(k).importo;
  if (s.confronti.at(k).importo || testo.find_first_not_of(" \t") == std::string::npos) return {};
  return testo;
}

std::string testoTabulato(const std::deque<Stima>& stime) {
  return tabella(stime, '\t', "\n");
}

std::string testoCsv(const std::deque<Stima>& stime) {
  return "\xef\xbb\xbf" + tabella(stime, ';', "\r\n");
}

}  // namespace sp
