// qt: the Qt window, the one folder whose files include Qt Widgets.
//
// The window's menu bar and what its items do: print and save the price
// sheet, save the estimates as CSV, choose the archive, copy the price, find
// a machine, open the costs panel, quit, and the About box.
// A failed save is told in a critical message over the window, and nothing
// is lost.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "finestra/sessione.h"
#include "pdf/pdf_qt.h"

namespace sp {

class MenuQt {
 public:
  // `prezzo` gives the amount the result line shows; `cerca` takes the user
  // to the search field; `daEsportare` gives the records to save as CSV;
  // `archivio` keeps the records in another archive.
  MenuQt(QMainWindow& finestra, Sessione& sessione, std::function<QString()> prezzo,
         std::function<void()> cerca, std::function<std::vector<Stima>()> daEsportare,
         std::function<void(const std::string&)> archivio);

  // The sheet's items are enabled while there is a price.
  void aggiorna();

  // Each save returns the Italian message of a failure, after showing it.
  std::optional<std::string> esportaPdf(const std::string& percorso);
  std::optional<std::string> esportaCsv(const std::string& percorso);

  // Asks where to save, then saves there with `esporta`.
  void salvaCon(const QString& titolo, const QString& filtro, const QString& nome,
                const std::function<std::optional<std::string>(const std::string&)>& esporta);
  // Prints an HTML document in the pages `pagine`, through the printing
  // module loaded the first time.
  void stampaDocumento(std::string_view html, const Pagine& pagine);
  // Shows a failure in a critical message over the window, under `titolo`.
  std::optional<std::string> mostraSeFallito(
      std::optional<std::string> errore,
      const QString& titolo = QStringLiteral("Il file non \u00e8 stato salvato."));

  QMenu* file;  // the items of a pratica come after the sheet's
  QAction* stampa;
  QAction* pdf;
  QAction* csv;
  QAction* archivio;
  QAction* esci;
  QAction* copiaPrezzo;
  QAction* cercaMacchina;
  QAction* costi;  // opens the panel "Costi e valore dell'usato"
  QAction* informazioni;

 private:
  QMainWindow& finestra_;
  Sessione& sessione_;
  std::function<QString()> prezzo_;
  std::function<std::vector<Stima>()> daEsportare_;
};

// The text of the About box.
QString testoInformazioni();

}  // namespace sp
