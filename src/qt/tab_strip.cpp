#include "qt/tab_strip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

TQtTabStrip::TQtTabStrip(QWidget* Parent) : QWidget(Parent) { setFocusPolicy(Qt::StrongFocus); }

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
  LayOut();
  setGeometry(0, 0, Width_, NeededHeight());
}

QStyleOptionTab TQtTabStrip::TabOption(int Index) const {
  QStyleOptionTab Option;
  Option.initFrom(this);
  Option.text = Tabs_[Index];
  Option.shape = QTabBar::RoundedNorth;
  Option.position = QStyleOptionTab::Middle;
  if (Index == Current_)
    Option.state |= QStyle::State_Selected;
  else
    Option.state &= ~QStyle::State_HasFocus;  // the focus shows on the current tab only
  return Option;
}

// The width the style gives a tab with this text, as a tab bar asks for it.
int TQtTabStrip::TabWidth(int Index) const {
  const QStyleOptionTab Option = TabOption(Index);
  const int Text = fontMetrics().horizontalAdvance(Tabs_[Index]);
  const QSize Content(Text + style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &Option, this), fontMetrics().height());
  return style()->sizeFromContents(QStyle::CT_TabBarTab, &Option, Content, this).width();
}

// Rows as compact as the game's layout expects: two rows fit above the controls of its side panel.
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
  for (int Index = 0; Index < Tabs_.size(); ++Index) {
    const int Width = TabWidth(Index);
    if (MultiLine_ && X > 0 && X + Width > Width_) {
      ++Row;
      X = 0;
    }
    Rects_.emplace_back(X, Row * Height, Width, Height);
    X += Width;
  }
  Rows_ = Row + 1;
  update();
}

void TQtTabStrip::paintEvent(QPaintEvent*) {
  QStylePainter Painter(this);
  for (int Index = 0; Index < static_cast<int>(Rects_.size()); ++Index) {
    QStyleOptionTab Option = TabOption(Index);
    Option.rect = Rects_[Index];
    Painter.drawControl(QStyle::CE_TabBarTab, Option);
  }
}

void TQtTabStrip::mousePressEvent(QMouseEvent* Event) {
  const int Index = TabAt(Event->position().toPoint());
  if (Event->button() == Qt::LeftButton && Index >= 0 && Index != Current_ && Selected) Selected(Index);
}

void TQtTabStrip::keyPressEvent(QKeyEvent* Event) {
  int Step = 0;
  if (Event->key() == Qt::Key_Left || Event->key() == Qt::Key_Up) Step = -1;
  if (Event->key() == Qt::Key_Right || Event->key() == Qt::Key_Down) Step = 1;
  const int Index = Current_ + Step;
  if (Step == 0 || Event->modifiers() != Qt::NoModifier) {
    QWidget::keyPressEvent(Event);
    return;
  }
  if (Index >= 0 && Index < Tabs_.size() && Selected) Selected(Index);
}
