#pragma once
// The tabs of a tab control: a row of tabs, or several rows when they do not fit and the
// control asks for that. A press on a tab, or the arrow keys while the strip has the focus, ask
// Selected; the strip shows whatever Current says.
#include <QStringList>
#include <QStyleOptionTab>
#include <QWidget>
#include <functional>
#include <vector>

class TQtTabStrip : public QWidget {
 public:
  explicit TQtTabStrip(QWidget* Parent);

  void SetTabs(const QStringList& Tabs);
  void SetCurrent(int Index);
  int Current() const { return Current_; }
  void SetMultiLine(bool Value);
  // Lays the tabs out for a width and takes the height they need.
  void FitWidth(int Width);
  int NeededHeight() const;
  // The tab under a point of the strip, -1 when none.
  int TabAt(QPoint Point) const;

  std::function<void(int Index)> Selected;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  void LayOut();
  QStyleOptionTab TabOption(int Index) const;
  int TabWidth(int Index) const;
  int RowHeight() const;

  QStringList Tabs_;
  std::vector<QRect> Rects_;
  int Current_ = -1;
  bool MultiLine_ = false;
  int Width_ = 0;
  int Rows_ = 1;
};
