// The map view's surface and the sprite sheets, seen through the recording backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/dxdraw.h"
#include "platform/draw/image_list.h"
#include "platform/draw/recording_backend.h"
#include "platform/files.h"
#include "support/temp_program_dir.h"

namespace {

using TLines = std::vector<std::string>;

// The tests address sheets by position, so the order of the Add calls matters: the case table
// relies on Teren being 0 and Dum being 4.
class DrawTest : public testing::Test {
 protected:
  DrawTest() {
    View.SetBackend(&Recorder);
    // The numbers are the cell size and then the sheet size: 192 / 32 gives 6 columns and 6 rows,
    // so patterns 0 to 35.
    Sheets.Add({"Teren", "Teren", 32, 32, 192, 192, false, clWhite});
    Sheets.Add({"MBudovy", "MBudovy", 32, 32, 192, 96, false, clWhite});
    Sheets.Add({"VBudovy", "VBudovy", 96, 96, 576, 288, false, clWhite});
    Sheets.Add({"OBudovy", "OBudovy", 32, 32, 32, 32, false, clWhite});
    Sheets.Add({"Dum", "Dum", 96, 96, 1056, 96, true, clWhite});
  }
  // Declared before View, which is given its address, so it is destroyed after the view.
  TRecordingDrawBackend Recorder;
  TDXDraw View{nullptr, "DXDraw1"};
  TDXImageList Sheets{nullptr, "DXImageList1"};
};

// The source position is the top left corner of the pattern's cell. It is not checked in rows
// where Drawn is false.
struct TPatternCase {
  int Sheet, Pattern;
  bool Drawn;
  int SourceX, SourceY;
};

// Patterns are numbered along the rows. On the 6-column Teren sheet pattern 7 is column 1, row 1,
// so 32,32. On VBudovy pattern 17 is column 5, row 2, so 480,192. The rows pair the last valid
// pattern with the first one past it.
const TPatternCase PatternCases[] = {
    {0, 0, true, 0, 0},        {0, 7, true, 32, 32},     {0, 35, true, 160, 160}, {0, 36, false, 0, 0},
    {0, -1, false, 0, 0},      {1, 17, true, 160, 64},   {1, 18, false, 0, 0},    {2, 17, true, 480, 192},
    {3, 0, true, 0, 0},        {3, 1, false, 0, 0},      {4, 10, true, 960, 0},   {4, 11, false, 0, 0},
};

TEST_F(DrawTest, PatternsInsideTheSheetDrawTheirCellAndOthersNothing) {
  for (const TPatternCase& Case : PatternCases) {
    // The recorder lives through the whole loop, so the calls of the previous case must go first.
    Recorder.Clear();
    Sheets.Items(Case.Sheet).Draw(View.Surface(), 32, 64, Case.Pattern);
    SCOPED_TRACE(Sheets.Items(Case.Sheet).Name + " " + std::to_string(Case.Pattern));
    if (!Case.Drawn) {
      EXPECT_TRUE(Recorder.Calls.empty());
      continue;
    }
    ASSERT_EQ(Recorder.Calls.size(), 1u);
    const TSpriteDraw& Sprite = Recorder.Calls[0].SpriteDraw;
    EXPECT_EQ(Sprite.SourceX, Case.SourceX);
    EXPECT_EQ(Sprite.SourceY, Case.SourceY);
    EXPECT_EQ(Sprite.Width, Sheets.Items(Case.Sheet).PatternWidth);
    EXPECT_EQ(Sprite.Height, Sheets.Items(Case.Sheet).PatternHeight);
    EXPECT_EQ(Sprite.X, 32);
    EXPECT_EQ(Sprite.Y, 64);
    EXPECT_EQ(Sprite.Transparent, Case.Sheet == 4);
  }
}

TEST_F(DrawTest, SheetsAreFoundByNameAndPosition) {
  EXPECT_EQ(Sheets.Count(), 5);
  EXPECT_EQ(Sheets.Find("dum"), &Sheets.Items(4));
  EXPECT_EQ(Sheets.Find("Strom"), nullptr);
  // An unknown name gives null, but a position out of range throws.
  EXPECT_THROW(Sheets.Items(5), std::out_of_range);
  EXPECT_EQ(Sheets.Items(2).PatternCount(), 18);
}

TEST_F(DrawTest, FrameGoesToTheBackendInOrder) {
  TTempProgramDir Dir;
  Dir.MakeFolders("Animace");
  // The content is no real picture: with this backend it is enough that the file exists.
  Dir.WriteRaw("Animace/Logo1.jpg", "jpeg");
  View.Surface().Fill(clBlack);
  View.Surface().LoadPicture("Animace\\Logo1.jpg");
  Sheets.Items(0).Draw(View.Surface(), 32, 0, 5);
  TDXCanvas& Canvas = View.Surface().Canvas();
  // Font and colours are set on the canvas before TextOut, and the recorded text call carries them
  // with it.
  Canvas.Font = TFont{"Times New Roman", 21, clWhite, true, EASTEUROPE_CHARSET};
  Canvas.Pen.Color = clBlack;
  Canvas.Brush.Color = clBlack;
  Canvas.TextOut(0, 369, "Byl jednou jeden statek");
  Canvas.Release();
  View.Flip();
  EXPECT_EQ(Recorder.Lines(), (TLines{"fill 0", "picture Animace\\Logo1.jpg", "sprite Teren 5 at 32,0",
                                      "text 0,369 Byl jednou jeden statek", "release", "flip"}));
  // Call 3 is the text, after the fill, the picture and the sprite.
  const TCanvasState& Text = Recorder.Calls[3].Canvas;
  EXPECT_EQ(Text.Font.Name, "Times New Roman");
  EXPECT_EQ(Text.Font.Height, 21);
  EXPECT_TRUE(Text.Font.Bold);
  EXPECT_EQ(Text.Font.Charset, EASTEUROPE_CHARSET);
  EXPECT_EQ(Text.BrushColor, clBlack);
}

TEST_F(DrawTest, MissingPictureThrowsAndDrawsNothing) {
  TTempProgramDir Dir;
  EXPECT_THROW(View.Surface().LoadPicture("Animace\\Credits.jpg"), EInOutError);
  EXPECT_TRUE(Recorder.Calls.empty());
}

TEST_F(DrawTest, DetachedBackendFallsBackToTheQuietOne) {
  // A null backend is allowed: drawing and flipping go on working, and the recorder no longer
  // hears of them.
  View.SetBackend(nullptr);
  View.Surface().Fill(clBlack);
  View.Flip();
  EXPECT_TRUE(Recorder.Calls.empty());
}

TEST_F(DrawTest, MousePositionIsKeptForTheViewAndClickRunsTheHandler) {
  int Clicks = 0;
  View.OnClick = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &View);
    // The position is stored before the handler runs, so a click handler can read where the click
    // fell.
    EXPECT_EQ(View.MouseX(), 40);
    ++Clicks;
  };
  View.UserClickAt(40, 70);
  EXPECT_EQ(Clicks, 1);
  EXPECT_TRUE(View.MouseInside());
  View.UserMouseLeave();
  EXPECT_FALSE(View.MouseInside());
  // Outside the view the position is -1, which can't be mistaken for column 0.
  EXPECT_EQ(View.MouseX(), -1);
}

}  // namespace
