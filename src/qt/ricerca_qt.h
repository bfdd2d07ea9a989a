// qt: the Qt window, the one folder whose files include Qt Widgets.
//
// The search field "Cerca macchina": each keystroke searches the catalogue
// and lists what it finds in a popup under the field, keyboard first (the
// arrows move in the list, Return chooses, Escape closes); when nothing is
// found, the list says so. Return in the field with the list closed chooses
// the first machine found. A menu chosen by hand empties the field.
#pragma once

#include <QLineEdit>
#include <functional>
#include <vector>

#include "motore/catalogo/foglie.h"

class QCompleter;
class QStandardItemModel;

namespace sp {

class CampoRicerca final : public QLineEdit {
 public:
  using Scelta = std::function<void(const catalogo::Foglia&)>;
  explicit CampoRicerca(Scelta scelta);

  QCompleter* elenco();  // made with the first search
  const std::vector<const catalogo::Foglia*>& trovate() const { return trovate_; }

  // A menu chosen by the user: the field no longer says which machine is
  // chosen, so it empties and its list closes. The search's own choice of
  // the three menus does not count.
  void sceltaAMano();

 private:
  void cerca(const QString& testo);
  void scegli(std::size_t n);

  Scelta scelta_;
  bool scegliendo_ = false;  // while the search itself chooses the menus
  QStandardItemModel* voci_ = nullptr;
  QCompleter* completer_ = nullptr;
  std::vector<const catalogo::Foglia*> trovate_;
};

}  // namespace sp
