/*
 * Checks that the tool button behind SpeedButton1 shows what is on disk at the moment of each
 * LoadGlyphFromFile call. Both tests write a picture of one colour, load it, replace it under the
 * same name and load again, reading one pixel of the button's icon after every load. They differ
 * in how the file is replaced: rewritten with a later time, or renamed over with the same size and
 * time.
 */
#include <QImage>
#include <QToolButton>

#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "small_form.h"

namespace {

// ASSERT_TRUE leaves only this helper: a failed save fails the test but does not stop the caller.
void WriteGlyph(const std::filesystem::path& File, QColor Colour) {
  QImage Picture(6, 6, QImage::Format_RGB32);
  Picture.fill(Colour);
  Picture.setPixelColor(0, 5, Qt::white);  // the transparent colour
  ASSERT_TRUE(Picture.save(QString::fromStdString(File.string()), "BMP"));
}

// A rebuild loads the same picture again and again; one changed on disk in between shows.
TEST_F(QtFormTest, AButtonShowsItsPictureAsItIsOnDiskAtEachLoad) {
  TTempFolder Temp;
  const std::filesystem::path File = Temp.Path() / "stav.bmp";
  auto Shown = [&] {
    const QToolButton* Button = WidgetOf<QToolButton>(Form.SpeedButton1);
    return Button->icon().pixmap(Button->iconSize()).toImage().pixelColor(2, 2);
  };
  WriteGlyph(File, QColor(200, 0, 0));
  Form.SpeedButton1.LoadGlyphFromFile(File.string());
  EXPECT_EQ(Shown(), QColor(200, 0, 0));
  Form.SpeedButton1.LoadGlyphFromFile(File.string());
  EXPECT_EQ(Shown(), QColor(200, 0, 0));

  WriteGlyph(File, QColor(0, 0, 200));
  // Both pictures have the same size, and two quick writes could carry the same time, so the time
  // is moved on explicitly.
  std::filesystem::last_write_time(File, std::filesystem::last_write_time(File) + std::chrono::seconds(1));
  Form.SpeedButton1.LoadGlyphFromFile(File.string());
  EXPECT_EQ(Shown(), QColor(0, 0, 200));

  Form.SpeedButton1.ClearGlyph();
  EXPECT_TRUE(WidgetOf<QToolButton>(Form.SpeedButton1)->icon().isNull());
  Form.SpeedButton1.LoadGlyphFromFile(File.string());  // the same picture after none
  EXPECT_EQ(Shown(), QColor(0, 0, 200));
}

// Another picture of the same size and time renamed over the shown one is a new file too.
TEST_F(QtFormTest, AButtonShowsAPictureRenamedOverItsFile) {
  TTempFolder Temp;
  const std::filesystem::path File = Temp.Path() / "stav.bmp";
  const std::filesystem::path Other = Temp.Path() / "nova.bmp";
  const QToolButton* Button = WidgetOf<QToolButton>(Form.SpeedButton1);
  auto Shown = [&] { return Button->icon().pixmap(Button->iconSize()).toImage().pixelColor(2, 2); };
  WriteGlyph(File, QColor(200, 0, 0));
  Form.SpeedButton1.LoadGlyphFromFile(File.string());
  ASSERT_EQ(Shown(), QColor(200, 0, 0));
  WriteGlyph(Other, QColor(0, 200, 0));
  // Must come before the rename, which keeps the time: afterwards path, size and time all match
  // the picture already shown.
  std::filesystem::last_write_time(Other, std::filesystem::last_write_time(File));
  std::filesystem::rename(Other, File);
  Form.SpeedButton1.LoadGlyphFromFile(File.string());
  EXPECT_EQ(Shown(), QColor(0, 200, 0));
}

}  // namespace
