/*
 * Builds a submenu whose entries stand in columns: a grid of buttons on one panel, which the menu
 * holds as a single action. A click and an access key both end in Pick, which records the item in
 * the caller's TMenuChoice and closes the top menu. That choice is kept by reference, so it must
 * outlive the menu.
 */
#include "qt/menu_columns.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

#include "platform/controls/menus.h"

namespace {

// The letter after "&" in a caption, or none.
QChar AccessKey(const QString& Caption) {
  // "&Open" gives 'o'; a caption with no "&", or with one at its very end, gives a null character.
  const int At = Caption.indexOf('&');
  return At >= 0 && At + 1 < Caption.size() ? Caption[At + 1].toLower() : QChar();
}

void Pick(TMenuChoice& Choice, TMenuItem* Item) {
  // The item is stored before the menu closes, so it is already there for code that runs on
  // closing.
  Choice.Item = Item;
  if (Choice.Top) Choice.Top->close();
}

// The submenu takes the access keys of its entries itself.
class TColumnMenu : public QMenu {
 public:
  TColumnMenu(const QString& Title, QWidget* Parent, std::vector<TMenuItem*> Entries, TMenuChoice& Choice)
      : QMenu(Title, Parent), Entries_(std::move(Entries)), Choice_(Choice) {}

 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    const QString Typed = Event->text().toLower();
    // Arrows, Escape and other keys without a single character go on to QMenu, as do letters no
    // enabled entry claims. When two entries share a letter, the first wins.
    if (Typed.size() == 1) {
      for (TMenuItem* Item : Entries_) {
        if (Item->Enabled() && AccessKey(QString::fromStdString(Item->Caption())) == Typed[0]) {
          Pick(Choice_, Item);
          return;
        }
      }
    }
    QMenu::keyPressEvent(Event);
  }

 private:
  std::vector<TMenuItem*> Entries_;
  TMenuChoice& Choice_;
};

QToolButton* MakeEntry(QWidget* Panel, TMenuItem* Item, TMenuChoice& Choice) {
  auto* Entry = new QToolButton(Panel);
  // The caption keeps its "&" so that the access key is underlined; the submenu handles the key.
  Entry->setText(QString::fromStdString(Item->Caption()));
  Entry->setAutoRaise(true);
  Entry->setEnabled(Item->Enabled());
  Entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  QObject::connect(Entry, &QToolButton::clicked, [&Choice, Item] { Pick(Choice, Item); });
  return Entry;
}

}  // namespace

// A break on a hidden item does not count, just as AddColumnSubmenu leaves hidden items out.
bool HasColumnBreak(const std::vector<TMenuItem*>& Items) {
  for (const TMenuItem* Item : Items)
    if (Item->Visible() && Item->Break()) return true;
  return false;
}

void AddColumnSubmenu(QMenu& Menu, TMenuItem& Parent, TMenuChoice& Choice) {
  std::vector<TMenuItem*> Entries;
  for (TMenuItem* Item : Parent.Items())
    if (Item->Visible()) Entries.push_back(Item);

  auto* Sub = new TColumnMenu(QString::fromStdString(Parent.Caption()), &Menu, Entries, Choice);
  Sub->setEnabled(Parent.Enabled());
  auto* Panel = new QWidget(Sub);
  auto* Grid = new QGridLayout(Panel);
  Grid->setContentsMargins(2, 2, 2, 2);
  Grid->setSpacing(0);
  int Column = 0, Row = 0;
  for (TMenuItem* Item : Entries) {
    // A break on the first entry opens no empty column. Entries A, B, C with a break on C land at
    // row 0, row 1 and then row 0 of column 1.
    if (Item->Break() && Row > 0) {
      ++Column;
      Row = 0;
    }
    Grid->addWidget(MakeEntry(Panel, Item, Choice), Row++, Column);
  }
  // A QMenu lays out actions, not plain widgets, so the panel is wrapped in one, which takes
  // ownership of it.
  auto* Holder = new QWidgetAction(Sub);
  Holder->setDefaultWidget(Panel);
  Sub->addAction(Holder);
  Menu.addMenu(Sub);
}
