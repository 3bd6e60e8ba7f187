// What views are told: one report per real change, none for an equal value, inherited fonts and
// colours reported down the tree; and the status bar's one-text mode.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include <ostream>

#include "platform/controls/controls.h"
#include "platform/files.h"
#include "support/temp_program_dir.h"

namespace {

// Attaches a recording view to controls and compares the reports it collects with the exact ones
// expected. A report is a component name paired with a property, kept in order of arrival, so the
// tests can check the number of reports and the order in which they pass from parent to child.
// Views are declared before the components they watch, because a dying component still reports to
// its view. The status bar and progress bar tests at the end need no view and read the controls
// directly.
struct TRecordingView : TControlView {
  std::vector<std::pair<std::string, TControlProperty>> Reports;
  void Changed(TComponent& Component, TControlProperty Property) override {
    Reports.emplace_back(Component.Name(), Property);
  }
  int Count(TControlProperty Property) const {
    int N = 0;
    for (const auto& Report : Reports) N += Report.second == Property;
    return N;
  }
};

struct TSetterCase {
  const char* Name;
  TControlProperty Property;
  std::function<void(TStatusBar&)> Set;  // a status bar stands for any control here
};

void PrintTo(const TSetterCase& Case, std::ostream* Out) { *Out << Case.Name; }

// Each row must set a value that differs from the initial one, otherwise the first call would
// report nothing either.
const TSetterCase SetterCases[] = {
    {"Visible", TControlProperty::Visible, [](TStatusBar& C) { C.SetVisible(false); }},
    {"Enabled", TControlProperty::Enabled, [](TStatusBar& C) { C.SetEnabled(false); }},
    {"Caption", TControlProperty::Caption, [](TStatusBar& C) { C.SetCaption("Rok"); }},
    {"Hint", TControlProperty::Hint, [](TStatusBar& C) { C.SetHint("Rok,období"); }},
    {"Left", TControlProperty::Left, [](TStatusBar& C) { C.SetLeft(4); }},
    {"Height", TControlProperty::Height, [](TStatusBar& C) { C.SetHeight(19); }},
    {"Cursor", TControlProperty::Cursor, [](TStatusBar& C) { C.SetCursor(crHandPoint); }},
    {"FontBold", TControlProperty::Font, [](TStatusBar& C) { C.SetFontBold(true); }},
    {"Color", TControlProperty::Color, [](TStatusBar& C) { C.SetColor(clBlack); }},
    {"SimpleText", TControlProperty::SimpleText, [](TStatusBar& C) { C.SetSimpleText("Tráva"); }},
    {"PanelText", TControlProperty::Panels, [](TStatusBar& C) { C.Panels(0).SetText("5"); }},
};

class SetterReports : public testing::TestWithParam<TSetterCase> {};

TEST_P(SetterReports, OnceForAChangeNeverForTheSameValue) {
  TRecordingView View;
  TStatusBar Bar(nullptr, "StatusBar1");
  // Added before the view is attached, so it is not reported; the PanelText row needs this panel
  // to write to.
  Bar.AddPanel("Rok", 40, taRightJustify);
  Bar.SetView(&View);
  GetParam().Set(Bar);
  // The second call finds the value already set and must stay silent, leaving one report in total.
  GetParam().Set(Bar);
  ASSERT_EQ(View.Reports.size(), 1u);
  EXPECT_EQ(View.Reports[0].second, GetParam().Property);
}

INSTANTIATE_TEST_SUITE_P(Table, SetterReports, testing::ValuesIn(SetterCases),
                         [](const testing::TestParamInfo<TSetterCase>& Info) { return Info.param.Name; });

TEST(PictureReports, EveryLoadIsReportedAndAMissingFileThrowsKeepingTheOld) {
  TTempProgramDir Dir;
  Dir.MakeFolders("Bmp/Menu");
  // Written in lower case with forward slashes but loaded as "Bmp\\Menu\\Stav.bmp", so the lookup
  // has to accept backslashes and ignore case. Two bytes are enough, as the control does not
  // decode the picture here.
  Dir.WriteRaw("Bmp/Menu/stav.bmp", "BM");
  TRecordingView View;
  TSpeedButton Button(nullptr, "SpeedButton9");
  Button.SetView(&View);
  Button.LoadGlyphFromFile("Bmp\\Menu\\Stav.bmp");
  Button.LoadGlyphFromFile("Bmp\\Menu\\Stav.bmp");  // loaded anew: the file may have changed
  // The failed load must throw before anything changes: the old glyph name stays and the report
  // count remains 2.
  EXPECT_THROW(Button.LoadGlyphFromFile("Bmp\\Menu\\neni.bmp"), EInOutError);
  EXPECT_EQ(Button.Glyph(), "Bmp\\Menu\\Stav.bmp");
  EXPECT_EQ(View.Count(TControlProperty::Glyph), 2);

  TImage Image(nullptr, "Imagem");
  EXPECT_THROW(Image.LoadFromFile("Bmp\\Lidi\\M1.jpg"), EInOutError);
  EXPECT_EQ(Image.Picture(), "");
}

TEST(InheritedLook, FormFontAndColourReachChildrenUntilTheyHaveTheirOwn) {
  TRecordingView View;
  TForm Form("Form1");
  TGroupBox Box(&Form, "GroupBox1");
  TLabel Inner(&Form, "Label1", &Box);
  TLabel Own(&Form, "LabelHint", &Box);
  TListBox List(&Form, "ListBox2", &Box);
  TFont Hint{"Times New Roman", 16, clWhite, true, DEFAULT_CHARSET};
  // Set before the views are attached, so it does not appear among the reports below.
  Own.SetFont(Hint);
  for (TComponent* C : std::initializer_list<TComponent*>{&Form, &Box, &Inner, &Own, &List}) C->SetView(&View);

  TFont Game{"Times New Roman", 21, clWhite, false, EASTEUROPE_CHARSET};
  // Reaches the box, the inner label and the list, but stops at LabelHint, which has a font of its
  // own.
  Form.SetFont(Game);
  Form.SetColor(clBlack);
  EXPECT_EQ(Inner.Font(), Game);
  EXPECT_EQ(Own.Font(), Hint);
  EXPECT_EQ(Inner.Color(), clBlack);
  EXPECT_EQ(List.Color(), clWindow);  // lists keep their own background
  using R = std::pair<std::string, TControlProperty>;
  // Parents report before their children. LabelHint is missing from the fonts but present in the
  // colours, since it set only its own font; ListBox2 is the reverse, keeping its own background.
  EXPECT_EQ(View.Reports, (std::vector<R>{{"Form1", TControlProperty::Font},
                                          {"GroupBox1", TControlProperty::Font},
                                          {"Label1", TControlProperty::Font},
                                          {"ListBox2", TControlProperty::Font},
                                          {"Form1", TControlProperty::Color},
                                          {"GroupBox1", TControlProperty::Color},
                                          {"Label1", TControlProperty::Color},
                                          {"LabelHint", TControlProperty::Color}}));
}

TEST(DestroyedReport, AViewHearsWhenItsComponentDies) {
  TRecordingView View;
  {
    // The label is declared later and so dies first, which fixes the order of the two reports.
    TForm Form("Form1");
    TLabel Label(&Form, "Label1");
    Label.SetView(&View);
    Form.SetView(&View);
  }
  using R = std::pair<std::string, TControlProperty>;
  EXPECT_EQ(View.Reports, (std::vector<R>{{"Label1", TControlProperty::Destroyed}, {"Form1", TControlProperty::Destroyed}}));
}

TEST(StatusBar, SimpleModeLeavesThePanelsUnchanged) {
  TStatusBar Bar(nullptr, "StatusBar1");
  const char* Captions[] = {"Rok", "Období", "Peníze", "Hodnota", "ZU", "PO", "Jídlo", "Jméno", "Jméno společnosti",
                            "Nábožeství"};
  for (const char* Caption : Captions) Bar.AddPanel(Caption, 50, taRightJustify);
  // Written before simple mode is switched on, to show that the panel text survives the mode and
  // its separate text.
  Bar.Panels(2).SetText("-1500");
  Bar.SetSimplePanel(true);
  Bar.SetSimpleText("Tvůj dům: Volná elektřina: 3 Volná voda: 2");
  EXPECT_TRUE(Bar.SimplePanel());
  Bar.SetSimplePanel(false);
  ASSERT_EQ(Bar.PanelCount(), 10);
  EXPECT_EQ(Bar.Panels(2).Text(), "-1500");
  EXPECT_EQ(Bar.Panels(9).Text(), "Nábožeství");
  EXPECT_EQ(Bar.Panels(0).Alignment(), taRightJustify);
  // Ten panels have the indices 0 to 9, so 10 is the first one outside.
  EXPECT_THROW(Bar.Panels(10), std::out_of_range);
}

TEST(ProgressBar, PositionStaysInRange) {
  TProgressBar Bar(nullptr, "ProgressBar1");
  Bar.SetMax(766);
  // Pairs of the position set and the one read back: 800 stops at the maximum of 766 and -5 at 0.
  for (auto [Set, Read] : std::initializer_list<std::pair<int, int>>{{300, 300}, {800, 766}, {-5, 0}}) {
    Bar.SetPosition(Set);
    EXPECT_EQ(Bar.Position(), Read) << Set;
  }
  Bar.SetPosition(700);
  // Lowering the maximum below the current position pulls the position down with it, from 700 to
  // 500.
  Bar.SetMax(500);
  EXPECT_EQ(Bar.Position(), 500);
}

}  // namespace
