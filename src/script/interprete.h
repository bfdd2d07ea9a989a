// script: the scripted front end, one command a line on the window model.
//
// The scripted front end's command interpreter: drives AppModello as a user
// would, one command line at a time, and answers each with one JSON line.
//
//   scegli OUTLET N      choose item N of a pop-up (its action is sent)
//   premi OUTLET         click one of the 15 option controls
//   calcola              click the calculate button
//   scrivi OUTLET TEXT   replace the text of txtprima or txtseconda
//   cerca TEXT           search every machine, as the window's search field
//   vai N                choose result N of the last search, as its list does
//                        (none after a menu chosen by hand: it empties the field)
//   preventivo K [IMPORTO [FORNITORE...]]  type quote K (1 to 3), or empty it
//   preventivo K campo NOME [VALORE...]    a detail of quote K, as its dialog
//   preventivo K scelto [MOTIVO...]        choose quote K, with the reason
//   descrizione [TESTO...]                 the machine's description
//   pratica nuova RICHIEDENTE... | apri ID | chiudi | campo NOME [VALORE...]
//                        create, open, close or fill in a grant dossier
//   costi CAMPO [VALORE] set an input of the machine's costs, or empty it
//   esporta pdf|csv PATH save the price sheet, or the records the last
//                        `archivio` listed (every record without one)
//   esporta pratica pdf|csv PATH           the open pratica's printout or CSV
//   archivio [TESTO]     list the archive's records that TESTO selects, as
//                        the window's search field over its list
//   apri ID              open a record as the window does, and price it again
//   elimina ID           remove a record from the archive
//   esci                 quit
//
// An accepted command answers {"ok":true,"alerts":[...],"window":{...},
// "stato":{...},"aggiunte":{...}}, and `apri` "aperta":{"id",
// "prezzo_salvato","prezzo_attuale"} too; `cerca` answers {"ok":true,
// "risultati":[...]}, `archivio` {"ok":true,"stime":[record, ...]}. A
// refused one, or a line that is no command, answers {"ok":false,
// "error":"..."} and changes nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "finestra/modello/finestra_modello.h"
#include "finestra/sessione.h"
#include "motore/catalogo/foglie.h"
#include "motore/costi/costi.h"

namespace sp {

// How the exports reach files and PDF: the real ones by default; a front end
// without a PDF renderer refuses `esporta pdf`.
struct Esportazione {
  // Saves whole or not at all; the Italian message on failure.
  std::function<std::optional<std::string>(const std::string& percorso, std::string_view dati)>
      salva;
  // The PDF of an HTML page: the price sheet, and the pratica's printout
  // with its title in the header of every page.
  std::function<std::string(std::string_view html)> pdf;
  std::function<std::string(std::string_view html, std::string_view titolo)> pdfPratica;
};
Esportazione esportazioneSuFile();

class Interprete {
 public:
  // Keeps its records in `archivio`, or in memory without one.
  explicit Interprete(Esportazione esportazione = esportazioneSuFile(),
                      std::unique_ptr<archivio::Archivio> archivio = nullptr)
      : sessione_(std::move(archivio)), esportazione_(std::move(esportazione)) {}

  // The answer to launch: the snapshot with no alerts.
  std::string avvio();

  // Answers one line (without its line ending). `esci` is set when the line
  // was the quit command.
  std::string esegui(std::string_view riga, bool& esci);

  // Carries out one line as esegui does without building its answer; the
  // reason when the line is refused (and nothing changed).
  std::optional<std::string> applica(std::string_view riga, bool& esci);

  // Runs applicationWillTerminate.
  void termina() { app_.delegate.applicationWillTerminate(); }

  const AppModello& app() const { return app_; }
  const Sessione& sessione() const { return sessione_; }

 private:
  std::string risposta(std::size_t primoAlert) const;
  // The results of the last search, as `cerca` answers them.
  std::string risultati() const;
  // Chooses result N of the last search; the reason when it cannot.
  std::optional<std::string_view> vai(std::string_view n);
  std::optional<std::string> aggiunta(std::string_view riga);
  std::string elencoArchivio() const;
  std::optional<std::string> comandoPratica(std::string_view resto);
  std::optional<std::string> esportaPratica(std::string_view resto);
  void apri(const Stima& s);
  std::optional<std::string> costo(std::string_view riga);
  void costiDelRecord();

  AppModello app_;
  bool cercato_ = false;
  std::vector<const catalogo::Foglia*> risultati_;  // of the last search
  Sessione sessione_;
  Esportazione esportazione_;
  std::string filtro_;                // of the last `archivio`
  std::optional<Riapertura> aperta_;  // of the `apri` being answered
  costi::Ingressi costi_;             // the costs' inputs set, for every record
  bool usatiCosti_ = false;           // a record's sheet shows its costs once one is set
};

}  // namespace sp
