// finestra/modello: the stand-alone window model, every control in memory, no display.
//
// The stand-alone window model: in-memory controls with the semantics of the
// widget operations, plus what a user does to them.
//
// A user gesture (choose, click, type) sends the control's action as the
// platform would; a disabled or hidden control refuses it and the gesture
// returns false. Operations called by handlers never send an action.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "finestra/operazioni.h"

namespace sp::finestra::modello {

using Azione = std::function<void()>;

class ModelWindow final : public Window {};
class ModelBox final : public Box {};

class ModelPopUp final : public PopUp {
 public:
  void removeAllItems() override;
  void addItemsWithTitles(std::span<const std::string_view> titles) override;
  std::int64_t indexOfSelectedItem() const override { return selezionato_; }
  void setEnabled(bool enabled) override {
    if (enabled != abilitato_) ++versione_;
    abilitato_ = enabled;
  }

  const std::vector<std::string>& items() const { return voci_; }
  bool enabled() const { return abilitato_; }
  // Grows whenever the items, the item shown or the enabled state change, so
  // that what a gesture changed is seen without comparing the titles.
  std::uint64_t versione() const { return versione_; }

  // The user chooses item n: it becomes the one shown and the action is sent,
  // also when it was shown already.
  bool choose(std::int64_t n);

  Azione azione;

 private:
  std::vector<std::string> voci_;
  std::int64_t selezionato_ = -1;
  bool abilitato_ = true;
  std::uint64_t versione_ = 0;
};

class ModelButton final : public Button {
 public:
  enum class Tipo { radio, casella };
  ModelButton(Tipo tipo, std::int64_t tag) : tipo_(tipo), tag_(tag) {}

  void setState(int state) override { stato_ = state; }
  int state() const override { return stato_; }
  std::int64_t tag() const override { return tag_; }
  void setEnabled(bool enabled) override { abilitato_ = enabled; }
  bool isEnabled() const override { return abilitato_; }

  bool enabled() const { return abilitato_; }

  // Radio buttons that send the same action form a group.
  void unisciAlGruppo(std::vector<ModelButton*>* gruppo) { gruppo_ = gruppo; }

  // A radio button becomes chosen and the others of its group not; the check
  // box flips. Then the action is sent.
  bool click();

  Azione azione;

 private:
  Tipo tipo_;
  std::int64_t tag_;
  int stato_ = 0;
  bool abilitato_ = true;
  std::vector<ModelButton*>* gruppo_ = nullptr;
};

class ModelLabel final : public Label {
 public:
  explicit ModelLabel(std::string testo = {}) : testo_(std::move(testo)) {}
  void setStringValue(std::string_view text) override { scrivi(text); }
  std::string stringValue() const override { return testo_; }
  void setHidden(bool hidden) override { nascosto_ = hidden; }

  const std::string& text() const { return testo_; }
  bool hidden() const { return nascosto_; }
  // Grows whenever the text changes.
  std::uint64_t versione() const { return versione_; }

 private:
  // Out of line: inlined where the text is a literal, GCC's optimiser warns
  // of an overlap that cannot happen.
  void scrivi(std::string_view text);

  std::string testo_;
  bool nascosto_ = false;
  std::uint64_t versione_ = 0;
};

class ModelTextField final : public TextField {
 public:
  void setStringValue(std::string_view text) override { scrivi(text); }
  std::string stringValue() const override { return testo_; }
  void setHidden(bool hidden) override { nascosto_ = hidden; }
  void setEnabled(bool enabled) override { abilitato_ = enabled; }

  const std::string& text() const { return testo_; }
  bool hidden() const { return nascosto_; }
  bool enabled() const { return abilitato_; }
  // Grows whenever the text changes.
  std::uint64_t versione() const { return versione_; }

  // The user replaces the text and the action is sent; setStringValue, a
  // handler's change, sends none.
  bool type(std::string_view text);
  Azione azione;

 private:
  // Out of line: inlined where the text is a literal, GCC's optimiser warns
  // of an overlap that cannot happen.
  void scrivi(std::string_view text);

  std::string testo_;
  bool nascosto_ = false;
  bool abilitato_ = true;
  std::uint64_t versione_ = 0;
};

class ModelPushButton final : public Control {
 public:
  void click() {
    if (azione) azione();
  }
  Azione azione;
};

// What an alert showed.
struct AlertMostrato {
  std::string messageText;
  std::string informativeText;
  int alertStyle = 0;
};

class ModelAlert final : public Alert {
 public:
  explicit ModelAlert(std::vector<AlertMostrato>& registro) : registro_(registro) {}
  void setMessageText(std::string_view text) override { mostrato_.messageText = text; }
  void setInformativeText(std::string_view text) override { mostrato_.informativeText = text; }
  void setAlertStyle(int style) override { mostrato_.alertStyle = style; }
  // Records what it shows and returns at once, as if dismissed.
  void runModal() override { registro_.push_back(mostrato_); }

 private:
  std::vector<AlertMostrato>& registro_;
  AlertMostrato mostrato_;
};

class ModelAlertFactory final : public AlertFactory {
 public:
  std::unique_ptr<Alert> createAlert() override { return std::make_unique<ModelAlert>(mostrati); }
  std::vector<AlertMostrato> mostrati;
};

}  // namespace sp::finestra::modello
