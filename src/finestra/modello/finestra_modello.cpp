/*
 * Builds the in-memory window and ties it to the delegate. The constructor links the radio groups
 * and records the option buttons, collega gives the controls their actions, and AppModello runs
 * these steps in order before launching. From then on a gesture on a control calls the delegate's
 * handler with that same control. Groups and actions hold addresses of this object's members, so
 * it must stay where it was built.
 */
#include "finestra/modello/finestra_modello.h"

#include <algorithm>
#include <utility>

namespace sp {

FinestraModello::FinestraModello() {
  for (auto* gruppo :
       {&trasmissione_, &postoGuida_, &cingolatura_, &mietitrebbia_, &testata_, &vendemmiatrici_})
    for (ModelButton* bottone : *gruppo)
      bottone->unisciAlGruppo(gruppo);
  formattonumero.setNumberStyle(base::kNumberStyleDecimal);
  txtstampovaluta.setNumberStyle(base::kNumberStyleDecimal);
  // Every option outlet of this window is a ModelButton.
  const auto tutte = outlets().opzioni();
  // The cast is unchecked: it holds as long as each option outlet is bound to a ModelButton. The
  // order is the one Outlets::opzioni() gives.
  for (std::size_t i = 0; i < opzioni_.size(); ++i)
    opzioni_[i] = static_cast<ModelButton*>(tutte[i]);
}

finestra::Outlets FinestraModello::outlets() {
  return finestra::outletsDi(*this);
}

std::array<FinestraModello::ModelButton*, 15> FinestraModello::opzioni() {
  return opzioni_;
}

std::array<const FinestraModello::ModelButton*, 15> FinestraModello::opzioni() const {
  std::array<const ModelButton*, 15> bottoni{};
  // Copied one by one because an array of pointers does not convert to an array of pointers to
  // const.
  std::copy(opzioni_.begin(), opzioni_.end(), bottoni.begin());
  return bottoni;
}

// The actions keep a reference to the delegate, so it must outlive any gesture made on the window.
void FinestraModello::collega(AppDelegate& d) {
  popscelta.azione = [&] { d.cmdscelta(popscelta); };
  popprimascelta.azione = [&] { d.cmdprimascelta(popprimascelta); };
  popsecondascelta.azione = [&] { d.cmdsecondascelta(popsecondascelta); };
  const std::pair<std::vector<ModelButton*>*, void (AppDelegate::*)(const finestra::Button&)>
      gruppi[] = {
          {&trasmissione_, &AppDelegate::cmdsceltatrasmissioni},
          {&postoGuida_, &AppDelegate::cmdsceltapostoguida},
          {&cingolatura_, &AppDelegate::cmdsceltacingolatura},
          {&mietitrebbia_, &AppDelegate::cmdsceltamietitrebbia},
          {&testata_, &AppDelegate::cmdsceltatestata},
          {&vendemmiatrici_, &AppDelegate::cmdvendemmiatrici},
      };
  // The button is captured by value, since the loop variable changes at each turn; the handler is
  // copied into the closure too, so it does not depend on the local table.
  for (const auto& [gruppo, handler] : gruppi)
    for (ModelButton* bottone : *gruppo)
      bottone->azione = [&d, bottone, handler = handler] { (d.*handler)(*bottone); };
  CBReversibile.azione = [&] { d.cmbsceltarevesibile(CBReversibile); };
  calcola.azione = [&] { d.cmdcalcola(calcola); };
  txtprima.azione = [&] { d.valoreModificato(txtprima); };
  txtseconda.azione = [&] { d.valoreModificato(txtseconda); };
}

namespace {

// The control of role `R` that bears the name, or null.
template <finestra::Ruolo R, typename Widget>
Widget* perNome(FinestraModello& f, std::string_view nome) {
  Widget* trovato = nullptr;
  finestra::perOgniOutlet(
      [&](auto ruolo, std::string_view suo, auto& controllo) {
        // The role is tested at compile time: for outlets of another role the assignment is
        // dropped, as their control type would not fit the Widget pointer.
        if constexpr (ruolo() == R)
          if (suo == nome) trovato = &controllo;
      },
      f);
  return trovato;
}

}  // namespace

finestra::modello::ModelPopUp* FinestraModello::popUp(std::string_view nome) {
  return perNome<finestra::Ruolo::menu, finestra::modello::ModelPopUp>(*this, nome);
}

FinestraModello::ModelButton* FinestraModello::opzione(std::string_view nome) {
  return perNome<finestra::Ruolo::opzione, ModelButton>(*this, nome);
}

finestra::modello::ModelTextField* FinestraModello::campo(std::string_view nome) {
  return perNome<finestra::Ruolo::campo, finestra::modello::ModelTextField>(*this, nome);
}

AppModello::AppModello() {
  // The delegate gets its outlets and the actions are wired before the launch handler runs.
  delegate.connetti(finestra.outlets(), finestra.alerts);
  finestra.collega(delegate);
  delegate.applicationDidFinishLaunching();
}

Suggerimenti suggerimentiDi(const AppModello& app) {
  const FinestraModello& f = app.finestra;
  // The menu positions are read from the controls, not from the record; an empty menu gives -1.
  return suggerimenti(app.stato,
                      {f.popscelta.indexOfSelectedItem(), f.popprimascelta.indexOfSelectedItem(),
                       f.popsecondascelta.indexOfSelectedItem()},
                      !f.txtprima.hidden(), !f.txtseconda.hidden());
}

}  // namespace sp
