/*
 * Checks that drawing on a TDXDraw surface arrives as the right pixels in TQtDrawBackend's images.
 * Drawing goes to the back buffer, and Flip brings it to the front buffer and reports the changed
 * region through Flipped. Several tests concern frames that are skipped or repainted in part,
 * which must look the same as frames painted whole. The others cover cutting sprites from a sheet,
 * the placeholder for a lost sheet, text, and pictures loaded from disk. Sheets are real PNG files
 * written beside the executable and removed when the test ends.
 */
#include <QImage>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/draw/dxdraw.h"
#include "platform/draw/image_list.h"
#include "platform/files.h"
#include "qt/draw_backend.h"
#include "qt_test_app.h"

namespace {

// An 8 x 8 pattern sheet with two patterns side by side: pattern 0 blue, pattern 1 white with
// one green pixel in its middle.
QImage TwoPatternSheet() {
  QImage Sheet(16, 8, QImage::Format_RGB32);
  Sheet.fill(Qt::blue);
  for (int Y = 0; Y < 8; ++Y)
    for (int X = 8; X < 16; ++X) Sheet.setPixelColor(X, Y, Qt::white);
  // Pixel (12, 4) of the sheet is (4, 4) inside pattern 1, so the tests look for green four pixels
  // right of and below the place where the pattern is drawn.
  Sheet.setPixelColor(12, 4, Qt::green);
  return Sheet;
}

class DrawBackendTest : public testing::Test {
 protected:
  DrawBackendTest() {
    EnsureQtApplication();
    // The view has the same 64 x 48 size as the backend, so surface coordinates and buffer pixels
    // agree.
    Draw.SetBounds(0, 0, 64, 48);
    Draw.SetBackend(&Backend);
  }

  // A sheet picture beside the executable, where the program looks when the resource is missing:
  // two 8 x 8 patterns side by side, white drawn or left out.
  TSpriteSheet SheetBesideProgram(bool Transparent, const QImage& Picture = TwoPatternSheet(), const char* Stem = "QtTestSheet") {
    // The process id keeps test programs running at the same time from overwriting each other's
    // sheets. Within one process the same stem means the same file, so two different pictures used
    // together need different stems.
    const std::filesystem::path Path = std::filesystem::path(ProgramDir()) / (Stem + std::to_string(getpid()) + ".png");
    Picture.save(QString::fromStdString(Path.string()));
    SheetPaths.push_back(Path);
    TSpriteSheet Sheet;
    // The name is the file's stem without ".png", which is how the picture beside the program is
    // found.
    Sheet.Name = Sheet.PictureName = Path.stem().string();
    Sheet.PatternWidth = Sheet.PatternHeight = 8;
    Sheet.Width = 16;
    Sheet.Height = 8;
    Sheet.Transparent = Transparent;
    Sheet.TransparentColor = clWhite;
    return Sheet;
  }
  ~DrawBackendTest() override {
    // The overload with an error code does not throw, as suits a destructor. A path can be listed
    // twice when a test asks for the same sheet again; the second removal then finds nothing.
    std::error_code Ignored;
    for (const std::filesystem::path& Path : SheetPaths) std::filesystem::remove(Path, Ignored);
  }

  // Two patterns of many colours, white where they are transparent.
  TSpriteSheet SheetWithTransparentPatterns() {
    QImage Picture(16, 8, QImage::Format_RGB32);
    // Pixels whose X + Y is divisible by 3 are white. The others have red up to 225, green up to
    // 210 and blue 200, so none of them is white by accident and left out.
    for (int Y = 0; Y < 8; ++Y)
      for (int X = 0; X < 16; ++X) Picture.setPixelColor(X, Y, (X + Y) % 3 == 0 ? QColor(Qt::white) : QColor(X * 15, Y * 30, 200));
    return SheetBesideProgram(true, Picture, "QtTestClearSheet");
  }

  QColor BackAt(int X, int Y) { return Backend.BackBuffer().pixelColor(X, Y); }

  TDXDraw Draw{nullptr, "DXDraw1"};
  TQtDrawBackend Backend{QSize(64, 48)};
  std::vector<std::filesystem::path> SheetPaths;
  TTempFolder Temp;
};

TEST_F(DrawBackendTest, FillDrawsOnTheBackBufferAndFlipShowsIt) {
  Draw.Surface().Fill(clRed);
  EXPECT_EQ(BackAt(5, 5), QColor(255, 0, 0));
  // Until Flip, the front buffer keeps its black start.
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(5, 5), QColor(0, 0, 0));
  int Flips = 0;
  Backend.Flipped = [&](const QRegion&) { ++Flips; };
  Draw.Flip();
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(Flips, 1);
}

TEST_F(DrawBackendTest, SpritesAreCutByPatternAndKeepTheirTransparentColourOut) {
  Draw.Surface().Fill(clRed);
  SheetBesideProgram(false).Draw(Draw.Surface(), 0, 0, 0);
  EXPECT_EQ(BackAt(0, 0), QColor(0, 0, 255));
  EXPECT_EQ(BackAt(7, 7), QColor(0, 0, 255));
  // The sheet's next column is white, so red here shows that the neighbouring pattern was cut off.
  EXPECT_EQ(BackAt(8, 0), QColor(255, 0, 0));  // one pattern wide only

  SheetBesideProgram(true).Draw(Draw.Surface(), 20, 10, 1);
  EXPECT_EQ(BackAt(20, 10), QColor(255, 0, 0));  // white is not drawn
  // 20 + 4 and 10 + 4: the green pixel of pattern 1.
  EXPECT_EQ(BackAt(24, 14), QColor(0, 255, 0));
}

TEST_F(DrawBackendTest, AFrameThatRepeatsTheOneShownIsNotFlippedAndAChangedOneIs) {
  const TSpriteSheet Sheet = SheetBesideProgram(false);
  int Flips = 0;
  QRegion Changed;
  Backend.Flipped = [&](const QRegion& Where) {
    ++Flips;
    Changed = Where;
  };
  auto DrawFrame = [&](int Pattern) {
    Draw.Surface().Fill(clRed);
    Sheet.Draw(Draw.Surface(), 0, 0, Pattern);
    Draw.Flip();
  };
  DrawFrame(0);
  DrawFrame(0);
  // The first frame counts because nothing was shown before it; the second repeats it and is
  // dropped without a call to Flipped.
  EXPECT_EQ(Flips, 1);
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(4, 4), QColor(0, 0, 255));
  DrawFrame(1);
  EXPECT_EQ(Flips, 2);
  EXPECT_EQ(Changed, QRegion(0, 0, 8, 8));  // only the sprite's cell is painted again
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(4, 4), QColor(0, 255, 0));
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(0, 0), QColor(255, 255, 255));
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(20, 20), QColor(255, 0, 0));
}

// Frames of random sprites, some overlapping, some transparent, some past the edges; each drawn
// after a variant of itself must come out as the same frame drawn alone.
TEST_F(DrawBackendTest, AFrameDrawnOnlyWhereItChangedIsTheFrameDrawnWhole) {
  const TSpriteSheet Opaque = SheetBesideProgram(false);
  const TSpriteSheet Clear = SheetWithTransparentPatterns();
  struct TStep {
    bool Transparent;
    int X, Y, Pattern;
  };
  struct TFrame {
    TColor Fill;
    std::vector<TStep> Steps;
  };
  // The fixed seed repeats the same rounds from run to run with the same standard library, so a
  // failing round number can be looked at again.
  std::mt19937 Random(20261219);
  auto Between = [&](int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); };
  // The ranges let sprites hang over the edges. At X = -6 only the last two of eight columns are
  // visible, at X = 62 only the first two; Y from -6 to 46 does the same for the rows. Braced
  // initialisation evaluates from left to right, which keeps the order of the random draws fixed.
  auto AnyStep = [&] { return TStep{Between(0, 1) == 1, Between(-6, 62), Between(-6, 46), Between(0, 1)}; };
  auto DrawFrame = [&](TDXDraw& On, const TFrame& Frame) {
    On.Surface().Fill(Frame.Fill);
    for (const TStep& Step : Frame.Steps) (Step.Transparent ? Clear : Opaque).Draw(On.Surface(), Step.X, Step.Y, Step.Pattern);
    On.Flip();
  };
  int InParts = 0;
  // Counts the flips whose region is smaller than the whole 64 x 48 picture.
  Backend.Flipped = [&](const QRegion& Changed) { InParts += Changed != QRegion(0, 0, 64, 48); };
  for (int Round = 0; Round < 60; ++Round) {
    TFrame First{Between(0, 1) == 1 ? clRed : clNavy, {}};
    for (int Count = Between(5, 40); Count > 0; --Count) First.Steps.push_back(AnyStep());
    TFrame Second = First;
    // A frame starts with at least 5 steps and loses at most 3, so the list is not empty when a
    // position is picked.
    for (int Changes = Between(1, 3); Changes > 0; --Changes) {
      const size_t At = static_cast<size_t>(Between(0, static_cast<int>(Second.Steps.size()) - 1));
      switch (Between(0, 4)) {
        case 0: Second.Steps.insert(Second.Steps.begin() + static_cast<std::ptrdiff_t>(At), AnyStep()); break;
        case 1: Second.Steps.erase(Second.Steps.begin() + static_cast<std::ptrdiff_t>(At)); break;
        case 2: Second.Fill = clLime; break;
        // Takes both 3 and 4, so replacing a step is twice as likely as each other change.
        default: Second.Steps[At] = AnyStep(); break;
      }
    }
    // The first frame only sets the scene: the second is then drawn over it and may be repainted
    // in parts.
    DrawFrame(Draw, First);
    DrawFrame(Draw, Second);

    // A new backend has shown nothing yet, so it has no earlier frame to build on, and its picture
    // is the reference.
    TQtDrawBackend Alone{QSize(64, 48)};
    TDXDraw AloneView{nullptr, "DXDraw2"};
    AloneView.SetBounds(0, 0, 64, 48);
    AloneView.SetBackend(&Alone);
    DrawFrame(AloneView, Second);
    ASSERT_EQ(Backend.FrontBuffer(), Alone.FrontBuffer()) << "round " << Round;
  }
  // Without this check the test would also pass if the backend simply repainted everything each
  // time.
  EXPECT_GT(InParts, 10);
}

TEST_F(DrawBackendTest, AFrameWithoutFillAfterARepeatStartsFromTheFrameShown) {
  const TSpriteSheet Sheet = SheetBesideProgram(false);
  Draw.Surface().Fill(clRed);
  Sheet.Draw(Draw.Surface(), 0, 0, 0);
  Draw.Flip();
  // Drawn, then filled over: the frame ends as the one shown, and is not flipped.
  Draw.Surface().Fill(clRed);
  // This sprite is covered by the Fill that follows, so it must leave no trace in the result.
  Sheet.Draw(Draw.Surface(), 20, 20, 1);
  Draw.Surface().Fill(clRed);
  Sheet.Draw(Draw.Surface(), 0, 0, 0);
  Draw.Flip();

  // Without a Fill the new sprite goes on top of what is already there, which must be the frame
  // shown and not leftovers of the skipped one.
  Sheet.Draw(Draw.Surface(), 40, 40, 0);
  Draw.Flip();
  // (24, 24) is the green pixel of the sprite drawn at (20, 20) and then covered. Red proves that
  // it did not come back.
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(24, 24), QColor(255, 0, 0));
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(4, 4), QColor(0, 0, 255));
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(44, 44), QColor(0, 0, 255));
}

TEST_F(DrawBackendTest, SheetWithoutPictureDrawsAMagentaPlaceholder) {
  TSpriteSheet Missing;
  Missing.Name = Missing.PictureName = "NoSuchSheet";
  Missing.PatternWidth = Missing.PatternHeight = 32;
  Missing.Width = Missing.Height = 64;
  // Pattern 3 is the last of the four 32 x 32 cells in a 64 x 64 sheet.
  Missing.Draw(Draw.Surface(), 10, 5, 3);
  EXPECT_EQ(BackAt(10, 5), QColor(255, 0, 255));
  // The placeholder fills one pattern cell: 10 + 31 = 41 and 5 + 31 = 36 are its last column and
  // row.
  EXPECT_EQ(BackAt(41, 36), QColor(255, 0, 255));
  EXPECT_EQ(BackAt(9, 5), QColor(0, 0, 0));
}

TEST_F(DrawBackendTest, TextIsWrittenInAnOpaqueCell) {
  TDXCanvas& Canvas = Draw.Surface().Canvas();
  Canvas.Font.Name = "Times New Roman";
  Canvas.Font.Height = 21;
  Canvas.Font.Color = clWhite;
  Canvas.Brush.Color = clNavy;
  Canvas.TextOut(2, 3, "Brumo");
  // The corner of the cell lies outside the letters, so it has the brush colour; clNavy is (0, 0,
  // 128).
  EXPECT_EQ(BackAt(2, 3), QColor(0, 0, 128));
  int White = 0;
  // Covers the 21 rows of the font height, from 3 to 23. Only pure white counts, since smoothed
  // letter edges blend with navy, so the test asks for a modest number and no exact shape.
  for (int Y = 3; Y < 24; ++Y)
    for (int X = 2; X < 60; ++X) White += BackAt(X, Y) == QColor(255, 255, 255);
  EXPECT_GT(White, 20);
  EXPECT_EQ(BackAt(2, 40), QColor(0, 0, 0));  // below the cell
}

TEST_F(DrawBackendTest, JpegPictureIsLoadedAtItsOwnSize) {
  const std::filesystem::path File = Temp.Path() / "Logo1.jpg";
  QImage Picture(40, 30, QImage::Format_RGB32);
  Picture.fill(QColor(200, 40, 40));
  ASSERT_TRUE(Picture.save(QString::fromStdString(File.string()), "JPG"));

  Draw.Surface().LoadPicture(File.string());
  const QColor Inside = BackAt(20, 15);
  // JPEG is lossy, so the colour may be off by a few steps.
  EXPECT_NEAR(Inside.red(), 200, 8);
  EXPECT_NEAR(Inside.green(), 40, 8);
  EXPECT_NEAR(Inside.blue(), 40, 8);
  // The picture is 40 x 30. Black at (50, 40) shows that it was not stretched over the whole
  // buffer.
  EXPECT_EQ(BackAt(50, 40), QColor(0, 0, 0));
}

TEST_F(DrawBackendTest, MissingOrUndecodablePictureIsAnInputOutputError) {
  const std::filesystem::path Broken = Temp.Path() / "Gameover.jpg";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(Broken) << "not a picture";
  EXPECT_THROW(Draw.Surface().LoadPicture(Broken.string()), EInOutError);
  EXPECT_THROW(Draw.Surface().LoadPicture((Temp.Path() / "Credits.jpg").string()), EInOutError);
  // Neither failed load has drawn anything.
  EXPECT_EQ(BackAt(0, 0), QColor(0, 0, 0));
}

}  // namespace
