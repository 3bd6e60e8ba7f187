#pragma once
// The frame of the game's group boxes and radio groups: an etched frame whose top edge runs
// through the middle of the caption's line, broken where the caption stands, so that the children
// keep the game's coordinates and no frame line crosses them.
#include <QString>
#include <QWidget>

class TQtFramedBox : public QWidget {
 public:
  explicit TQtFramedBox(QWidget* Parent) : QWidget(Parent) {}
  void SetCaption(const QString& Caption);
  const QString& Caption() const { return Caption_; }
  // The row of the frame's top edge: the middle of the caption's line.
  int FrameTop() const;

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QString Caption_;
};
