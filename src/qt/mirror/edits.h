#pragma once
// Mirrors of the fields the player types into: spin edit, edit, memo.
#include "qt/mirror/mirror.h"

class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class TEdit;
class TMemo;
class TSpinEdit;

class TQtSpinEditMirror : public TQtMirror {
 public:
  TQtSpinEditMirror(TSpinEdit& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override { return TBackground::Base; }

 private:
  void ApplyRange();
  void ApplyValue();
  QSpinBox* Spin_;
};

class TQtEditMirror : public TQtMirror {
 public:
  TQtEditMirror(TEdit& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override { return TBackground::Base; }

 private:
  QLineEdit* Edit_;
};

// The game only fills and clears its memos, so the player reads them and does not type.
class TQtMemoMirror : public TQtMirror {
 public:
  TQtMemoMirror(TMemo& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override { return TBackground::Base; }

 private:
  QPlainTextEdit* Memo_;
};
