#pragma once
// The status bar: its panels side by side, or the one simple text across the whole bar.
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "qt/mirror/mirror.h"

class TStatusBar;

struct TQtStatusPanel {
  QString Text;
  int Width = 0;
  Qt::Alignment Alignment = Qt::AlignLeft;
};

class TQtStatusBarWidget : public QWidget {
 public:
  explicit TQtStatusBarWidget(QWidget* Parent) : QWidget(Parent) {}
  void SetPanels(std::vector<TQtStatusPanel> Panels);
  // Simple mode on: Text alone across the bar.
  void SetSimple(bool On, const QString& Text);
  const std::vector<TQtStatusPanel>& Panels() const { return Panels_; }

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QRect CellOf(size_t Index) const;

  // Asks Qt for a cell's repaint unless one is already due: a turn changes the money many times
  // before the next paint.
  void UpdateCell(size_t Index);

  std::vector<TQtStatusPanel> Panels_;
  std::vector<bool> CellDue_;  // a repaint asked for and not yet painted
  bool Simple_ = false;
  QString SimpleText_;
};

class TQtStatusBarMirror : public TQtMirror {
 public:
  TQtStatusBarMirror(TStatusBar& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;

 private:
  TQtStatusBarWidget* Bar_;
  std::vector<std::optional<std::string>> ShownTexts_;  // the model's text of each panel shown
};
