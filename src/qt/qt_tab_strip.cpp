/*
 * Lays out, paints and hit-tests a row or several rows of tabs. A change of tabs, width or line
 * mode goes through FitWidth, which rebuilds the rectangles and resizes the widget to the rows
 * they take. Painting and clicking both use those stored rectangles, which run parallel to the
 * list of tabs.
 */
#include "qt/qt_tab_strip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace {
constexpr int TabPadding = 12;  // left and right of the text together
}

TQtTabStrip::TQtTabStrip(QWidget* Parent) : QWidget(Parent) {}

void TQtTabStrip::SetTabs(const QStringList& Tabs) {
  Tabs_ = Tabs;
  FitWidth(Width_);
}

void TQtTabStrip::SetCurrent(int Index) {
  Current_ = Index;
  update();
}

void TQtTabStrip::SetMultiLine(bool Value) {
  MultiLine_ = Value;
  FitWidth(Width_);
}

void TQtTabStrip::FitWidth(int Width) {
  Width_ = Width;
  // Comes before the resize because NeededHeight reads the row count worked out here.
  LayOut();
  setGeometry(0, 0, Width_, NeededHeight());
}

int TQtTabStrip::RowHeight() const { return fontMetrics().height() + 6; }

int TQtTabStrip::NeededHeight() const { return Rows_ * RowHeight(); }

int TQtTabStrip::TabAt(QPoint Point) const {
  for (int Index = 0; Index < static_cast<int>(Rects_.size()); ++Index)
    if (Rects_[Index].contains(Point)) return Index;
  return -1;
}

// Tabs take their text's width; in several rows each row is filled as far as it goes.
void TQtTabStrip::LayOut() {
  Rects_.clear();
  const int Height = RowHeight();
  int X = 0, Row = 0;
  for (const QString& Tab : Tabs_) {
    const int Width = fontMetrics().horizontalAdvance(Tab) + TabPadding;
    // With a width of 150, tabs of 60 and 70 share a row, and a third of 50 would end at 180, so
    // it starts the next one. The test for X > 0 lets a tab wider than the strip stand at the
    // start of a row without leaving an empty row before it.
    if (MultiLine_ && X > 0 && X + Width > Width_) {
      ++Row;
      X = 0;
    }
    Rects_.emplace_back(X, Row * Height, Width, Height);
    X += Width;
  }
  // Row counts from zero, so even a strip without tabs keeps the height of one row.
  Rows_ = Row + 1;
  update();
}

void TQtTabStrip::paintEvent(QPaintEvent*) {
  QStylePainter Painter(this);
  for (int Index = 0; Index < static_cast<int>(Rects_.size()); ++Index) {
    QStyleOptionTab Option;
    Option.initFrom(this);
    Option.rect = Rects_[Index];
    Option.text = Tabs_[Index];
    Option.shape = QTabBar::RoundedNorth;
    Option.position = QStyleOptionTab::Middle;
    if (Index == Current_) Option.state |= QStyle::State_Selected;
    Painter.drawControl(QStyle::CE_TabBarTab, Option);
  }
}

void TQtTabStrip::mousePressEvent(QMouseEvent* Event) {
  const int Index = TabAt(Event->position().toPoint());
  // A click only reports the tab. The highlight moves when SetCurrent is called, and a click on
  // the current tab reports nothing.
  if (Event->button() == Qt::LeftButton && Index >= 0 && Index != Current_ && Selected) Selected(Index);
}
