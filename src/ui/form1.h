#pragma once
// The main window: map view, main menu, toolbar, side panel and status bar.
#include <exception>

#include "platform/controls/controls.h"
#include "platform/draw/dxdraw.h"
#include "platform/draw/image_list.h"
#include "platform/draw/timer.h"
#include "platform/media/media_player.h"

class TForm1 : public TForm {
 public:
  TForm1();

  // Prompt line above the map view.
  TLabel LabelHint{this, "LabelHint"};
  // The map view.
  TDXDraw DXDraw1{this, "DXDraw1"};
  // Main menu.
  TBitBtn BitBtn1{this, "BitBtn1"}, BitBtn2{this, "BitBtn2"}, BitBtn3{this, "BitBtn3"},
      BitBtn4{this, "BitBtn4"}, BitBtn5{this, "BitBtn5"}, BitBtn6{this, "BitBtn6"};
  TListBox ListBox2{this, "ListBox2"};
  // Toolbar of the game screen.
  TGroupBox GroupBox1{this, "GroupBox1"};
  TSpeedButton SpeedButton1{this, "SpeedButton1", &GroupBox1}, SpeedButton2{this, "SpeedButton2", &GroupBox1},
      SpeedButton3{this, "SpeedButton3", &GroupBox1}, SpeedButton4{this, "SpeedButton4", &GroupBox1},
      SpeedButton5{this, "SpeedButton5", &GroupBox1}, SpeedButton6{this, "SpeedButton6", &GroupBox1},
      SpeedButton7{this, "SpeedButton7", &GroupBox1}, SpeedButton8{this, "SpeedButton8", &GroupBox1};
  // Side panel.
  TTabControl TabControl1{this, "TabControl1"};
  TStatusBar StatusBar1{this, "StatusBar1"};

  TMediaPlayer MediaPlayer1{this, "MediaPlayer1"};
  TDXImageList DXImageList1{this, "DXImageList1"};
  TDXTimer DXTimer1{this, "DXTimer1"};
  TPopupMenu PopupMenu1{this, "PopupMenu1"};

  TActionList ActionList1{this, "ActionList1"};
  TAction A1{this, "A1", ActionList1}, A2{this, "A2", ActionList1}, A3{this, "A3", ActionList1},
      A4{this, "A4", ActionList1}, A5{this, "A5", ActionList1}, A6{this, "A6", ActionList1},
      A7{this, "A7", ActionList1}, A8{this, "A8", ActionList1};

  // Start-up: runs once, right after the window is made.
  void FormCreate(TObject* Sender);
  // The application-wide exception hook: log and go on.
  void AppException(TObject* Sender, const std::exception& E);

  // Controls reached by built names ("BitBtn" + n, ...); nullptr when there is none.
  TBitBtn* BitBtn(int N) { return FindComponentAs<TBitBtn>("BitBtn" + std::to_string(N)); }
  TSpeedButton* SpeedButton(int N) { return FindComponentAs<TSpeedButton>("Speedbutton" + std::to_string(N)); }
  TGroupBox* GroupBox(int N) { return FindComponentAs<TGroupBox>("GroupBox" + std::to_string(N)); }
  TAction* A(int N) { return FindComponentAs<TAction>("A" + std::to_string(N)); }

 private:
  void LayOutMenu();
  void LayOutToolbar();
  void LayOutStatusBar();
  void LoadSpriteSheets();
  // The menu and toolbar pictures live in the program folder, so they load once it is current.
  void LoadButtonPictures();
};

extern TForm1* Form1;
