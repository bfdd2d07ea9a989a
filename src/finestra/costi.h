// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The panel "Costi e valore dell'usato" without a toolkit: the inputs as the
// user types them, the reason beside a field that refuses its text, and what
// the panel shows for the current record (the estimate whose price the
// result line shows): each input's default and source, the remaining value,
// the yearly and hourly costs by item, and the remaining value year by year
// for the chart.
//
// Typed texts stay for the session, whatever record comes next; the defaults
// follow the record. While any field refuses its text, nothing is computed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "finestra/stime.h"
#include "motore/costi/costi.h"
#include "motore/stato/stato_scelte.h"

namespace sp::finestra {

inline constexpr std::string_view kTitoloCosti = "Costi e valore dell'usato";

// The machine of a record, as the costs take it: the leaf its menus name,
// its prices, the power its field in CV read, the option "Semovente".
costi::Macchina macchinaDeiCosti(const Stima& stima);

// A line of costs: the item, a year and an hour; empty where not computed.
struct RigaCosto {
  std::string voce;
  std::string anno;
  std::string ora;
  bool totale = false;
};
std::vector<RigaCosto> righeCosti(const costi::Calcolo& calcolo);
// "Valore residuo dopo 15 anni: € 22.763,871 (22,8 % del prezzo di listino)";
// empty while it is not computed.
std::string fraseResiduo(const costi::Calcolo& calcolo);
// "Classe del valore residuo: trattrice ≥ 150 hp; riparazioni: …".
std::string fraseClassi(const costi::Calcolo& calcolo);
// An input in use with its unit ("15 anni"), and where it comes from:
// "digitato", "predefinito" with the default's source, "mancante"; empty
// text where the machine does not use it.
struct IngressoUsato {
  std::string valore;
  std::string_view origine;
  std::string_view fonte;  // a default's
};
IngressoUsato ingressoUsato(const costi::Calcolo& calcolo, costi::Voce voce);

class PannelloCosti {
 public:
  // The record whose costs are asked; none while the result line shows no price.
  void perStima(const std::optional<Stima>& stima);
  bool haStima() const { return macchina_.has_value(); }

  // The user's text in a field: read at once, its reason kept when refused.
  void scrivi(costi::Voce voce, std::string testo);

  // What a field shows.
  struct Campo {
    std::string testo;
    std::string errore;       // beside the field; empty when it reads
    std::string predefinito;  // the placeholder: the default in use, or what is asked
    std::string fonte;        // the tooltip: where the default comes from
    bool serve = true;        // false: this machine does not use it
  };
  Campo campo(costi::Voce voce) const;

  // The computation, none without a record or while a field refuses its text.
  const std::optional<costi::Calcolo>& calcolo() const { return calcolo_; }
  // The numbers typed and read, none where a field is empty or refused.
  const costi::Ingressi& ingressi() const { return ingressi_; }

  // The lines of costs, none while nothing is computed.
  std::vector<RigaCosto> righe() const;
  // What is still needed, or the fields to mend; empty when all is computed.
  std::string avviso() const;
  // The remaining value at the end of each year of ownership, from the first.
  std::vector<double> residuiAnnui() const;

 private:
  void ricalcola();

  std::array<std::string, costi::kNumeroVoci> testi_{};
  std::array<std::string, costi::kNumeroVoci> errori_{};
  costi::Ingressi ingressi_;
  std::optional<costi::Macchina> macchina_;
  std::optional<costi::Calcolo> calcolo_;
};

// The section "Costi" of a record: the panel's computation, when it has one.
std::optional<CostiStimati> costiStimati(const PannelloCosti& pannello);

// The section "Costi" of a printout, on a page of its own: the inputs with
// where each comes from, the remaining value, the costs a year and an hour,
// and the sources, each default's numbered once.
std::string htmlCosti(const CostiStimati& costi);

}  // namespace sp::finestra
