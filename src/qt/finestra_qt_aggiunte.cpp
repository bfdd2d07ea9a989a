// The parts of the real window beside its outlets: the search field, the
// line under each value field, the chart, the option boxes that take room
// only for the machines that use them, and the one size the window opens at,
// which fits every machine.
#include <QAbstractButton>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

#include "archivio/archivio.h"
#include "finestra/riapertura.h"
#include "finestra/riga_listino.h"
#include "finestra/suggerimenti.h"
#include "motore/prezzi/digitato.h"
#include "qt/finestra_qt.h"
#include "qt/grafico_qt.h"
#include "qt/pannello_costi_qt.h"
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

// The first time the window is shown, it takes the size that fits every
// machine, as much as the screen has room for, and the lines under the
// fields are filled.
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

// A text field takes Ctrl+K for itself (it deletes to the end of the line);
// in the window the key opens the costs panel instead.
class ApreCosti final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* evento) override {
    return evento->type() == QEvent::ShortcutOverride &&
           static_cast<QKeyEvent*>(evento)->keyCombination() ==
               QKeyCombination(Qt::ControlModifier, Qt::Key_K);
  }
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
  // window starts sooner without it. Its room is kept from launch, so that
  // the window does not grow or move when it comes.
  grafico = new GraficoPrezzi;
  QSizePolicy politica = grafico->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  grafico->setSizePolicy(politica);
  grafico->setHidden(true);

  // The controls down the whole height: the list of estimates at their foot
  // takes the room the options leave.
  auto* corpo = new QHBoxLayout;
  corpo->addLayout(controlli, 0);
  corpo->addWidget(grafico, 1);
  auto* layout = new QVBoxLayout(contenuto);
  layout->addLayout(ricerca);
  layout->addLayout(corpo, 1);

  auto* apreCosti = new ApreCosti(contenuto);
  for (QLineEdit* campo : contenuto->findChildren<QLineEdit*>())
    campo->installEventFilter(apreCosti);
  cercamacchina->installEventFilter(apreCosti);

  finestra_->installEventFilter(new AllaPrimaVista(finestra_.get(), [this] {
    aggiorna();
    finestra_->resize(misuraMassima());
  }));
  return new Pannello(contenuto);
}

void FinestraQt::apriCosti() {
  if (!costi) {
    costi = new PannelloCostiQt(sessione, finestra_.get());
    costi->perStima(sessione.scheda());
  }
  costi->show();
  costi->raise();
  costi->activateWindow();
}

void FinestraQt::cercaMacchina() {
  cercamacchina->setFocus(Qt::ShortcutFocusReason);
  cercamacchina->selectAll();
}

namespace {

// A record's gestures on the real window: each through the control's own
// signal, as the user's click or typing sends it.
class GestiQt final : public finestra::Gesti {
 public:
  GestiQt(FinestraQt& f) : f_(f) {}
  void scegli(std::size_t menu, std::int64_t n) override {
    QComboBox* const menus[] = {f_.popscelta, f_.popprimascelta, f_.popsecondascelta};
    const int i = static_cast<int>(n);
    menus[menu]->setCurrentIndex(i);
    emit menus[menu]->activated(i);
  }
  void premi(std::size_t opzione) override {
    QAbstractButton* const opzioni[] = {
        f_.RadioStandard,       f_.RadioCVT,       f_.RadioPowershift,
        f_.radiocabina,         f_.radionocabina,  f_.CBReversibile,
        f_.radiogomma,          f_.radioacciaio,   f_.radiofissa,
        f_.radioautolivellante, f_.radiomais,      f_.radiofrumento,
        f_.radiogirasole,       f_.radiosemoventi, f_.radiotrainate};
    opzioni[opzione]->click();
  }
  void scrivi(std::size_t campo, std::string_view testo) override {
    QLineEdit* c = campo == 0 ? f_.txtprima : f_.txtseconda;
    const QString t = QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
    c->setText(t);
    emit c->textEdited(t);
  }
  void preventivo(std::size_t k, std::string_view importo, std::string_view fornitore) override {
    const PannelloStime::Riga& r = f_.pannello->preventivi[k];
    r.fornitore->setText(
        QString::fromUtf8(fornitore.data(), static_cast<qsizetype>(fornitore.size())));
    r.importo->setText(QString::fromUtf8(importo.data(), static_cast<qsizetype>(importo.size())));
  }
  void calcola() override { f_.calcola->click(); }

 private:
  FinestraQt& f_;
};

}  // namespace

void FinestraQt::apri(const Stima& s) {
  GestiQt gesti(*this);
  finestra::riapri(s, outlets(), sessione, gesti);
}

void FinestraQt::apriArchivio(const std::string& dove) {
  sessione.usaArchivio(archivio::apri(dove));
  pannello->aggiorna();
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
  if (costi) costi->perStima(sessione.scheda());
  const std::optional<Stima>& ultima = sessione.scheda();
  // A record opened again says its saved price beside today's when they differ.
  const std::string riaperta =
      sessione.riapertura() ? finestra::rigaRiapertura(*sessione.riapertura()) : std::string();
  rigalistino->setText(QString::fromStdString(
      !riaperta.empty()
          ? riaperta
          : finestra::rigaListino(prnquotaro->text().toStdString(), ultima ? ultima->listino : 0)));

  // The typed values as Calcola takes them: a refused text marks nothing.
  const auto valore = [](const QLineEdit* campo, const QLabel* didascalia) {
    return prezzi::valoreDelCampo(campo->text().toStdString(), didascalia->text().toStdString());
  };
  grafico->mostra(sp::grafico(s, righe, valore(txtprima, lblprima), valore(txtseconda, lblseconda)),
                  lblprima->text(), lblseconda->text());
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

// The size that fits every machine: the largest of the content's sizes with
// the option boxes of each machine shown, and the second field and both
// lines under the fields, which some machines show; the chart's and the
// list's room are kept while they are not there yet.
QSize FinestraQt::misuraMassima() {
  QAbstractButton* const opzioni[] = {
      RadioStandard, RadioCVT,      RadioPowershift, radiocabina,    radionocabina,
      CBReversibile, radiogomma,    radioacciaio,    radiofissa,     radioautolivellante,
      radiomais,     radiofrumento, radiogirasole,   radiosemoventi, radiotrainate};
  // The boxes each machine shows, one bit a box, each set once.
  std::vector<unsigned> insiemi;
  for (const catalogo::Foglia& f : catalogo::kFoglie) {
    unsigned usati = 0;
    for (std::size_t i = 0; i < std::size(opzioni); ++i)
      if (f.offre(catalogo::kGruppoDellOpzione[i]))
        for (std::size_t b = 0; b < std::size(opzioniBox); ++b)
          if (opzioni[i]->parentWidget() == opzioniBox[b]) usati |= 1u << b;
    if (std::find(insiemi.begin(), insiemi.end(), usati) == insiemi.end()) insiemi.push_back(usati);
  }

  std::vector<std::pair<QWidget*, bool>> prima;
  for (QWidget* parte : opzioniBox)
    prima.emplace_back(parte, parte->isHidden());
  for (QWidget* parte : std::initializer_list<QWidget*>{lblseconda, txtseconda, suggerimentoprima,
                                                        suggerimentoseconda}) {
    prima.emplace_back(parte, parte->isHidden());
    parte->setHidden(false);
  }
  QSize misura;
  for (const unsigned usati : insiemi) {
    for (std::size_t b = 0; b < std::size(opzioniBox); ++b)
      opzioniBox[b]->setHidden(!(usati & (1u << b)));
    misura = misura.expandedTo(misuraContenuto());
  }
  for (const auto& [parte, nascosta] : prima)
    parte->setHidden(nascosta);
  return misura;
}

}  // namespace sp
