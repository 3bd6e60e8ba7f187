#pragma once
// The second window: a small modal dialog with four pages (newspaper, character choice, save
// page, settings), one group box each.
#include <string>

#include "platform/controls/controls.h"
#include "ui/window_screen.h"

class TForm2 : public TForm {
 public:
  TForm2();

  TGroupBox GroupBox1{this, "GroupBox1"};  // newspaper
  TGroupBox GroupBox2{this, "GroupBox2"};  // character choice
  TGroupBox GroupBox3{this, "GroupBox3"};  // save page
  TGroupBox GroupBox4{this, "GroupBox4"};  // settings

  // Newspaper.
  TListBox ListBox1{this, "ListBox1", &GroupBox1};  // topics
  TListBox ListBox2{this, "ListBox2", &GroupBox1};  // headlines of the chosen topic
  TMemo Memo1{this, "Memo1", &GroupBox1};           // text of the chosen item
  TButton Button1{this, "Button1", &GroupBox1};     // "OK"
  TButton Button2{this, "Button2", &GroupBox1};     // "Smazat"

  // Character choice.
  TLabel Label1{this, "Label1", &GroupBox2};
  TImage Imagecl{this, "Imagecl", &GroupBox2};  // the portrait ProfilePortrait
  TLabel Label2{this, "Label2", &GroupBox2};
  TEdit Edit1{this, "Edit1", &GroupBox2};  // player's name
  TLabel Label3{this, "Label3", &GroupBox2};
  TEdit Edit2{this, "Edit2", &GroupBox2};  // company name
  TLabel Label4{this, "Label4", &GroupBox2};
  TComboBox ComboBox1{this, "ComboBox1", &GroupBox2};  // religion
  TLabel Label5{this, "Label5", &GroupBox2};
  TMemo Memo2{this, "Memo2", &GroupBox2};
  TButton Button3{this, "Button3", &GroupBox2};  // "<"
  TButton Button4{this, "Button4", &GroupBox2};  // "Ok"
  TButton Button5{this, "Button5", &GroupBox2};  // ">"

  // Save page.
  TLabel Label11{this, "Label11", &GroupBox3};
  TListBox ListBox3{this, "ListBox3", &GroupBox3};  // saved positions
  TLabel Label12{this, "Label12", &GroupBox3};
  TEdit Edit3{this, "Edit3", &GroupBox3};       // the position's name
  TButton Button8{this, "Button8", &GroupBox3};   // "OK"
  TButton Button10{this, "Button10", &GroupBox3};  // "Vymazat"
  TButton Button9{this, "Button9", &GroupBox3};   // "Storno"
  TLabel Label13{this, "Label13", &GroupBox3};   // "Ukládá se..."
  TProgressBar ProgressBar1{this, "ProgressBar1", &GroupBox3};

  // Settings.
  TCheckBox CheckBox1{this, "CheckBox1", &GroupBox4};  // ShowMinorEvents
  TCheckBox CheckBox2{this, "CheckBox2", &GroupBox4};  // AutoRaiseWages
  TCheckBox CheckBox3{this, "CheckBox3", &GroupBox4};  // PlayMusic
  TRadioGroup RadioGroup1{this, "RadioGroup1", &GroupBox4};  // NewsNotice
  TButton Button6{this, "Button6", &GroupBox4};  // "Uložit nastavení"
  TButton Button7{this, "Button7", &GroupBox4};  // "Opustit bez uložení"

  // The page shown takes the focus where the player types, or opens on the announced topic.
  void FormActivate(TObject* Sender);

  // Newspaper.
  void ListBox1Click(TObject* Sender);  // a topic chosen
  void ListBox2Click(TObject* Sender);  // an item chosen
  void Button1Click(TObject* Sender);   // "OK"
  void Button2Click(TObject* Sender);   // "Smazat"

  // Character choice.
  void Button3Click(TObject* Sender);  // "<"
  void Button4Click(TObject* Sender);  // "Ok": the character confirmed
  void Button5Click(TObject* Sender);  // ">"

  // Save page.
  void ListBox3Click(TObject* Sender);
  void Edit3Change(TObject* Sender);  // the name check
  void Button8Click(TObject* Sender);   // "OK": save
  void Button9Click(TObject* Sender);   // "Storno"
  void Button10Click(TObject* Sender);  // "Vymazat"

  // Settings.
  void Button6Click(TObject* Sender);  // "Uložit nastavení"
  void Button7Click(TObject* Sender);  // "Opustit bez uložení"

  // The page's own way out. The window has no close box: every page is left through its buttons,
  // so that the character choice, for one, cannot be skipped.
  void ClosePage();

  TGroupBox* GroupBox(int N) { return FindComponentAs<TGroupBox>("GroupBox" + std::to_string(N)); }

 private:
  // The screen door stands while the window does.
  TWindowScreenHold ScreenHold_;
  void LayOutNewspaperPage();
  void LayOutCharacterPage();
  void LayOutSavePage();
  void LayOutSettingsPage();
  void BindHandlers();

  bool ClosingByOwnButton_ = false;
};

extern TForm2* Form2;
