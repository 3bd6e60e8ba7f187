#include "qt/qt_popup_menu.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

TQtPopupMenuView::TQtPopupMenuView(TPopupMenu& Menu) : Menu_(&Menu) { Menu.SetView(this); }

TQtPopupMenuView::~TQtPopupMenuView() {
  if (Menu_ && Menu_->View() == this) Menu_->SetView(nullptr);
}

void FillQtMenu(QMenu& Menu, const std::vector<TMenuItem*>& Items) {
  for (TMenuItem* Item : Items) {
    if (!Item->Visible()) continue;
    if (Item->Caption() == "-") {
      Menu.addSeparator();
      continue;
    }
    const QString Caption = QString::fromStdString(Item->Caption());
    if (!Item->Items().empty()) {
      QMenu* Sub = Menu.addMenu(Caption);
      Sub->setEnabled(Item->Enabled());
      FillQtMenu(*Sub, Item->Items());
      continue;
    }
    QAction* Action = Menu.addAction(Caption);
    Action->setEnabled(Item->Enabled());
    Action->setData(QVariant::fromValue(static_cast<void*>(Item)));
  }
}

TMenuItem* MenuItemOf(const QAction* Action) {
  return Action ? static_cast<TMenuItem*>(Action->data().value<void*>()) : nullptr;
}

void TQtPopupMenuView::Changed(TComponent&, TControlProperty Property) {
  if (Property == TControlProperty::Destroyed) {
    Menu_ = nullptr;
    return;
  }
  if (Property != TControlProperty::Popup || !Menu_) return;
  QMenu Menu;
  FillQtMenu(Menu, Menu_->Items());
  // A menu with nothing to show would still grab the mouse until Escape.
  if (Menu.isEmpty()) return;
  // The chosen item runs after the menu has closed, inside the right click that opened it.
  if (TMenuItem* Chosen = MenuItemOf(Menu.exec(QPoint(Menu_->PopupX(), Menu_->PopupY())))) Chosen->Click();
}
