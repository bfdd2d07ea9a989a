// qt: the Qt window, the one folder whose files include Qt Widgets.
//
// The window's part below the result line: three quotes, each a supplier and
// an amount with what it says against the price, and the session's list of
// estimates, newest first, whose selected rows Ctrl+C copies for a
// spreadsheet. It shows a Sessione and forwards what the user types to it.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <array>

#include "finestra/sessione.h"

namespace sp {

class PannelloStime final : public QWidget {
 public:
  explicit PannelloStime(Sessione& sessione, QWidget* genitore = nullptr);

  // Shows the quotes' comparison and the list as the session has them.
  void aggiorna();
  // The selected rows with a header, tab-separated.
  QString righeSelezionate() const;

  struct Riga {
    QLineEdit* fornitore;
    QLineEdit* importo;
    QLabel* esito;
  };
  std::array<Riga, prezzi::kNumeroPreventivi> preventivi{};
  QTreeWidget* elenco = nullptr;  // built with the first row
  QPushButton* svuota;

 private:
  void creaElenco();

  QVBoxLayout* layout_;
  QLabel* vuoto_;
  Sessione& sessione_;
  std::size_t righeMostrate_ = 0;
};

}  // namespace sp
