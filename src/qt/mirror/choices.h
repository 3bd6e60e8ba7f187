/*
 * Each mirror creates its Qt widget in the constructor, hands it to TQtMirror and keeps a typed
 * pointer to that same widget. Sync carries model changes to the widget, while the signal handlers
 * set up in the constructor carry user input to the model.
 */
#pragma once
// Mirrors of the controls that choose: check box, radio group, list box, combo box.
#include <vector>

#include "qt/mirror/mirror.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class TQtFramedBox;
class QListWidget;
class QRadioButton;
class TCheckBox;
class TComboBox;
class TListBox;
class TRadioGroup;

class TQtCheckBoxMirror : public TQtMirror {
 public:
  TQtCheckBoxMirror(TCheckBox& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override { return TBackground::Style; }

 private:
  void ApplyChecked();
  QCheckBox* Box_;
};

class TQtRadioGroupMirror : public TQtMirror {
 public:
  TQtRadioGroupMirror(TRadioGroup& Model, QWidget* Parent);
  // The pointers are good until the next RebuildItems, which deletes the buttons and calls
  // TabStopsChanged.
  std::vector<QWidget*> TabStops() const override;

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override { return OwnColourOrParent(); }

 private:
  void RebuildItems();
  void LayOutItems();
  void ApplyItemIndex();
  // Must stay declared before Group_, which is constructed with Box_ as its parent.
  TQtFramedBox* Box_;
  QButtonGroup* Group_;
  // In item order: a button's place here is also its id in Group_.
  std::vector<QRadioButton*> Buttons_;
};

class TQtListBoxMirror : public TQtMirror {
 public:
  TQtListBoxMirror(TListBox& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override { return TBackground::Base; }

 private:
  void RebuildItems();
  void ApplyItemIndex();
  QListWidget* List_;
  // True between a mouse press on the list and its release, when row changes are not reported.
  bool MouseDown_ = false;
};

class TQtComboBoxMirror : public TQtMirror {
 public:
  TQtComboBoxMirror(TComboBox& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override { return TBackground::Base; }

 private:
  void RebuildItems();
  QComboBox* Combo_;
};
