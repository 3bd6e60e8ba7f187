#include <QImage>

#include <filesystem>
#include <fstream>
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
  Sheet.setPixelColor(12, 4, Qt::green);
  return Sheet;
}

class DrawBackendTest : public testing::Test {
 protected:
  DrawBackendTest() {
    EnsureQtApplication();
    Draw.SetBounds(0, 0, 64, 48);
    Draw.SetBackend(&Backend);
  }

  // A sheet picture beside the executable, where the program looks when the resource is missing.
  TSpriteSheet SheetBesideProgram(bool Transparent) {
    SheetPath = std::filesystem::path(ProgramDir()) / ("QtTestSheet" + std::to_string(getpid()) + ".png");
    TwoPatternSheet().save(QString::fromStdString(SheetPath.string()));
    TSpriteSheet Sheet;
    Sheet.Name = Sheet.PictureName = SheetPath.stem().string();
    Sheet.PatternWidth = Sheet.PatternHeight = 8;
    Sheet.Width = 16;
    Sheet.Height = 8;
    Sheet.Transparent = Transparent;
    Sheet.TransparentColor = clWhite;
    return Sheet;
  }
  ~DrawBackendTest() override {
    std::error_code Ignored;
    if (!SheetPath.empty()) std::filesystem::remove(SheetPath, Ignored);
  }

  QColor BackAt(int X, int Y) { return Backend.BackBuffer().pixelColor(X, Y); }

  TDXDraw Draw{nullptr, "DXDraw1"};
  TQtDrawBackend Backend{QSize(64, 48)};
  std::filesystem::path SheetPath;
  TTempFolder Temp;
};

TEST_F(DrawBackendTest, FillDrawsOnTheBackBufferAndFlipShowsIt) {
  Draw.Surface().Fill(clRed);
  EXPECT_EQ(BackAt(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(5, 5), QColor(0, 0, 0));
  int Flips = 0;
  Backend.Flipped = [&] { ++Flips; };
  Draw.Flip();
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(Flips, 1);
}

TEST_F(DrawBackendTest, SpritesAreCutByPatternAndKeepTheirTransparentColourOut) {
  Draw.Surface().Fill(clRed);
  SheetBesideProgram(false).Draw(Draw.Surface(), 0, 0, 0);
  EXPECT_EQ(BackAt(0, 0), QColor(0, 0, 255));
  EXPECT_EQ(BackAt(7, 7), QColor(0, 0, 255));
  EXPECT_EQ(BackAt(8, 0), QColor(255, 0, 0));  // one pattern wide only

  SheetBesideProgram(true).Draw(Draw.Surface(), 20, 10, 1);
  EXPECT_EQ(BackAt(20, 10), QColor(255, 0, 0));  // white is not drawn
  EXPECT_EQ(BackAt(24, 14), QColor(0, 255, 0));
}

TEST_F(DrawBackendTest, AFrameThatRepeatsTheOneShownIsNotFlippedAndAChangedOneIs) {
  const TSpriteSheet Sheet = SheetBesideProgram(false);
  int Flips = 0;
  Backend.Flipped = [&] { ++Flips; };
  auto DrawFrame = [&](int Pattern) {
    Draw.Surface().Fill(clRed);
    Sheet.Draw(Draw.Surface(), 0, 0, Pattern);
    Draw.Flip();
  };
  DrawFrame(0);
  DrawFrame(0);
  EXPECT_EQ(Flips, 1);
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(4, 4), QColor(0, 0, 255));
  DrawFrame(1);
  EXPECT_EQ(Flips, 2);
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(4, 4), QColor(0, 255, 0));
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(0, 0), QColor(255, 255, 255));
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(20, 20), QColor(255, 0, 0));
}

TEST_F(DrawBackendTest, AFrameWithoutFillAfterARepeatStartsFromTheFrameShown) {
  const TSpriteSheet Sheet = SheetBesideProgram(false);
  Draw.Surface().Fill(clRed);
  Sheet.Draw(Draw.Surface(), 0, 0, 0);
  Draw.Flip();
  // Drawn, then filled over: the frame ends as the one shown, and is not flipped.
  Draw.Surface().Fill(clRed);
  Sheet.Draw(Draw.Surface(), 20, 20, 1);
  Draw.Surface().Fill(clRed);
  Sheet.Draw(Draw.Surface(), 0, 0, 0);
  Draw.Flip();

  Sheet.Draw(Draw.Surface(), 40, 40, 0);
  Draw.Flip();
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(24, 24), QColor(255, 0, 0));
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(4, 4), QColor(0, 0, 255));
  EXPECT_EQ(Backend.FrontBuffer().pixelColor(44, 44), QColor(0, 0, 255));
}

TEST_F(DrawBackendTest, SheetWithoutPictureDrawsAMagentaPlaceholder) {
  TSpriteSheet Missing;
  Missing.Name = Missing.PictureName = "NoSuchSheet";
  Missing.PatternWidth = Missing.PatternHeight = 32;
  Missing.Width = Missing.Height = 64;
  Missing.Draw(Draw.Surface(), 10, 5, 3);
  EXPECT_EQ(BackAt(10, 5), QColor(255, 0, 255));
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
  EXPECT_EQ(BackAt(2, 3), QColor(0, 0, 128));
  int White = 0;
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
  EXPECT_NEAR(Inside.red(), 200, 8);
  EXPECT_NEAR(Inside.green(), 40, 8);
  EXPECT_NEAR(Inside.blue(), 40, 8);
  EXPECT_EQ(BackAt(50, 40), QColor(0, 0, 0));
}

TEST_F(DrawBackendTest, MissingOrUndecodablePictureIsAnInputOutputError) {
  const std::filesystem::path Broken = Temp.Path() / "Gameover.jpg";
  std::ofstream(Broken) << "not a picture";
  EXPECT_THROW(Draw.Surface().LoadPicture(Broken.string()), EInOutError);
  EXPECT_THROW(Draw.Surface().LoadPicture((Temp.Path() / "Credits.jpg").string()), EInOutError);
  EXPECT_EQ(BackAt(0, 0), QColor(0, 0, 0));
}

}  // namespace
