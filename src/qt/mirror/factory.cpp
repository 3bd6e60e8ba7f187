/*
 * Picks the mirror class for a game control by its run-time type. Makers holds one TryKind
 * function for each known kind, and CreateMirror takes the first that returns a mirror, so a new
 * kind needs a row placed before any of its bases.
 */
#include "qt/mirror/factory.h"

#include "platform/controls/controls.h"
#include "platform/draw/dxdraw.h"
#include "qt/map_view.h"
#include "qt/mirror/buttons.h"
#include "qt/mirror/choices.h"
#include "qt/mirror/containers.h"
#include "qt/mirror/display.h"
#include "qt/mirror/edits.h"
#include "qt/status_bar.h"

namespace {

// The cast also accepts classes derived from TModel, which is why the order of the table matters.
// Null means that the kind does not fit, and no widget has been created by then.
template <class TModel, class TMirror>
std::unique_ptr<TQtMirror> TryKind(TControl& Control, QWidget* Parent) {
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
  // A kind without a row still gets a plain widget and the base mirror, so callers always receive
  // a mirror.
  return std::make_unique<TQtMirror>(Control, new QWidget(Parent));
}
