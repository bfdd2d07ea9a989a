// finestra: the window's controller, toolkit-free; its handlers apply the engine's answers.
//
// The widget operations: everything a handler may do to the screen.
//
// One small interface per kind of control, with exactly the operations the
// handlers use. Two bindings implement them: the real Qt window (src/qt) and
// a stand-alone window model (finestra/modello) that runs every behaviour
// without a display. The handlers never see which one they talk to.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace sp::finestra {

// Whatever can send an action; handlers receive their sender as one.
class Control {
 public:
  virtual ~Control() = default;
};

// The main window; no handler touches it.
class Window : public Control {};

// Frames a group of option controls; no handler touches it.
class Box : public Control {};

class PopUp : public Control {
 public:
  virtual void removeAllItems() = 0;
  // Appends in order; when the menu was empty, its first new item is shown.
  virtual void addItemsWithTitles(std::span<const std::string_view> titles) = 0;
  // Zero-based index of the item shown, -1 when the menu holds none.
  virtual std::int64_t indexOfSelectedItem() const = 0;
  virtual void setEnabled(bool enabled) = 0;
};

// A radio button or the check box.
class Button : public Control {
 public:
  // Sends no action.
  virtual void setState(int state) = 0;
  // 0 when not chosen, non-zero when chosen.
  virtual int state() const = 0;
  virtual std::int64_t tag() const = 0;
  virtual void setEnabled(bool enabled) = 0;
  // Whether the user may choose it; a grey option is not in effect.
  virtual bool isEnabled() const = 0;
};

// A caption; hiding keeps its text.
class Label : public Control {
 public:
  virtual void setStringValue(std::string_view text) = 0;
  // The text shown, or kept while hidden.
  virtual std::string stringValue() const = 0;
  virtual void setHidden(bool hidden) = 0;
};

class TextField : public Control {
 public:
  virtual void setStringValue(std::string_view text) = 0;
  virtual std::string stringValue() const = 0;
  virtual void setHidden(bool hidden) = 0;
  virtual void setEnabled(bool enabled) = 0;
  // The number the text denotes (see base/lettura.h); the same in every binding.
  double doubleValue() const;
};

inline constexpr int kAlertStyleCritical = 2;

class Alert {
 public:
  virtual ~Alert() = default;
  virtual void setMessageText(std::string_view text) = 0;
  virtual void setInformativeText(std::string_view text) = 0;
  virtual void setAlertStyle(int style) = 0;
  // Shows the alert over the window and returns when the user dismisses it.
  virtual void runModal() = 0;
};

// Each calculation creates its own alert.
class AlertFactory {
 public:
  virtual ~AlertFactory() = default;
  virtual std::unique_ptr<Alert> createAlert() = 0;
};

}  // namespace sp::finestra
