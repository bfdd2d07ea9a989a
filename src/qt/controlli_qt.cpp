#include "qt/controlli_qt.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <algorithm>

namespace sp::qt {
namespace {

QString daUtf8(std::string_view testo) {
  return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

// Qt wraps the informative text to the width of the message, which here is a
// short title: a long text would stand in a narrow column of many lines. The
// text gets the width of one line when that is not too wide, else the least
// width that holds it on two, as far as the screen allows.
void allarga(QMessageBox& box, const QString& testo) {
  auto* etichetta = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
  if (!etichetta || testo.isEmpty()) return;
  const QFontMetrics metriche = etichetta->fontMetrics();
  int larghezza = metriche.horizontalAdvance(testo);
  if (larghezza > 64 * metriche.averageCharWidth()) {
    for (qsizetype spazio = testo.indexOf(QLatin1Char(' ')); spazio >= 0;
         spazio = testo.indexOf(QLatin1Char(' '), spazio + 1))
      larghezza = std::min(larghezza, std::max(metriche.horizontalAdvance(testo.left(spazio)),
                                               metriche.horizontalAdvance(testo.mid(spazio + 1))));
  }
  if (const QScreen* schermo = box.screen())
    larghezza = std::min(larghezza, schermo->availableSize().width() / 2);
  // Two characters more: the selectable text's document has its own margin,
  // and lays the text out in fractions of a pixel.
  etichetta->setMinimumWidth(larghezza + 2 * metriche.averageCharWidth());
}

}  // namespace

void QtPopUp::addItemsWithTitles(std::span<const std::string_view> titles) {
  QStringList voci;
  voci.reserve(static_cast<qsizetype>(titles.size()));
  for (std::string_view titolo : titles)
    voci << daUtf8(titolo);
  combo->addItems(voci);
}

void QtButton::setState(int state) {
  // A checked button of an exclusive group cannot be unchecked directly.
  const bool esclusivo = button->autoExclusive();
  if (state == 0 && esclusivo) button->setAutoExclusive(false);
  button->setChecked(state != 0);
  if (state == 0 && esclusivo) button->setAutoExclusive(true);
}

void QtLabel::setStringValue(std::string_view text) {
  label->setText(daUtf8(text));
}

void QtTextField::setStringValue(std::string_view text) {
  edit->setText(daUtf8(text));
}

void QtAlert::setMessageText(std::string_view text) {
  messaggio_ = daUtf8(text);
}

void QtAlert::setInformativeText(std::string_view text) {
  informativo_ = daUtf8(text);
}

std::unique_ptr<QMessageBox> QtAlert::costruisci() const {
  auto box = std::make_unique<QMessageBox>(parent_.data());
  box->setIcon(style_ == finestra::kAlertStyleCritical ? QMessageBox::Critical
                                                       : QMessageBox::Warning);
  box->setWindowTitle(QStringLiteral("stimaprezzi"));
  box->setText(messaggio_);
  box->setInformativeText(informativo_);
  box->setStandardButtons(QMessageBox::NoButton);
  box->setDefaultButton(box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
  box->setWindowModality(Qt::WindowModal);
  allarga(*box, informativo_);
  return box;
}

void QtAlert::runModal() {
  costruisci()->exec();
}

}  // namespace sp::qt
