// The order in which each handler operates the controls, seen through a
// window whose controls write every operation into one journal.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "finestra/menu.h"
#include "finestra/modello/controlli.h"
#include "finestra/opzioni.h"
#include "finestra/outlets.h"
#include "finestra/vista.h"

namespace sp::catalogo {
namespace {

using Giornale = std::vector<std::string>;

// A string_view does not convert to std::string implicitly, so the journal entries built with +
// need this step.
std::string testo(std::string_view t) {
  return std::string(t);
}

// Writes each call into the shared journal as "name.operation(arguments)". It keeps no items and
// no enabled state, so a test can check only what was asked of the menu and when.
class PopUpRegistrato final : public finestra::PopUp {
 public:
  PopUpRegistrato(std::string nome, Giornale& g) : nome_(std::move(nome)), g_(g) {}
  void removeAllItems() override { g_.push_back(nome_ + ".removeAllItems"); }
  // Joins the titles with a bar into a single entry, so "A" and "B" become "A|B". The text is
  // copied, and the entry stays valid after the caller's views are gone.
  void addItemsWithTitles(std::span<const std::string_view> titles) override {
    std::string voci;
    for (std::string_view t : titles) {
      if (!voci.empty()) voci += '|';
      voci += t;
    }
    g_.push_back(nome_ + ".addItemsWithTitles(" + voci + ")");
  }
  std::int64_t indexOfSelectedItem() const override {
    // Possible in a const method because g_ is a reference: const protects the reference, not the
    // journal behind it. Reads are recorded as well, since their place in the order matters.
    g_.push_back(nome_ + ".indexOfSelectedItem");
    return indice;
  }
  void setEnabled(bool enabled) override {
    g_.push_back(nome_ + ".setEnabled(" + (enabled ? "1" : "0") + ")");
  }
  // The answer to indexOfSelectedItem. A test sets it directly, which leaves no entry in the
  // journal.
  std::int64_t indice = 0;

 private:
  std::string nome_;
  Giornale& g_;
};

// Keeps its state as well as recording, because a handler may read back what was set. The tag is
// fixed at construction.
class BottoneRegistrato final : public finestra::Button {
 public:
  BottoneRegistrato(std::string nome, std::int64_t tag, Giornale& g)
      : nome_(std::move(nome)), tag_(tag), g_(g) {}
  void setState(int state) override {
    g_.push_back(nome_ + ".setState(" + std::to_string(state) + ")");
    stato = state;
  }
  int state() const override {
    g_.push_back(nome_ + ".state");
    return stato;
  }
  // The read leaves an entry, so the tests also prove that a handler looks at the tag of its
  // sender, and how often.
  std::int64_t tag() const override {
    g_.push_back(nome_ + ".tag");
    return tag_;
  }
  void setEnabled(bool enabled) override {
    g_.push_back(nome_ + ".setEnabled(" + (enabled ? "1" : "0") + ")");
  }
  // The fixed answer is not recorded, so a handler that asked for it would leave no trace in the
  // journal.
  bool isEnabled() const override { return true; }
  // Public so that a test can set or read it without adding an entry.
  int stato = 0;

 private:
  std::string nome_;
  std::int64_t tag_;
  Giornale& g_;
};

// Records the text but does not keep it, so stringValue returns an empty string whatever was set
// before.
class EtichettaRegistrata final : public finestra::Label {
 public:
  EtichettaRegistrata(std::string nome, Giornale& g) : nome_(std::move(nome)), g_(g) {}
  void setStringValue(std::string_view text) override {
    g_.push_back(nome_ + ".setStringValue(" + testo(text) + ")");
  }
  std::string stringValue() const override {
    g_.push_back(nome_ + ".stringValue");
    return {};
  }
  void setHidden(bool hidden) override {
    g_.push_back(nome_ + ".setHidden(" + (hidden ? "1" : "0") + ")");
  }

 private:
  std::string nome_;
  Giornale& g_;
};

// Like the label, plus setEnabled. A handler that reads this field gets an empty string, so these
// tests suit handlers that write to it, not calculations on its contents.
class CampoRegistrato final : public finestra::TextField {
 public:
  CampoRegistrato(std::string nome, Giornale& g) : nome_(std::move(nome)), g_(g) {}
  void setStringValue(std::string_view text) override {
    g_.push_back(nome_ + ".setStringValue(" + testo(text) + ")");
  }
  std::string stringValue() const override {
    g_.push_back(nome_ + ".stringValue");
    return {};
  }
  void setHidden(bool hidden) override {
    g_.push_back(nome_ + ".setHidden(" + (hidden ? "1" : "0") + ")");
  }
  void setEnabled(bool enabled) override {
    g_.push_back(nome_ + ".setEnabled(" + (enabled ? "1" : "0") + ")");
  }

 private:
  std::string nome_;
  Giornale& g_;
};

// A window whose controls share one journal, which is what makes the order across different
// controls visible. The controls hold references to this instance's journal, so the window is
// passed around by reference.
struct FinestraRegistrata {
  // Declared first, so it exists before the controls that refer to it and is destroyed after them.
  Giornale giornale;
  // The window, the box and the two formatters are ordinary objects without access to the journal,
  // so operations on them do not appear in it.
  finestra::modello::ModelWindow window;
  finestra::modello::ModelBox frmtrasmissioni;
  PopUpRegistrato popscelta{"popscelta", giornale};
  PopUpRegistrato popprimascelta{"popprimascelta", giornale};
  PopUpRegistrato popsecondascelta{"popsecondascelta", giornale};
  BottoneRegistrato RadioStandard{"RadioStandard", 0, giornale};
  // The tags do not follow the order of declaration: CVT has 2 and Powershift 1. The handlers
  // choose by tag, so swapping them would change the branch taken.
  BottoneRegistrato RadioCVT{"RadioCVT", 2, giornale};
  BottoneRegistrato RadioPowershift{"RadioPowershift", 1, giornale};
  BottoneRegistrato radiocabina{"radiocabina", 0, giornale};
  BottoneRegistrato radionocabina{"radionocabina", 1, giornale};
  BottoneRegistrato CBReversibile{"CBReversibile", 0, giornale};
  BottoneRegistrato radiogomma{"radiogomma", 0, giornale};
  BottoneRegistrato radioacciaio{"radioacciaio", 1, giornale};
  BottoneRegistrato radiofissa{"radiofissa", 0, giornale};
  BottoneRegistrato radioautolivellante{"radioautolivellante", 1, giornale};
  BottoneRegistrato radiomais{"radiomais", 0, giornale};
  BottoneRegistrato radiofrumento{"radiofrumento", 1, giornale};
  BottoneRegistrato radiogirasole{"radiogirasole", 2, giornale};
  BottoneRegistrato radiosemoventi{"radiosemoventi", 0, giornale};
  BottoneRegistrato radiotrainate{"radiotrainate", 1, giornale};
  EtichettaRegistrata lblprima{"lblprima", giornale};
  EtichettaRegistrata lblseconda{"lblseconda", giornale};
  CampoRegistrato txtprima{"txtprima", giornale};
  CampoRegistrato txtseconda{"txtseconda", giornale};
  base::NumberFormatter formattonumero;
  CampoRegistrato txtstampo{"txtstampo", giornale};
  base::NumberFormatter txtstampovaluta;
  EtichettaRegistrata prnquotaro{"prnquotaro", giornale};

  // outletsDi comes from a header that cannot know this type, so it works generically and relies
  // on this struct offering the members it expects.
  finestra::Outlets outlets() { return finestra::outletsDi(*this); }
};

// The same operation on the 15 option controls, in outlet order.
Giornale suOgniOpzione(std::string_view operazione) {
  // The names come from kNomiOpzioni, so the expected order follows that list. For "setState(0)"
  // an entry reads, for example, "RadioCVT.setState(0)".
  Giornale voci;
  for (std::string_view nome : finestra::kNomiOpzioni)
    voci.push_back(testo(nome) + "." + testo(operazione));
  return voci;
}

// Joins the parts in the given order. Common beginnings can thus be shared, while each case still
// compares one complete journal.
Giornale insieme(std::initializer_list<Giornale> parti) {
  Giornale tutto;
  for (const Giornale& parte : parti)
    tutto.insert(tutto.end(), parte.begin(), parte.end());
  return tutto;
}

// A complete journal entry, not just the text. The amount is "0,0", as the handlers write it when
// they reset the line.
const std::string kCorta = "prnquotaro.setStringValue(Prezzo di riferimento € 0,0)";
const std::string kLunga =
    "prnquotaro.setStringValue(Prezzo di riferimento con scontistica applicata € 0,0)";
// A hidden second field is emptied at once.
const Giornale kNascondiSecondo{"lblseconda.setHidden(1)", "txtseconda.setHidden(1)",
                                "txtseconda.setStringValue()"};

// cmdscelta up to and including the result line.
Giornale inizioScelta() {
  // The selected index is read before anything is reset. The first menu is enabled, the second
  // emptied and disabled, and the options are switched off in one pass and disabled in a later
  // one. These are two separate rounds over the 15 controls, so merging them into one loop would
  // change the journal.
  return insieme({{"popscelta.indexOfSelectedItem", "popprimascelta.setEnabled(1)",
                   "popsecondascelta.removeAllItems"},
                  suOgniOpzione("setState(0)"),
                  {"popsecondascelta.setEnabled(0)"},
                  suOgniOpzione("setEnabled(0)"),
                  kNascondiSecondo,
                  {"txtprima.setStringValue()", kCorta}});
}

// cmdprimascelta up to and including the short result line.
Giornale inizioPrimascelta() {
  // Here the options are switched off before the index is read, the reverse of cmdscelta. The
  // second menu is enabled at once, even for a type that has no sub-types; such a type disables it
  // again afterwards.
  return insieme({suOgniOpzione("setState(0)"),
                  {"popprimascelta.indexOfSelectedItem", "popsecondascelta.setEnabled(1)"},
                  suOgniOpzione("setEnabled(0)"),
                  kNascondiSecondo,
                  {"txtprima.setStringValue()", kCorta}});
}

// cmdsecondascelta up to and including the first caption.
Giornale inizioSecondascelta() {
  // The index is read only after the options and the second field are reset. There is no entry for
  // txtprima, so a value typed there survives a change of sub-type, unlike a change of category or
  // type.
  return insieme(
      {suOgniOpzione("setState(0)"),
       suOgniOpzione("setEnabled(0)"),
       kNascondiSecondo,
       {"popsecondascelta.indexOfSelectedItem", kCorta, "lblprima.setStringValue(Potenza CV)"}});
}

// The three numbers are the state before the action. A menu handler takes its own level from the
// menu index and the levels above it from here, so tipo(4) with scelta 3 means type 4 of category
// 3.
struct CasoOrdine {
  std::string nome;
  std::int64_t scelta;
  std::int64_t primascelta;
  std::int64_t secondascelta;
  // Takes the window as well as the outlets, because the action has to set an index or pick a
  // sender before it calls the handler.
  std::function<void(FinestraRegistrata&, const finestra::Outlets&, StatoScelte&)> azione;
  Giornale atteso;
};

class Ordine : public ::testing::TestWithParam<CasoOrdine> {};

// Builds a new window and state, runs the action once and compares the whole journal, so a
// missing, extra or misplaced operation fails. The state afterwards is not checked here.
TEST_P(Ordine, OperatesTheControlsInItsOrder) {
  const CasoOrdine& c = GetParam();
  FinestraRegistrata f;
  StatoScelte stato;
  stato.scelta = c.scelta;
  stato.primascelta = c.primascelta;
  stato.secondascelta = c.secondascelta;
  // Kept in a named object, so it lives through the whole action.
  const finestra::Outlets outlets = f.outlets();
  c.azione(f, outlets, stato);
  EXPECT_EQ(f.giornale, c.atteso);
}

// Returns an action that selects entry n and then calls the handler with that same menu as sender.
// n is captured by value, because the action runs long after this function has returned.
auto categoria(std::int64_t n) {
  return [n](FinestraRegistrata& f, const finestra::Outlets& o, StatoScelte& s) {
    f.popscelta.indice = n;
    finestra::cmdscelta(o, s, f.popscelta);
  };
}
auto tipo(std::int64_t n) {
  return [n](FinestraRegistrata& f, const finestra::Outlets& o, StatoScelte& s) {
    // Set directly on the double, so the first journal entry belongs to the handler and not to the
    // preparation.
    f.popprimascelta.indice = n;
    finestra::cmdprimascelta(o, s, f.popprimascelta);
  };
}
auto sottotipo(std::int64_t n) {
  return [n](FinestraRegistrata& f, const finestra::Outlets& o, StatoScelte& s) {
    f.popsecondascelta.indice = n;
    finestra::cmdsecondascelta(o, s, f.popsecondascelta);
  };
}
template <typename Handler>
auto clic(Handler handler, BottoneRegistrato FinestraRegistrata::*bottone) {
  // The button is given as a pointer to member because the cases are built before any window
  // exists; f.*bottone finds it in the window of the running test. The button's state is not
  // changed first, so the handler sees only a sender with its tag.
  return [handler, bottone](FinestraRegistrata& f, const finestra::Outlets& o, StatoScelte& s) {
    handler(o, s, f.*bottone);
  };
}

// Indexes or categories without a list give just the common beginning: the menu below is not
// refilled. A type without sub-types, such as tipo(4) in category 3, empties and disables the
// second menu, empties txtprima a second time and replaces the short result line with the long
// one. The order around the second field also differs: that case sets the caption before showing
// the label, while sottotipo_telescopici shows the label first. For sottotipo_accessori the
// caption "Potenza CV" is written and then emptied.
INSTANTIATE_TEST_SUITE_P(
    Menu, Ordine,
    ::testing::Values(
        CasoOrdine{"categoria_forestali", 0, 0, 0, categoria(3),
                   insieme({inizioScelta(),
                            {"popprimascelta.removeAllItems",
                             "popprimascelta.addItemsWithTitles(Pinze per tronchi|Motoseghe "
                             "professionali|Decespugliatori e trincia forestali|Cippatrici motore "
                             "indipendente|Cippatrici PdP)"}})},
        CasoOrdine{"categoria_fuori_elenco", 0, 0, 0, categoria(5), inizioScelta()},
        CasoOrdine{"tipo_trattori", 0, 0, 0, tipo(0),
                   insieme({inizioPrimascelta(),
                            {"popsecondascelta.removeAllItems",
                             "popsecondascelta.addItemsWithTitles(Trattori convenzionali|Trattori "
                             "specializzati|Trattori isodiametrici|Trattori cingolati)"}})},
        CasoOrdine{"tipo_fuori_elenco", 1, 0, 0, tipo(9), inizioPrimascelta()},
        CasoOrdine{"tipo_categoria_121", 121, 0, 0, tipo(0), inizioPrimascelta()},
        CasoOrdine{
            "tipo_cippatrici_pdp", 3, 0, 0, tipo(4),
            insieme({inizioPrimascelta(),
                     {"popsecondascelta.removeAllItems", "popsecondascelta.setEnabled(0)",
                      "txtprima.setStringValue()", kLunga, "lblprima.setStringValue(Potenza kg)",
                      "lblseconda.setStringValue(Diametro massimo triturabile mm)",
                      "lblseconda.setHidden(0)", "txtseconda.setHidden(0)"}})},
        CasoOrdine{"tipo_scuotitrici_semoventi", 4, 0, 0, tipo(8),
                   insieme({inizioPrimascelta(),
                            {"popsecondascelta.removeAllItems", "popsecondascelta.setEnabled(0)",
                             "txtprima.setStringValue()", kLunga,
                             "lblprima.setStringValue(Potenza CV)"}})},
        CasoOrdine{"sottotipo_convenzionali", 0, 0, 0, sottotipo(0),
                   insieme({inizioSecondascelta(),
                            {"RadioStandard.setEnabled(1)", "RadioCVT.setEnabled(1)",
                             "RadioPowershift.setEnabled(1)", "radiocabina.setEnabled(1)",
                             "radionocabina.setEnabled(1)"}})},
        CasoOrdine{"sottotipo_specializzati", 0, 0, 0, sottotipo(1),
                   insieme({inizioSecondascelta(),
                            {"radiocabina.setEnabled(1)", "radionocabina.setEnabled(1)",
                             "RadioCVT.setEnabled(1)"}})},
        CasoOrdine{"sottotipo_isodiametrici", 0, 0, 0, sottotipo(2),
                   insieme({inizioSecondascelta(),
                            {"RadioStandard.setEnabled(1)", "RadioCVT.setEnabled(1)",
                             "CBReversibile.setEnabled(1)", "radiocabina.setEnabled(1)",
                             "radionocabina.setEnabled(1)"}})},
        CasoOrdine{"sottotipo_testate", 0, 2, 0, sottotipo(1),
                   insieme({inizioSecondascelta(),
                            {"radiomais.setEnabled(1)", "radiofrumento.setEnabled(1)",
                             "radiogirasole.setEnabled(1)"}})},
        CasoOrdine{"sottotipo_telescopici", 0, 1, 0, sottotipo(0),
                   insieme({inizioSecondascelta(),
                            {"lblseconda.setHidden(0)", "lblseconda.setStringValue(Peso kg)",
                             "txtseconda.setHidden(0)"}})},
        CasoOrdine{
            "sottotipo_irroratrici_a_tunnel", 1, 3, 0, sottotipo(7),
            insieme({inizioSecondascelta(),
                     {"lblprima.setStringValue(Volume metricubi)", "lblseconda.setHidden(0)",
                      "lblseconda.setStringValue(Nun. ugelli)", "txtseconda.setHidden(0)"}})},
        CasoOrdine{"sottotipo_accessori", 2, 0, 0, sottotipo(6),
                   insieme({inizioSecondascelta(), {"lblprima.setStringValue()"}})},
        CasoOrdine{"sottotipo_forestali", 3, 0, 0, sottotipo(0), inizioSecondascelta()}),
    test::PerNome{});

// These handlers first reset the result line and then read the sender's tag once. The exception is
// reversibile_dal_controllo, where the sender leaves no entry and the check box is read instead.
// Disabling and switching off are different operations: Powershift on sub-type 0 disables the cab
// buttons, while CVT on sub-type 1 sets their state to 0. In mietitrebbia_tag_2, radiogirasole is
// borrowed only for its tag 2, which the handler does not know, so no caption follows.
INSTANTIATE_TEST_SUITE_P(
    Opzioni, Ordine,
    ::testing::Values(
        CasoOrdine{"standard_convenzionali",
                   0,
                   0,
                   0,
                   clic(finestra::cmdsceltatrasmissioni, &FinestraRegistrata::RadioStandard),
                   {kCorta, "RadioStandard.tag", "radiocabina.setEnabled(1)",
                    "radionocabina.setEnabled(1)"}},
        CasoOrdine{"powershift_convenzionali",
                   0,
                   0,
                   0,
                   clic(finestra::cmdsceltatrasmissioni, &FinestraRegistrata::RadioPowershift),
                   {kCorta, "RadioPowershift.tag", "radiocabina.setEnabled(0)",
                    "radionocabina.setEnabled(0)"}},
        CasoOrdine{
            "cvt_specializzati",
            0,
            0,
            1,
            clic(finestra::cmdsceltatrasmissioni, &FinestraRegistrata::RadioCVT),
            {kCorta, "RadioCVT.tag", "radiocabina.setState(0)", "radionocabina.setState(0)"}},
        CasoOrdine{"standard_isodiametrici",
                   0,
                   0,
                   2,
                   clic(finestra::cmdsceltatrasmissioni, &FinestraRegistrata::RadioStandard),
                   {kCorta, "RadioStandard.tag"}},
        CasoOrdine{"cabina_specializzati",
                   0,
                   0,
                   1,
                   clic(finestra::cmdsceltapostoguida, &FinestraRegistrata::radiocabina),
                   {kCorta, "radiocabina.tag", "RadioCVT.setState(0)"}},
        CasoOrdine{"cabina_convenzionali",
                   0,
                   0,
                   0,
                   clic(finestra::cmdsceltapostoguida, &FinestraRegistrata::radionocabina),
                   {kCorta, "radionocabina.tag"}},
        CasoOrdine{"reversibile_dal_controllo",
                   0,
                   0,
                   2,
                   clic(finestra::cmbsceltarevesibile, &FinestraRegistrata::radiogomma),
                   {kCorta, "CBReversibile.state"}},
        CasoOrdine{"acciaio",
                   0,
                   0,
                   3,
                   clic(finestra::cmdsceltacingolatura, &FinestraRegistrata::radioacciaio),
                   {kCorta, "radioacciaio.tag"}},
        CasoOrdine{"autolivellante",
                   0,
                   2,
                   0,
                   clic(finestra::cmdsceltamietitrebbia, &FinestraRegistrata::radioautolivellante),
                   {kCorta, "radioautolivellante.tag", "lblprima.setStringValue(Peso CV)"}},
        CasoOrdine{"girasole",
                   0,
                   2,
                   1,
                   clic(finestra::cmdsceltatestata, &FinestraRegistrata::radiogirasole),
                   {kCorta, "radiogirasole.tag", "lblprima.setStringValue(Peso kg)"}},
        CasoOrdine{"mietitrebbia_tag_2",
                   0,
                   2,
                   0,
                   clic(finestra::cmdsceltamietitrebbia, &FinestraRegistrata::radiogirasole),
                   {kCorta, "radiogirasole.tag"}},
        CasoOrdine{"semoventi",
                   0,
                   3,
                   0,
                   clic(finestra::cmdvendemmiatrici, &FinestraRegistrata::radiosemoventi),
                   {kCorta, "radiosemoventi.tag", "lblprima.setStringValue(Potenza CV)"}}),
    test::PerNome{});

}  // namespace
}  // namespace sp::catalogo
