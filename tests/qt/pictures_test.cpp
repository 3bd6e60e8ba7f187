#include <QImage>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "qt/pictures.h"
#include "qt_test_app.h"

namespace {

// A picture of one colour with a bottom-left pixel of another (a glyph's transparent colour).
void WritePicture(const std::filesystem::path& File, QSize Size, QColor Colour) {
  QImage Picture(Size, QImage::Format_RGB32);
  Picture.fill(Colour);
  Picture.setPixelColor(0, Size.height() - 1, Qt::white);
  ASSERT_TRUE(Picture.save(QString::fromStdString(File.string()), "BMP"));
}

// The game's pictures are its own read-only data, but a player may still replace one while the
// game runs: the next load under the same name shows the new one.
struct TChange {
  const char* What;
  QSize Size;
  QColor Colour;
  bool Later;  // written a second after the first one (same size, same place on disk)
};

TEST(Pictures, APictureChangedOnDiskUnderItsNameIsReadAnew) {
  EnsureQtApplication();
  TTempFolder Temp;
  const std::filesystem::path File = Temp.Path() / "tool_konec.bmp";
  const std::vector<TChange> Changes = {
      {"first", {8, 6}, QColor(10, 20, 30), false},
      {"another size", {9, 6}, QColor(200, 0, 0), false},
      {"same size, written over later", {9, 6}, QColor(0, 200, 0), true},
  };
  for (const TChange& Change : Changes) {
    WritePicture(File, Change.Size, Change.Colour);
    if (Change.Later) std::filesystem::last_write_time(File, std::filesystem::last_write_time(File) + std::chrono::seconds(1));
    for (int Load = 0; Load < 2; ++Load) {  // the second load comes from what the first decoded
      const QImage Glyph = ReadGlyph(File.string()).toImage();
      EXPECT_EQ(Glyph.size(), Change.Size) << Change.What;
      EXPECT_EQ(Glyph.pixelColor(1, 1), Change.Colour) << Change.What;
      EXPECT_EQ(Glyph.pixelColor(0, Change.Size.height() - 1).alpha(), 0) << Change.What;
      EXPECT_EQ(ReadShownPicture(File.string()).pixelColor(1, 1), Change.Colour) << Change.What;
    }
  }
  std::filesystem::remove(File);
  EXPECT_THROW(ReadGlyph(File.string()), EInOutError);  // gone: not answered from memory
  EXPECT_THROW(ReadShownPicture(File.string()), EInOutError);
}

TEST(Pictures, ACaseOtherThanOnDiskFindsThePicture) {
  EnsureQtApplication();
  TTempFolder Temp;
  WritePicture(Temp.Path() / "Tool_Konec.bmp", {4, 4}, QColor(1, 2, 3));
  EXPECT_EQ(ReadGlyph((Temp.Path() / "TOOL_KONEC.BMP").string()).toImage().pixelColor(1, 1), QColor(1, 2, 3));
}

}  // namespace
