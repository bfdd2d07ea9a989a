// The window model's controls behave as the widget operations promise.
#include "finestra/modello/controlli.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace sp::finestra::modello {
namespace {

TEST(ModelPopUp, FirstItemAddedToAnEmptyMenuIsShown) {
  ModelPopUp menu;
  EXPECT_EQ(menu.indexOfSelectedItem(), -1);
  // Two items make 0 and 1 the valid indexes, so appending them again can be told apart from
  // replacing them by the count of 4.
  constexpr std::array<std::string_view, 2> voci{"a", "b"};
  menu.addItemsWithTitles(voci);
  EXPECT_EQ(menu.indexOfSelectedItem(), 0);
  // Moves off the first item, since otherwise the check after the second append could not tell
  // keeping the selection from resetting it to 0.
  ASSERT_TRUE(menu.choose(1));
  menu.addItemsWithTitles(voci);  // appends, keeps the item shown
  EXPECT_EQ(menu.items().size(), 4U);
  EXPECT_EQ(menu.indexOfSelectedItem(), 1);
  menu.removeAllItems();
  EXPECT_EQ(menu.indexOfSelectedItem(), -1);
}

TEST(ModelPopUp, ChoosingSendsTheActionAlsoForTheItemShown) {
  ModelPopUp menu;
  constexpr std::array<std::string_view, 2> voci{"a", "b"};
  menu.addItemsWithTitles(voci);
  int azioni = 0;
  menu.azione = [&] { ++azioni; };
  EXPECT_TRUE(menu.choose(0));
  EXPECT_EQ(azioni, 1);
  // Both ends of the range are tried, then a valid index on a disabled menu. A refused choice
  // returns false, sends no action and leaves the selection alone.
  EXPECT_FALSE(menu.choose(2));
  EXPECT_FALSE(menu.choose(-1));
  menu.setEnabled(false);
  EXPECT_FALSE(menu.choose(1));
  EXPECT_EQ(azioni, 1);
  EXPECT_EQ(menu.indexOfSelectedItem(), 0);
}

TEST(ModelButton, RadioClickChoosesItAndUnchoosesItsGroup) {
  ModelButton a(ModelButton::Tipo::radio, 0), b(ModelButton::Tipo::radio, 1);
  // The buttons receive the address of this vector, so it must stay alive while they are clicked.
  std::vector<ModelButton*> gruppo{&a, &b};
  a.unisciAlGruppo(&gruppo);
  b.unisciAlGruppo(&gruppo);
  int azioni = 0;
  // One counter serves both buttons, so the expected 3 is the sum of the clicks on a and b.
  a.azione = b.azione = [&] { ++azioni; };
  EXPECT_TRUE(a.click());
  EXPECT_TRUE(b.click());
  EXPECT_EQ(a.state(), 0);
  EXPECT_EQ(b.state(), 1);
  EXPECT_TRUE(b.click());  // already chosen: stays chosen, still sends
  EXPECT_EQ(b.state(), 1);
  EXPECT_EQ(azioni, 3);
  // Setting the state from code is not a click, so the program can change a button without
  // starting its action.
  b.setState(0);  // sends nothing
  EXPECT_EQ(azioni, 3);
  b.setEnabled(false);
  EXPECT_FALSE(b.click());
  EXPECT_EQ(azioni, 3);
}

TEST(ModelButton, CheckBoxFlips) {
  // Unlike a radio button, a check box needs no group, and a second click clears it.
  ModelButton casella(ModelButton::Tipo::casella, 0);
  EXPECT_TRUE(casella.click());
  EXPECT_EQ(casella.state(), 1);
  EXPECT_TRUE(casella.click());
  EXPECT_EQ(casella.state(), 0);
}

TEST(ModelTextField, HiddenFieldKeepsItsTextAndRefusesTyping) {
  ModelTextField campo;
  EXPECT_TRUE(campo.type("12"));
  // Hiding blocks the user's typing but not the program's reading: the old 12 is still returned,
  // both as text and as a number.
  campo.setHidden(true);
  EXPECT_EQ(campo.text(), "12");
  EXPECT_FALSE(campo.type("34"));
  EXPECT_EQ(campo.stringValue(), "12");
  EXPECT_DOUBLE_EQ(campo.doubleValue(), 12);
}

}  // namespace
}  // namespace sp::finestra::modello
