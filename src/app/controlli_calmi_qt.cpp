#include "app/controlli_calmi_qt.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

namespace sp {

MenuCalmo::MenuCalmo(QStringList titoli) : titoli_(std::move(titoli)) {
  // The wheel does not give the focus either.
  setFocusPolicy(Qt::StrongFocus);
  view()->setTextElideMode(Qt::ElideNone);
}

QSize MenuCalmo::sizeHint() const {
  int larghezza = 0;
  for (const QString& t : titoli_)
    larghezza = std::max(larghezza, fontMetrics().horizontalAdvance(t));
  QStyleOptionComboBox opzione;
  initStyleOption(&opzione);
  const QSize contenuto(larghezza, fontMetrics().height());
  // The menu's own hint keeps the height its style gives it.
  return style()
      ->sizeFromContents(QStyle::CT_ComboBox, &opzione, contenuto, this)
      .expandedTo(QSize(0, QComboBox::sizeHint().height()));
}

QSize MenuCalmo::minimumSizeHint() const {
  return sizeHint();
}

void MenuCalmo::wheelEvent(QWheelEvent* evento) {
  if (!hasFocus()) {
    evento->ignore();  // on to the parents: the window scrolls
    return;
  }
  QComboBox::wheelEvent(evento);
}

void BottoneInvio::keyPressEvent(QKeyEvent* evento) {
  if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) &&
      (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (!evento->isAutoRepeat()) click();
    evento->accept();
    return;
  }
  QPushButton::keyPressEvent(evento);
}

}  // namespace sp
