#include "app/finestra_qt.h"

#include <QAccessible>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QVBoxLayout>

namespace sp {

using ui::qt::QtButton;

struct FinestraQt::Adattatori {
  ui::qt::QtWindow window;
  ui::qt::QtPopUp popscelta, popprimascelta, popsecondascelta;
  QtButton RadioStandard, RadioCVT, RadioPowershift;
  ui::qt::QtBox frmtrasmissioni;
  QtButton radiocabina, radionocabina, CBReversibile, radiogomma, radioacciaio, radiofissa,
      radioautolivellante, radiomais, radiofrumento, radiogirasole, radiosemoventi, radiotrainate;
  ui::qt::QtLabel lblprima, lblseconda;
  ui::qt::QtTextField txtprima, txtseconda;
  ui::NumberFormatter formattonumero;
  ui::qt::QtTextField txtstampo;
  ui::NumberFormatter txtstampovaluta;
  ui::qt::QtLabel prnquotaro;
  ui::qt::QtPushButton calcola;  // no outlet: only the sender of the calculation
};

namespace {

QGroupBox* gruppo(const QString& titolo, std::initializer_list<QAbstractButton*> bottoni) {
  auto* box = new QGroupBox(titolo);
  auto* layout = new QVBoxLayout(box);
  for (QAbstractButton* b : bottoni)
    layout->addWidget(b);
  layout->addStretch();
  return box;
}

// The amount on a result line: what follows the euro sign and its blank.
QString importo(const QString& riga) {
  const qsizetype euro = riga.lastIndexOf(QStringLiteral("\u20ac "));
  return euro < 0 ? riga : riga.mid(euro + 2);
}

// The result line: selectable with the mouse and the keyboard, reached with
// Tab. Ctrl+C with nothing selected copies the amount alone, ready to paste
// into a spreadsheet; a selection is copied as it is.
class RigaRisultato final : public QLabel {
 public:
  RigaRisultato() {
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void keyPressEvent(QKeyEvent* evento) override {
    if (evento->matches(QKeySequence::Copy) && !hasSelectedText()) {
      QGuiApplication::clipboard()->setText(importo(text()));
      evento->accept();
      return;
    }
    QLabel::keyPressEvent(evento);
  }
};

// Tells screen readers that the result line has something new to say. A
// label exposes its text as its accessible name, so the news is a change of
// name, sent also when the text is the same as before (a new calculation).
void annuncia(QLabel* riga) {
  QAccessibleEvent evento(riga, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&evento);
}

}  // namespace

FinestraQt::FinestraQt() : finestra_(std::make_unique<QMainWindow>()), alerts_(finestra_.get()) {
  // A main window, so that assistive technologies see a frame with a title.
  QWidget* w = finestra_.get();
  auto* contenuto = new QWidget;
  static_cast<QMainWindow*>(w)->setCentralWidget(contenuto);
  w->setWindowTitle(
      QStringLiteral("stimaprezzi \u2013 Prezzo di riferimento delle macchine agricole"));

  popscelta = new QComboBox;
  popprimascelta = new QComboBox;
  popsecondascelta = new QComboBox;
  for (QComboBox* c : {popscelta, popprimascelta, popsecondascelta})
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

  RadioStandard = new QRadioButton(QStringLiteral("Standard"));
  RadioCVT = new QRadioButton(QStringLiteral("CVT"));
  RadioPowershift = new QRadioButton(QStringLiteral("Powershift"));
  radiocabina = new QRadioButton(QStringLiteral("Con cabina"));
  radionocabina = new QRadioButton(QStringLiteral("Senza cabina"));
  CBReversibile = new QCheckBox(QStringLiteral("Posto di guida reversibile"));
  radiogomma = new QRadioButton(QStringLiteral("In gomma"));
  radioacciaio = new QRadioButton(QStringLiteral("In acciaio"));
  radiofissa = new QRadioButton(QStringLiteral("Fissa"));
  radioautolivellante = new QRadioButton(QStringLiteral("Autolivellante"));
  radiomais = new QRadioButton(QStringLiteral("Mais"));
  radiofrumento = new QRadioButton(QStringLiteral("Frumento"));
  radiogirasole = new QRadioButton(QStringLiteral("Girasole"));
  radiosemoventi = new QRadioButton(QStringLiteral("Semovente"));
  radiotrainate = new QRadioButton(QStringLiteral("Trainata"));

  frmtrasmissioni =
      gruppo(QStringLiteral("Trasmissione"), {RadioStandard, RadioCVT, RadioPowershift});
  auto* opzioni = new QGridLayout;
  opzioni->addWidget(frmtrasmissioni, 0, 0);
  opzioni->addWidget(
      gruppo(QStringLiteral("Posto di guida"), {radiocabina, radionocabina, CBReversibile}), 0, 1);
  opzioni->addWidget(gruppo(QStringLiteral("Cingolatura"), {radiogomma, radioacciaio}), 0, 2);
  opzioni->addWidget(gruppo(QStringLiteral("Mietitrebbia"), {radiofissa, radioautolivellante}), 1,
                     0);
  opzioni->addWidget(gruppo(QStringLiteral("Testata"), {radiomais, radiofrumento, radiogirasole}),
                     1, 1);
  opzioni->addWidget(gruppo(QStringLiteral("Vendemmiatrice"), {radiosemoventi, radiotrainate}), 1,
                     2);

  lblprima = new QLabel(QStringLiteral("Valore"));
  lblseconda = new QLabel(QStringLiteral("Secondo valore"));
  txtprima = new QLineEdit;
  txtseconda = new QLineEdit;
  lblprima->setBuddy(txtprima);
  lblseconda->setBuddy(txtseconda);
  txtstampo = new QLineEdit(contenuto);
  txtstampo->hide();

  calcola = new QPushButton(QStringLiteral("Calcola"));
  prnquotaro = new RigaRisultato;

  auto* menu = new QFormLayout;
  menu->addRow(QStringLiteral("Categoria"), popscelta);
  menu->addRow(QStringLiteral("Tipo di macchina"), popprimascelta);
  menu->addRow(QStringLiteral("Sottotipo"), popsecondascelta);

  auto* valori = new QFormLayout;
  valori->addRow(lblprima, txtprima);
  valori->addRow(lblseconda, txtseconda);

  auto* calcolo = new QHBoxLayout;
  calcolo->addWidget(calcola);
  calcolo->addWidget(prnquotaro, 1);

  auto* layout = new QVBoxLayout(contenuto);
  layout->addLayout(menu);
  layout->addLayout(opzioni);
  layout->addLayout(valori);
  layout->addLayout(calcolo);

  // Tab goes down the window as it reads: menus, options group by group,
  // values, "Calcola", then the result line. Within a radio group the arrow
  // keys move between the buttons.
  QWidget* const ordine[] = {
      popscelta,       popprimascelta, popsecondascelta,    RadioStandard, RadioCVT,
      RadioPowershift, radiocabina,    radionocabina,       CBReversibile, radiogomma,
      radioacciaio,    radiofissa,     radioautolivellante, radiomais,     radiofrumento,
      radiogirasole,   radiosemoventi, radiotrainate,       txtprima,      txtseconda,
      calcola,         prnquotaro};
  for (std::size_t i = 1; i < std::size(ordine); ++i)
    QWidget::setTabOrder(ordine[i - 1], ordine[i]);
  popscelta->setFocus();  // the category menu comes first

  adattatori_.reset(new Adattatori{
      ui::qt::QtWindow(w),
      ui::qt::QtPopUp(popscelta),
      ui::qt::QtPopUp(popprimascelta),
      ui::qt::QtPopUp(popsecondascelta),
      QtButton(RadioStandard, 0),
      QtButton(RadioCVT, 2),
      QtButton(RadioPowershift, 1),
      ui::qt::QtBox(frmtrasmissioni),
      QtButton(radiocabina, 0),
      QtButton(radionocabina, 1),
      QtButton(CBReversibile, 0),
      QtButton(radiogomma, 0),
      QtButton(radioacciaio, 1),
      QtButton(radiofissa, 0),
      QtButton(radioautolivellante, 1),
      QtButton(radiomais, 0),
      QtButton(radiofrumento, 1),
      QtButton(radiogirasole, 2),
      QtButton(radiosemoventi, 0),
      QtButton(radiotrainate, 1),
      ui::qt::QtLabel(lblprima),
      ui::qt::QtLabel(lblseconda),
      ui::qt::QtTextField(txtprima),
      ui::qt::QtTextField(txtseconda),
      {},
      ui::qt::QtTextField(txtstampo),
      {},
      ui::qt::QtLabel(prnquotaro),
      ui::qt::QtPushButton(calcola),
  });
  adattatori_->formattonumero.setNumberStyle(ui::kNumberStyleDecimal);
  adattatori_->txtstampovaluta.setNumberStyle(ui::kNumberStyleDecimal);
}

FinestraQt::~FinestraQt() = default;

ui::Outlets FinestraQt::outlets() {
  Adattatori& a = *adattatori_;
  return {&a.window,           &a.popscelta,       &a.popprimascelta,
          &a.popsecondascelta, &a.RadioStandard,   &a.RadioCVT,
          &a.RadioPowershift,  &a.frmtrasmissioni, &a.radiocabina,
          &a.radionocabina,    &a.CBReversibile,   &a.radiogomma,
          &a.radioacciaio,     &a.radiofissa,      &a.radioautolivellante,
          &a.radiomais,        &a.radiofrumento,   &a.radiogirasole,
          &a.radiosemoventi,   &a.radiotrainate,   &a.lblprima,
          &a.lblseconda,       &a.txtprima,        &a.txtseconda,
          &a.formattonumero,   &a.txtstampo,       &a.txtstampovaluta,
          &a.prnquotaro};
}

void FinestraQt::collega(AppDelegate& d) {
  Adattatori& a = *adattatori_;
  // Every action runs through azione: when it leaves a new result line,
  // screen readers hear it. A calculation always leaves a new one.
  const auto azione = [riga = prnquotaro](auto handler, bool calcolo = false) {
    return [riga, handler, calcolo] {
      const QString prima = riga->text();
      handler();
      if (calcolo || riga->text() != prima) annuncia(riga);
    };
  };

  // activated fires also when the user chooses the item already shown.
  QObject::connect(popscelta, &QComboBox::activated,
                   azione([&d, &a] { d.cmdscelta(a.popscelta); }));
  QObject::connect(popprimascelta, &QComboBox::activated,
                   azione([&d, &a] { d.cmdprimascelta(a.popprimascelta); }));
  QObject::connect(popsecondascelta, &QComboBox::activated,
                   azione([&d, &a] { d.cmdsecondascelta(a.popsecondascelta); }));

  // clicked comes from the user only, never from setState.
  const std::pair<QtButton*, void (AppDelegate::*)(const ui::Button&)> bottoni[] = {
      {&a.RadioStandard, &AppDelegate::cmdsceltatrasmissioni},
      {&a.RadioCVT, &AppDelegate::cmdsceltatrasmissioni},
      {&a.RadioPowershift, &AppDelegate::cmdsceltatrasmissioni},
      {&a.radiocabina, &AppDelegate::cmdsceltapostoguida},
      {&a.radionocabina, &AppDelegate::cmdsceltapostoguida},
      {&a.CBReversibile, &AppDelegate::cmbsceltarevesibile},
      {&a.radiogomma, &AppDelegate::cmdsceltacingolatura},
      {&a.radioacciaio, &AppDelegate::cmdsceltacingolatura},
      {&a.radiofissa, &AppDelegate::cmdsceltamietitrebbia},
      {&a.radioautolivellante, &AppDelegate::cmdsceltamietitrebbia},
      {&a.radiomais, &AppDelegate::cmdsceltatestata},
      {&a.radiofrumento, &AppDelegate::cmdsceltatestata},
      {&a.radiogirasole, &AppDelegate::cmdsceltatestata},
      {&a.radiosemoventi, &AppDelegate::cmdvendemmiatrici},
      {&a.radiotrainate, &AppDelegate::cmdvendemmiatrici},
  };
  for (const auto& [bottone, handler] : bottoni)
    QObject::connect(bottone->button, &QAbstractButton::clicked,
                     azione([&d, b = bottone, h = handler] { (d.*h)(*b); }));

  // Return or keypad Enter in a value field sends exactly what a click on
  // "Calcola" sends: the same action, from the same sender, once.
  const auto calcolo = azione([&d, &a] { d.cmdcalcola(a.calcola); }, true);
  QObject::connect(calcola, &QPushButton::clicked, calcolo);
  QObject::connect(txtprima, &QLineEdit::returnPressed, calcolo);
  QObject::connect(txtseconda, &QLineEdit::returnPressed, calcolo);
}

}  // namespace sp
