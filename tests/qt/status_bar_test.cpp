#include "qt/status_bar.h"

#include <QImage>

#include <string>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "qt_test_app.h"

namespace {

// A window holding only a status bar.
struct TBarWindow {
  explicit TBarWindow(const std::vector<TQtStatusPanel>& Panels) {
    Window.setGeometry(0, 0, 300, 19);
    Bar->setGeometry(0, 0, 300, 19);
    Bar->setAutoFillBackground(true);
    Bar->SetPanels(Panels);
    Window.show();
    PaintPending();
  }
  QImage OnScreen() { return PaintedOnScreen(Window); }

  QWidget Window;
  TQtStatusBarWidget* Bar = new TQtStatusBarWidget(&Window);
};

struct TPanelChange {
  const char* Name;
  std::vector<TQtStatusPanel> Before, After;
};

void PrintTo(const TPanelChange& Change, std::ostream* Out) { *Out << Change.Name; }

class StatusBarRepaintTest : public testing::TestWithParam<TPanelChange> {
 protected:
  void SetUp() override { EnsureQtApplication(); }
};

// After a change the bar on screen is the bar painted afresh: no old text left in a cell, no
// neighbour spoilt.
TEST_P(StatusBarRepaintTest, ScreenShowsTheNewPanels) {
  TBarWindow Changed(GetParam().Before);
  const QImage Old = Changed.OnScreen();
  Changed.Bar->SetPanels(GetParam().After);
  PaintPending();

  TBarWindow Fresh(GetParam().After);
  const QImage Expected = Fresh.OnScreen();
  ASSERT_FALSE(Expected.isNull());
  EXPECT_NE(Old, Expected);  // the change shows at all
  EXPECT_EQ(Changed.OnScreen(), Expected);
}

const Qt::Alignment Right = Qt::AlignRight;
INSTANTIATE_TEST_SUITE_P(
    Changes, StatusBarRepaintTest,
    testing::Values(
        TPanelChange{"one_text", {{"1", 40}, {"Jaro", 60}, {"100000", 80, Right}}, {{"1", 40}, {"Léto", 60}, {"100000", 80, Right}}},
        TPanelChange{"shorter_texts", {{"12345", 40}, {"Podzim", 60}, {"100000", 80, Right}}, {{"2", 40}, {"Zima", 60}, {"9", 80, Right}}},
        TPanelChange{"alignment", {{"1", 40}, {"Jaro", 60, Right}}, {{"1", 40}, {"Jaro", 60}}},
        TPanelChange{"widths", {{"1", 40}, {"Jaro", 60}, {"500", 80}}, {{"1", 70}, {"Jaro", 30}, {"500", 80}}},
        TPanelChange{"fewer_panels", {{"1", 40}, {"Jaro", 60}, {"500", 80}}, {{"1", 40}, {"Jaro", 60}}}),
    [](const testing::TestParamInfo<TPanelChange>& Info) { return std::string(Info.param.Name); });

// The money changes many times a turn, painted or not in between: each paint shows the latest.
TEST(StatusBarRepaintSeriesTest, CellChangedOftenShowsItsLastTextAfterEveryPaint) {
  EnsureQtApplication();
  auto Panels = [](const char* Money) { return std::vector<TQtStatusPanel>{{"1", 40}, {Money, 80, Qt::AlignRight}}; };
  TBarWindow Changed(Panels("100"));
  for (const char* Money : {"250", "900", "12"}) Changed.Bar->SetPanels(Panels(Money));
  PaintPending();
  EXPECT_EQ(Changed.OnScreen(), TBarWindow(Panels("12")).OnScreen());
  Changed.Bar->SetPanels(Panels("7777"));
  PaintPending();
  EXPECT_EQ(Changed.OnScreen(), TBarWindow(Panels("7777")).OnScreen());
}

// Panels changed while the simple text covers the bar show when simple mode ends.
TEST(StatusBarSimpleTest, PanelsChangedUnderTheSimpleTextShowAfterIt) {
  EnsureQtApplication();
  const std::vector<TQtStatusPanel> After{{"2", 40}, {"Léto", 60}};
  TBarWindow Changed({{"1", 40}, {"Jaro", 60}});
  Changed.Bar->SetSimple(true, "Ukládám...");
  PaintPending();
  Changed.Bar->SetPanels(After);
  Changed.Bar->SetSimple(false, "");
  PaintPending();

  TBarWindow Fresh(After);
  EXPECT_EQ(Changed.OnScreen(), Fresh.OnScreen());
}

}  // namespace
