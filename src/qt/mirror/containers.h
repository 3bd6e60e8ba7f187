#pragma once
// Mirrors of the controls that hold others: group box and tab control.
#include "qt/mirror/mirror.h"

class TGroupBox;
class TQtFramedBox;
class TQtTabStrip;
class TTabControl;

// The game's group box (a framed box): without a colour of its own it lets its parent show through.
class TQtGroupBoxMirror : public TQtMirror {
 public:
  TQtGroupBoxMirror(TGroupBox& Model, QWidget* Parent);

 protected:
  void Sync(TControlProperty Property) override;
  TBackground Background() const override;

 private:
  TQtFramedBox* Box_;
};

// A panel with the tab strip along its top; the children lie on the panel in its coordinates.
class TQtTabControlMirror : public TQtMirror {
 public:
  TQtTabControlMirror(TTabControl& Model, QWidget* Parent);
  std::vector<QWidget*> TabStops() const override;

 protected:
  void Sync(TControlProperty Property) override;

 private:
  void ApplyTabs();
  void PlaceStrip();
  TQtTabStrip* Strip_;
};
