/*
 * Applies handlers' changes and user gestures to the in-memory controls. A gesture checks that the
 * control accepts it, changes the state and then sends the action, so the handler reads the new
 * value.
 */
#include "finestra/modello/controlli.h"

namespace sp::finestra::modello {

void ModelPopUp::removeAllItems() {
  // An empty menu already has selection -1, so clearing it again changes nothing that versione()
  // reports.
  if (!voci_.empty()) ++versione_;
  voci_.clear();
  selezionato_ = -1;
}

void ModelPopUp::addItemsWithTitles(std::span<const std::string_view> titles) {
  if (!titles.empty()) ++versione_;
  const bool eraVuoto = voci_.empty();
  voci_.insert(voci_.end(), titles.begin(), titles.end());
  // Only a menu that was empty selects its first title; appending to a filled one keeps the
  // selection.
  if (eraVuoto && !voci_.empty()) selezionato_ = 0;
}

bool ModelPopUp::choose(std::int64_t n) {
  if (!abilitato_ || n < 0 || n >= static_cast<std::int64_t>(voci_.size())) return false;
  if (n != selezionato_) ++versione_;
  selezionato_ = n;
  if (azione) azione();
  return true;
}

bool ModelButton::click() {
  if (!abilitato_) return false;
  if (tipo_ == Tipo::casella) {
    stato_ = stato_ == 0 ? 1 : 0;
  } else {
    // The group includes this button, so it is cleared with the others before being set.
    if (gruppo_)
      for (ModelButton* altro : *gruppo_)
        altro->stato_ = 0;
    stato_ = 1;
  }
  if (azione) azione();
  return true;
}

bool ModelTextField::type(std::string_view text) {
  if (nascosto_ || !abilitato_) return false;
  scrivi(text);
  if (azione) azione();
  return true;
}

// The text's storage is reused: a result line is rewritten at every action.
void ModelLabel::scrivi(std::string_view text) {
  if (text == testo_) return;
  testo_.assign(text);
  ++versione_;
}

void ModelTextField::scrivi(std::string_view text) {
  if (text == testo_) return;
  testo_.assign(text);
  ++versione_;
}

}  // namespace sp::finestra::modello
