// qt: the Qt window, the one folder whose files include Qt Widgets.
//
// The window's part below the result line: three quotes, each a supplier and
// an amount with what it says against the price, and the list of estimates:
// the archive's records, newest first, with a search field. The list loads
// its rows as they come into view, so a large archive scrolls as a small one.
// Return or a double click opens a record, Canc removes the selected ones
// (Ctrl+Z brings them back while the window is open), Ctrl+C copies them for
// a spreadsheet. It shows a Sessione and forwards what the user does to it.
#pragma once

#include <QAbstractTableModel>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "finestra/sessione.h"

namespace sp {

// The archive's records that a filter selects, as rows: fetched a page at a
// time when a row is first shown.
class ModelloStime final : public QAbstractTableModel {
 public:
  explicit ModelloStime(const Sessione& sessione) : sessione_(sessione) {}

  int rowCount(const QModelIndex& genitore = {}) const override;
  int columnCount(const QModelIndex& genitore = {}) const override;
  QVariant data(const QModelIndex& indice, int ruolo) const override;
  QVariant headerData(int sezione, Qt::Orientation verso, int ruolo) const override;

  // Reads the archive again: the rows it now has.
  void ricarica();
  // The rows already shown may have changed (a record's quotes).
  void rinfresca();
  void filtra(const QString& filtro);

  // The record of a row; null past the end or when the archive fails.
  const Stima* stima(int riga) const;

 private:
  static constexpr int kPagina = 100;
  const Sessione& sessione_;
  std::string filtro_;
  int righe_ = 0;
  mutable std::map<int, std::vector<Stima>> pagine_;
};

class PannelloStime final : public QWidget {
 public:
  // `apriStima` opens a record in the window, `dettagli` a quote's details,
  // `sposta` moves records to another pratica.
  PannelloStime(Sessione& sessione, std::function<void(const Stima&)> apriStima,
                std::function<void(std::size_t)> dettagli = {},
                std::function<void(std::vector<std::int64_t>)> spostaStime = {},
                QWidget* genitore = nullptr);

  // Shows the quotes' comparison and the list as the session has them; the
  // archive is read again when it changed.
  void aggiorna();
  // The list from scratch: another archive, or its records changed.
  void ricarica();
  // The selected rows with a header, tab-separated.
  QString righeSelezionate() const;
  // The records to save as CSV: the selected ones, else every one listed.
  std::vector<Stima> daEsportare() const;

  // The list's actions, on its current or selected rows.
  void apriCorrente();
  void duplicaCorrente();
  void eliminaSelezionate();
  void annullaEliminazione();
  void spostaSelezionate();

  struct Riga {
    QLineEdit* fornitore;
    QLineEdit* importo;
    QLabel* esito;
    QToolButton* dettagli;
  };
  std::array<Riga, prezzi::kNumeroPreventivi> preventivi{};
  // The open pratica's warnings for the machine, in one line beside the
  // quotes' captions; all of them in its tooltip.
  QLabel* avvisi;
  QAction* sposta = nullptr;  // in the list's context menu, built with it
  QLineEdit* cerca;
  QLabel* avviso;
  QTableView* elenco = nullptr;  // built with the first row
  QPushButton* apri;
  QPushButton* duplica;
  QPushButton* elimina;
  ModelloStime modello;

 private:
  void creaElenco();
  std::vector<const Stima*> selezionate() const;
  void abilita();

  QVBoxLayout* layout_;
  QLabel* vuoto_;
  Sessione& sessione_;
  std::function<void(const Stima&)> apri_;
  std::function<void(std::vector<std::int64_t>)> sposta_;
  std::int64_t modifiche_ = -1;  // the session's changes of rows the list has read
  std::int64_t cambiati_ = 0;    // and of records
};

}  // namespace sp
