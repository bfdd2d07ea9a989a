// qt: the Qt window, the one folder whose files include Qt Widgets.
//
// The window builder of the Qt binding: the real window with its 28 outlets,
// laid out and titled in Italian, every action connected to an AppDelegate.
// It also gives the window its keyboard order and what screen readers need.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <memory>

#include "base/formato_numeri.h"
#include "finestra/app_delegate.h"
#include "finestra/outlets.h"
#include "finestra/sessione.h"
#include "motore/catalogo/foglie.h"
#include "qt/controlli_qt.h"
#include "qt/menu_qt.h"
#include "qt/pannello_stime.h"

namespace sp {

class CampoRicerca;
class GraficoPrezzi;
class PannelloCostiQt;
class PraticaQt;

class FinestraQt {
 public:
  FinestraQt();
  ~FinestraQt();
  FinestraQt(const FinestraQt&) = delete;
  FinestraQt& operator=(const FinestraQt&) = delete;

  finestra::Outlets outlets();
  void collega(AppDelegate& delegate);
  finestra::AlertFactory& alerts() { return alerts_; }

  QWidget* finestra() { return finestra_.get(); }

  // Puts the focus in the search field "Cerca macchina", its text selected.
  void cercaMacchina();
  // Keeps the records in the archive at `dove` (a path or a URL) from now on.
  void apriArchivio(const std::string& dove);
  // Opens a kept record: its menus, options, values and quotes, as the
  // user's gestures would set them, then Calcola.
  void apri(const Stima& s);
  // Shows the panel "Costi e valore dell'usato", built the first time.
  void apriCosti();

  // The widgets, for tests that drive the window as a user would.
  QComboBox* popscelta;
  QComboBox* popprimascelta;
  QComboBox* popsecondascelta;
  QRadioButton* RadioStandard;
  QRadioButton* RadioCVT;
  QRadioButton* RadioPowershift;
  QGroupBox* frmtrasmissioni;
  QRadioButton* radiocabina;
  QRadioButton* radionocabina;
  QCheckBox* CBReversibile;
  QRadioButton* radiogomma;
  QRadioButton* radioacciaio;
  QRadioButton* radiofissa;
  QRadioButton* radioautolivellante;
  QRadioButton* radiomais;
  QRadioButton* radiofrumento;
  QRadioButton* radiogirasole;
  QRadioButton* radiosemoventi;
  QRadioButton* radiotrainate;
  QLabel* lblprima;
  QLabel* lblseconda;
  QLineEdit* txtprima;
  QLineEdit* txtseconda;
  QLineEdit* txtstampo;
  QLabel* prnquotaro;
  QPushButton* calcola;
  // Under the result line, quieter: the list price and the discount.
  QLabel* rigalistino;

  // Beside the outlets: the search, the line under each value field (also
  // the field's accessible description) and the chart of the price.
  CampoRicerca* cercamacchina;
  QLabel* suggerimentoprima;
  QLabel* suggerimentoseconda;
  GraficoPrezzi* grafico;
  QWidget* opzioniBox[6];
  // The quotes and the estimates under the result line, and the menu bar.
  Sessione sessione;
  PannelloStime* pannello;
  std::unique_ptr<MenuQt> barra;
  std::unique_ptr<PraticaQt> pratica;  // its items in the menu, its dialogs
  PannelloCostiQt* costi = nullptr;    // none until first opened

 private:
  // Built and kept in step in finestra_qt_aggiunte.cpp.
  // Lays out `contenuto`: the search above, `controlli` and the chart beside;
  // returns the window's scrolling centre.
  QWidget* costruisciAggiunte(QWidget* contenuto, QLayout* controlli);
  void aggiorna();
  void vaiA(const catalogo::Foglia& foglia);
  QSize misuraContenuto() const;
  QSize misuraMassima();
  const StatoScelte* stato_ = nullptr;

  std::unique_ptr<QWidget> finestra_;
  qt::QtAlertFactory alerts_;

  struct Adattatori;
  std::unique_ptr<Adattatori> adattatori_;
};

}  // namespace sp
