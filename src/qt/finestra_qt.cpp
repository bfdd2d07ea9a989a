#include "qt/finestra_qt.h"

#include <QAccessible>
#include <QClipboard>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QVBoxLayout>
#include <limits>

#include "finestra/riga_risultato.h"
#include "qt/controlli_calmi_qt.h"
#include "qt/pratica_qt.h"
#include "qt/ricerca_qt.h"

namespace sp {

using qt::QtButton;

struct FinestraQt::Adattatori {
  qt::QtWindow window;
  qt::QtPopUp popscelta, popprimascelta, popsecondascelta;
  QtButton RadioStandard, RadioCVT, RadioPowershift;
  qt::QtBox frmtrasmissioni;
  QtButton radiocabina, radionocabina, CBReversibile, radiogomma, radioacciaio, radiofissa,
      radioautolivellante, radiomais, radiofrumento, radiogirasole, radiosemoventi, radiotrainate;
  qt::QtLabel lblprima, lblseconda;
  qt::QtTextField txtprima, txtseconda;
  base::NumberFormatter formattonumero;
  qt::QtTextField txtstampo;
  base::NumberFormatter txtstampovaluta;
  qt::QtLabel prnquotaro;
  qt::QtPushButton calcola;  // no outlet: only the sender of the calculation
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
    // What the eye finds first: the window's font, larger and bold.
    QFont grande = font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * kIngrandimento);
    setFont(grande);
    // As wide as a price of millions from launch, so that none moves the window.
    const std::string_view prefisso = finestra::kPrefissoPrezzo;
    setMinimumWidth(QFontMetrics(grande).horizontalAdvance(
        QString::fromUtf8(prefisso.data(), qsizetype(prefisso.size())) +
        QStringLiteral("8.888.888,888")));
  }
  static constexpr double kIngrandimento = 1.3;

 protected:
  // A selection is copied as it is, before the menu's "Copia prezzo" takes
  // the key.
  bool event(QEvent* evento) override {
    if (evento->type() == QEvent::ShortcutOverride && hasSelectedText() &&
        static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Copy)) {
      evento->accept();
      return true;
    }
    return QLabel::event(evento);
  }

  void keyPressEvent(QKeyEvent* evento) override {
    if (evento->matches(QKeySequence::Copy) && !hasSelectedText()) {
      QGuiApplication::clipboard()->setText(importo(text()));
      evento->accept();
      return;
    }
    QLabel::keyPressEvent(evento);
  }

  void showEvent(QShowEvent* evento) override {
    // From here on the accessible name follows the text only when an action
    // is over (see annuncia), and the label stops telling each text it gets.
    if (accessibleName().isEmpty()) setAccessibleName(text());
    QLabel::showEvent(evento);
  }
};

// Screen readers learn of the result line through its accessible name. One
// action may write the line more than once (a calculation first resets it),
// so the name follows the text only when the action is over: the reader is
// told the final line, once, and after a calculation even when it reads as
// before, since it is a new result.
void annuncia(QLabel* riga, bool nuovoRisultato) {
  if (riga->accessibleName() != riga->text()) {
    riga->setAccessibleName(riga->text());  // tells of the change itself
  } else if (nuovoRisultato) {
    QAccessibleEvent evento(riga, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&evento);
  }
}

// Tab enters a radio group at one button only: Qt keeps Tab focus on the
// button that last had the focus and takes it from the others of the group.
// When a handler disables that button and enables others, the group would
// drop out of the Tab order; this gives the entry to the chosen button of the
// group, else to the one that had it, else to the first enabled one.
class IngressoGruppi final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* oggetto, QEvent* evento) override {
    if (evento->type() == QEvent::EnabledChange)
      riassegna(static_cast<QWidget*>(oggetto)->parentWidget());
    return false;
  }

 private:
  static void riassegna(QWidget* gruppo) {
    const auto bottoni = gruppo->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const auto primo = [&bottoni](auto vale) -> QRadioButton* {
      for (QRadioButton* b : bottoni)
        if (b->isEnabled() && vale(b)) return b;
      return nullptr;
    };
    QRadioButton* ingresso = primo([](QRadioButton* b) { return b->isChecked(); });
    if (!ingresso)
      ingresso = primo([](QRadioButton* b) { return b->focusPolicy() & Qt::TabFocus; });
    if (!ingresso) ingresso = primo([](QRadioButton*) { return true; });
    if (!ingresso) return;
    for (QRadioButton* b : bottoni) {
      const Qt::FocusPolicy senzaTab = Qt::FocusPolicy(b->focusPolicy() & ~Qt::TabFocus);
      b->setFocusPolicy(b == ingresso ? Qt::FocusPolicy(senzaTab | Qt::TabFocus) : senzaTab);
    }
  }
};

// An option control's caption and tag, from the one list of them.
QString didascalia(std::size_t opzione) {
  const std::string_view testo = catalogo::kVociOpzioni[opzione].didascalia;
  return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}
std::int64_t tag(std::size_t opzione) {
  return catalogo::kVociOpzioni[opzione].tag;
}

}  // namespace

FinestraQt::FinestraQt() : finestra_(std::make_unique<QMainWindow>()), alerts_(finestra_.get()) {
  // A main window, so that assistive technologies see a frame with a title.
  QWidget* w = finestra_.get();
  auto* contenuto = new QWidget;
  w->setWindowTitle(
      QStringLiteral("stimaprezzi \u2013 Prezzo di riferimento delle macchine agricole"));

  // Each menu is as wide as the longest title it may ever hold.
  QStringList categorie, tipi, sottotipi;
  for (const catalogo::Foglia& f : catalogo::kFoglie) {
    categorie << QString::fromUtf8(f.categoria.data(), qsizetype(f.categoria.size()));
    tipi << QString::fromUtf8(f.tipo.data(), qsizetype(f.tipo.size()));
    sottotipi << QString::fromUtf8(f.sottotipo.data(), qsizetype(f.sottotipo.size()));
  }
  popscelta = new MenuCalmo(categorie);
  popprimascelta = new MenuCalmo(tipi);
  popsecondascelta = new MenuCalmo(sottotipi);

  RadioStandard = new QRadioButton(didascalia(0));
  RadioCVT = new QRadioButton(didascalia(1));
  RadioPowershift = new QRadioButton(didascalia(2));
  radiocabina = new QRadioButton(didascalia(3));
  radionocabina = new QRadioButton(didascalia(4));
  CBReversibile = new QCheckBox(didascalia(5));
  radiogomma = new QRadioButton(didascalia(6));
  radioacciaio = new QRadioButton(didascalia(7));
  radiofissa = new QRadioButton(didascalia(8));
  radioautolivellante = new QRadioButton(didascalia(9));
  radiomais = new QRadioButton(didascalia(10));
  radiofrumento = new QRadioButton(didascalia(11));
  radiogirasole = new QRadioButton(didascalia(12));
  radiosemoventi = new QRadioButton(didascalia(13));
  radiotrainate = new QRadioButton(didascalia(14));

  frmtrasmissioni =
      gruppo(QStringLiteral("Trasmissione"), {RadioStandard, RadioCVT, RadioPowershift});
  auto* opzioni = new QGridLayout;
  opzioniBox[0] = frmtrasmissioni;
  opzioniBox[1] =
      gruppo(QStringLiteral("Posto di guida"), {radiocabina, radionocabina, CBReversibile});
  opzioniBox[2] = gruppo(QStringLiteral("Cingolatura"), {radiogomma, radioacciaio});
  opzioniBox[3] = gruppo(QStringLiteral("Mietitrebbia"), {radiofissa, radioautolivellante});
  opzioniBox[4] = gruppo(QStringLiteral("Testata"), {radiomais, radiofrumento, radiogirasole});
  opzioniBox[5] = gruppo(QStringLiteral("Vendemmiatrice"), {radiosemoventi, radiotrainate});
  // No machine is chosen at launch: the boxes come with the machines that
  // use them, and nothing is measured for them before.
  for (int i = 0; i < 6; ++i) {
    opzioniBox[i]->setHidden(true);
    opzioni->addWidget(opzioniBox[i], i / 3, i % 3);
  }

  lblprima = new QLabel(QStringLiteral("Valore"));
  lblseconda = new QLabel(QStringLiteral("Secondo valore"));
  txtprima = new QLineEdit;
  txtseconda = new QLineEdit;
  // A field keeps whatever is typed or pasted, however long, as the model does.
  for (QLineEdit* campo : {txtprima, txtseconda})
    campo->setMaxLength(std::numeric_limits<int>::max());
  lblprima->setBuddy(txtprima);
  lblseconda->setBuddy(txtseconda);
  txtstampo = new QLineEdit(contenuto);
  txtstampo->hide();

  calcola = new BottoneInvio(QStringLiteral("Calcola"));
  prnquotaro = new RigaRisultato;
  rigalistino = new QLabel;
  rigalistino->setTextInteractionFlags(Qt::TextSelectableByMouse);
  rigalistino->setForegroundRole(QPalette::PlaceholderText);
  rigalistino->setAccessibleName(QStringLiteral("Prezzo di listino e sconto"));
  // Its line there or not, so that nothing below moves with it.
  rigalistino->setMinimumHeight(rigalistino->fontMetrics().lineSpacing());

  auto* menu = new QFormLayout;
  menu->addRow(QStringLiteral("Categoria"), popscelta);
  menu->addRow(QStringLiteral("Tipo di macchina"), popprimascelta);
  menu->addRow(QStringLiteral("Sottotipo"), popsecondascelta);

  suggerimentoprima = new QLabel;
  suggerimentoseconda = new QLabel;
  auto* valori = new QFormLayout;
  valori->addRow(lblprima, txtprima);
  valori->addRow(QString(), suggerimentoprima);
  valori->addRow(lblseconda, txtseconda);
  valori->addRow(QString(), suggerimentoseconda);

  auto* calcolo = new QGridLayout;
  calcolo->setVerticalSpacing(0);
  calcolo->addWidget(calcola, 0, 0);
  calcolo->addWidget(prnquotaro, 0, 1);
  calcolo->addWidget(rigalistino, 1, 1);
  calcolo->setColumnStretch(1, 1);

  auto* layout = new QVBoxLayout;
  layout->addLayout(menu);
  layout->addLayout(opzioni);
  layout->addLayout(valori);
  layout->addLayout(calcolo);
  pannello = new PannelloStime(
      sessione, [this](const Stima& s) { apri(s); },
      [this](std::size_t k) { pratica->dettagli(k); },
      [this](const std::vector<std::int64_t>& ids) { pratica->sposta(ids); });
  layout->addWidget(pannello, 1);
  barra = std::make_unique<MenuQt>(
      *static_cast<QMainWindow*>(w), sessione, [this] { return importo(prnquotaro->text()); },
      [this] { cercaMacchina(); }, [this] { return pannello->daEsportare(); },
      [this](const std::string& dove) { apriArchivio(dove); });
  QObject::connect(barra->costi, &QAction::triggered, [this] { apriCosti(); });
  pratica = std::make_unique<PraticaQt>(*static_cast<QMainWindow*>(w), sessione, *barra, [this] {
    pannello->aggiorna();
    barra->aggiorna();
    pratica->aggiorna();
  });
  static_cast<QMainWindow*>(w)->setCentralWidget(costruisciAggiunte(contenuto, layout));

  // Tab goes down the window as it reads: menus, options group by group,
  // values, "Calcola", then the result line. Within a radio group the arrow
  // keys move between the buttons.
  QWidget* const ordine[] = {
      cercamacchina, popscelta,       popprimascelta, popsecondascelta,    RadioStandard,
      RadioCVT,      RadioPowershift, radiocabina,    radionocabina,       CBReversibile,
      radiogomma,    radioacciaio,    radiofissa,     radioautolivellante, radiomais,
      radiofrumento, radiogirasole,   radiosemoventi, radiotrainate,       txtprima,
      txtseconda,    calcola,         prnquotaro};
  for (std::size_t i = 1; i < std::size(ordine); ++i)
    QWidget::setTabOrder(ordine[i - 1], ordine[i]);
  QWidget* dopo = prnquotaro;
  for (const PannelloStime::Riga& r : pannello->preventivi)
    for (QWidget* campo : {static_cast<QWidget*>(r.fornitore), static_cast<QWidget*>(r.importo),
                           static_cast<QWidget*>(r.dettagli)}) {
      QWidget::setTabOrder(dopo, campo);
      dopo = campo;
    }
  for (QWidget* campo :
       {static_cast<QWidget*>(pannello->cerca), static_cast<QWidget*>(pannello->apri),
        static_cast<QWidget*>(pannello->duplica), static_cast<QWidget*>(pannello->elimina)}) {
    QWidget::setTabOrder(dopo, campo);
    dopo = campo;
  }
  popscelta->setFocus();  // the category menu comes first
  auto* ingresso = new IngressoGruppi(w);
  for (QRadioButton* b : contenuto->findChildren<QRadioButton*>())
    b->installEventFilter(ingresso);

  adattatori_.reset(new Adattatori{
      qt::QtWindow(w),
      qt::QtPopUp(popscelta),
      qt::QtPopUp(popprimascelta),
      qt::QtPopUp(popsecondascelta),
      QtButton(RadioStandard, tag(0)),
      QtButton(RadioCVT, tag(1)),
      QtButton(RadioPowershift, tag(2)),
      qt::QtBox(frmtrasmissioni),
      QtButton(radiocabina, tag(3)),
      QtButton(radionocabina, tag(4)),
      QtButton(CBReversibile, tag(5)),
      QtButton(radiogomma, tag(6)),
      QtButton(radioacciaio, tag(7)),
      QtButton(radiofissa, tag(8)),
      QtButton(radioautolivellante, tag(9)),
      QtButton(radiomais, tag(10)),
      QtButton(radiofrumento, tag(11)),
      QtButton(radiogirasole, tag(12)),
      QtButton(radiosemoventi, tag(13)),
      QtButton(radiotrainate, tag(14)),
      qt::QtLabel(lblprima),
      qt::QtLabel(lblseconda),
      qt::QtTextField(txtprima),
      qt::QtTextField(txtseconda),
      {},
      qt::QtTextField(txtstampo),
      {},
      qt::QtLabel(prnquotaro),
      qt::QtPushButton(calcola),
  });
  adattatori_->formattonumero.setNumberStyle(base::kNumberStyleDecimal);
  adattatori_->txtstampovaluta.setNumberStyle(base::kNumberStyleDecimal);
}

FinestraQt::~FinestraQt() = default;

finestra::Outlets FinestraQt::outlets() {
  Adattatori& a = *adattatori_;
  return finestra::outletsDi(a);
}

void FinestraQt::collega(AppDelegate& d) {
  Adattatori& a = *adattatori_;
  // Every action runs through azione, which then tells screen readers of the
  // result line it leaves, and the session of the price or of its reset.
  const auto azione = [this, &d, &a, riga = prnquotaro](auto handler, bool calcolo = false) {
    return [this, &d, &a, riga, handler, calcolo] {
      const prezzi::Ingressi in{a.txtprima.doubleValue(), a.txtseconda.doubleValue()};
      handler();
      annuncia(riga, calcolo);
      const std::string testo = riga->text().toStdString();
      if (calcolo)
        sessione.calcolato(d.outlets(), d.stato(), in, testo, adesso());
      else
        sessione.dopoAzione(d.stato(), testo);
      pannello->aggiorna();
      barra->aggiorna();
      pratica->aggiorna();
      // Last, once the panel has its new rows: the lines and the chart.
      aggiorna();
    };
  };
  stato_ = &d.stato();
  // textEdited comes from the user only, never from setText.
  QObject::connect(txtprima, &QLineEdit::textEdited,
                   azione([&d, &a] { d.valoreModificato(a.txtprima); }));
  QObject::connect(txtseconda, &QLineEdit::textEdited,
                   azione([&d, &a] { d.valoreModificato(a.txtseconda); }));

  // activated fires also when the user chooses the item already shown.
  QObject::connect(popscelta, &QComboBox::activated,
                   azione([&d, &a] { d.cmdscelta(a.popscelta); }));
  QObject::connect(popprimascelta, &QComboBox::activated,
                   azione([&d, &a] { d.cmdprimascelta(a.popprimascelta); }));
  QObject::connect(popsecondascelta, &QComboBox::activated,
                   azione([&d, &a] { d.cmdsecondascelta(a.popsecondascelta); }));

  // clicked comes from the user only, never from setState.
  const std::pair<QtButton*, void (AppDelegate::*)(const finestra::Button&)> bottoni[] = {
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
