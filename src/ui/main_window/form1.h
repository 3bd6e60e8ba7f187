#pragma once
// The main window: map view, main menu, toolbar, side panel and status bar.
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "platform/controls/controls.h"
#include "platform/draw/dxdraw.h"
#include "platform/draw/image_list.h"
#include "platform/draw/timer.h"
#include "platform/media/media_player.h"
#include "ui/window_screen.h"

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

  // ---- Side panel: controls and handlers ----
  // Command rows shared by the six tabs: SpeedButton9..16 in the first row, the dog and the three
  // choices in the second.
  TSpeedButton SpeedButton9{this, "SpeedButton9", &TabControl1}, SpeedButton10{this, "SpeedButton10", &TabControl1},
      SpeedButton11{this, "SpeedButton11", &TabControl1}, SpeedButton12{this, "SpeedButton12", &TabControl1},
      SpeedButton13{this, "SpeedButton13", &TabControl1}, SpeedButton14{this, "SpeedButton14", &TabControl1},
      SpeedButton15{this, "SpeedButton15", &TabControl1}, SpeedButton16{this, "SpeedButton16", &TabControl1},
      SpeedButton17{this, "SpeedButton17", &TabControl1}, SpeedButton18{this, "SpeedButton18", &TabControl1},
      SpeedButton19{this, "SpeedButton19", &TabControl1}, SpeedButton20{this, "SpeedButton20", &TabControl1};
  TLabel Label1{this, "Label1", &TabControl1};
  TSpinEdit SpinEdit1{this, "SpinEdit1", &TabControl1};
  TLabel Label29{this, "Label29", &TabControl1};
  TImage Imagem{this, "Imagem", &TabControl1};
  TRadioGroup RadioGroup1{this, "RadioGroup1", &TabControl1};
  TRadioGroup RadioGroup2{this, "RadioGroup2", &TabControl1};
  // Animals: prices and capacities.
  TGroupBox GroupBox2{this, "GroupBox2", &TabControl1};
  TLabel Label2{this, "Label2", &GroupBox2}, Label3{this, "Label3", &GroupBox2}, Label4{this, "Label4", &GroupBox2},
      Label5{this, "Label5", &GroupBox2}, Label30{this, "Label30", &GroupBox2}, Label31{this, "Label31", &GroupBox2},
      Label32{this, "Label32", &GroupBox2}, Label33{this, "Label33", &GroupBox2}, Label34{this, "Label34", &GroupBox2},
      Label35{this, "Label35", &GroupBox2};
  // Animals: the age table; row i is Label(10 + i) with the cells "a" (males) and "b" (females).
  TGroupBox GroupBox3{this, "GroupBox3", &TabControl1};
  TLabel Label6{this, "Label6", &GroupBox3}, Label7{this, "Label7", &GroupBox3}, Label8{this, "Label8", &GroupBox3},
      Label9{this, "Label9", &GroupBox3};
  TLabel Label10{this, "Label10", &GroupBox3}, Label10a{this, "Label10a", &GroupBox3},
      Label10b{this, "Label10b", &GroupBox3}, Label10c{this, "Label10c", &GroupBox3},
      Label11{this, "Label11", &GroupBox3}, Label11a{this, "Label11a", &GroupBox3},
      Label11b{this, "Label11b", &GroupBox3}, Label11c{this, "Label11c", &GroupBox3},
      Label12{this, "Label12", &GroupBox3}, Label12a{this, "Label12a", &GroupBox3},
      Label12b{this, "Label12b", &GroupBox3}, Label13{this, "Label13", &GroupBox3},
      Label13a{this, "Label13a", &GroupBox3}, Label13b{this, "Label13b", &GroupBox3},
      Label14{this, "Label14", &GroupBox3}, Label14a{this, "Label14a", &GroupBox3},
      Label14b{this, "Label14b", &GroupBox3}, Label15{this, "Label15", &GroupBox3},
      Label15a{this, "Label15a", &GroupBox3}, Label15b{this, "Label15b", &GroupBox3},
      Label16{this, "Label16", &GroupBox3}, Label16a{this, "Label16a", &GroupBox3},
      Label16b{this, "Label16b", &GroupBox3}, Label17{this, "Label17", &GroupBox3},
      Label17a{this, "Label17a", &GroupBox3}, Label17b{this, "Label17b", &GroupBox3},
      Label18{this, "Label18", &GroupBox3}, Label18a{this, "Label18a", &GroupBox3},
      Label18b{this, "Label18b", &GroupBox3}, Label19{this, "Label19", &GroupBox3},
      Label19a{this, "Label19a", &GroupBox3}, Label19b{this, "Label19b", &GroupBox3},
      Label20{this, "Label20", &GroupBox3}, Label20a{this, "Label20a", &GroupBox3},
      Label20b{this, "Label20b", &GroupBox3};
  // The age table's cells by row (age 0..10): the age, the males, the females.
  const std::array<std::array<TLabel*, 3>, 11> AgeTable{{
      {&Label10, &Label10a, &Label10b}, {&Label11, &Label11a, &Label11b}, {&Label12, &Label12a, &Label12b},
      {&Label13, &Label13a, &Label13b}, {&Label14, &Label14a, &Label14b}, {&Label15, &Label15a, &Label15b},
      {&Label16, &Label16a, &Label16b}, {&Label17, &Label17a, &Label17b}, {&Label18, &Label18a, &Label18b},
      {&Label19, &Label19a, &Label19b}, {&Label20, &Label20a, &Label20b},
  }};
  // Buildings: prices, capacities, staff and state of the chosen kind.
  TGroupBox GroupBox4{this, "GroupBox4", &TabControl1};
  TLabel Label21{this, "Label21", &GroupBox4}, Label22{this, "Label22", &GroupBox4},
      Label23{this, "Label23", &GroupBox4}, Label24{this, "Label24", &GroupBox4},
      Label25{this, "Label25", &GroupBox4}, Label26{this, "Label26", &GroupBox4},
      Label27{this, "Label27", &GroupBox4}, Label28{this, "Label28", &GroupBox4};
  // Buildings: bought electricity or water, over the lower part of GroupBox4.
  TGroupBox GroupBox12{this, "GroupBox12", &TabControl1};
  TLabel Label87{this, "Label87", &GroupBox12};
  TSpinEdit SpinEdit5{this, "SpinEdit5", &GroupBox12};
  TLabel Label88{this, "Label88", &GroupBox12}, Label89{this, "Label89", &GroupBox12},
      Label100{this, "Label100", &GroupBox12}, Label101{this, "Label101", &GroupBox12};
  TButton Button5{this, "Button5", &GroupBox12};
  // Money: the statement by money kind (captions Label36..44, values Label45..52, total Label53).
  TGroupBox GroupBox5{this, "GroupBox5", &TabControl1};
  TLabel Label36{this, "Label36", &GroupBox5}, Label37{this, "Label37", &GroupBox5},
      Label38{this, "Label38", &GroupBox5}, Label39{this, "Label39", &GroupBox5},
      Label40{this, "Label40", &GroupBox5}, Label41{this, "Label41", &GroupBox5},
      Label42{this, "Label42", &GroupBox5}, Label43{this, "Label43", &GroupBox5},
      Label44{this, "Label44", &GroupBox5}, Label45{this, "Label45", &GroupBox5},
      Label46{this, "Label46", &GroupBox5}, Label47{this, "Label47", &GroupBox5},
      Label48{this, "Label48", &GroupBox5}, Label49{this, "Label49", &GroupBox5},
      Label50{this, "Label50", &GroupBox5}, Label51{this, "Label51", &GroupBox5},
      Label52{this, "Label52", &GroupBox5}, Label53{this, "Label53", &GroupBox5};
  // Money: the bank.
  TGroupBox GroupBox6{this, "GroupBox6", &TabControl1};
  TLabel Label54{this, "Label54", &GroupBox6}, Label55{this, "Label55", &GroupBox6},
      Label56{this, "Label56", &GroupBox6}, Label57{this, "Label57", &GroupBox6},
      Label58{this, "Label58", &GroupBox6}, Label59{this, "Label59", &GroupBox6};
  TSpinEdit SpinEdit2{this, "SpinEdit2", &GroupBox6};
  TLabel Label60{this, "Label60", &GroupBox6};
  // Money: the living-standard table (level i in Label(64 + i)).
  TGroupBox GroupBox7{this, "GroupBox7", &TabControl1};
  TLabel Label61{this, "Label61", &GroupBox7}, Label62{this, "Label62", &GroupBox7},
      Label63{this, "Label63", &GroupBox7}, Label64{this, "Label64", &GroupBox7},
      Label65{this, "Label65", &GroupBox7}, Label66{this, "Label66", &GroupBox7},
      Label67{this, "Label67", &GroupBox7}, Label68{this, "Label68", &GroupBox7},
      Label69{this, "Label69", &GroupBox7}, Label70{this, "Label70", &GroupBox7},
      Label71{this, "Label71", &GroupBox7}, Label72{this, "Label72", &GroupBox7},
      Label73{this, "Label73", &GroupBox7}, Label74{this, "Label74", &GroupBox7};
  // Employees: one kind at a time.
  TGroupBox GroupBox8{this, "GroupBox8", &TabControl1};
  TLabel Label75{this, "Label75", &GroupBox8}, Label76{this, "Label76", &GroupBox8},
      Label77{this, "Label77", &GroupBox8}, Label78{this, "Label78", &GroupBox8},
      Label79{this, "Label79", &GroupBox8}, Label80{this, "Label80", &GroupBox8},
      Label81{this, "Label81", &GroupBox8};
  TSpinEdit SpinEdit3{this, "SpinEdit3", &GroupBox8};
  TLabel Label82{this, "Label82", &GroupBox8}, Label83{this, "Label83", &GroupBox8},
      Label84{this, "Label84", &GroupBox8};
  // Other: the plot templates.
  TGroupBox GroupBox9{this, "GroupBox9", &TabControl1};
  TLabel Label85{this, "Label85", &GroupBox9};
  TListBox ListBox1{this, "ListBox1", &GroupBox9};
  TLabel Label86{this, "Label86", &GroupBox9};
  // Other: the parties, donations and taxes.
  TGroupBox GroupBox10{this, "GroupBox10", &TabControl1};
  TLabel Label90{this, "Label90", &GroupBox10}, Label91{this, "Label91", &GroupBox10},
      Label92{this, "Label92", &GroupBox10}, Label93{this, "Label93", &GroupBox10},
      Label94{this, "Label94", &GroupBox10}, Label95{this, "Label95", &GroupBox10},
      Label96{this, "Label96", &GroupBox10}, Label97{this, "Label97", &GroupBox10},
      Label98{this, "Label98", &GroupBox10};
  TSpinEdit SpinEdit4{this, "SpinEdit4", &GroupBox10};
  TLabel Label99{this, "Label99", &GroupBox10};
  TGroupBox GroupBox14{this, "GroupBox14", &GroupBox10};
  TLabel Label114{this, "Label114", &GroupBox14}, Label115{this, "Label115", &GroupBox14};
  TButton Button4{this, "Button4", &GroupBox14};
  // Family: the newborn's name.
  TGroupBox GroupBox11{this, "GroupBox11", &TabControl1};
  TEdit Edit1{this, "Edit1", &GroupBox11};
  TButton Button1{this, "Button1", &GroupBox11};
  // Other: the food market.
  TGroupBox GroupBox13{this, "GroupBox13", &TabControl1};
  TLabel Label102{this, "Label102", &GroupBox13}, Label103{this, "Label103", &GroupBox13},
      Label104{this, "Label104", &GroupBox13}, Label105{this, "Label105", &GroupBox13},
      Label106{this, "Label106", &GroupBox13}, Label107{this, "Label107", &GroupBox13},
      Label108{this, "Label108", &GroupBox13}, Label109{this, "Label109", &GroupBox13},
      Label110{this, "Label110", &GroupBox13}, Label111{this, "Label111", &GroupBox13},
      Label112{this, "Label112", &GroupBox13}, Label113{this, "Label113", &GroupBox13};
  TSpinEdit SpinEdit6{this, "SpinEdit6", &GroupBox13};
  TLabel Label116{this, "Label116", &GroupBox13};
  TButton Button2{this, "Button2", &GroupBox13}, Button3{this, "Button3", &GroupBox13};

  // Rebuilds the panel for the selected tab; the player's switch and RefreshScreen run it.
  void TabControl1Change(TObject* Sender);
  // The girl search is open, from "Jít tam!" until a girl answers or the player leaves; every
  // rebuild of the family tab shows it again.
  bool GirlSearchUnderway = false;
  // Keeps the family tab in front while a bride choice or a newborn's name is pending.
  void TabControl1Changing(TObject* Sender, bool& AllowChange);
  // Child slot Child's button on the family tab: picture and the hint with the child's figures.
  void ShowChildButton(int Child);
  // The kind list: animal or building figures and the commands they allow, or a child's gift.
  void RadioGroup1Click(TObject* Sender);
  void SpinEdit1Change(TObject* Sender);  // count
  void SpinEdit2Change(TObject* Sender);  // bank amount
  void SpinEdit3Change(TObject* Sender);  // wage of the employee kind shown
  void SpinEdit5Change(TObject* Sender);  // bought electricity or water
  void SpinEdit6Change(TObject* Sender);  // food amount
  void Button5Click(TObject* Sender);     // "Na možné minimum": no more bought supply than needed
  // The other tab: the donation's recipient chosen by its party label, the food market's deals,
  // joining or leaving the EFS, and the food figures shown afresh.
  void Label90Click(TObject* Sender);
  void Label91Click(TObject* Sender);
  void Label92Click(TObject* Sender);
  void Label93Click(TObject* Sender);
  void Label94Click(TObject* Sender);
  void Label95Click(TObject* Sender);
  void Label96Click(TObject* Sender);
  void Label97Click(TObject* Sender);
  void Button2Click(TObject* Sender);  // "Nakoupit"
  void Button3Click(TObject* Sender);  // "Prodat"
  void Button4Click(TObject* Sender);  // "Vstoupit do EFS" / "Vystoupit z EFS"
  void ShowFoodInfo();
  // The first command row; each branches on the tab shown.
  void SpeedButton9Click(TObject* Sender);
  void SpeedButton10Click(TObject* Sender);
  void SpeedButton11Click(TObject* Sender);
  void SpeedButton12Click(TObject* Sender);
  void SpeedButton13Click(TObject* Sender);
  void SpeedButton14Click(TObject* Sender);
  void SpeedButton15Click(TObject* Sender);
  void SpeedButton16Click(TObject* Sender);
  // The family tab's second row: the three choices (left, middle, right: a girl, a wedding size,
  // a gift size) and the dog.
  void SpeedButton17Click(TObject* Sender);
  void SpeedButton18Click(TObject* Sender);
  void SpeedButton19Click(TObject* Sender);
  void SpeedButton20Click(TObject* Sender);
  // The meeting place of the girl search chosen.
  void RadioGroup2Click(TObject* Sender);
  // The newborn's name: "OK" only with a name typed, and the name confirmed.
  void Edit1Change(TObject* Sender);
  void Button1Click(TObject* Sender);

  // Places the side panel's controls as the window starts.
  void LayOutSidePanel();
  void BindSidePanelHandlers();
  // ---- end of side panel ----

  // ---- Map popup menu and building operations ----
  // Free ground: terrain work and building. Each item of the two build submenus carries its map
  // command in its Tag.
  TMenuItem PMT{this, "PMT", PopupMenu1}, PMO{this, "PMO", PopupMenu1}, PMV{this, "PMV", PopupMenu1},
      PMS{this, "PMS", PopupMenu1}, PMP{this, "PMP", PopupMenu1};
  TMenuItem PMPM{this, "PMPM", PMP}, PMPV{this, "PMPV", PMP};
  TMenuItem PMPMK{this, "PMPMK", PMPM}, PMPMO{this, "PMPMO", PMPM}, PMPMP{this, "PMPMP", PMPM},
      PMPMH{this, "PMPMH", PMPM}, PMPMS{this, "PMPMS", PMPM}, PMPMR{this, "PMPMR", PMPM},
      PMPME{this, "PMPME", PMPM}, PMPMV{this, "PMPMV", PMPM}, PMPMT{this, "PMPMT", PMPM},
      PMPMU{this, "PMPMU", PMPM}, PMPML{this, "PMPML", PMPM}, PMPMC{this, "PMPMC", PMPM};
  TMenuItem PMPVK{this, "PMPVK", PMPV}, PMPVO{this, "PMPVO", PMPV}, PMPVP{this, "PMPVP", PMPV},
      PMPVH{this, "PMPVH", PMPV}, PMPVS{this, "PMPVS", PMPV}, PMPVR{this, "PMPVR", PMPV},
      PMPVE{this, "PMPVE", PMPV}, PMPVV{this, "PMPVV", PMPV}, PMPVT{this, "PMPVT", PMPV},
      PMPVU{this, "PMPVU", PMPV}, PMPVL{this, "PMPVL", PMPV}, PMPVC{this, "PMPVC", PMPV};
  // The building under the mouse: connect, empty, disconnect, demolish, repair.
  TMenuItem PMP2{this, "PMP2", PopupMenu1};
  TMenuItem PMP2V{this, "PMP2V", PMP2}, N1{this, "N1", PMP2}, PMP2E{this, "PMP2E", PMP2},
      PMP2O{this, "PMP2O", PMP2}, PMP2Z{this, "PMP2Z", PMP2};
  TMenuItem PMV2{this, "PMV2", PopupMenu1}, PMO2{this, "PMO2", PopupMenu1};
  TMenuItem PMO2V{this, "PMO2V", PMO2}, N2{this, "N2", PMO2}, PMO2E{this, "PMO2E", PMO2},
      PMO2O{this, "PMO2O", PMO2}, PMO2Z{this, "PMO2Z", PMO2};
  TMenuItem PMB{this, "PMB", PopupMenu1}, PMR{this, "PMR", PopupMenu1};

  // Before the menu opens: the tile and building under the mouse, and the items that fit them.
  void PopupMenu1Popup(TObject* Sender);
  // The terrain and build items: the item's map command run on the selected tile.
  void MapCommandItemClick(TObject* Sender);
  // Connecting SelectedBuilding; run by PMP2V, the parts leave the refresh to it.
  void PMP2EClick(TObject* Sender);
  void PMP2OClick(TObject* Sender);
  void PMP2ZClick(TObject* Sender);
  void PMP2VClick(TObject* Sender);
  // Disconnecting SelectedBuilding; run by PMO2V, the parts leave the refresh to it.
  void PMO2EClick(TObject* Sender);
  void PMO2OClick(TObject* Sender);
  void PMO2ZClick(TObject* Sender);
  void PMO2VClick(TObject* Sender);
  void PMV2Click(TObject* Sender);  // empty
  void PMBClick(TObject* Sender);   // demolish
  void PMRClick(TObject* Sender);   // repair
  // The prompt line: a click gives up a gift building that waits to be placed.
  void LabelHintClick(TObject* Sender);

  void LayOutPopupMenu();
  void BindPopupMenuHandlers();
  // ---- end of map popup menu ----

  // ---- Game start, loading and the second window's pages ----
  void A3Execute(TObject* Sender);  // "Uložit": the save page
  void A4Execute(TObject* Sender);  // "Nastavení": the settings page
  // The map click's game start: a new game on the chosen template, or the chosen position loaded.
  void StartChosenGame();
  // The map click in a running game: the armed map command on the tile under the mouse.
  void ApplyMapClick();
  void BindGameStartHandlers();
  // ---- end of game start ----

  // Controls reached by built names ("BitBtn" + n, ...); nullptr when there is none.
  TBitBtn* BitBtn(int N) { return FindComponentAs<TBitBtn>(NumberedName("BitBtn", N)); }
  TSpeedButton* SpeedButton(int N) { return Numbered(SpeedButtons_, N); }
  TGroupBox* GroupBox(int N) { return Numbered(GroupBoxes_, N); }
  TAction* A(int N) { return FindComponentAs<TAction>(NumberedName("A", N)); }

 private:
  // The screen door stands while the window does.
  TWindowScreenHold ScreenHold_;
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
  bool GameMayBeLeft() const;  // the game screen, and no turn running
  // Leaving a running game: the question, then the time-played box.
  bool ConfirmEndOfGame();
  void EndRunningGame();

  // The numbered controls that rebuilds reach by number, without a lookup by name (index 0: none).
  const std::array<TSpeedButton*, 21> SpeedButtons_{
      nullptr,        &SpeedButton1,  &SpeedButton2,  &SpeedButton3,  &SpeedButton4,  &SpeedButton5,  &SpeedButton6,
      &SpeedButton7,  &SpeedButton8,  &SpeedButton9,  &SpeedButton10, &SpeedButton11, &SpeedButton12, &SpeedButton13,
      &SpeedButton14, &SpeedButton15, &SpeedButton16, &SpeedButton17, &SpeedButton18, &SpeedButton19, &SpeedButton20};
  const std::array<TGroupBox*, 15> GroupBoxes_{
      nullptr,     &GroupBox1,  &GroupBox2,  &GroupBox3,  &GroupBox4,  &GroupBox5,  &GroupBox6, &GroupBox7,
      &GroupBox8,  &GroupBox9,  &GroupBox10, &GroupBox11, &GroupBox12, &GroupBox13, &GroupBox14};
  // Appended rather than concatenated: GCC 12 sees overlapping copies in "A" + a temporary.
  static std::string NumberedName(const char* Prefix, int N) { return std::string(Prefix).append(std::to_string(N)); }
  template <class T, size_t Count>
  static T* Numbered(const std::array<T*, Count>& Controls, int N) {
    return N > 0 && static_cast<size_t>(N) < Count ? Controls[N] : nullptr;
  }
};

extern TForm1* Form1;
