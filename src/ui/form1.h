#pragma once
// The main window: map view, main menu, toolbar, side panel and status bar.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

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

  // The map view redrawn from TerrainMap and Buildings.
  void ReDraw();
  // The status bar's text for the tile under the mouse (every frame tick of a running game).
  void UpdateHoverText();
  // The frame timer: logos, intro, menu, game over, and the running game's tick.
  void DXTimer1Timer(TObject* Sender);
  // A click on the map view: its meaning depends on what the screen shows.
  void DXDraw1Click(TObject* Sender);

  // Main menu.
  void BitBtn1Click(TObject* Sender);  // "Nová hra": list the map templates
  void BitBtn2Click(TObject* Sender);  // "Stará hra": list the saved positions
  void BitBtn3Click(TObject* Sender);  // "Intro": the logos and intro once more
  void BitBtn4Click(TObject* Sender);  // "Credits"
  void BitBtn5Click(TObject* Sender);  // "Nápověda"
  void BitBtn6Click(TObject* Sender);  // "Konec"
  void ListBox2Click(TObject* Sender);  // preview of the chosen template or position

  // Toolbar actions.
  void A1Execute(TObject* Sender);  // "Další čtvrtletí": the quarter turn
  void A2Execute(TObject* Sender);  // "Další pozemek"
  void A5Execute(TObject* Sender);  // "Do menu"
  void A6Execute(TObject* Sender);  // "Konec"
  void A7Execute(TObject* Sender);  // "Nápověda"
  void A8Execute(TObject* Sender);  // "O hře"
  // The window's close box: asks first while a game runs.
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // Stops the media player when it has a file (music, intro sound or animation).
  void StopMediaPlayer();
  // Leaves the game screen: any open placement prompt ended, popup menu detached, buildings
  // released, toolbar, side panel and status bar hidden.
  void HideGameScreen();
  // Client size (height first) and the window centred on the screen.
  void SetScreenSize(int Width, int Height);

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
  // Binds the handlers of the controls, actions, timer and window.
  void BindHandlers();

  // Screen stages of the frame timer.
  void ShowLogoStage(const char* Animation, const char* Picture, const char* AnimationLog,
                     const char* PictureLog, uint8_t NextStage);
  void StartIntroStage();
  void ScrollIntroStage();
  void MenuStage();
  void GameOverStage();
  void InGameTick();
  // A music file played to its end is followed by another while music is on.
  void ChainMusicWhenFinished();
  // The picture on the map view; one that cannot be shown leaves the view black (and is logged).
  void ShowPicture(const std::string& FileName);
  // Plays a file in the media player; a file that cannot be played is logged and skipped.
  void PlayMediaFile(const std::string& FileName, bool RewindFirst);
  // The menu background and the six menu buttons in the menu-sized window.
  void ShowMenuScreen();
  void HideMenu();
  // The menu list filled with what the pattern finds, leaving out the names Skip accepts.
  void FillMenuList(const std::string& Pattern, int Attr, bool (*Skip)(const std::string& Name),
                    size_t CutFromEnd, const char* FoundLog);
  void PreviewSavedPosition(const std::string& Name);

  // The side panel is up: a game runs.
  bool GameScreenShown() const;
  // Leaving a running game: the question, then the time-played box.
  bool ConfirmEndOfGame();
  void EndRunningGame();
};

extern TForm1* Form1;
