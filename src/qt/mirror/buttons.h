#pragma once
// Mirrors of the buttons: push button, picture button, speed button.
#include <optional>
#include <string>

#include "platform/file_stamp.h"
#include "qt/mirror/mirror.h"

class QAbstractButton;
class QPushButton;
class QToolButton;
class TButton;
class TBitBtn;
class TGlyphButton;
class TSpeedButton;

// The picture a Qt button shows: the model's file as it was on disk, and the image made of it.
struct TShownGlyph {
  std::string Name;
  std::optional<TFileStamp> Stamp;
  qint64 ImageKey = 0;  // 0: no picture
};

// A push button, with or without a picture (TButton, TBitBtn).
class TQtPushButtonMirror : public TQtMirror {
 public:
  TQtPushButtonMirror(TControl& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override { return TBackground::Style; }

 private:
  QPushButton* Button_;
  TShownGlyph Shown_;
};

// A flat tool button with its picture, showing Down as checked.
class TQtSpeedButtonMirror : public TQtMirror {
 public:
  TQtSpeedButtonMirror(TSpeedButton& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override { return TBackground::Style; }

 private:
  void ApplyDown();
  void ApplyLabel();
  QToolButton* Button_;
  TShownGlyph Shown_;
};

// The picture of a glyph button onto a Qt button, unless Shown says it is there already; throws
// EInOutError when it cannot be read.
void ApplyGlyph(const TGlyphButton& Model, QAbstractButton& Button, TShownGlyph& Shown);
