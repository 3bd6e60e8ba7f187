#pragma once
// Controls that choose: check box, radio group, list box, combo box.
#include <string>

#include "platform/controls/control.h"
#include "platform/controls/strings.h"

// A click (Click()) toggles Checked and runs OnClick; SetChecked from code runs nothing.
class TCheckBox : public TControl {
 public:
  using TControl::TControl;
  bool Checked() const { return Checked_; }
  void SetChecked(bool Value);

 protected:
  void Clicked() override;

 private:
  bool Checked_ = false;
};

// Items with one selected. Assigning a different ItemIndex (from code or by the user) runs
// OnClick; the index is kept within -1..Count-1, also when the items change.
class TRadioGroup : public TControl {
 public:
  TRadioGroup(TComponent* Owner, std::string Name, TControl* Parent = nullptr);

  TStrings& Items() { return Items_; }
  const TStrings& Items() const { return Items_; }
  int ItemIndex() const { return ItemIndex_; }
  void SetItemIndex(int Value);
  int Columns() const { return Columns_; }
  void SetColumns(int Value);
  // The user picks item Index (ignored unless AcceptsInput).
  void UserSelect(int Index);

 private:
  void ItemsChanged(const TStringsChange& Change);

  TStrings Items_;
  int ItemIndex_ = -1;
  int Columns_ = 1;
};

// ItemIndex from code runs nothing; a user selection runs OnClick (also on the selected item).
// Clearing or replacing the items drops the selection; deleting another item keeps the selected one.
class TListBox : public TControl {
 public:
  TListBox(TComponent* Owner, std::string Name, TControl* Parent = nullptr);

  TStrings& Items() { return Items_; }
  const TStrings& Items() const { return Items_; }
  int ItemIndex() const { return ItemIndex_; }
  void SetItemIndex(int Value);  // outside 0..Count-1 means no selection (-1)
  int ItemHeight() const { return ItemHeight_; }
  void SetItemHeight(int Value);
  void UserSelect(int Index);

 private:
  void ItemsChanged(const TStringsChange& Change);

  TStrings Items_;
  int ItemIndex_ = -1;
  int ItemHeight_ = 13;
};

// A drop-down list. ItemIndex from code sets Text and runs nothing; a user selection runs OnChange.
class TComboBox : public TControl {
 public:
  TComboBox(TComponent* Owner, std::string Name, TControl* Parent = nullptr);

  TStrings& Items() { return Items_; }
  const TStrings& Items() const { return Items_; }
  int ItemIndex() const { return ItemIndex_; }
  void SetItemIndex(int Value);  // outside 0..Count-1 means none and an empty Text
  const std::string& Text() const { return Text_; }
  int DropDownCount() const { return DropDownCount_; }  // items visible when open
  void SetDropDownCount(int Value);
  TNotifyEvent OnChange;
  void UserSelect(int Index);

 private:
  void ItemsChanged(const TStringsChange& Change);
  bool ChangeIndex(int Value);

  TStrings Items_;
  int ItemIndex_ = -1;
  std::string Text_;
  int DropDownCount_ = 8;
};
