// The main window's controls, placed as the window shows them at start.
#include "ui/main_window/form1.h"

#include <array>
#include <exception>
#include <string>
#include "ui/fonts.h"

TForm1* Form1 = nullptr;

namespace {


// A button without its picture still works; the picture is only decoration.
void LoadGlyphIfPresent(TGlyphButton& Button, const std::string& FileName) {
  try {
    // Each button catches its own failure, so one missing picture does not stop the loading of the
    // next.
    Button.LoadGlyphFromFile(FileName);
  } catch (const std::exception&) {
  }
}

struct TMenuButtonLook {
  const char* Caption;
  TColor Color;
  const char* Picture;
};

// The order must follow the click handlers: the first row is BitBtn1, which lists the maps for a
// new game, and the sixth is BitBtn6, which quits.
constexpr std::array<TMenuButtonLook, 6> MenuButtons{{
    {"Nová hra", clNavy, "menu_nova"},
    {"Stará hra", clTeal, "menu_stara"},
    {"Intro", clLime, "menu_intro"},
    {"Credits", clAqua, "menu_credits"},
    {"Nápověda", clFuchsia, "menu_napoveda"},
    {"Konec", clRed, "menu_konec"},
}};

struct TActionLook {
  const char* Hint;
  TShortCut Key;
  const char* Picture;
};

// Other code reaches these actions by number, for example A(1) and A(3) when controls are locked,
// so moving a row changes which command gets locked.
constexpr std::array<TActionLook, 8> Actions{{
    {"Další čtvrtletí", VK_F4, "tool_ctvrtleti"},
    {"Další pozemek", VK_F5, "tool_pozemek"},
    {"Uložit", VK_F2, "tool_ulozit"},
    {"Nastavení", VK_F3, "tool_nastaveni"},
    {"Do menu", VK_F6, "tool_menu"},
    {"Konec", VK_F7, "tool_konec"},
    {"Nápověda", VK_F1, "tool_napoveda"},
    {"O hře", VK_F8, "tool_ohre"},
}};

struct TPanelLook {
  const char* Caption;
  int Width;
  TAlignment Alignment;
};

// The order has to agree with the hint set in LayOutStatusBar, which spells out the short captions
// such as ZU and PO. The widths add up to 730 of the bar's 789 pixels.
constexpr std::array<TPanelLook, 10> StatusPanels{{
    {"Rok", 40, taRightJustify},
    {"Období", 50, taRightJustify},
    {"Peníze", 90, taRightJustify},
    {"Hodnota", 90, taRightJustify},
    {"ZU", 30, taRightJustify},
    {"PO", 30, taRightJustify},
    {"Jídlo", 70, taRightJustify},
    {"Jméno", 125, taCenter},
    {"Jméno společnosti", 125, taCenter},
    {"Nábožeství", 80, taLeftJustify},
}};

std::string MenuPicture(const char* Name) { return std::string("Bmp\\Menu\\") + Name + ".bmp"; }

}  // namespace

TForm1::TForm1() : TForm("Form1") {
  SetCaption("Brumo");
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetColor(clBlack);
  SetFont(CzechFont("Times New Roman", 21, clWhite, false));
  SetVisible(false);

  LabelHint.SetBounds(8, 0, 505, 19);
  // A fixed width keeps the centred prompt in the middle of the 505 pixels, whatever the length of
  // its text.
  LabelHint.SetAutoSize(false);
  LabelHint.SetAlignment(taCenter);
  LabelHint.SetFont(CzechFont("Times New Roman", 16, clWhite, true));
  LabelHint.SetTransparent(true);
  LabelHint.SetVisible(false);

  DXDraw1.SetBounds(4, 22, 512, 384);

  LayOutMenu();
  LayOutToolbar();

  TabControl1.SetBounds(520, 51, 265, 377);
  TabControl1.SetMultiLine(true);
  for (const char* Tab : {"Zvířata", "Budovy", "Rodina", "Peníze", "Zaměstnanci", "Ostatní"})
    TabControl1.Tabs().Add(Tab);
  // Index 0 is the animals tab, the same one a new or loaded game opens on.
  TabControl1.SetTabIndex(0);
  TabControl1.SetVisible(false);
  LayOutSidePanel();

  LayOutStatusBar();
  LayOutPopupMenu();

  MediaPlayer1.SetDisplay(&DXDraw1);
  DXTimer1.SetActiveOnly(true);
  DXImageList1.SetDXDraw(&DXDraw1);
  LoadSpriteSheets();
  // Bound last, so setting up the controls above cannot run any handler bound here.
  BindHandlers();
}

void TForm1::LayOutMenu() {
  for (int I = 0; I < 6; ++I) {
    TBitBtn& Button = *BitBtn(I + 1);
    // Buttons are 49 high but only 48 apart, so neighbours share one pixel row: the tops run from
    // 0 to 240, and the last button ends at 289, one pixel into the list that starts at 288.
    Button.SetBounds(568, 48 * I, 161, 49);
    Button.SetCaption(MenuButtons[I].Caption);
    Button.SetFont(CzechFont("Arial", 24, MenuButtons[I].Color, false));
    Button.SetVisible(false);
  }
  ListBox2.SetBounds(568, 288, 161, 129);
  ListBox2.SetFont(CzechFont("MS Sans Serif", 13, clBlack, true));
  ListBox2.SetColor(clMenu);
  ListBox2.SetItemHeight(16);
  ListBox2.SetVisible(false);
}

void TForm1::LayOutToolbar() {
  GroupBox1.SetBounds(520, 0, 265, 49);
  GroupBox1.SetCaption("Hlavní menu");
  // The window's large serif font would hide the buttons under the caption.
  GroupBox1.SetFont(CzechFont("MS Sans Serif", 11, clWhite, false));
  GroupBox1.SetVisible(false);
  for (int I = 0; I < 8; ++I) {
    TAction& Action = *A(I + 1);
    Action.SetHint(Actions[I].Hint);
    Action.SetShortCut(Actions[I].Key);
    TSpeedButton& Button = *SpeedButton(I + 1);
    // Left edges run from 8 to 232 in steps of 32, so the eighth button ends at 257, inside the
    // 265 wide box.
    Button.SetBounds(8 + 32 * I, 16, 25, 25);
    Button.SetCursor(crHandPoint);
    Button.SetShowHint(true);
    // Hint and shortcut are given to the action alone, and the button is tied to it here.
    Button.SetAction(&Action);
  }
}

void TForm1::LoadButtonPictures() {
  for (int I = 0; I < 6; ++I) LoadGlyphIfPresent(*BitBtn(I + 1), MenuPicture(MenuButtons[I].Picture));
  for (int I = 0; I < 8; ++I) LoadGlyphIfPresent(*SpeedButton(I + 1), MenuPicture(Actions[I].Picture));
}

void TForm1::LayOutStatusBar() {
  StatusBar1.SetBounds(0, 429, 789, 19);
  StatusBar1.SetHint("Rok,období,peníze,hodnota,životní úroveň,pozemky,jídlo,jméno,jméno spol.,náboženství");
  StatusBar1.SetShowHint(true);
  for (const TPanelLook& Panel : StatusPanels) StatusBar1.AddPanel(Panel.Caption, Panel.Width, Panel.Alignment);
  StatusBar1.SetVisible(false);
}

void TForm1::LoadSpriteSheets() {
  struct TSheetLook {
    const char* Name;
    int PatternSize, Width, Height;
    bool WhiteIsTransparent;
  };
  // Width and height are whole multiples of the pattern size: Teren holds 192 / 32 = 6 by 6
  // patterns, VBudovy 6 by 3 and Dum 11 in a single row.
  constexpr std::array<TSheetLook, 5> Sheets{{
      {"Teren", 32, 192, 192, false},
      {"MBudovy", 32, 192, 96, false},
      {"VBudovy", 96, 576, 288, false},
      {"OBudovy", 32, 32, 32, false},
      {"Dum", 96, 1056, 96, true},
  }};
  for (const TSheetLook& Look : Sheets) {
    TSpriteSheet Sheet;
    Sheet.Name = Look.Name;
    Sheet.PictureName = Look.Name;
    Sheet.PatternWidth = Sheet.PatternHeight = Look.PatternSize;
    Sheet.Width = Look.Width;
    Sheet.Height = Look.Height;
    // White is named as the transparent colour for every sheet, but the flag turns it on just for
    // Dum.
    Sheet.Transparent = Look.WhiteIsTransparent;
    Sheet.TransparentColor = clWhite;
    DXImageList1.Add(Sheet);
  }
}
