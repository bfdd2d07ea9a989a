// qt: the Qt window, the one folder whose files include Qt Widgets.
//
// The Qt binding of the widget operations: thin adapters over real widgets.
//
// Each adapter points at a widget that the window owns and does nothing but
// translate an operation; actions are connected by the window builder.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "finestra/operazioni.h"

namespace sp::qt {

class QtWindow final : public finestra::Window {
 public:
  explicit QtWindow(QWidget* w) : widget(w) {}
  QWidget* widget;
};

class QtBox final : public finestra::Box {
 public:
  explicit QtBox(QWidget* w) : widget(w) {}
  QWidget* widget;
};

// The calculate button: no handler operates it, it only sends the action.
class QtPushButton final : public finestra::Control {
 public:
  explicit QtPushButton(QAbstractButton* b) : button(b) {}
  QAbstractButton* button;
};

class QtPopUp final : public finestra::PopUp {
 public:
  explicit QtPopUp(QComboBox* c) : combo(c) {}
  void removeAllItems() override { combo->clear(); }
  void addItemsWithTitles(std::span<const std::string_view> titles) override;
  std::int64_t indexOfSelectedItem() const override { return combo->currentIndex(); }
  void setEnabled(bool enabled) override { combo->setEnabled(enabled); }
  QComboBox* combo;
};

// A radio button or a check box.
class QtButton final : public finestra::Button {
 public:
  QtButton(QAbstractButton* b, std::int64_t tag) : button(b), tag_(tag) {}
  void setState(int state) override;
  int state() const override { return button->isChecked() ? 1 : 0; }
  std::int64_t tag() const override { return tag_; }
  void setEnabled(bool enabled) override { button->setEnabled(enabled); }
  bool isEnabled() const override { return button->isEnabled(); }
  QAbstractButton* button;

 private:
  std::int64_t tag_;
};

class QtLabel final : public finestra::Label {
 public:
  explicit QtLabel(QLabel* l) : label(l) {}
  void setStringValue(std::string_view text) override;
  std::string stringValue() const override { return label->text().toStdString(); }
  void setHidden(bool hidden) override { label->setHidden(hidden); }
  QLabel* label;
};

class QtTextField final : public finestra::TextField {
 public:
  explicit QtTextField(QLineEdit* e) : edit(e) {}
  void setStringValue(std::string_view text) override;
  std::string stringValue() const override { return edit->text().toStdString(); }
  void setHidden(bool hidden) override { edit->setHidden(hidden); }
  void setEnabled(bool enabled) override { edit->setEnabled(enabled); }
  QLineEdit* edit;
};

// A critical, window-modal message box with one "OK" button.
class QtAlert final : public finestra::Alert {
 public:
  explicit QtAlert(QWidget* parent) : parent_(parent) {}
  void setMessageText(std::string_view text) override;
  void setInformativeText(std::string_view text) override;
  void setAlertStyle(int style) override { style_ = style; }
  void runModal() override;

  // The box as runModal shows it; tests open it without blocking.
  std::unique_ptr<QMessageBox> costruisci() const;

 private:
  QPointer<QWidget> parent_;
  QString messaggio_;
  QString informativo_;
  int style_ = 0;
};

class QtAlertFactory final : public finestra::AlertFactory {
 public:
  explicit QtAlertFactory(QWidget* parent) : parent_(parent) {}
  std::unique_ptr<finestra::Alert> createAlert() override {
    return std::make_unique<QtAlert>(parent_);
  }

 private:
  QWidget* parent_;
};

}  // namespace sp::qt
