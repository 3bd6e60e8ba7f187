// The side panel's controls as the window starts: the command rows, the kind lists, the amount
// fields and every figure box, all hidden until a tab is built.
#include <array>
#include <initializer_list>
#include <string>

#include "state/kinds.h"
#include "ui/main_window/form1.h"
#include "ui/fonts.h"
#include "ui/side_panel/other_tab.h"

namespace {

// Sizes in pixels; RowHeight is the distance between rows of the age table.
constexpr int ButtonSize = 25;
constexpr int RowHeight = 16;
constexpr int FieldHeight = 21;

TFont PanelFont(bool Bold = false) { return CzechFont("MS Sans Serif", 11, clBlack, Bold); }

// Width 0 is enough because a TLabel sizes itself to its caption by default; PlaceRightValue
// switches that off where a fixed width is wanted.
void PlaceLabel(TLabel& Label, int Left, int Top, const std::string& Caption = "") {
  Label.SetBounds(Left, Top, 0, 13);
  Label.SetCaption(Caption);
}

// A caption on the left and its value label further right, on one row.
void PlaceRow(TLabel& Caption, const char* Text, TLabel& Value, int Top, int ValueLeft) {
  PlaceLabel(Caption, 8, Top, Text);
  PlaceLabel(Value, ValueLeft, Top);
}

// A value label of fixed width, its text against the right edge.
void PlaceRightValue(TLabel& Value, int Left, int Top, int Width) {
  // With auto-size on, the label would shrink to its text and there would be no width left to
  // align against.
  Value.SetAutoSize(false);
  Value.SetAlignment(taRightJustify);
  Value.SetBounds(Left, Top, Width, 13);
}

// The limits go in before the value, so the value is set under the field's own range. In the calls
// below MaxLength equals the number of digits in Max (9999 goes with 4), so change the two
// together.
void PlaceField(TSpinEdit& Field, int Left, int Top, int Width, int Min, int Max, int Value, int MaxLength,
                int Increment = 1) {
  Field.SetBounds(Left, Top, Width, FieldHeight);
  Field.SetMinValue(Min);
  Field.SetMaxValue(Max);
  Field.SetIncrement(Increment);
  Field.SetMaxLength(MaxLength);
  Field.SetValue(Value);
}

void PlaceBox(TGroupBox& Box, const char* Caption, int Left, int Top, int Width, int Height) {
  Box.SetBounds(Left, Top, Width, Height);
  Box.SetCaption(Caption);
  Box.Hide();
}

// AllowAllUp lets the last pressed button of a group be released. Without it the VCL ignores
// SetDown(false) on a pressed button, and ResetSidePanel could not clear the latches.
void PlaceCommandButton(TSpeedButton& Button, int Left, int Top) {
  Button.SetBounds(Left, Top, ButtonSize, ButtonSize);
  Button.SetCursor(crHandPoint);
  Button.SetShowHint(true);
  Button.SetAllowAllUp(true);
  Button.Hide();
}

// The VCL displays a hint only where ShowHint is on, so the two are set together.
void SetHintShown(TControl& Control, const std::string& Hint) {
  Control.SetHint(Hint);
  Control.SetShowHint(true);
}

struct TPartyLabelLook {
  const char* Caption;
  const char* Hint;
};

// The position in this table picks the label: entry 0 goes to Label90 and entry 7 to Label97.
// Moving an entry moves its caption and hint to another label.
constexpr std::array<TPartyLabelLook, 8> PartyLabels{{
    {"Obec:", "No, přesně tam, kde bydlíš"},
    {"Vláda:", "Takový ti lidi, co po tobě chtějí peníze"},
    {"EFS:", "Evropské farmářské společenství"},
    {"Církev:", "Rozhraní pro přístup k Bohu"},
    {"Rusko:", "Co to asi tak bude???"},
    {"USA:", "Spojené státy americké. Nějaké dodatky?"},
    {"SAN:", "Spojené africké národy"},
    {"U.F.O.:", "Kdo by totu zkratku neznal. No prostě se o tebe zajímají mimozemšťani!!!"},
}};

}  // namespace

// Gives the controls their bounds, fixed captions and limits in one pass. Many boxes take the same
// area (left 8, top 152, 249 by 217), which works because they start hidden and a tab shows only
// what it needs. Components looked up by name are dereferenced at once, so each name built here
// must exist on the form.
void TForm1::LayOutSidePanel() {
  TabControl1.SetFont(PanelFont());

  // The step of 32 leaves 7 pixels between buttons: SpeedButton9 starts at 8 and SpeedButton16 at
  // 232, ending at 257 like the 249-wide boxes placed at 8.
  for (int N = 9; N <= 16; ++N) PlaceCommandButton(*SpeedButton(N), 8 + 32 * (N - 9), 120);
  // In the second row the order from left to right is 20, 19, 17, 18, which is why the girl search
  // lists its buttons as 19, 17, 18.
  PlaceCommandButton(SpeedButton19, 168, 152);
  PlaceCommandButton(SpeedButton17, 200, 152);
  PlaceCommandButton(SpeedButton18, 232, 152);
  PlaceCommandButton(SpeedButton20, 104, 152);
  // The group has to be set before SetDown: in the VCL a speed button of group 0 cannot stay down.
  // Sharing group 2 makes 17 and 18 release each other.
  SpeedButton17.SetGroupIndex(2);
  SpeedButton18.SetGroupIndex(2);
  SpeedButton17.SetDown(true);
  // A group of its own, so pressing this button does not release 17 or 18.
  SpeedButton20.SetGroupIndex(3);

  PlaceLabel(Label1, 8, 152, "Počet:");
  Label1.Hide();
  // Zero is a permitted amount; the animal commands are then enabled as for a single animal.
  PlaceField(SpinEdit1, 48, 152, 81, 0, 999999999, 0, 9);
  SpinEdit1.Hide();
  PlaceRightValue(Label29, 137, 152, 25);
  Label29.SetShowHint(true);
  Label29.Hide();
  Imagem.SetBounds(80, 192, 105, 105);
  Imagem.SetCenter(true);
  SetHintShown(Imagem, "Tak tahle vypadá!");
  Imagem.Hide();

  RadioGroup1.SetBounds(8, 40, 249, 73);
  RadioGroup1.SetColumns(3);
  // The item's index is used directly as the animal kind, so this order must match the numbering
  // of the kinds.
  RadioGroup1.Items().Assign({"Kráva", "Koza", "Prase", "Husa", "Slepice", "Králík"});
  RadioGroup1.SetItemIndex(0);
  RadioGroup1.Hide();
  RadioGroup2.SetBounds(8, 184, 249, 121);
  RadioGroup2.SetColumns(2);
  RadioGroup2.SetCaption("Kde to chceš zkusit?");
  // Places are added in table order, so the selected index is the place number the girl search
  // works with.
  for (std::string_view Place : DatingPlaceText) RadioGroup2.Items().Add(std::string(Place));
  RadioGroup2.SetItemIndex(0);
  RadioGroup2.Hide();

  PlaceBox(GroupBox2, "Info", 8, 184, 249, 145);
  PlaceRow(Label2, "Cena (samec/samice):", Label3, 20, 150);
  PlaceRow(Label4, "Kapacita (volných/celkem):", Label5, 40, 150);
  PlaceRow(Label30, "Cena (malá/velká):", Label31, 60, 150);
  PlaceRow(Label32, "Kapacita (malá/velká):", Label33, 80, 150);
  PlaceRow(Label34, "Zaměstnaci (malá/velká):", Label35, 100, 150);

  PlaceBox(GroupBox3, "Stav", 8, 152, 249, 217);
  // Left edges of the columns for age, males, females and young.
  const std::array<int, 4> Columns{8, 56, 112, 176};
  PlaceLabel(Label6, Columns[0], 16, "Věk");
  PlaceLabel(Label7, Columns[1], 16, "Samec");
  PlaceLabel(Label8, Columns[2], 16, "Samice");
  PlaceLabel(Label9, Columns[3], 16, "Mládě");
  for (TLabel* Heading : {&Label6, &Label7, &Label8, &Label9}) Heading->SetFont(PanelFont(true));
  // Age 3 gives "Label13", "Label13a" and "Label13b" at top 32 + 16 * 3 = 80. Only the age is
  // written here; the counts stay blank until a kind is chosen.
  for (int Age = 0; Age <= 10; ++Age) {
    const std::string Row = "Label" + std::to_string(10 + Age);
    const int Top = 32 + RowHeight * Age;
    PlaceLabel(*FindComponentAs<TLabel>(Row), Columns[0], Top, std::to_string(Age));
    PlaceLabel(*FindComponentAs<TLabel>(Row + "a"), Columns[1], Top);
    PlaceLabel(*FindComponentAs<TLabel>(Row + "b"), Columns[2], Top);
  }
  // The young column has just two cells, beside ages 0 and 1: the upper takes the mating counter,
  // the lower the young.
  PlaceLabel(Label10c, Columns[3], 32);
  PlaceLabel(Label11c, Columns[3], 32 + RowHeight);

  PlaceBox(GroupBox4, "Info", 8, 152, 249, 217);
  PlaceRow(Label21, "Cena (malá/velká):", Label22, 20, 140);
  PlaceRow(Label23, "Kapacita (malá/velká):", Label24, 40, 140);
  PlaceRow(Label25, "Zaměstnaci (malá/velká):", Label26, 60, 140);
  PlaceRow(Label27, "Stav (volných):", Label28, 80, 140);

  // Lies over the lower part of GroupBox4 and ends at the same bottom edge (272 + 97 = 152 + 217).
  // The figures of GroupBox4 end above 272, so both can be seen together.
  PlaceBox(GroupBox12, "Přívod", 8, 272, 249, 97);
  PlaceLabel(Label87, 8, 22, "Počet:");
  PlaceField(SpinEdit5, 48, 18, 64, 0, 9999, 0, 4);
  Button5.SetBounds(120, 17, 121, 23);
  Button5.SetCaption("Na možné minimum");
  PlaceRow(Label88, "Platba za 1:", Label89, 50, 96);
  PlaceRow(Label100, "Platba celkem:", Label101, 70, 96);

  PlaceBox(GroupBox5, "Peníze", 8, 152, 249, 217);
  // The order is that of the money kinds, since the statement writes kind k into Label(45 + k).
  // The last row is the total.
  const std::array<const char*, 9> MoneyCaptions{"Úprava plochy:", "Zvířata-nákup:", "Zvířata-prodej:",
                                                 "Zvířata-krmivo:", "Obydlí:", "Rodina:", "Zaměstnanci:",
                                                 "Ostatní:", "Celkem:"};
  // Row 2 puts its caption in Label38 and its value in Label47, at top 60.
  for (int Row = 0; Row < 9; ++Row) {
    const int Top = 20 + 20 * Row;
    PlaceLabel(*FindComponentAs<TLabel>("Label" + std::to_string(36 + Row)), 8, Top, MoneyCaptions[Row]);
    PlaceRightValue(*FindComponentAs<TLabel>("Label" + std::to_string(45 + Row)), 112, Top, 129);
  }
  Label44.SetFont(PanelFont(true));
  Label53.SetFont(PanelFont(true));

  PlaceBox(GroupBox6, "Banka:", 8, 40, 249, 73);
  PlaceRow(Label54, "Půjčeno:", Label56, 16, 88);
  PlaceRow(Label55, "Úroky za rok:", Label57, 32, 88);
  PlaceLabel(Label58, 136, 32);
  PlaceLabel(Label59, 8, 52, "Kolik:");
  PlaceField(SpinEdit2, 88, 48, 105, 1000, 999999999, 1000, 9, 1000);
  PlaceLabel(Label60, 198, 52, "Kč");

  PlaceBox(GroupBox7, "Životní úroveň:", 8, 152, 249, 217);
  PlaceRow(Label61, "Hodnota společnosti:", Label62, 18, 120);
  PlaceLabel(Label63, 8, 36, "Životní úroveň:");
  // Level n belongs to Label(64 + n), the numbering the living-standard table relies on. Level 10
  // lands at 52 + 140 = 192, still inside the box.
  for (int Level = 0; Level <= 10; ++Level)
    PlaceLabel(*FindComponentAs<TLabel>("Label" + std::to_string(64 + Level)), 24, 52 + 14 * Level);

  PlaceBox(GroupBox8, "Dělník:", 8, 184, 249, 185);
  PlaceRow(Label75, "Volných:", Label80, 22, 100);
  PlaceRow(Label76, "Celkem:", Label81, 42, 100);
  PlaceLabel(Label77, 8, 66, "Plat:");
  PlaceField(SpinEdit3, 100, 62, 90, 1000, 999999, 1000, 6, 100);
  PlaceLabel(Label82, 196, 66, "Kč");
  PlaceRow(Label79, "Plat chce:", Label83, 92, 100);
  PlaceRow(Label78, "Plat celkem:", Label84, 112, 100);

  PlaceBox(GroupBox9, "Pozemek:", 8, 40, 249, 73);
  PlaceLabel(Label85, 8, 18, "Vyber pozemek:");
  PlaceLabel(Label86, 8, 50);
  ListBox1.SetBounds(104, 14, 137, 52);

  PlaceBox(GroupBox10, "Obliba:", 8, 152, 249, 217);
  // Four labels to a column: party 5 goes to the right column at left 128, top 18 + 18 * 1 = 36.
  for (int Party = 0; Party < 8; ++Party) {
    TLabel& Label = *FindComponentAs<TLabel>("Label" + std::to_string(90 + Party));
    PlaceLabel(Label, Party < 4 ? 8 : 128, 18 + 18 * (Party % 4), PartyLabels[Party].Caption);
    SetHintShown(Label, PartyLabels[Party].Hint);
    Label.SetCursor(crHandPoint);
  }
  PlaceLabel(Label98, 8, 100, "Darovat");
  PlaceField(SpinEdit4, 56, 96, 90, 1000, 999999999, 1000, 9, 1000);
  SetHintShown(SpinEdit4, "Tak kolik jim dáš?");
  PlaceLabel(Label99, 152, 100);
  ResetDonationRecipient(*this);
  // Set directly and not through PlaceBox, which would hide it as well.
  GroupBox14.SetBounds(8, 124, 233, 85);
  GroupBox14.SetCaption("Daně:");
  PlaceLabel(Label114, 8, 18);
  PlaceLabel(Label115, 120, 18);
  Button4.SetBounds(8, 44, 217, 25);
  Button4.SetShowHint(true);

  PlaceBox(GroupBox11, "Jméno dítěte:", 8, 296, 249, 57);
  Edit1.SetBounds(8, 22, 153, FieldHeight);
  Edit1.SetMaxLength(20);
  Edit1.SetCp1250Only(true);
  Edit1.SetText("Kdosi");
  SetHintShown(Edit1, "Napiš jsem konečně něco!");
  Button1.SetBounds(168, 21, 73, 23);
  Button1.SetCaption("OK");
  // A default button is pressed by Enter, so the name can be confirmed from the keyboard.
  Button1.SetDefault(true);
  SetHintShown(Button1, "To jméno je plně dostačující pro moje dítě");

  PlaceBox(GroupBox13, "Jídlo:", 8, 152, 249, 217);
  PlaceRow(Label102, "Stav jídla:", Label103, 18, 120);
  PlaceRow(Label104, "Kapacita skladů:", Label105, 36, 120);
  // An empty black label one pixel high serves as the line between the stock figures and the free
  // space. Auto-size must be off, or the label would not keep these bounds.
  Label106.SetAutoSize(false);
  Label106.SetBounds(8, 54, 233, 1);
  Label106.SetColor(clBlack);
  PlaceRow(Label107, "Volné:", Label108, 60, 120);
  PlaceRow(Label109, "Prodat jídlo za:", Label111, 80, 120);
  PlaceRow(Label110, "Nakoupit jídlo za:", Label112, 98, 120);
  PlaceLabel(Label113, 8, 126, "Kolik:");
  PlaceField(SpinEdit6, 56, 122, 90, 100, 999999, 1000, 6, 100);
  PlaceLabel(Label116, 152, 126, "ks");
  Button2.SetBounds(8, 156, 113, 25);
  Button2.SetCaption("Nakoupit");
  Button3.SetBounds(128, 156, 113, 25);
  Button3.SetCaption("Prodat");
  for (TButton* FoodButton : {&Button2, &Button3}) FoodButton->SetShowHint(true);
}
