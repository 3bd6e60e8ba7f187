/*
 * Checks how a game menu with a column break becomes a Qt submenu and how its entries are picked.
 * SetUp builds the game items and has FillQtMenu turn them into widgets under Top; the tests then
 * reach the buttons through Submenu() and Grid(), send them clicks or keys, and read the picked
 * item from Choice.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>
#include <memory>

#include "platform/controls/menus.h"
#include "qt/menu_columns.h"
#include "qt/popup_menu.h"
#include "qt_test_app.h"

namespace {

// A build submenu of four kinds whose third starts the second column.
class MenuColumnsTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureQtApplication();
    const char* Captions[] = {"&Krávy", "K&ozy", "&Elektrárna", "&Vodárna"};
    for (int I = 0; I < 4; ++I) {
      Kinds[I] = std::make_unique<TMenuItem>(&Owner, "K" + std::to_string(I), Build);
      Kinds[I]->SetCaption(Captions[I]);
      Kinds[I]->OnClick = [this, I](TObject*) { Clicked = I; };
    }
    // The break must be set before FillQtMenu runs below. Items 0 and 1 then fill column 0, and
    // items 2 and 3 fill column 1.
    Kinds[2]->SetBreak(true);
    Build.SetCaption("&Malá budova");
    Top = std::make_unique<QMenu>();
    Choice.Top = Top.get();
    FillQtMenu(*Top, Popup.Items(), Choice);
  }

  QMenu* Submenu() { return Top->actions().at(0)->menu(); }
  // The columns are not separate menu actions: the submenu's first action is a widget action whose
  // widget holds all entries in one grid.
  QGridLayout* Grid() {
    auto* Holder = qobject_cast<QWidgetAction*>(Submenu()->actions().at(0));
    return qobject_cast<QGridLayout*>(Holder->defaultWidget()->layout());
  }

  // Members are destroyed in reverse order, so the Qt menu goes before the game items it was
  // filled from, and those before their parents and Owner.
  TComponent Owner;
  TPopupMenu Popup{&Owner, "Popup"};
  TMenuItem Build{&Owner, "Build", Popup};
  std::unique_ptr<TMenuItem> Kinds[4];
  std::unique_ptr<QMenu> Top;  // widgets only once the application exists
  TMenuChoice Choice;
  int Clicked = -1;
};

TEST_F(MenuColumnsTest, AnItemWithABreakStartsTheSecondColumn) {
  ASSERT_NE(Submenu(), nullptr);
  QGridLayout* Layout = Grid();
  ASSERT_NE(Layout, nullptr);
  EXPECT_EQ(Layout->columnCount(), 2);
  EXPECT_EQ(Layout->rowCount(), 2);
  const auto TextAt = [&](int Row, int Column) {
    return qobject_cast<QToolButton*>(Layout->itemAtPosition(Row, Column)->widget())->text().toStdString();
  };
  EXPECT_EQ(TextAt(0, 0), "&Krávy");
  EXPECT_EQ(TextAt(1, 0), "K&ozy");
  EXPECT_EQ(TextAt(0, 1), "&Elektrárna");
  EXPECT_EQ(TextAt(1, 1), "&Vodárna");
}

TEST_F(MenuColumnsTest, AClickOrAnAccessKeyPicksTheEntry) {
  SendClick(Grid()->itemAtPosition(1, 1)->widget());
  EXPECT_EQ(Choice.Item, Kinds[3].get());

  Choice.Item = nullptr;
  // The access key is the letter after the ampersand, so "K&ozy" answers to O, not to K.
  QKeyEvent Press(QEvent::KeyPress, Qt::Key_O, Qt::NoModifier, "o");
  QCoreApplication::sendEvent(Submenu(), &Press);
  EXPECT_EQ(Choice.Item, Kinds[1].get());
}

TEST_F(MenuColumnsTest, ADisabledEntryCannotBePicked) {
  // Without clearing, the old submenu would stay at action 0, where Submenu() and Grid() look, and
  // the refilled one would come after it.
  Top->clear();
  Kinds[0]->SetEnabled(false);
  FillQtMenu(*Top, Popup.Items(), Choice);
  QKeyEvent Press(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, "k");
  QCoreApplication::sendEvent(Submenu(), &Press);
  EXPECT_EQ(Choice.Item, nullptr);
  EXPECT_FALSE(Grid()->itemAtPosition(0, 0)->widget()->isEnabled());
}

}  // namespace
