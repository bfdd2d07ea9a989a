#include "qt/ricerca_qt.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStandardItemModel>

#include "motore/catalogo/ricerca.h"

namespace sp {

CampoRicerca::CampoRicerca(Scelta scelta) : scelta_(std::move(scelta)) {
  setPlaceholderText(QStringLiteral("Nome, tipo o categoria della macchina (Ctrl+F)"));
  connect(this, &QLineEdit::textEdited, this, &CampoRicerca::cerca);
  connect(this, &QLineEdit::returnPressed, this, [this] {
    if (!(completer_ && completer_->popup()->isVisible()) && !trovate_.empty()) scegli(0);
  });
}

// The list and its completer are made on the first search: making them at
// start-up costs time and memory.
QCompleter* CampoRicerca::elenco() {
  if (completer_) return completer_;
  voci_ = new QStandardItemModel(this);
  completer_ = new QCompleter(voci_, this);
  // The list shows what the catalogue's search found, in its order: the
  // completer filters nothing itself.
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer_->setMaxVisibleItems(12);
  completer_->setWidget(this);
  connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
          [this](const QModelIndex& voce) { scegli(static_cast<std::size_t>(voce.row())); });
  completer_->popup()->setTextElideMode(Qt::ElideNone);
  return completer_;
}

void CampoRicerca::cerca(const QString& testo) {
  trovate_ = catalogo::cerca(testo.toStdString());
  QCompleter* const completer = elenco();
  voci_->clear();
  for (const catalogo::Foglia* f : trovate_)
    voci_->appendRow(new QStandardItem(QString::fromStdString(catalogo::percorso(*f))));
  if (trovate_.empty()) {
    if (catalogo::paroleDaCercare(testo.toStdString()).empty()) {
      completer->popup()->hide();
      return;
    }
    // Said in the list, where the machines would be; nothing to choose.
    auto* nessuna = new QStandardItem(QStringLiteral("Nessuna macchina trovata"));
    nessuna->setFlags(Qt::NoItemFlags);
    voci_->appendRow(nessuna);
  }
  completer->setCompletionPrefix(QString());
  // Wide enough for the longest path found.
  QRect riga = rect();
  riga.setWidth(std::max(width(), completer->popup()->sizeHintForColumn(0) + 24));
  completer->complete(riga);
}

void CampoRicerca::scegli(std::size_t n) {
  if (n >= trovate_.size()) return;
  const catalogo::Foglia& f = *trovate_[n];
  if (completer_) completer_->popup()->hide();
  setText(QString::fromStdString(catalogo::percorso(f)));
  scegliendo_ = true;
  scelta_(f);
  scegliendo_ = false;
}

void CampoRicerca::sceltaAMano() {
  if (scegliendo_) return;
  if (completer_) completer_->popup()->hide();
  trovate_.clear();
  if (voci_) voci_->clear();
  clear();
}

}  // namespace sp
