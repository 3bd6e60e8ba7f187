/*
 * Keeps Qt's choice widgets and the model's controls in step, with the model having the last word.
 * Input from a widget goes through FromUser into the model's Click or UserSelect, and where Qt has
 * already changed the widget by itself, the model's state is then written back over it. Changes in
 * the model arrive through Sync, which picks the Apply, Rebuild or layout step for the property
 * and leaves the rest to TQtMirror. Signals are blocked during most of these writes, so that they
 * do not come back as user input.
 */
#include "qt/mirror/choices.h"

#include <algorithm>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/controls/choices.h"
#include "qt/event_relay.h"
#include "qt/look.h"
#include "qt/mirror/framed_box.h"

TQtCheckBoxMirror::TQtCheckBoxMirror(TCheckBox& Model, QWidget* Parent)
    : TQtMirror(Model, new QCheckBox(Parent)), Box_(static_cast<QCheckBox*>(Widget())) {
  // clicked comes from the user and not from setChecked, so ApplyChecked cannot start this again.
  // Model() is tested after the handler because the mirror may have no model left by then. It
  // needs this-> since the constructor's parameter has the same name.
  QObject::connect(Box_, &QCheckBox::clicked, [this] {
    FromUser([this] { this->Model()->Click(); });
    // Qt ticked the box on its own; the model says what it is.
    if (this->Model()) ApplyChecked();
  });
}

void TQtCheckBoxMirror::ApplyChecked() {
  const QSignalBlocker Quiet(Box_);
  Box_->setChecked(ModelAs<TCheckBox>().Checked());
}

void TQtCheckBoxMirror::Sync(TControlProperty Property) {
  switch (Property) {
    case TControlProperty::Caption: Box_->setText(QString::fromStdString(Model()->Caption())); break;
    case TControlProperty::Checked: ApplyChecked(); break;
    default: TQtMirror::Sync(Property); break;
  }
}

TQtRadioGroupMirror::TQtRadioGroupMirror(TRadioGroup& Model, QWidget* Parent)
    : TQtMirror(Model, new TQtFramedBox(Parent)), Box_(static_cast<TQtFramedBox*>(Widget())), Group_(new QButtonGroup(Box_)) {
  // Index is the id given to the button in RebuildItems, which is the item's position in the
  // model's list.
  QObject::connect(Group_, &QButtonGroup::idClicked, [this](int Index) {
    FromUser([this, Index] { ModelAs<TRadioGroup>().UserSelect(Index); });
    if (this->Model()) ApplyItemIndex();
  });
}

void TQtRadioGroupMirror::RebuildItems() {
  // A deleted button leaves its group and its parent by itself, so the ids from 0 up are free
  // again for the new ones.
  for (QRadioButton* Button : Buttons_) delete Button;
  Buttons_.clear();
  const QStringList Items = QtStrings(ModelAs<TRadioGroup>().Items());
  for (int Index = 0; Index < Items.size(); ++Index) {
    auto* Button = new QRadioButton(Items[Index], Box_);
    Group_->addButton(Button, Index);
    Buttons_.push_back(Button);
    // A child added to a parent already on screen stays hidden until it is shown.
    Button->show();
  }
  LayOutItems();
  ApplyItemIndex();
  // Comes last: the old buttons are gone, and whoever asks TabStops now gets the new ones.
  if (TabStopsChanged) TabStopsChanged();
}

std::vector<QWidget*> TQtRadioGroupMirror::TabStops() const { return {Buttons_.begin(), Buttons_.end()}; }

// Items fill the columns top to bottom, each column holding an equal share of the rows below the caption.
void TQtRadioGroupMirror::LayOutItems() {
  // Without items Rows would be 0 and the row height below would divide by it.
  if (Buttons_.empty()) return;
  const int Columns = std::max(1, ModelAs<TRadioGroup>().Columns());
  const int Count = static_cast<int>(Buttons_.size());
  // Rounded up: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 rows, so item 4 stands in column 1,
  // row 1. In a box 216 by 100 with a caption 16 high, columns are 100 wide and rows 25 high,
  // which puts it at 108, 41.
  const int Rows = (Count + Columns - 1) / Columns;
  const int CaptionHeight = QFontMetrics(Box_->font()).height();
  const int Inner = 8;
  const int ColumnWidth = (Box_->width() - 2 * Inner) / Columns;
  const int RowHeight = std::max(1, (Box_->height() - CaptionHeight - Inner) / Rows);
  for (int Index = 0; Index < Count; ++Index) {
    const int Column = Index / Rows, Row = Index % Rows;
    Buttons_[Index]->setGeometry(Inner + Column * ColumnWidth, CaptionHeight + Row * RowHeight, ColumnWidth, RowHeight);
  }
}

void TQtRadioGroupMirror::ApplyItemIndex() {
  const int Selected = ModelAs<TRadioGroup>().ItemIndex();
  // An exclusive group cannot show no selection; it stops being exclusive while clearing.
  Group_->setExclusive(false);
  for (int Index = 0; Index < static_cast<int>(Buttons_.size()); ++Index) {
    const QSignalBlocker Quiet(Buttons_[Index]);
    Buttons_[Index]->setChecked(Index == Selected);
    // The group is one stop for Tab, at its chosen item (the first when none); arrows move within.
    const bool Stop = Index == std::max(Selected, 0);
    // ClickFocus still lets the mouse focus a button but keeps Tab off it. With ItemIndex -1,
    // button 0 is the stop though no button is checked.
    Buttons_[Index]->setFocusPolicy(Stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
  Group_->setExclusive(true);
}

void TQtRadioGroupMirror::Sync(TControlProperty Property) {
  switch (Property) {
    case TControlProperty::Caption: Box_->SetCaption(QString::fromStdString(Model()->Caption())); break;
    case TControlProperty::Items: RebuildItems(); break;
    case TControlProperty::ItemIndex: ApplyItemIndex(); break;
    case TControlProperty::Columns: LayOutItems(); break;
    case TControlProperty::Width:
    case TControlProperty::Height:
    case TControlProperty::Font:
      // The base goes first, as LayOutItems measures the box's size and font.
      TQtMirror::Sync(Property);
      LayOutItems();
      break;
    default: TQtMirror::Sync(Property); break;
  }
}

TQtListBoxMirror::TQtListBoxMirror(TListBox& Model, QWidget* Parent)
    : TQtMirror(Model, new QListWidget(Parent)), List_(static_cast<QListWidget*>(Widget())) {
  List_->setSelectionMode(QAbstractItemView::SingleSelection);
  // A click selects on release, also the item already selected; keys select as they move.
  new TQtEventRelay(List_->viewport(), [this](QObject*, QEvent* Event) {
    // From press to release MouseDown_ silences currentRowChanged, so a click reaches the model
    // once, at the release.
    if (Event->type() == QEvent::MouseButtonPress) {
      MouseDown_ = true;
    } else if (Event->type() == QEvent::MouseButtonRelease && MouseDown_) {
      MouseDown_ = false;
      const auto* Mouse = static_cast<QMouseEvent*>(Event);
      // The row is -1 when the release falls on empty space, and nothing is selected then.
      const int Row = List_->indexAt(Mouse->position().toPoint()).row();
      if (Mouse->button() == Qt::LeftButton && Row >= 0)
        FromUser([this, Row] { ModelAs<TListBox>().UserSelect(Row); });
      // Puts the highlight back on the model's row, for example after a press on one row and a
      // release below the last, or a click with another button.
      if (this->Model()) ApplyItemIndex();
    }
    return false;
  });
  QObject::connect(List_, &QListWidget::currentRowChanged, [this](int Row) {
    // Row is -1 when the list has no current item, which is no choice of the user's.
    if (MouseDown_ || Row < 0) return;
    FromUser([this, Row] { ModelAs<TListBox>().UserSelect(Row); });
  });
}

void TQtListBoxMirror::RebuildItems() {
  // Clearing and filling move the current row, which would otherwise reach the model as a
  // selection. The blocker inside ApplyItemIndex nests within this one, since each restores the
  // state it found.
  const QSignalBlocker Quiet(List_);
  List_->clear();
  const int ItemHeight = ModelAs<TListBox>().ItemHeight();
  for (const QString& Text : QtStrings(ModelAs<TListBox>().Items())) {
    auto* Item = new QListWidgetItem(Text, List_);
    Item->setSizeHint(QSize(0, ItemHeight));
  }
  ApplyItemIndex();
}

void TQtListBoxMirror::ApplyItemIndex() {
  const QSignalBlocker Quiet(List_);
  const int Selected = ModelAs<TListBox>().ItemIndex();
  // Qt keeps the selection and the current item apart, so both are cleared.
  if (Selected < 0) {
    List_->clearSelection();
    List_->setCurrentRow(-1);
  } else {
    List_->setCurrentRow(Selected);
  }
}

void TQtListBoxMirror::Sync(TControlProperty Property) {
  switch (Property) {
    case TControlProperty::Items:
    // The height is stored in each item's size hint, so a new ItemHeight needs the items made
    // again.
    case TControlProperty::ItemHeight: RebuildItems(); break;
    case TControlProperty::ItemIndex: ApplyItemIndex(); break;
    default: TQtMirror::Sync(Property); break;
  }
}

TQtComboBoxMirror::TQtComboBoxMirror(TComboBox& Model, QWidget* Parent)
    : TQtMirror(Model, new QComboBox(Parent)), Combo_(static_cast<QComboBox*>(Widget())) {
  // activated is sent for a user's pick, also of the item already shown, and not for
  // setCurrentIndex.
  QObject::connect(Combo_, &QComboBox::activated, [this](int Index) {
    FromUser([this, Index] { ModelAs<TComboBox>().UserSelect(Index); });
    if (this->Model()) Sync(TControlProperty::ItemIndex);
  });
}

void TQtComboBoxMirror::RebuildItems() {
  const QSignalBlocker Quiet(Combo_);
  Combo_->clear();
  Combo_->addItems(QtStrings(ModelAs<TComboBox>().Items()));
  // Qt chooses the first item itself when an empty combo is filled, so the model's index must be
  // set afterwards; -1 shows none.
  Combo_->setCurrentIndex(ModelAs<TComboBox>().ItemIndex());
}

void TQtComboBoxMirror::Sync(TControlProperty Property) {
  switch (Property) {
    case TControlProperty::Items: RebuildItems(); break;
    case TControlProperty::ItemIndex:
    // Both cases set the index, as the combo shows the text of its current item. The braces keep
    // the blocker inside this case; without them the jump to the later labels would cross its
    // initialisation and not compile.
    case TControlProperty::Text: {
      const QSignalBlocker Quiet(Combo_);
      Combo_->setCurrentIndex(ModelAs<TComboBox>().ItemIndex());
      break;
    }
    case TControlProperty::DropDownCount: Combo_->setMaxVisibleItems(ModelAs<TComboBox>().DropDownCount()); break;
    default: TQtMirror::Sync(Property); break;
  }
}
