// qt: the Qt window, the one folder whose files include Qt Widgets.
//
// Controls of the real window that behave as a new user expects: a menu that
// the mouse wheel changes only once it has the focus and that is wide enough
// for every title it may ever hold, and a button that Return and Enter press.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QStringList>

namespace sp {

class MenuCalmo final : public QComboBox {
 public:
  // `titoli`: every title the menu may hold, for its width.
  explicit MenuCalmo(QStringList titoli);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  void showPopup() override;

 protected:
  void changeEvent(QEvent* evento) override;
  // Without the focus the wheel scrolls the window, not the menu.
  void wheelEvent(QWheelEvent* evento) override;

 private:
  QStringList titoli_;
  mutable int larghezza_ = -1;  // of the longest title, measured once per font
};

class BottoneInvio final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
};

}  // namespace sp
