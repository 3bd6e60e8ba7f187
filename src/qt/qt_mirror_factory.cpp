/*
 * Picks the mirror class for a control by its run-time type. Makers is a table of functions, each
 * of which tries one model type and returns null when the control is not of that type;
 * CreateMirror asks them in order and takes the first mirror it gets. The order therefore decides
 * the result, and a new derived kind must stand before its base.
 */
#include "qt/qt_mirror_factory.h"

#include "platform/controls/controls.h"
#include "platform/draw/dxdraw.h"
#include "qt/qt_map_view.h"
#include "qt/qt_mirror_buttons.h"
#include "qt/qt_mirror_choices.h"
#include "qt/qt_mirror_containers.h"
#include "qt/qt_mirror_display.h"
#include "qt/qt_mirror_edits.h"
#include "qt/qt_status_bar.h"

namespace {

template <class TModel, class TMirror>
std::unique_ptr<TQtMirror> TryKind(TControl& Control, QWidget* Parent) {
  // The cast also succeeds for classes derived from TModel, so a type without an entry of its own
  // gets the mirror of the nearest listed base that comes first.
  if (auto* Model = dynamic_cast<TModel*>(&Control)) return std::make_unique<TMirror>(*Model, Parent);
  return nullptr;
}

using TMaker = std::unique_ptr<TQtMirror> (*)(TControl&, QWidget*);

// Derived kinds before their bases (a speed button is a glyph button too).
constexpr TMaker Makers[] = {
    TryKind<TDXDraw, TQtMapViewMirror>,         TryKind<TSpeedButton, TQtSpeedButtonMirror>,
    TryKind<TBitBtn, TQtPushButtonMirror>,      TryKind<TButton, TQtPushButtonMirror>,
    TryKind<TLabel, TQtLabelMirror>,            TryKind<TImage, TQtImageMirror>,
    TryKind<TProgressBar, TQtProgressBarMirror>, TryKind<TCheckBox, TQtCheckBoxMirror>,
    TryKind<TRadioGroup, TQtRadioGroupMirror>,  TryKind<TListBox, TQtListBoxMirror>,
    TryKind<TComboBox, TQtComboBoxMirror>,      TryKind<TSpinEdit, TQtSpinEditMirror>,
    TryKind<TEdit, TQtEditMirror>,              TryKind<TMemo, TQtMemoMirror>,
    TryKind<TGroupBox, TQtGroupBoxMirror>,      TryKind<TTabControl, TQtTabControlMirror>,
    TryKind<TStatusBar, TQtStatusBarMirror>,
};

}  // namespace

std::unique_ptr<TQtMirror> CreateMirror(TControl& Control, QWidget* Parent) {
  for (TMaker Make : Makers)
    if (auto Mirror = Make(Control, Parent)) return Mirror;
  // The plain widget belongs to Parent, not to the mirror. Nothing has been copied onto it yet;
  // SyncAll does that.
  return std::make_unique<TQtMirror>(Control, new QWidget(Parent));
}
