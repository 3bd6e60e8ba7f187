// The map popup's items: its layout, the terrain and build items, and the prompt line's click.
#include <gtest/gtest.h>

#include <string>

#include "platform/host.h"
#include "popup_farm_fixture.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/land/map_command.h"
#include "ui/screen.h"

namespace {

constexpr uint8_t Tile = 100;

class PopupCommandsTest : public PopupFarmTest {};

// Every item's caption in menu order, "|" before one that starts a column, a submenu in brackets.
std::string Captions(const std::vector<TMenuItem*>& Items) {
  // Each recursive call starts with its own empty text, so the first caption inside the brackets
  // gets no leading blank.
  std::string Text;
  for (const TMenuItem* Item : Items) {
    if (!Text.empty()) Text += " ";
    if (Item->Break()) Text += "| ";
    Text += Item->Caption();
    if (!Item->Items().empty()) Text += " [" + Captions(Item->Items()) + "]";
  }
  return Text;
}

TEST_F(PopupCommandsTest, TheMenuHoldsEveryItemInOrder) {
  const std::string Buildings =
      "&Krávy K&ozy &Prasata &Husy &Slepice K&rálíci | &Elektrárna &Vodárna Ve&terina &Ubytovna "
      "Sk&lad &Chrám";
  // Both size submenus must list the same twelve kinds in the same order. A lone "-" is the
  // caption of a dividing line.
  EXPECT_EQ(Captions(Form->PopupMenu1.Items()),
            "Za&travnit &Odstřelit Za&vodnit &Spálit &Postavit [&Malá budova [" + Buildings +
                "] &Velká budova [" + Buildings +
                "]] &Připojit [&Vše - &Elektřina V&oda &Zaměstnanci] &Vyprázdnit "
                "&Odpojit [&Vše - &Elektřina V&oda &Zaměstnanci] Z&bourat Op&ravit");
}

TEST_F(PopupCommandsTest, TheTerrainAndBuildItemsWorkOnTheTileAtOnce) {
  struct TCase {
    const char* Name;
    TMenuItem TForm1::*Item;
    uint8_t Terrain;
    int64_t Cost;
    uint8_t TerrainAfter;  // 255: a building kind 10 was placed instead
  };
  for (const TCase& Case : {TCase{"burn", &TForm1::PMS, 0, 1000, 12},
                            TCase{"grass over burnt ground", &TForm1::PMT, 13, 5000, 0},
                            TCase{"blast rock", &TForm1::PMO, 17, 100000, 12},
                            TCase{"small warehouse", &TForm1::PMPML, 0, 50000, 255},
                            TCase{"large cow barn", &TForm1::PMPVK, 0, 450000, 255}}) {
    SCOPED_TRACE(Case.Name);
    // A fresh farm for each case: the expected balance starts from 100000000 every time, so a cost
    // left from the case before would fail the check.
    SetUp();
    State.TerrainMap[Tile] = Case.Terrain;
    // The item has to replace this armed tool and then clear its own command too, which is why
    // mcNone is expected after the click.
    State.MapCommand = mcFirstSmallBuild;  // a side-panel tool was armed
    RightClickOn(Tile);

    (Form.get()->*Case.Item).Click();

    EXPECT_EQ(State.Money, 100000000 - Case.Cost);
    EXPECT_EQ(State.MapCommand, mcNone);
    if (Case.TerrainAfter == 255) {
      // The farm starts with one building, so the new one is the second and the last in the list.
      EXPECT_EQ(State.Buildings.Count(), 2);
      EXPECT_EQ(State.Buildings.Last().Tile, Tile);
    } else {
      // Rounding down to a multiple of 4 accepts any of four neighbouring terrain codes: 12, 13,
      // 14 and 15 all count as 12.
      EXPECT_EQ(State.TerrainMap[Tile] / 4 * 4, Case.TerrainAfter);
    }
  }
}

TEST_F(PopupCommandsTest, ARefusedCommandIsNotLeftArmed) {
  // Without a religion the temple item is refused: one message box, no new building, and no
  // command left waiting for the next map click.
  State.Religion = rlNone;
  RightClickOn(Tile);

  Form->PMPMC.Click();

  EXPECT_EQ(State.Buildings.Count(), 1);
  ASSERT_EQ(Host.Boxes.size(), 1u);
  EXPECT_EQ(Host.Boxes[0].Text, "Nemůžeš stavět chrámy, když nevyznáváš žádné náboženství.");
  EXPECT_EQ(State.MapCommand, mcNone);
}

TEST_F(PopupCommandsTest, AClickOnThePromptLineGivesUpAPendingGift) {
  for (const uint8_t Command : {0, 5, 29, 76}) {
    SCOPED_TRACE(int(Command));
    SetUp();
    State.MapCommand = Command;
    BeginFreeBuildingPlacement();

    Form->LabelHint.Click();

    // Commands from mcFirstFreeEmpty up are gifts. For those the click drops the command, hides
    // the prompt and lets the popup open by itself again; for lower numbers the command stays, the
    // prompt remains visible and the popup stays off.
    const bool Gift = Command >= mcFirstFreeEmpty;
    EXPECT_EQ(State.MapCommand, Gift ? mcNone : Command);
    EXPECT_EQ(Form->LabelHint.Visible(), !Gift);
    EXPECT_EQ(Form->PopupMenu1.AutoPopup(), Gift);
  }
}

}  // namespace
