// The second window's four pages, placed as the window shows them.
#include "ui/second_window/form2.h"

#include <array>
#include <string>
#include <string_view>

#include "state/kinds.h"
#include "state/files/save_progress.h"
#include "ui/fonts.h"

// Builds the second window once, in the constructor: the frame first, then four group boxes laid
// over each other and hidden, then the controls of each page, and the handlers last.
// ShowDialogPage later reveals one box. The order in which lists are filled matters, because other
// code uses the chosen index as a code. This pointer starts out null, and the functions that reach
// the window through it test it first.
TForm2* Form2 = nullptr;

namespace {

constexpr int PageWidth = 369, PageHeight = 329;
constexpr int PositionNameLength = 50;

TFont ArialBold(int Height) { return CzechFont("Arial", Height, clBlack, true); }

// Sets no width or height, unlike PlaceButton.
void PlaceLabel(TLabel& Label, int Left, int Top, const std::string& Caption) {
  Label.SetLeft(Left);
  Label.SetTop(Top);
  Label.SetCaption(Caption);
}

void PlaceButton(TButton& Button, int Left, int Top, int Width, int Height, const std::string& Caption,
                 const std::string& Hint = "") {
  Button.SetBounds(Left, Top, Width, Height);
  Button.SetCaption(Caption);
  // A button without a hint keeps its hint settings untouched, as the two settings buttons do.
  if (Hint.empty()) return;
  Button.SetHint(Hint);
  Button.SetShowHint(true);
}

void SetHintShown(TControl& Control, const std::string& Hint) {
  Control.SetHint(Hint);
  Control.SetShowHint(true);
}

// Adds the texts in array order, so an entry's list index equals its array index. The topic list
// and the religion box rely on this: their index goes straight into NewsLists and State.Religion.
template <size_t N>
void AddTexts(TStrings& Items, const std::array<std::string_view, N>& Texts) {
  for (std::string_view Text : Texts) Items.Add(std::string(Text));
}

}  // namespace

TForm2::TForm2() : TForm("Form2") {
  SetBorderStyle(bsToolWindow);
  // No border icons means no close box, which leaves the page's own buttons as the way out.
  SetBorderIcons(0);
  SetFormStyle(fsStayOnTop);
  SetFont(CzechFont("MS Sans Serif", 11));
  SetVisible(false);
  SetClientSize(PageWidth, PageHeight);
  // All four pages take the same rectangle, the whole client area, so two visible at once would
  // cover each other.
  for (TGroupBox* Page : {&GroupBox1, &GroupBox2, &GroupBox3, &GroupBox4}) {
    Page->SetBounds(0, 0, PageWidth, PageHeight);
    Page->SetVisible(false);
  }
  LayOutNewspaperPage();
  LayOutCharacterPage();
  LayOutSavePage();
  LayOutSettingsPage();
  // Bound after the layout, so nothing set while the controls are being placed can reach a
  // handler.
  BindHandlers();
}

void TForm2::LayOutNewspaperPage() {
  ListBox1.SetBounds(16, 24, 65, 73);
  AddTexts(ListBox1.Items(), NewsTopicText);
  ListBox2.SetBounds(88, 24, 265, 73);
  Memo1.SetBounds(16, 112, 337, 161);
  Memo1.SetColor(clSilver);
  Memo1.SetScrollBars(ssVertical);
  Memo1.SetWordWrap(true);
  PlaceButton(Button1, 48, 288, 75, 25, "OK", "Už chci pryč!");
  // Each page makes one of its buttons the default; they can share a window because a single page
  // is visible at a time.
  Button1.SetDefault(true);
  PlaceButton(Button2, 240, 288, 75, 25, "Smazat", "Pryč s tím!");
}

void TForm2::LayOutCharacterPage() {
  PlaceLabel(Label1, 16, 24, "Obrázek:");
  Imagecl.SetBounds(16, 40, 105, 105);
  Imagecl.SetAutoSize(true);
  SetHintShown(Imagecl, "Fotka");
  PlaceLabel(Label2, 168, 48, "Tvoje jméno, přezdívka:");
  Edit1.SetBounds(168, 64, 177, 21);
  Edit1.SetCp1250Only(true);
  PlaceLabel(Label3, 168, 96, "Jméno společnosti:");
  Edit2.SetBounds(168, 112, 177, 21);
  Edit2.SetCp1250Only(true);
  PlaceLabel(Label4, 168, 144, "Náboženství:");
  ComboBox1.SetBounds(168, 168, 97, 21);
  AddTexts(ComboBox1.Items(), ReligionText);
  // As many rows as there are religions, so the opened list shows them all without scrolling.
  ComboBox1.SetDropDownCount(ReligionCount);
  PlaceLabel(Label5, 24, 216, "Výhody a nevýhody:");
  Memo2.SetBounds(136, 216, 225, 97);
  // Disabled, so the player can read the text but not type into it.
  Memo2.SetEnabled(false);
  PlaceButton(Button3, 248, 16, 33, 25, "<", "Předchozí");
  Button3.SetFont(ArialBold(32));
  PlaceButton(Button4, 280, 16, 49, 25, "Ok", "Potvrdit!");
  Button4.SetFont(ArialBold(24));
  Button4.SetDefault(true);
  PlaceButton(Button5, 328, 16, 33, 25, ">", "Další");
  Button5.SetFont(ArialBold(32));
}

void TForm2::LayOutSavePage() {
  PlaceLabel(Label11, 65, 24, "Zvolte pozici pro uložení a klikněte na tlačítko OK...");
  Label11.SetAlignment(taCenter);
  ListBox3.SetBounds(64, 48, 241, 113);
  SetHintShown(ListBox3, "Něco si prostě vyber!");
  PlaceLabel(Label12, 59, 168, "...nebo napište jméno nové pozice a klikněte na OK:");
  Label12.SetAlignment(taCenter);
  Edit3.SetBounds(64, 192, 241, 21);
  Edit3.SetMaxLength(PositionNameLength);
  Edit3.SetCp1250Only(true);
  SetHintShown(Edit3, "Něco tam prostě napiš (vše kromě \\ / : * ? \" < >)");
  PlaceButton(Button8, 64, 224, 69, 33, "OK", "Nějak tak...");
  Button8.SetDefault(true);
  PlaceButton(Button10, 144, 224, 81, 33, "Vymazat", "Pryč s touhle pozicí!");
  PlaceButton(Button9, 236, 224, 69, 33, "Storno", "Dopr.. kam sem to zase vlez!");
  Button9.SetCancel(true);
  PlaceLabel(Label13, 156, 271, "Ukládá se...");
  Label13.SetVisible(false);
  ProgressBar1.SetBounds(64, 296, 241, 17);
  // The bar's scale must match the positions passed to SetSaveProgress, which sets them unchanged.
  ProgressBar1.SetMax(SaveProgressMax);
  ProgressBar1.SetVisible(false);
}

void TForm2::LayOutSettingsPage() {
  // Box is a reference, so although the loop runs over temporary entries, it sets up the form's
  // own check boxes.
  struct TSettingBox {
    TCheckBox& Box;
    int Top;
    const char* Caption;
  };
  // The rows are 40 apart, at 24, 64 and 104, and the radio group continues the step at 144. Only
  // place and caption are set here, not whether a box is checked.
  for (const TSettingBox& Setting : {TSettingBox{CheckBox1, 24, "Zobrazovat zprávy o nedůležitých náhodách"},
                                     TSettingBox{CheckBox2, 64, "Automaticky zvyšovat platy zaměstnanců"},
                                     TSettingBox{CheckBox3, 104, "Poslouchat hudbu, která je v adresáři Hudba"}}) {
    Setting.Box.SetBounds(16, Setting.Top, 337, 17);
    Setting.Box.SetCaption(Setting.Caption);
  }
  RadioGroup1.SetBounds(16, 144, 337, 129);
  RadioGroup1.SetCaption("Při nové zprávě:");
  // The order fixes each choice's index: 0 for the dialog, 1 for the sound, 2 for the newspaper.
  for (const char* Item :
       {"Zobrazit dialog informující o nové zprávě", "Přehrát zvuk", "Přejít do okna novin"})
    RadioGroup1.Items().Add(Item);
  PlaceButton(Button6, 16, 288, 105, 25, "Uložit nastavení");
  Button6.SetDefault(true);
  PlaceButton(Button7, 248, 288, 105, 25, "Opustit bez uložení");
  Button7.SetCancel(true);
}
