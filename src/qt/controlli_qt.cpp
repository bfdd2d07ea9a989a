#include "qt/controlli_qt.h"

#include <QPushButton>
#include <QStringList>

namespace sp::qt {
namespace {

QString daUtf8(std::string_view testo) {
  return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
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
  return box;
}

void QtAlert::runModal() {
  costruisci()->exec();
}

}  // namespace sp::qt
