#pragma once
// Mirrors of the controls that only show something: label, image, progress bar.
#include "qt/mirror/mirror.h"

class QLabel;
class QProgressBar;
class TLabel;
class TImage;
class TProgressBar;

class TQtLabelMirror : public TQtMirror {
 public:
  TQtLabelMirror(TLabel& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override;

 private:
  void ApplyBounds();
  QLabel* Label_;
};

class TQtImageMirror : public TQtMirror {
 public:
  TQtImageMirror(TImage& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override { return TBackground::Style; }

 private:
  void ApplyBounds();
  QLabel* Label_;
};

class TQtProgressBarMirror : public TQtMirror {
 public:
  TQtProgressBarMirror(TProgressBar& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override { return TBackground::Style; }

 private:
  QProgressBar* Bar_;
};

// Runs the control's Click on a left-button release inside the widget.
void RelayClicks(QWidget* Widget, TQtMirror& Mirror);
