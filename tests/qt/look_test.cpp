/*
 * Checks how the game's fonts, colours and glyph bitmaps are turned into their Qt counterparts.
 */
#include <QImage>

#include <filesystem>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "qt/look.h"
#include "qt/pictures.h"
#include "qt_test_app.h"
#include "support/printed_name.h"

namespace {

struct TFamilyCase {
  const char* Game;
  const char* Qt;
};

// GoogleTest finds this by its name and parameter types, and prints the family instead of the raw
// bytes.
void PrintTo(const TFamilyCase& Case, std::ostream* Out) { *Out << Case.Game; }

class FontFamilyTest : public testing::TestWithParam<TFamilyCase> {};

TEST_P(FontFamilyTest, GameFamiliesMapToLiberation) {
  EXPECT_EQ(QtFontFamily(GetParam().Game), QString(GetParam().Qt));
}

// The lower-case "arial" shows that case does not matter, and "DejaVu Sans" that a family without
// a substitute passes through unchanged.
INSTANTIATE_TEST_SUITE_P(Families, FontFamilyTest,
                         testing::Values(TFamilyCase{"Times New Roman", "Liberation Serif"},
                                         TFamilyCase{"Arial", "Liberation Sans"},
                                         TFamilyCase{"MS Sans Serif", "Liberation Sans"},
                                         TFamilyCase{"arial", "Liberation Sans"},
                                         TFamilyCase{"DejaVu Sans", "DejaVu Sans"}), TPrintedName());

TEST(Look, FontTakesPixelHeightAndBoldness) {
  EnsureQtApplication();
  TFont Font;
  Font.Name = "Arial";
  Font.Height = 24;
  Font.Bold = true;
  const QFont Made = QtFont(Font);
  EXPECT_EQ(Made.pixelSize(), 24);
  EXPECT_TRUE(Made.bold());
  EXPECT_EQ(QtColor(clTeal), QColor(0, 128, 128));
}

TEST(Look, GlyphTakesItsBottomLeftColourAsTransparent) {
  EnsureQtApplication();
  TTempFolder Temp;
  const auto File = WriteGlyphBitmap(Temp, 4, QColor(10, 20, 30));

  const QImage Glyph = ReadGlyph(File.string()).toImage();
  ASSERT_FALSE(Glyph.isNull());
  // Rows count from the top, so (0, 3) is the bottom left pixel of the 4 by 4 picture. The
  // opposite corner (3, 0) must turn transparent too, while the inner pixel keeps its colour.
  EXPECT_EQ(Glyph.pixelColor(0, 3).alpha(), 0);
  EXPECT_EQ(Glyph.pixelColor(3, 0).alpha(), 0);
  EXPECT_EQ(Glyph.pixelColor(1, 1), QColor(10, 20, 30));
  EXPECT_THROW(ReadGlyph((Temp.Path() / "none.bmp").string()), EInOutError);
}

}  // namespace
