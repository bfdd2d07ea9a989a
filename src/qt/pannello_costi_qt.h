// qt: the Qt window, the one folder whose files include Qt Widgets.
//
// The panel "Costi e valore dell'usato", a window of its own beside the main
// one, built the first time the user opens it: each input with its unit, its
// default as placeholder and its source as tooltip, the reason beside a
// field that refuses its text, the remaining value, the costs a year and an
// hour by item, and the chart of the remaining value year by year. It shows a
// finestra::PannelloCosti and forwards what the user types to it.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <optional>
#include <vector>

#include "finestra/costi.h"
#include "finestra/sessione.h"

namespace sp {

class TelaGrafico;

class PannelloCostiQt final : public QDialog {
 public:
  PannelloCostiQt(Sessione& sessione, QWidget* genitore);

  // The record whose price the result line shows, after any action.
  void perStima(const std::optional<Stima>& stima);

  const finestra::PannelloCosti& controllo() const { return controllo_; }

  struct Campo {
    QLabel* etichetta;
    QLineEdit* testo;
    QLabel* errore;
  };
  std::array<Campo, costi::kNumeroVoci> campi{};
  struct Riga {
    QLabel* voce;
    QLabel* anno;
    QLabel* ora;
  };
  std::vector<Riga> righe;
  QLabel* residuo;
  QLabel* classi;
  QLabel* avviso;
  TelaGrafico* grafico;

 private:
  void aggiorna();

  Sessione& sessione_;
  finestra::PannelloCosti controllo_;
};

}  // namespace sp
