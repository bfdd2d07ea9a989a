// The scripted front end's command interpreter: drives AppModello as a user
// would, one command line at a time, and answers each with one JSON line.
//
//   scegli OUTLET N      choose item N of a pop-up (its action is sent)
//   premi OUTLET         click one of the 15 option controls
//   calcola              click the calculate button
//   scrivi OUTLET TEXT   replace the text of txtprima or txtseconda
//   cerca TEXT           search every machine, as the window's search field
//   vai N                choose result N of the last search, as its list does
//   esci                 quit
//
// An accepted command answers {"ok":true,"alerts":[...],"window":{...},
// "stato":{...},"aggiunte":{...}}; `cerca` answers {"ok":true,
// "risultati":[...]}. A refused one, or a line that is no command, answers
// {"ok":false,"error":"..."} and changes nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/finestra_modello.h"
#include "catalogue/foglie.h"

namespace sp {

class Interprete {
 public:
  // The answer to launch: the snapshot with no alerts.
  std::string avvio();

  // Answers one line (without its line ending). `esci` is set when the line
  // was the quit command.
  std::string esegui(std::string_view riga, bool& esci);

  // Carries out one line as esegui does without building its answer; the
  // reason when the line is refused (and nothing changed).
  std::optional<std::string_view> applica(std::string_view riga, bool& esci);

  // Runs applicationWillTerminate.
  void termina() { app_.delegate.applicationWillTerminate(); }

  const AppModello& app() const { return app_; }

 private:
  std::string risposta(std::size_t primoAlert) const;
  // The results of the last search, as `cerca` answers them.
  std::string risultati() const;
  // Chooses result N of the last search; the reason when it cannot.
  std::optional<std::string_view> vai(std::string_view n);

  AppModello app_;
  bool cercato_ = false;
  std::vector<const catalogue::Foglia*> risultati_;  // of the last search
};

}  // namespace sp
