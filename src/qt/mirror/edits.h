#pragma once
// Mirrors of the fields the player types into: spin edit, edit, memo.
#include "qt/mirror/mirror.h"

class QPlainTextEdit;
class TEdit;
class TMemo;
class TSpinEdit;
class TQtLineEdit;
class TQtNumberField;

// Every edit of the text and every press of the arrows goes to the model as it is, so that the
// model's text is always the one on the screen.
class TQtSpinEditMirror : public TQtMirror {
 public:
  TQtSpinEditMirror(TSpinEdit& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override { return TBackground::Base; }

 private:
  void ApplyText();
  TQtNumberField* Field_;
};

class TQtEditMirror : public TQtMirror {
 public:
  TQtEditMirror(TEdit& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override { return TBackground::Base; }

 private:
  TQtLineEdit* Edit_;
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
