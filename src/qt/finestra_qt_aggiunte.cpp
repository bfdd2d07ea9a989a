// The parts of the real window beside its outlets: the search field, the
// line under each value field, the chart, the option boxes that take room
// only for the machines that use them, and a height that follows the content
// until the user sizes the window.
#include <QAbstractButton>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "base/lettura.h"
#include "finestra/suggerimenti.h"
#include "qt/finestra_qt.h"
#include "qt/grafico_qt.h"
#include "qt/ricerca_qt.h"

namespace sp {
namespace {

// Scrolls the content when the window is smaller than it, and asks for the
// content's whole size otherwise.
class Pannello final : public QScrollArea {
 public:
  explicit Pannello(QWidget* contenuto) {
    setWidget(contenuto);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the wheel and the controls inside scroll it
  }
  QSize sizeHint() const override { return widget()->sizeHint(); }
};

// The first time the window is shown, it takes its content's size, as much
// as the screen has room for, and the lines under the fields are filled.
class AllaPrimaVista final : public QObject {
 public:
  AllaPrimaVista(QObject* genitore, std::function<void()> fai)
      : QObject(genitore), fai_(std::move(fai)) {}
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Show && fai_) {
      fai_();
      fai_ = nullptr;
    }
    return false;
  }

 private:
  std::function<void()> fai_;
};

void metti(QLabel* riga, QLineEdit* campo, const std::string& testo) {
  const QString t = QString::fromStdString(testo);
  riga->setText(t);
  riga->setHidden(campo->isHidden() || t.isEmpty());
  campo->setAccessibleDescription(t);
}

}  // namespace

QWidget* FinestraQt::costruisciAggiunte(QWidget* contenuto, QLayout* controlli) {
  cercamacchina = new CampoRicerca([this](const catalogo::Foglia& f) { vaiA(f); });
  auto* etichetta = new QLabel(QStringLiteral("Cerca macchina"));
  etichetta->setBuddy(cercamacchina);
  cercamacchina->setAccessibleName(QStringLiteral("Cerca macchina"));
  auto* ricerca = new QHBoxLayout;
  ricerca->addWidget(etichetta);
  ricerca->addWidget(cercamacchina, 1);
  for (QComboBox* menu : {popscelta, popprimascelta, popsecondascelta})
    QObject::connect(menu, &QComboBox::activated, cercamacchina, &CampoRicerca::sceltaAMano);

  // In the window's own face: another one (italics) is a font file more to
  // read at start-up.
  for (QLabel* riga : {suggerimentoprima, suggerimentoseconda})
    riga->setHidden(true);
  // The chart comes with the first machine chosen, and then stays: the
  // window starts smaller and sooner without it, and does not jump after.
  grafico = new GraficoPrezzi;
  grafico->setHidden(true);

  auto* corpo = new QHBoxLayout;
  corpo->addLayout(controlli, 0);
  corpo->setAlignment(controlli, Qt::AlignTop);  // a taller window gives room to the chart
  corpo->addWidget(grafico, 1);
  auto* layout = new QVBoxLayout(contenuto);
  layout->addLayout(ricerca);
  layout->addLayout(corpo, 1);

  finestra_->installEventFilter(new AllaPrimaVista(finestra_.get(), [this] {
    aggiorna();
    const QSize misura = misuraContenuto();
    finestra_->resize(misura);
    altezzaSeguita_ = misura.height();
  }));
  return new Pannello(contenuto);
}

void FinestraQt::cercaMacchina() {
  cercamacchina->setFocus(Qt::ShortcutFocusReason);
  cercamacchina->selectAll();
}

// The three menu choices in order, each through the menu's own action as if
// the user picked the item in its list.
void FinestraQt::vaiA(const catalogo::Foglia& f) {
  const auto scegli = [](QComboBox* menu, std::int64_t n) {
    const int i = static_cast<int>(n);
    menu->setCurrentIndex(i);
    emit menu->activated(i);
  };
  scegli(popscelta, f.scelta);
  scegli(popprimascelta, f.primascelta);
  if (f.secondascelta >= 0) scegli(popsecondascelta, f.secondascelta);
  // Next comes the first option to set, else the value.
  for (QWidget* box : opzioniBox)
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
      if (b->isVisibleTo(finestra_.get()) && b->isEnabled()) {
        b->setFocus(Qt::OtherFocusReason);
        return;
      }
  txtprima->setFocus(Qt::OtherFocusReason);
}

void FinestraQt::aggiorna() {
  if (!stato_) return;
  const StatoScelte& s = *stato_;
  const Suggerimenti righe = suggerimenti(
      s,
      {popscelta->currentIndex(), popprimascelta->currentIndex(), popsecondascelta->currentIndex()},
      !txtprima->isHidden(), !txtseconda->isHidden());
  metti(suggerimentoprima, txtprima, righe.prima.testo);
  metti(suggerimentoseconda, txtseconda, righe.seconda.testo);

  // A box takes room only when the chosen machine may enable one of its
  // controls: it stays while the options are clicked, the window still.
  const catalogo::Foglia* foglia = righe.menuConcordi ? catalogo::fogliaDi(s) : nullptr;
  QAbstractButton* const opzioni[] = {
      RadioStandard, RadioCVT,      RadioPowershift, radiocabina,    radionocabina,
      CBReversibile, radiogomma,    radioacciaio,    radiofissa,     radioautolivellante,
      radiomais,     radiofrumento, radiogirasole,   radiosemoventi, radiotrainate};
  for (QWidget* box : opzioniBox) {
    bool usato = false;
    for (std::size_t i = 0; i < std::size(opzioni); ++i)
      usato |= opzioni[i]->parentWidget() == box && foglia &&
               foglia->offre(catalogo::kGruppoDellOpzione[i]);
    box->setVisible(usato);
  }
  if (foglia) grafico->setHidden(false);

  grafico->mostra(sp::grafico(s, righe, base::leggiNumero(txtprima->text().toStdString()),
                              base::leggiNumero(txtseconda->text().toStdString())),
                  lblprima->text(), lblseconda->text());
  seguiAltezza();
}

// The content's size as the controls now stand, as much as the screen has
// room for: known before the layouts' own turn comes, when boxes just hidden
// would still count.
QSize FinestraQt::misuraContenuto() const {
  QWidget* w = finestra_.get();
  auto* area = static_cast<QScrollArea*>(static_cast<QMainWindow*>(w)->centralWidget());
  area->widget()->layout()->activate();
  area->updateGeometry();
  w->layout()->invalidate();
  QSize misura = w->sizeHint();
  if (const QScreen* schermo = w->screen()) misura = misura.boundedTo(schermo->availableSize());
  return misura;
}

// The window's height follows its content, shrinking back when the second
// field goes, until the user gives it another height; it widens, as far as
// the screen allows, when the content needs more room (a long comparison
// beside a quote), so that nothing is cut or scrolled sideways.
void FinestraQt::seguiAltezza() {
  QWidget* w = finestra_.get();
  if (altezzaSeguita_ < 0 || w->isMaximized() || w->isFullScreen() ||
      w->height() != altezzaSeguita_)
    return;
  const QSize misura = misuraContenuto();
  const int larga = std::max(w->width(), misura.width());
  if (misura.height() != w->height() || larga != w->width()) w->resize(larga, misura.height());
  altezzaSeguita_ = misura.height();
}

}  // namespace sp
