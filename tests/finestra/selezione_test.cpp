// The three cascading menus on the model window: what each choice does to the
// window and to the selection state.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "finestra/modello/finestra_modello.h"
#include "finestra/vista.h"

namespace sp {
namespace {

using test::abilitate;
using test::flagVeri;
using test::Nomi;
using test::scegliPercorso;
using test::scelte;

// The two texts the result line returns to when a menu choice wipes it. The tests expect the short
// one after a category, a sub-type, or a type that has sub-types or lies outside its list. The
// long one is expected where a type has no sub-types and goes straight to its captions (categories
// 3 and 4).
constexpr std::string_view kCorta = "Prezzo di riferimento € 0,0";
constexpr std::string_view kLunga = "Prezzo di riferimento con scontistica applicata € 0,0";

// A menu that reports the index `n` (-1: an empty one), for senders that the
// window's own menus cannot produce.
struct MenuFinto {
  // Builds n + 1 identical entries and chooses the last, so the menu reports exactly n: for n = 5
  // it holds six entries and index 5 is chosen.
  explicit MenuFinto(std::int64_t n) {
    // A negative n leaves the menu empty with nothing chosen, which the handlers read as -1.
    // Returning here also keeps a negative number away from the conversion to an unsigned size
    // below.
    if (n < 0) return;
    const std::vector<std::string> voci(static_cast<std::size_t>(n) + 1, "x");
    // The views point into the strings of `voci`, so that vector has to stay alive as a named
    // local until the menu has taken its titles.
    const std::vector<std::string_view> titoli(voci.begin(), voci.end());
    menu.addItemsWithTitles(titoli);
    menu.choose(n);
  }
  finestra::modello::ModelPopUp menu;
};

// Base of every suite here. A typical test dirties the window with usaLaFinestra, makes one menu
// choice and then checks both sides: what the handler must reset (attendiOpzioniChiuse) and what
// it must leave alone (attendiNonToccati).
class Selezione : public ::testing::Test {
 protected:
  // A window in use: a tractor with options chosen, values typed, a second
  // value shown, tags pressed and a price computed.
  void usaLaFinestra() {
    // The path has to come first: choosing a sub-type enables the option controls clicked below
    // and clears whatever was chosen before. An ASSERT that fails in this helper leaves only the
    // helper, and the calling test goes on with a half-prepared window.
    ASSERT_TRUE(scegliPercorso(f, 0, 0, 0));
    ASSERT_TRUE(f.RadioStandard.click());
    ASSERT_TRUE(f.radiocabina.click());
    ASSERT_TRUE(f.txtprima.type("100"));
    // A conventional tractor has no second value, so the fields are shown by hand. Without this, a
    // later check that they are hidden would pass even if the handler never touched them.
    f.lblseconda.setHidden(false);
    f.txtseconda.setHidden(false);
    ASSERT_TRUE(f.txtseconda.type("7"));
    // A marker that no handler writes: finding it afterwards proves the caption was left alone,
    // and finding another text proves it was set.
    f.lblprima.setStringValue("Didascalia di prima");
    // Written straight into the state, with values easy to tell from a reset one, so that
    // attendiNonToccati can see whether a menu choice overwrote them.
    app.stato.tagtestata = 2;
    app.stato.prezzo = 42;
    app.stato.prezzostampa = "42";
  }

  // Every option control off and disabled, every flag false, no second value.
  void attendiOpzioniChiuse() {
    // Each helper lists the names of the controls or flags that are on, so comparing with an empty
    // list covers all they report, and a failure prints the names of those left over.
    EXPECT_EQ(scelte(f), Nomi{});
    EXPECT_EQ(abilitate(f), Nomi{});
    EXPECT_EQ(flagVeri(app.stato), Nomi{});
    EXPECT_TRUE(f.lblseconda.hidden());
    EXPECT_TRUE(f.txtseconda.hidden());
  }

  // What no menu handler writes; the second field, hidden, is emptied.
  void attendiNonToccati() {
    // Makes sense only after usaLaFinestra, which stored the 2, the 42 and the "42" expected here.
    // The price therefore outlives a menu choice in the state, although the result line in the
    // window is reset.
    EXPECT_EQ(app.stato.tagtrasmissione, 0);
    EXPECT_EQ(app.stato.tagpostoguida, 0);
    EXPECT_EQ(app.stato.tagtestata, 2);
    EXPECT_EQ(app.stato.prezzo, 42);
    EXPECT_EQ(app.stato.prezzostampa, "42");
    // usaLaFinestra typed "7" here, so an empty text shows that hiding the field also empties it.
    // A later choice that shows the field again does not bring an old number back.
    EXPECT_EQ(f.txtseconda.text(), "");
  }

  // `app` must stay declared before `f`: members are initialised in this order, and `f` refers to
  // the window inside `app`. GoogleTest builds a new fixture for each test, so no choice leaks
  // from one to the next.
  AppModello app;
  FinestraModello& f = app.finestra;
};

// --- category menu ---------------------------------------------------------

struct CasoCategoria {
  // Becomes the test's name through test::PerNome. GoogleTest accepts only letters, digits and
  // underscores there, and names must be unique within a suite instance.
  std::string nome;
  std::int64_t scelta;
  std::size_t tipi;
  std::string primo;
  std::string ultimo;
};

class SceltaCategoria : public Selezione, public ::testing::WithParamInterface<CasoCategoria> {};

// A category choice fills the menu one level down, empties the one two levels down and forgets
// both deeper indices. The first type appears selected in the menu, yet the state does not count
// it as chosen.
TEST_P(SceltaCategoria, FillsTheTypeMenuAndClearsEverythingBelow) {
  const CasoCategoria& c = GetParam();
  usaLaFinestra();
  ASSERT_TRUE(f.popscelta.choose(c.scelta));

  EXPECT_EQ(app.stato.scelta, c.scelta);
  ASSERT_EQ(f.popprimascelta.items().size(), c.tipi);
  EXPECT_EQ(f.popprimascelta.items().front(), c.primo);
  EXPECT_EQ(f.popprimascelta.items().back(), c.ultimo);
  EXPECT_EQ(f.popprimascelta.indexOfSelectedItem(), 0);
  EXPECT_TRUE(f.popprimascelta.enabled());
  EXPECT_TRUE(f.popsecondascelta.items().empty());
  EXPECT_FALSE(f.popsecondascelta.enabled());
  attendiOpzioniChiuse();
  EXPECT_EQ(f.txtprima.text(), "");
  EXPECT_EQ(f.prnquotaro.text(), kCorta);
  // Captions are the job of the type and sub-type choices, so the marker from usaLaFinestra is
  // still there after a category choice.
  EXPECT_EQ(f.lblprima.text(), "Didascalia di prima");
  // The machine type shown is not chosen until the user picks it.
  EXPECT_EQ(app.stato.primascelta, -1);
  // usaLaFinestra left both deeper indices at 0, so -1 here proves a reset and not a value that
  // was never set.
  EXPECT_EQ(app.stato.secondascelta, -1);
  attendiNonToccati();
}

// One row per category of the menu, indices 0 to 4. The count with the first and last entry
// catches a lost, added or shifted type without listing them all; a change to the catalogue has to
// be repeated here.
INSTANTIATE_TEST_SUITE_P(
    Categorie, SceltaCategoria,
    ::testing::Values(CasoCategoria{"semoventi", 0, 5, "Trattori", "Falciatrinciacaricatrici"},
                      CasoCategoria{"operatrici", 1, 9, "Lavorazione del Terreno", "Altro"},
                      CasoCategoria{"viticoltura", 2, 4, "Lavorazione interceppo", "Cimatrici"},
                      CasoCategoria{"forestali", 3, 5, "Pinze per tronchi", "Cippatrici PdP"},
                      CasoCategoria{"olive", 4, 9, "Bacchiatrici elettriche al piombo",
                                    "Scuotitrici semoventi"}),
    test::PerNome{});

// The order is part of the behaviour, because the handlers work with the index and not the title:
// index 0 must be the entry captioned "Massima apertura mm" and index 1 the one captioned "Potenza
// kW".
TEST_F(Selezione, ForestryTypesInMenuOrder) {
  ASSERT_TRUE(f.popscelta.choose(3));
  EXPECT_EQ(f.popprimascelta.items(), (Nomi{"Pinze per tronchi", "Motoseghe professionali",
                                            "Decespugliatori e trincia forestali",
                                            "Cippatrici motore indipendente", "Cippatrici PdP"}));
}

TEST_F(Selezione, ChoosingTheCategoryShownRefillsTheSameList) {
  ASSERT_TRUE(f.popscelta.choose(0));  // already shown after launch
  ASSERT_EQ(f.popprimascelta.items().size(), 5U);
  // Moves the type menu off its first entry and, with the text typed next, gives the second choice
  // of the same category something to undo. Choosing an entry that is already shown must still run
  // the handler.
  ASSERT_TRUE(f.popprimascelta.choose(3));
  ASSERT_TRUE(f.txtprima.type("12"));
  ASSERT_TRUE(f.popscelta.choose(0));
  EXPECT_EQ(f.popprimascelta.items().size(), 5U);  // replaced, not appended
  EXPECT_EQ(f.popprimascelta.indexOfSelectedItem(), 0);
  EXPECT_EQ(app.stato.primascelta, -1);
  EXPECT_EQ(f.txtprima.text(), "");
}

struct CasoFuoriElenco {
  std::string nome;
  std::int64_t indice;
};

class CategoriaFuoriElenco : public Selezione,
                             public ::testing::WithParamInterface<CasoFuoriElenco> {};

// Only a sender other than the window's own menu reports such an index.
TEST_P(CategoriaFuoriElenco, Stores121AfterClearingAndKeepsTheTypeMenu) {
  usaLaFinestra();
  ASSERT_TRUE(f.popscelta.choose(3));
  ASSERT_TRUE(f.popprimascelta.choose(4));  // a second value shown
  // Set by hand to values other than -1, so that the last two checks can tell an index left alone
  // from one that was reset. Choosing the type had left the sub-type index at -1.
  app.stato.primascelta = 4;
  app.stato.secondascelta = 2;
  MenuFinto mittente(GetParam().indice);
  // Calls the handler directly with the fake sender. The window's own menu keeps showing its
  // entry, and only the index read from `mittente` differs.
  app.delegate.cmdscelta(mittente.menu);

  EXPECT_EQ(app.stato.scelta, kSenzaLista);
  EXPECT_EQ(f.popprimascelta.items().front(), "Pinze per tronchi");
  EXPECT_EQ(f.popprimascelta.indexOfSelectedItem(), 4);
  EXPECT_TRUE(f.popprimascelta.enabled());
  EXPECT_TRUE(f.popsecondascelta.items().empty());
  EXPECT_FALSE(f.popsecondascelta.enabled());
  attendiOpzioniChiuse();
  EXPECT_EQ(f.txtprima.text(), "");
  EXPECT_EQ(f.prnquotaro.text(), kCorta);
  EXPECT_EQ(app.stato.primascelta, 4);
  EXPECT_EQ(app.stato.secondascelta, 2);
}

// The category menu has entries 0 to 4, so 5 is the first index outside it. 130 also lies beyond
// the stored marker 121, and -1 is what an empty menu reports.
INSTANTIATE_TEST_SUITE_P(Indici, CategoriaFuoriElenco,
                         ::testing::Values(CasoFuoriElenco{"menu_vuoto", -1},
                                           CasoFuoriElenco{"appena_oltre", 5},
                                           CasoFuoriElenco{"molto_oltre", 130}),
                         test::PerNome{});

// --- machine-type menu -----------------------------------------------------

struct CasoSottotipi {
  std::string nome;
  std::int64_t scelta;
  std::int64_t tipo;
  std::size_t sottotipi;
  std::string primo;
  std::string ultimo;
};

class SceltaTipoConSottotipi : public Selezione,
                               public ::testing::WithParamInterface<CasoSottotipi> {};

// With two or more sub-types the first is shown but not stored: after usaLaFinestra the sub-type
// index was 0, and here it must have gone back to -1. The options stay closed until the user picks
// an entry.
TEST_P(SceltaTipoConSottotipi, FillsTheSubTypeMenuAndShowsItsFirstEntry) {
  const CasoSottotipi& c = GetParam();
  usaLaFinestra();
  ASSERT_TRUE(scegliPercorso(f, c.scelta, c.tipo));

  EXPECT_EQ(app.stato.primascelta, c.tipo);
  ASSERT_EQ(f.popsecondascelta.items().size(), c.sottotipi);
  EXPECT_EQ(f.popsecondascelta.items().front(), c.primo);
  EXPECT_EQ(f.popsecondascelta.items().back(), c.ultimo);
  EXPECT_EQ(f.popsecondascelta.indexOfSelectedItem(), 0);
  EXPECT_TRUE(f.popsecondascelta.enabled());
  EXPECT_EQ(app.stato.secondascelta, -1);  // shown, not chosen
  attendiOpzioniChiuse();
  EXPECT_EQ(f.txtprima.text(), "");
  EXPECT_EQ(f.prnquotaro.text(), kCorta);
  EXPECT_EQ(f.lblprima.text(), "Didascalia di prima");  // set by the sub-type only
  attendiNonToccati();
}

// Holds the types with at least two sub-types. A type with a single one is chosen at once and
// would fail the -1 check, so it belongs to the suite SceltaTipoConUnSottotipo. Entries are
// compared character by character, spaces and punctuation included.
INSTANTIATE_TEST_SUITE_P(
    Catalogo, SceltaTipoConSottotipi,
    ::testing::Values(
        CasoSottotipi{"trattori", 0, 0, 4, "Trattori convenzionali", "Trattori cingolati"},
        CasoSottotipi{"mietitrebbiatrici", 0, 2, 2, "Mietitrebbiatrici", "Testate"},
        CasoSottotipi{"lavorazione_terreno", 1, 0, 13, "Aratri bassa tecnologia", "Zappatrici"},
        CasoSottotipi{"semina", 1, 1, 4, "A righe", "Da sodo"},
        CasoSottotipi{"fertilizzanti", 1, 2, 10, "Spandiconcime localizzati",
                      "Spandiliquame 2-3 assi con organi interratori (2 ancore)"},
        CasoSottotipi{"difesa", 1, 3, 10, "Atomizzatori bassa tecnologia", "Impolveratrici"},
        CasoSottotipi{"fienagione", 1, 4, 10, "Imballatrici giganti", "Voltafieno e ranghinatori"},
        CasoSottotipi{"stalla", 1, 5, 8, "Carri miscelatori semoventi a coclee verticali",
                      "Carri miscelatori stazionari"},
        CasoSottotipi{"trasporto", 1, 7, 5, "Rimorchi 1 asse", "Trasporto balle e portacingoli"},
        CasoSottotipi{"altro", 1, 8, 2, "Trinciastocchi", "Bracci decespugliatori"},
        CasoSottotipi{"interceppo", 2, 0, 7,
                      "Laterale, posteriore-anteriore,tastatore elettroidraulico", "Accessori"},
        CasoSottotipi{"prepotatrici", 2, 1, 3, "Stralciatrici trinciatrici", "Pre-potatrici"},
        CasoSottotipi{"spollonatrici", 2, 2, 3, "Bilaterali", "Scavallanti"},
        CasoSottotipi{"cimatrici", 2, 3, 4, "Bilaterale con reg. eletroniche", "Scavallanti"}),
    test::PerNome{});

struct CasoUnSottotipo {
  std::string nome;
  std::int64_t scelta;
  std::int64_t tipo;
  std::string sottotipo;
};

class SceltaTipoConUnSottotipo : public Selezione,
                                 public ::testing::WithParamInterface<CasoUnSottotipo> {};

// The only entry leaves nothing to pick: the window and the record are those
// the user's own pick of it leaves.
TEST_P(SceltaTipoConUnSottotipo, ChoosesTheOnlyEntryAtOnce) {
  const CasoUnSottotipo& c = GetParam();
  usaLaFinestra();
  ASSERT_TRUE(scegliPercorso(f, c.scelta, c.tipo));
  ASSERT_EQ(f.popsecondascelta.items(), Nomi{c.sottotipo});
  // Stored as 0 although nobody touched the third menu, whereas a list of two or more entries
  // leaves -1.
  EXPECT_EQ(app.stato.secondascelta, 0);
  EXPECT_TRUE(suggerimentiDi(app).menuConcordi);

  // A second, fresh application serves as the expected result: there the only entry is also picked
  // explicitly. Comparing the two avoids repeating captions and enabled controls for each case.
  AppModello aMano;
  FinestraModello& g = aMano.finestra;
  ASSERT_TRUE(scegliPercorso(g, c.scelta, c.tipo, 0));
  // usaLaFinestra put 2, 42 and "42" only into the first application, and menu choices leave these
  // fields alone. They are made equal first, or the comparison of all fields below would fail on
  // them.
  app.stato.tagtestata = aMano.stato.tagtestata;
  app.stato.prezzo = aMano.stato.prezzo;
  app.stato.prezzostampa = aMano.stato.prezzostampa;
  EXPECT_EQ(test::campi(app.stato), test::campi(aMano.stato));
  // Compared with the other window and not with an empty list, because the sub-type may enable
  // options: the grape harvester turns on radiosemoventi and radiotrainate.
  EXPECT_EQ(abilitate(f), abilitate(g));
  EXPECT_EQ(scelte(f), Nomi{});
  EXPECT_EQ(f.lblprima.text(), g.lblprima.text());
  // Guards against both windows being equally wrong: the marker must be gone, which shows that the
  // choice of the sub-type really set the caption.
  EXPECT_NE(f.lblprima.text(), "Didascalia di prima");
  EXPECT_EQ(f.lblseconda.hidden(), g.lblseconda.hidden());
  EXPECT_EQ(f.lblseconda.text(), g.lblseconda.text());
  EXPECT_EQ(f.txtseconda.hidden(), g.txtseconda.hidden());
  // The telescopic handler shows the second field ("Peso kg"), so the "7" typed earlier would be
  // visible again if it had not been emptied.
  EXPECT_EQ(f.txtseconda.text(), "");
  EXPECT_EQ(f.txtprima.text(), "");
  EXPECT_EQ(f.prnquotaro.text(), kCorta);
  EXPECT_TRUE(f.popsecondascelta.enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Catalogo, SceltaTipoConUnSottotipo,
    ::testing::Values(CasoUnSottotipo{"telescopici", 0, 1, "Telescopici"},
                      CasoUnSottotipo{"vendemmiatrici", 0, 3, "Vendemmiatrici"},
                      CasoUnSottotipo{"falciatrinciacaricatrici", 0, 4, "Falciatrinciacaricatrici"},
                      CasoUnSottotipo{"irrigazione", 1, 6, "Irrigatori trainati"}),
    test::PerNome{});

TEST_F(Selezione, TractorKindsInMenuOrder) {
  ASSERT_TRUE(scegliPercorso(f, 0, 0));
  EXPECT_EQ(f.popsecondascelta.items(), (Nomi{"Trattori convenzionali", "Trattori specializzati",
                                              "Trattori isodiametrici", "Trattori cingolati"}));
}

// The first type has thirteen sub-types and the second two, so appending, or overwriting only the
// first entries, would leave a longer list than the one expected.
TEST_F(Selezione, ASecondTypeReplacesTheFirstList) {
  ASSERT_TRUE(scegliPercorso(f, 1, 0));
  ASSERT_TRUE(f.popprimascelta.choose(8));
  EXPECT_EQ(f.popsecondascelta.items(), (Nomi{"Trinciastocchi", "Bracci decespugliatori"}));
}

struct CasoSenzaSottotipi {
  std::string nome;
  std::int64_t scelta;
  std::int64_t tipo;
  std::string lblprima;
  std::string lblseconda;  // empty: no second value
};

class SceltaTipoSenzaSottotipi : public Selezione,
                                 public ::testing::WithParamInterface<CasoSenzaSottotipi> {
 protected:
  // `tipoLetto` is the index the handler read from its sender. In these categories it is stored as
  // it is, even outside the list, while categories 0 to 2 replace such an index with 121.
  void attendi(std::int64_t tipoLetto) {
    const CasoSenzaSottotipi& c = GetParam();
    EXPECT_EQ(app.stato.primascelta, tipoLetto);  // never 121 here
    EXPECT_TRUE(f.popsecondascelta.items().empty());
    EXPECT_FALSE(f.popsecondascelta.enabled());
    EXPECT_EQ(app.stato.secondascelta, -1);  // what the empty menu reports
    EXPECT_EQ(scelte(f), Nomi{});
    EXPECT_EQ(abilitate(f), Nomi{});
    EXPECT_EQ(flagVeri(app.stato), Nomi{});
    EXPECT_EQ(f.txtprima.text(), "");
    // There is no third menu to wait for, so this choice finishes the path and leaves the long
    // text instead of the short one.
    EXPECT_EQ(f.prnquotaro.text(), kLunga);
    EXPECT_EQ(f.lblprima.text(), c.lblprima);
    EXPECT_EQ(f.lblseconda.hidden(), c.lblseconda.empty());
    EXPECT_EQ(f.txtseconda.hidden(), c.lblseconda.empty());
    if (!c.lblseconda.empty()) {
      EXPECT_EQ(f.lblseconda.text(), c.lblseconda);
    }
  }
};

TEST_P(SceltaTipoSenzaSottotipi, CaptionsTheValuesAtOnce) {
  const CasoSenzaSottotipi& c = GetParam();
  usaLaFinestra();
  ASSERT_TRUE(f.popscelta.choose(c.scelta));
  // Indices the real menu can offer go through it, the others through a fake sender. Category 3
  // has five types, so 4 is chosen in the window while 5 and -1 reach the handler directly. The
  // sign is tested before the conversion to an unsigned size.
  if (c.tipo < 0 || static_cast<std::size_t>(c.tipo) >= f.popprimascelta.items().size()) {
    MenuFinto mittente(c.tipo);
    app.delegate.cmdprimascelta(mittente.menu);
  } else {
    ASSERT_TRUE(f.popprimascelta.choose(c.tipo));
  }
  attendi(c.tipo);
}

// Outside the list both categories fall back to "Peso kg" with no second value. Among the listed
// types, a second value appears only for the two wood chippers, indices 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    Didascalie, SceltaTipoSenzaSottotipi,
    ::testing::Values(CasoSenzaSottotipi{"pinze", 3, 0, "Massima apertura mm", ""},
                      CasoSenzaSottotipi{"motoseghe", 3, 1, "Potenza kW", ""},
                      CasoSenzaSottotipi{"decespugliatori", 3, 2, "Potenza kg", ""},
                      CasoSenzaSottotipi{"cippatrici_motore", 3, 3, "Potenza kg",
                                         "Diametro massimo triturabile mm"},
                      CasoSenzaSottotipi{"cippatrici_pdp", 3, 4, "Potenza kg",
                                         "Diametro massimo triturabile mm"},
                      CasoSenzaSottotipi{"forestali_oltre_elenco", 3, 5, "Peso kg", ""},
                      CasoSenzaSottotipi{"forestali_menu_vuoto", 3, -1, "Peso kg", ""},
                      CasoSenzaSottotipi{"bacchiatrici_piombo", 4, 0, "Potenza kWe", ""},
                      CasoSenzaSottotipi{"bacchiatrici_litio", 4, 1, "Potenza kWe", ""},
                      CasoSenzaSottotipi{"bacchiatrici_pneumatiche", 4, 2, "Peso kg", ""},
                      CasoSenzaSottotipi{"raccoglitrici_da_terra", 4, 3, "Potenza CV", ""},
                      CasoSenzaSottotipi{"scavallanti_trainate", 4, 4, "Peso kg", ""},
                      CasoSenzaSottotipi{"scavallanti_semoventi", 4, 5, "Potenza CV", ""},
                      CasoSenzaSottotipi{"scuotitrici_asta", 4, 6, "Peso kg", ""},
                      CasoSenzaSottotipi{"scuotitrici_portate", 4, 7, "Peso kg", ""},
                      CasoSenzaSottotipi{"scuotitrici_semoventi", 4, 8, "Potenza CV", ""},
                      CasoSenzaSottotipi{"olive_oltre_elenco", 4, 9, "Peso kg", ""},
                      CasoSenzaSottotipi{"olive_menu_vuoto", 4, -1, "Peso kg", ""}),
    test::PerNome{});

// Starts from a type that shows the second value and moves to one without it inside the same
// category, so the type choice alone has to hide the fields; no category choice comes between to
// do it.
TEST_F(Selezione, AForestryTypeWithoutSecondValueHidesTheOneBefore) {
  ASSERT_TRUE(scegliPercorso(f, 3, 4));
  ASSERT_FALSE(f.txtseconda.hidden());
  ASSERT_TRUE(f.popprimascelta.choose(1));
  EXPECT_TRUE(f.lblseconda.hidden());
  EXPECT_TRUE(f.txtseconda.hidden());
  EXPECT_EQ(f.lblprima.text(), "Potenza kW");
}

struct CasoTipoFuoriElenco {
  std::string nome;
  std::int64_t scelta;
  std::int64_t tipo;
};

class TipoFuoriElenco : public Selezione,
                        public ::testing::WithParamInterface<CasoTipoFuoriElenco> {};

// For categories 0 to 2 an index outside the type list is stored as 121. Options and typed values
// are cleared, but the sub-type menu keeps its entries and the sub-type index keeps its value.
TEST_P(TipoFuoriElenco, Stores121AndKeepsTheSubTypeMenu) {
  const CasoTipoFuoriElenco& c = GetParam();
  usaLaFinestra();
  ASSERT_TRUE(scegliPercorso(f, c.scelta, 0, 0));
  // A copy, taken before the handler runs, so that the later comparison is with the old entries
  // and not with the menu itself.
  const Nomi prima = f.popsecondascelta.items();
  // Choosing the path left 0 here. The 3 differs from that and from the -1 of a reset, so finding
  // it again proves the handler did not write the index.
  app.stato.secondascelta = 3;
  MenuFinto mittente(c.tipo);
  app.delegate.cmdprimascelta(mittente.menu);

  EXPECT_EQ(app.stato.primascelta, kSenzaLista);
  EXPECT_EQ(f.popsecondascelta.items(), prima);
  EXPECT_TRUE(f.popsecondascelta.enabled());
  EXPECT_EQ(app.stato.secondascelta, 3);
  attendiOpzioniChiuse();
  EXPECT_EQ(f.txtprima.text(), "");
  EXPECT_EQ(f.prnquotaro.text(), kCorta);
}

// Each positive index is the first one past its list: five types in category 0, nine in category
// 1, four in category 2.
INSTANTIATE_TEST_SUITE_P(Indici, TipoFuoriElenco,
                         ::testing::Values(CasoTipoFuoriElenco{"semoventi_5", 0, 5},
                                           CasoTipoFuoriElenco{"semoventi_menu_vuoto", 0, -1},
                                           CasoTipoFuoriElenco{"operatrici_9", 1, 9},
                                           CasoTipoFuoriElenco{"viticoltura_4", 2, 4}),
                         test::PerNome{});

TEST_F(Selezione, TypeChoiceUnderCategory121OnlyClears) {
  usaLaFinestra();
  // Only the state is changed; the type menu still holds the five entries of category 0, so
  // choosing entry 2 below is possible. The handler has to follow the stored category and not what
  // the menus show.
  app.stato.scelta = kSenzaLista;
  app.stato.secondascelta = 3;
  const Nomi prima = f.popsecondascelta.items();
  ASSERT_TRUE(f.popprimascelta.choose(2));

  // The index is stored as read and not as 121: with no valid category there is no type list to
  // measure it against.
  EXPECT_EQ(app.stato.primascelta, 2);
  EXPECT_EQ(app.stato.secondascelta, 3);
  EXPECT_EQ(f.popsecondascelta.items(), prima);
  EXPECT_TRUE(f.popsecondascelta.enabled());
  EXPECT_EQ(f.lblprima.text(), "Didascalia di prima");
  attendiOpzioniChiuse();
  EXPECT_EQ(f.prnquotaro.text(), kCorta);
}

// --- sub-type menu ---------------------------------------------------------

struct CasoSottotipo {
  std::string nome;
  std::int64_t scelta;
  std::int64_t tipo;
  std::int64_t sottotipo;
  std::string lblprima;
  std::string lblseconda;  // empty: no second value
  Nomi abilitate;
};

class SceltaSottotipo : public Selezione, public ::testing::WithParamInterface<CasoSottotipo> {};

// Picks a sub-type after its category and type, then checks captions, the second value and the
// exact set of enabled options. Where the type has one sub-type, such as the telescopic handlers,
// the type choice has already applied it, and picking it again must give the same window.
TEST_P(SceltaSottotipo, CaptionsAndEnablesWhatTheSubTypeReads) {
  const CasoSottotipo& c = GetParam();
  ASSERT_TRUE(scegliPercorso(f, c.scelta, c.tipo));
  // Typed after the type is chosen, because that choice empties the field. The result line and
  // tagcingolatura are set here for the same reason: what is found at the end can come only from
  // the sub-type choice.
  ASSERT_TRUE(f.txtprima.type("55"));
  f.prnquotaro.setStringValue("riga di prima");
  app.stato.tagcingolatura = 1;
  ASSERT_TRUE(f.popsecondascelta.choose(c.sottotipo));

  EXPECT_EQ(app.stato.secondascelta, c.sottotipo);
  EXPECT_EQ(f.lblprima.text(), c.lblprima);
  EXPECT_EQ(f.lblseconda.hidden(), c.lblseconda.empty());
  EXPECT_EQ(f.txtseconda.hidden(), c.lblseconda.empty());
  if (!c.lblseconda.empty()) {
    EXPECT_EQ(f.lblseconda.text(), c.lblseconda);
  }
  EXPECT_EQ(abilitate(f), c.abilitate);
  EXPECT_EQ(scelte(f), Nomi{});  // enabled, not chosen
  EXPECT_EQ(flagVeri(app.stato), Nomi{});
  // The typed value and the indices above stay; a price shown goes.
  EXPECT_EQ(f.txtprima.text(), "55");
  EXPECT_EQ(f.prnquotaro.text(), kCorta);
  EXPECT_EQ(app.stato.scelta, c.scelta);
  EXPECT_EQ(app.stato.primascelta, c.tipo);
  // The choice turns every option flag off but leaves this tag at the 1 set above, so flags and
  // tags do not go back together.
  EXPECT_EQ(app.stato.tagcingolatura, 1);
}

const Nomi kNessuna{};

// The one category of these three whose sub-types enable options. The sets differ even between
// tractors: the specialised ones lack RadioStandard, and the tracked ones offer only radiogomma
// and radioacciaio.
INSTANTIATE_TEST_SUITE_P(
    Semoventi, SceltaSottotipo,
    ::testing::Values(
        CasoSottotipo{
            "trattori_convenzionali",
            0,
            0,
            0,
            "Potenza CV",
            "",
            {"RadioStandard", "RadioCVT", "RadioPowershift", "radiocabina", "radionocabina"}},
        CasoSottotipo{"trattori_specializzati",
                      0,
                      0,
                      1,
                      "Potenza CV",
                      "",
                      {"RadioCVT", "radiocabina", "radionocabina"}},
        CasoSottotipo{
            "trattori_isodiametrici",
            0,
            0,
            2,
            "Potenza CV",
            "",
            {"RadioStandard", "RadioCVT", "radiocabina", "radionocabina", "CBReversibile"}},
        CasoSottotipo{
            "trattori_cingolati", 0, 0, 3, "Potenza CV", "", {"radiogomma", "radioacciaio"}},
        CasoSottotipo{"telescopici", 0, 1, 0, "Potenza CV", "Peso kg", kNessuna},
        CasoSottotipo{
            "mietitrebbiatrici", 0, 2, 0, "Potenza CV", "", {"radiofissa", "radioautolivellante"}},
        CasoSottotipo{
            "testate", 0, 2, 1, "Potenza CV", "", {"radiomais", "radiofrumento", "radiogirasole"}},
        CasoSottotipo{
            "vendemmiatrici", 0, 3, 0, "Potenza CV", "", {"radiosemoventi", "radiotrainate"}},
        CasoSottotipo{"falciatrinciacaricatrici", 0, 4, 0, "Potenza CV", "", kNessuna}),
    test::PerNome{});

// A sample and not the whole catalogue: of the thirteen soil-working entries only 0 and 12 are
// here. Captions can change inside one type, as with index 0 ("Volume dmcubi") and index 1
// ("Volume mcubi o litri") of the fertiliser spreaders. Two rows show a second value, the tunnel
// sprayer and the brush-cutter arms.
INSTANTIATE_TEST_SUITE_P(
    Operatrici, SceltaSottotipo,
    ::testing::Values(
        CasoSottotipo{"aratri_bassa_tecnologia", 1, 0, 0, "Peso kg", "", kNessuna},
        CasoSottotipo{"zappatrici", 1, 0, 12, "Peso kg", "", kNessuna},
        CasoSottotipo{"semina_a_righe", 1, 1, 0, "Larghezza m", "", kNessuna},
        CasoSottotipo{"semina_di_precisione", 1, 1, 1, "Peso kg", "", kNessuna},
        CasoSottotipo{"semina_combinate", 1, 1, 2, "Peso kg", "", kNessuna},
        CasoSottotipo{"semina_da_sodo", 1, 1, 3, "Larghezza m", "", kNessuna},
        CasoSottotipo{"spandiconcime_localizzati", 1, 2, 0, "Volume dmcubi", "", kNessuna},
        CasoSottotipo{"spandiconcime_man_mec", 1, 2, 1, "Volume mcubi o litri", "", kNessuna},
        CasoSottotipo{"spandiconcime_elettronica", 1, 2, 2, "Volume mcubi o litri", "", kNessuna},
        CasoSottotipo{"spandiletame_1_asse", 1, 2, 3, "Volume metricubi", "", kNessuna},
        CasoSottotipo{"spandiletame_motrice", 1, 2, 5, "Volume metricubi", "", kNessuna},
        CasoSottotipo{"spandiliquame_bassa_pressione", 1, 2, 6, "Volume Litri", "", kNessuna},
        CasoSottotipo{"spandiliquame_interratori", 1, 2, 9, "Volume Litri", "", kNessuna},
        CasoSottotipo{"atomizzatori_bassa", 1, 3, 0, "Volume litri", "", kNessuna},
        CasoSottotipo{"irroratrici_base", 1, 3, 3, "Volume litri", "", kNessuna},
        CasoSottotipo{"irroratrici_elettronica", 1, 3, 4, "Volume Litri", "", kNessuna},
        CasoSottotipo{"irroratrici_elettr_pneumatico", 1, 3, 6, "Volume Litri", "", kNessuna},
        CasoSottotipo{"irroratrici_a_tunnel", 1, 3, 7, "Volume metricubi", "Nun. ugelli", kNessuna},
        CasoSottotipo{"irroratrici_semoventi", 1, 3, 8, "Volume dmcubi", "", kNessuna},
        CasoSottotipo{"impolveratrici", 1, 3, 9, "Peso kg", "", kNessuna},
        CasoSottotipo{"falciatrici_dischi", 1, 4, 6, "Peso kg", "", kNessuna},
        CasoSottotipo{"falciatrici_lama_oscillante", 1, 4, 7, "Larghezza m", "", kNessuna},
        CasoSottotipo{"falciacondizionatrici", 1, 4, 8, "Peso kg", "", kNessuna},
        CasoSottotipo{"voltafieno", 1, 4, 9, "Peso kg", "", kNessuna},
        CasoSottotipo{"carri_coclee_verticali", 1, 5, 0, "Potenza CV", "", kNessuna},
        CasoSottotipo{"carri_botte_rotante", 1, 5, 1, "Volume metricubi", "", kNessuna},
        CasoSottotipo{"carri_stazionari", 1, 5, 7, "Volume metricubi", "", kNessuna},
        CasoSottotipo{"irrigatori_trainati", 1, 6, 0, "Peso kg", "", kNessuna},
        CasoSottotipo{"trasporto_balle", 1, 7, 4, "Peso kg", "", kNessuna},
        CasoSottotipo{"trinciastocchi", 1, 8, 0, "Peso kg", "", kNessuna},
        CasoSottotipo{"bracci_decespugliatori", 1, 8, 1, "Peso kg", "Sbraccio m", kNessuna}),
    test::PerNome{});

// "Peso  kg" has two spaces in this category and one in the others, and the comparison is exact.
// The accessories expect an empty caption.
INSTANTIATE_TEST_SUITE_P(
    Viticoltura, SceltaSottotipo,
    ::testing::Values(
        CasoSottotipo{"interceppo_elettroidraulico", 2, 0, 0, "Peso  kg", "", kNessuna},
        CasoSottotipo{"interceppo_bilaterale_idraulico", 2, 0, 5, "Peso  kg", "", kNessuna},
        CasoSottotipo{"interceppo_accessori", 2, 0, 6, "", "", kNessuna},
        CasoSottotipo{"prepotatrici", 2, 1, 2, "Peso  kg", "", kNessuna},
        CasoSottotipo{"spollonatrici_bilaterali", 2, 2, 0, "Peso  kg", "", kNessuna},
        CasoSottotipo{"cimatrici_scavallanti", 2, 3, 3, "Peso  kg", "", kNessuna}),
    test::PerNome{});

// Pairs that no menu of the window offers, set in the state directly.
struct CasoCoppiaFuoriElenco {
  std::string nome;
  std::int64_t scelta;
  std::int64_t tipo;
  std::int64_t sottotipo;
  std::string lblprima;
};

class SottotipoFuoriElenco : public Selezione,
                             public ::testing::WithParamInterface<CasoCoppiaFuoriElenco> {};

// A pair missing from the catalogue still gets a caption, decided by the stored category: "Peso
// kg" for 1, "Peso  kg" for 2 and "Potenza CV" for 0 and for categories without a sub-type table,
// here 3 and 121.
TEST_P(SottotipoFuoriElenco, TakesTheLastRowOfItsTable) {
  const CasoCoppiaFuoriElenco& c = GetParam();
  app.stato.scelta = c.scelta;
  app.stato.primascelta = c.tipo;
  // Shown by hand, so that the final check proves the fallback hides the second value.
  f.lblseconda.setHidden(false);
  f.txtseconda.setHidden(false);
  MenuFinto mittente(c.sottotipo);
  app.delegate.cmdsecondascelta(mittente.menu);

  // Stored as read, even when it is -1 or past the end; unlike the two menus above, this one never
  // replaces the index with 121.
  EXPECT_EQ(app.stato.secondascelta, c.sottotipo);
  EXPECT_EQ(f.lblprima.text(), c.lblprima);
  attendiOpzioniChiuse();
}

INSTANTIATE_TEST_SUITE_P(
    Coppie, SottotipoFuoriElenco,
    ::testing::Values(CasoCoppiaFuoriElenco{"semoventi_trattori_4", 0, 0, 4, "Potenza CV"},
                      CasoCoppiaFuoriElenco{"semoventi_tipo_121", 0, 121, 0, "Potenza CV"},
                      CasoCoppiaFuoriElenco{"semoventi_menu_vuoto", 0, 0, -1, "Potenza CV"},
                      CasoCoppiaFuoriElenco{"operatrici_fertilizzanti_10", 1, 2, 10, "Peso kg"},
                      CasoCoppiaFuoriElenco{"operatrici_difesa_menu_vuoto", 1, 3, -1, "Peso kg"},
                      CasoCoppiaFuoriElenco{"operatrici_tipo_121", 1, 121, 1, "Peso kg"},
                      CasoCoppiaFuoriElenco{"viticoltura_interceppo_7", 2, 0, 7, "Peso  kg"},
                      CasoCoppiaFuoriElenco{"viticoltura_menu_vuoto", 2, 0, -1, "Peso  kg"},
                      CasoCoppiaFuoriElenco{"forestali", 3, 0, 0, "Potenza CV"},
                      CasoCoppiaFuoriElenco{"categoria_121", 121, 0, 0, "Potenza CV"}),
    test::PerNome{});

// Picking the entry already shown counts as a new choice: both flags go off and the buttons are
// released, while the five controls of a conventional tractor stay enabled and can be clicked
// again.
TEST_F(Selezione, PickingTheSameSubTypeAgainClearsTheOptions) {
  ASSERT_TRUE(scegliPercorso(f, 0, 0, 0));
  ASSERT_TRUE(f.RadioStandard.click());
  ASSERT_TRUE(f.radiocabina.click());
  ASSERT_EQ(flagVeri(app.stato), (Nomi{"standard", "cabina"}));
  ASSERT_TRUE(f.popsecondascelta.choose(0));
  EXPECT_EQ(flagVeri(app.stato), Nomi{});
  EXPECT_EQ(scelte(f), Nomi{});
  EXPECT_EQ(abilitate(f).size(), 5U);
}

// Goes from a sub-type with a second value to its neighbour without one, with no category or type
// choice between them, so the sub-type choice has to hide the fields by itself.
TEST_F(Selezione, TunnelSprayerThenSelfPropelledHidesTheSecondValue) {
  ASSERT_TRUE(scegliPercorso(f, 1, 3, 7));
  EXPECT_FALSE(f.lblseconda.hidden());
  EXPECT_FALSE(f.txtseconda.hidden());
  EXPECT_EQ(f.lblprima.text(), "Volume metricubi");
  EXPECT_EQ(f.lblseconda.text(), "Nun. ugelli");
  ASSERT_TRUE(f.popsecondascelta.choose(8));
  EXPECT_TRUE(f.lblseconda.hidden());
  EXPECT_TRUE(f.txtseconda.hidden());
  EXPECT_EQ(f.lblprima.text(), "Volume dmcubi");
  EXPECT_EQ(f.lblseconda.text(), "Nun. ugelli");  // hidden, not cleared
}

}  // namespace
}  // namespace sp
