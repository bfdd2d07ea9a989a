/*
 * Assembles the window from model controls held as members, hands their addresses to an
 * AppDelegate as outlets and binds each control's azione to a delegate handler. Controls can also
 * be looked up by name. Outlets and actions point into the window object, so it must stay in place
 * while they are in use.
 */
#include "app/finestra_modello.h"

#include <algorithm>
#include <utility>

namespace sp {

FinestraModello::FinestraModello() {
  // Each button gets the address of its group's vector, not a copy, so all buttons of a group
  // refer to one list.
  for (auto* gruppo :
       {&trasmissione_, &postoGuida_, &cingolatura_, &mietitrebbia_, &testata_, &vendemmiatrici_})
    for (ModelButton* bottone : *gruppo)
      bottone->unisciAlGruppo(gruppo);
  formattonumero.setNumberStyle(ui::kNumberStyleDecimal);
  txtstampovaluta.setNumberStyle(ui::kNumberStyleDecimal);
}

// Filled by position: swapping two buttons would still compile and connect the wrong control.
ui::Outlets FinestraModello::outlets() {
  return {
      &window,        &popscelta,       &popprimascelta,  &popsecondascelta, &RadioStandard,
      &RadioCVT,      &RadioPowershift, &frmtrasmissioni, &radiocabina,      &radionocabina,
      &CBReversibile, &radiogomma,      &radioacciaio,    &radiofissa,       &radioautolivellante,
      &radiomais,     &radiofrumento,   &radiogirasole,   &radiosemoventi,   &radiotrainate,
      &lblprima,      &lblseconda,      &txtprima,        &txtseconda,       &formattonumero,
      &txtstampo,     &txtstampovaluta, &prnquotaro};
}

// The order must follow ui::kNomiOpzioni, which opzione reads by the same index: radiocabina is at
// 3, so name 3 must be its own.
std::array<FinestraModello::ModelButton*, 15> FinestraModello::opzioni() {
  return {&RadioStandard, &RadioCVT,      &RadioPowershift, &radiocabina,    &radionocabina,
          &CBReversibile, &radiogomma,    &radioacciaio,    &radiofissa,     &radioautolivellante,
          &radiomais,     &radiofrumento, &radiogirasole,   &radiosemoventi, &radiotrainate};
}

// Reuses the list above; the cast is harmless because that overload only takes addresses. The copy
// is needed since an array of pointers does not convert to one of const pointers.
std::array<const FinestraModello::ModelButton*, 15> FinestraModello::opzioni() const {
  std::array<const ModelButton*, 15> tutte{};
  const auto modificabili = const_cast<FinestraModello*>(this)->opzioni();
  std::copy(modificabili.begin(), modificabili.end(), tutte.begin());
  return tutte;
}

void FinestraModello::collega(AppDelegate& d) {
  popscelta.azione = [&] { d.cmdscelta(popscelta); };
  popprimascelta.azione = [&] { d.cmdprimascelta(popprimascelta); };
  popsecondascelta.azione = [&] { d.cmdsecondascelta(popsecondascelta); };
  const std::pair<std::vector<ModelButton*>*, void (AppDelegate::*)(const ui::Button&)> gruppi[] = {
      {&trasmissione_, &AppDelegate::cmdsceltatrasmissioni},
      {&postoGuida_, &AppDelegate::cmdsceltapostoguida},
      {&cingolatura_, &AppDelegate::cmdsceltacingolatura},
      {&mietitrebbia_, &AppDelegate::cmdsceltamietitrebbia},
      {&testata_, &AppDelegate::cmdsceltatestata},
      {&vendemmiatrici_, &AppDelegate::cmdvendemmiatrici},
  };
  // The button and handler are captured by value because the loop variables are gone when the
  // action runs; the delegate is captured by reference and must outlive it.
  for (const auto& [gruppo, handler] : gruppi)
    for (ModelButton* bottone : *gruppo)
      bottone->azione = [&d, bottone, handler = handler] { (d.*handler)(*bottone); };
  CBReversibile.azione = [&] { d.cmbsceltarevesibile(CBReversibile); };
  calcola.azione = [&] { d.cmdcalcola(calcola); };
}

// An unknown name gives null, as in the two lookups below.
ui::model::ModelPopUp* FinestraModello::popUp(std::string_view nome) {
  if (nome == "popscelta") return &popscelta;
  if (nome == "popprimascelta") return &popprimascelta;
  if (nome == "popsecondascelta") return &popsecondascelta;
  return nullptr;
}

FinestraModello::ModelButton* FinestraModello::opzione(std::string_view nome) {
  const auto tutte = opzioni();
  for (std::size_t i = 0; i < tutte.size(); ++i)
    if (ui::kNomiOpzioni[i] == nome) return tutte[i];
  return nullptr;
}

ui::model::ModelTextField* FinestraModello::campo(std::string_view nome) {
  if (nome == "txtprima") return &txtprima;
  if (nome == "txtseconda") return &txtseconda;
  return nullptr;
}

// Launching writes through the outlets, so connetti comes before it.
AppModello::AppModello() {
  delegate.connetti(finestra.outlets(), finestra.alerts);
  finestra.collega(delegate);
  delegate.applicationDidFinishLaunching();
}

}  // namespace sp
