// finestra/modello: the stand-alone window model, every control in memory, no display.
//
// The window builder of the stand-alone model: all 28 outlets, the calculate
// button, the radio groups and every action connected to an AppDelegate.
//
// AppModello is the whole program on the model: the one StatoScelte, the
// window, the delegate, connected and launched. Tests and the scripted front
// end drive it as a user would.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/formato_numeri.h"
#include "finestra/app_delegate.h"
#include "finestra/modello/controlli.h"
#include "finestra/outlets.h"
#include "finestra/suggerimenti.h"
#include "motore/stato/stato_scelte.h"

namespace sp {

class FinestraModello {
 public:
  using ModelButton = finestra::modello::ModelButton;
  static constexpr auto radio = ModelButton::Tipo::radio;

  FinestraModello();
  FinestraModello(const FinestraModello&) = delete;
  FinestraModello& operator=(const FinestraModello&) = delete;

  finestra::Outlets outlets();
  // Wires every control's action to its handler.
  void collega(AppDelegate& delegate);

  // Controls by outlet name, for the scripted front end; null when the name
  // is not one of that kind.
  finestra::modello::ModelPopUp* popUp(std::string_view nome);
  ModelButton* opzione(std::string_view nome);
  finestra::modello::ModelTextField* campo(std::string_view nome);

  std::array<ModelButton*, 15> opzioni();
  std::array<const ModelButton*, 15> opzioni() const;

  finestra::modello::ModelWindow window;
  finestra::modello::ModelPopUp popscelta;
  finestra::modello::ModelPopUp popprimascelta;
  finestra::modello::ModelPopUp popsecondascelta;
  ModelButton RadioStandard{radio, catalogo::kVociOpzioni[0].tag};
  ModelButton RadioCVT{radio, catalogo::kVociOpzioni[1].tag};
  ModelButton RadioPowershift{radio, catalogo::kVociOpzioni[2].tag};
  finestra::modello::ModelBox frmtrasmissioni;
  ModelButton radiocabina{radio, catalogo::kVociOpzioni[3].tag};
  ModelButton radionocabina{radio, catalogo::kVociOpzioni[4].tag};
  ModelButton CBReversibile{ModelButton::Tipo::casella, catalogo::kVociOpzioni[5].tag};
  ModelButton radiogomma{radio, catalogo::kVociOpzioni[6].tag};
  ModelButton radioacciaio{radio, catalogo::kVociOpzioni[7].tag};
  ModelButton radiofissa{radio, catalogo::kVociOpzioni[8].tag};
  ModelButton radioautolivellante{radio, catalogo::kVociOpzioni[9].tag};
  ModelButton radiomais{radio, catalogo::kVociOpzioni[10].tag};
  ModelButton radiofrumento{radio, catalogo::kVociOpzioni[11].tag};
  ModelButton radiogirasole{radio, catalogo::kVociOpzioni[12].tag};
  ModelButton radiosemoventi{radio, catalogo::kVociOpzioni[13].tag};
  ModelButton radiotrainate{radio, catalogo::kVociOpzioni[14].tag};
  finestra::modello::ModelLabel lblprima{"Valore"};
  finestra::modello::ModelLabel lblseconda{"Secondo valore"};
  finestra::modello::ModelTextField txtprima;
  finestra::modello::ModelTextField txtseconda;
  base::NumberFormatter formattonumero;
  finestra::modello::ModelTextField txtstampo;
  base::NumberFormatter txtstampovaluta;
  finestra::modello::ModelLabel prnquotaro;

  finestra::modello::ModelPushButton calcola;
  finestra::modello::ModelAlertFactory alerts;

 private:
  std::array<ModelButton*, 15> opzioni_{};  // in outlet order
  std::vector<ModelButton*> trasmissione_{&RadioStandard, &RadioCVT, &RadioPowershift};
  std::vector<ModelButton*> postoGuida_{&radiocabina, &radionocabina};
  std::vector<ModelButton*> cingolatura_{&radiogomma, &radioacciaio};
  std::vector<ModelButton*> mietitrebbia_{&radiofissa, &radioautolivellante};
  std::vector<ModelButton*> testata_{&radiomais, &radiofrumento, &radiogirasole};
  std::vector<ModelButton*> vendemmiatrici_{&radiosemoventi, &radiotrainate};
};

struct AppModello {
  AppModello();
  AppModello(const AppModello&) = delete;
  AppModello& operator=(const AppModello&) = delete;

  StatoScelte stato;
  FinestraModello finestra;
  AppDelegate delegate{stato};
};

// The lines under the fields of the window model as it stands.
Suggerimenti suggerimentiDi(const AppModello& app);

}  // namespace sp
