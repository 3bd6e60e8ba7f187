#pragma once
// Small value types shared by all controls: colours, fonts, alignment, cursors, keys, results,
// event signatures and the list of properties a view is told about.
#include <cstdint>
#include <functional>
#include <string>

class TObject;

// Colours are 0xRRGGBB.
using TColor = uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNavy = 0x000080;
constexpr TColor clTeal = 0x008080;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clAqua = 0x00FFFF;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clRed = 0xFF0000;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clBtnFace = 0xF0F0F0;  // face of buttons, panels and dialogs
constexpr TColor clMenu = 0xF0F0F0;     // background of menus and menu-coloured lists
constexpr TColor clWindow = 0xFFFFFF;   // background of edit fields and lists

// Character sets of a font.
constexpr uint8_t DEFAULT_CHARSET = 1;
constexpr uint8_t EASTEUROPE_CHARSET = 238;

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = 11;  // pixels
  TColor Color = clBlack;
  bool Bold = false;
  uint8_t Charset = DEFAULT_CHARSET;
  bool operator==(const TFont&) const = default;
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TCursor { crDefault, crHandPoint };
enum TFormBorderStyle { bsSingle, bsDialog, bsToolWindow };
enum TFormStyle { fsNormal, fsStayOnTop };

// Title-bar buttons of a form (added together).
constexpr int biSystemMenu = 1;
constexpr int biMinimize = 2;
constexpr int biMaximize = 4;

// Results of a modal form.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

// Shortcut keys of actions (virtual key codes); 0 is no key.
using TShortCut = int;
constexpr TShortCut scNone = 0;
constexpr TShortCut VK_F1 = 0x70;
constexpr TShortCut VK_F2 = 0x71;
constexpr TShortCut VK_F3 = 0x72;
constexpr TShortCut VK_F4 = 0x73;
constexpr TShortCut VK_F5 = 0x74;
constexpr TShortCut VK_F6 = 0x75;
constexpr TShortCut VK_F7 = 0x76;
constexpr TShortCut VK_F8 = 0x77;

// Event handlers get the object that raised the event (compared by identity).
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

// What changed on a component; a view reads the new value back from the component.
enum class TControlProperty {
  Left, Top, Width, Height,  // a form's Width/Height are its outer size (they follow the client size)
  Visible, Enabled, Caption, Hint, ShowHint, Font, Color, Cursor, Parent, PopupMenu,
  Focus,          // SetFocus asked for the keyboard focus
  Alignment, Transparent, AutoSize,
  Default, Cancel,                                  // buttons
  Glyph,                                            // picture of a button (told on every load)
  Down, GroupIndex, AllowAllUp, Flat, Action,       // speed buttons
  Value, MinValue, MaxValue, MaxLength, Text,       // spin edit, edit, combo box
  Increment,                                        // spin edit arrows
  Items, ItemIndex, Columns, ItemHeight, DropDownCount,
  Checked, Lines, ReadOnly, WordWrap, ScrollBars,
  Tabs, TabIndex, MultiLine,                        // tab control
  Panels, SimplePanel, SimpleText,                  // status bar
  Min, Max, Position,                               // progress bar
  Picture, Center,                                  // image (Picture told on every load)
  AutoPopup, Popup, Break,                          // popup menu and items
  ShortCut,                                         // action
  Interval,                                         // timer
  BorderStyle, BorderIcons, FormStyle, ModalResult, // form
  Destroyed       // sent by the destructor: drop every pointer to the component, read nothing from it
};
