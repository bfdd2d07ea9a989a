#include "qt/controlli_calmi_qt.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <cmath>

namespace sp {

MenuCalmo::MenuCalmo(QStringList titoli) : titoli_(std::move(titoli)) {
  // The wheel does not give the focus either.
  setFocusPolicy(Qt::StrongFocus);
}

// The list is made when first needed: making it at start-up costs time.
void MenuCalmo::showPopup() {
  view()->setTextElideMode(Qt::ElideNone);
  QComboBox::showPopup();
}

QSize MenuCalmo::sizeHint() const {
  if (larghezza_ < 0) {
    // Each title's letters side by side: kerning brings most pairs closer, so
    // this leaves a little more room than shaping every title would measure,
    // at a small part of its cost at start-up.
    const QFontMetricsF misura(font());
    QHash<QChar, qreal> avanzamenti;
    qreal massima = 0;
    for (const QString& t : titoli_) {
      qreal larga = 0;
      for (const QChar c : t) {
        auto a = avanzamenti.constFind(c);
        if (a == avanzamenti.cend()) a = avanzamenti.insert(c, misura.horizontalAdvance(c));
        larga += *a;
      }
      massima = std::max(massima, larga);
    }
    larghezza_ = static_cast<int>(std::ceil(massima));
  }
  QStyleOptionComboBox opzione;
  initStyleOption(&opzione);
  const QSize contenuto(larghezza_, fontMetrics().height());
  // The menu's own hint keeps the height its style gives it.
  return style()
      ->sizeFromContents(QStyle::CT_ComboBox, &opzione, contenuto, this)
      .expandedTo(QSize(0, QComboBox::sizeHint().height()));
}

QSize MenuCalmo::minimumSizeHint() const {
  return sizeHint();
}

void MenuCalmo::changeEvent(QEvent* evento) {
  if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange)
    larghezza_ = -1;
  QComboBox::changeEvent(evento);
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
