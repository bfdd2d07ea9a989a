// A pratica of three machines priced by the program (their records as the
// window gives them: a tractor at 100 CV, an olive harvester at 30 CV, a
// plough of 500 kg), with quotes that raise every warning once: the
// tractor's chosen quote is not the lowest, the harvester's has two quotes
// of one partita IVA, one dated after the pratica and its lowest above the
// reference price, the plough's lowest quote has expired.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "finestra/pratica.h"

namespace sp::prova {

inline archivio::Stima stima(std::array<std::string, 3> percorso,
                             std::vector<archivio::OpzioneStimata> opzioni,
                             archivio::ValoreStimato valore, double listino, double riferimento,
                             std::array<archivio::PreventivoStimato, 3> preventivi) {
  archivio::Stima s;
  s.quando = "2026-12-19 10:31:05";
  s.percorso = std::move(percorso);
  s.opzioni = std::move(opzioni);
  s.valori = {std::move(valore)};
  s.listino = listino;
  s.riferimento = riferimento;
  s.preventivi = std::move(preventivi);
  s.versione = "1.0.0";
  return s;
}

// A field the fixture sets is right: a refused one is a fault of the fixture.
inline void giusto(const std::optional<std::string>& errore) {
  if (!errore) return;
  std::fprintf(stderr, "pratica di prova: %s\n", errore->c_str());
  std::abort();
}

// Each field of quote `k` by its script name.
inline void dettagli(pratica::Macchina& m, std::size_t k,
                     std::initializer_list<std::pair<const char*, const char*>> campi) {
  for (const auto& [nome, testo] : campi)
    giusto(pratica::imposta(m.dettagli[k], nome, testo));
}

struct PraticaDiProva {
  pratica::Pratica p;
  std::vector<MacchinaPratica> macchine;

  PraticaDiProva() {
    p.id = 7;
    giusto(pratica::imposta(p, "richiedente", "Azienda agricola <Rossi> & figli"));
    giusto(pratica::imposta(p, "codice", "RSSMRA80A01H501U"));
    giusto(pratica::imposta(p, "tecnico", "Dott. agr. Luca Bianchi"));
    giusto(pratica::imposta(p, "luogo", "Bologna"));
    giusto(pratica::imposta(p, "note", "Acquisto con il bando 2026\nsottomisura 4.1"));
    giusto(pratica::impostaData(p, "19/12/2026"));

    MacchinaPratica trattore =
        stima({"Macchine agricole semoventi", "Trattori", "Trattori convenzionali"},
              {{"RadioStandard", "Standard"}, {"radiocabina", "Con cabina"}},
              {"Potenza CV", "100", 100, "Valori ammessi: da 41 a 170"}, 58465, 46772,
              {{{"Agri Emilia srl", "45.000"},
                {"Trattori Po spa", "57.340"},
                {"Meccanica Reno", "46.000"}}});
    trattore.dossier.descrizione = "Trattore a quattro ruote motrici, cabina, caricatore";
    dettagli(trattore.dossier, 0,
             {{"piva", "01234567897"},
              {"data", "01/12/2026"},
              {"validita", "60"},
              {"listino", "56.000"},
              {"sconto", "19,6"},
              {"consegna", "30 giorni"},
              {"pagamento", "bonifico a 30 giorni"},
              {"firmato", "s\u00ec"}});
    dettagli(trattore.dossier, 1,
             {{"piva", "12345678903"},
              {"data", "05/12/2026"},
              {"validita", "31/12/2026"},
              {"iva", "22"},
              {"consegna", "90 giorni"},
              {"pagamento", "alla consegna"}});
    dettagli(trattore.dossier, 2,
             {{"piva", "02909860963"},
              {"data", "10/12/2026"},
              {"validita", "30 giorni"},
              {"consegna", "15 giorni"},
              {"pagamento", "leasing"},
              {"firmato", "s\u00ec"}});
    giusto(pratica::scegli(trattore.dossier, preventiviDi(trattore), 2,
                           "Assistenza a 5 km dall'azienda"));

    MacchinaPratica olive =
        stima({"Macchine raccolta olive", "Raccoglitrici semoventi da terra", ""}, {},
              {"Potenza CV", "30", 30, "Valori ammessi: da 19 a 48"}, 22494.6, 17995.68,
              {{{"Oliveti Sud", "18.500"}, {"Frantoio & C.", "19.000"}, {"", ""}}});
    olive.dossier.descrizione = "Raccoglitrice semovente";
    dettagli(olive.dossier, 0, {{"piva", "01234567897"}, {"data", "20/12/2026"}});
    dettagli(olive.dossier, 1, {{"piva", "IT01234567897"}, {"data", "18/12/2026"}});

    MacchinaPratica aratro =
        stima({"Macchina operatrici", "Lavorazione del Terreno", "Aratri bassa tecnologia"}, {},
              {"Peso kg", "500", 500, "Valori ammessi: da 85 a 3.000"}, 3565, 2852,
              {{{"Aratri Bassa", "2.700"}, {"Ferri", "2.800"}, {"Zappa", "2.950"}}});
    dettagli(aratro.dossier, 0, {{"data", "01/10/2026"}, {"validita", "30"}});

    macchine = {trattore, olive, aratro};
  }
};

}  // namespace sp::prova
