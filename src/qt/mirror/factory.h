#pragma once
// The mirror that fits a control's kind (a plain widget for a kind without one of its own).
#include <memory>

class QWidget;
class TControl;
class TQtMirror;

std::unique_ptr<TQtMirror> CreateMirror(TControl& Control, QWidget* Parent);
